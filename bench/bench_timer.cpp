#include "bench/bench_timer.h"

#include <windows.h>

#include <algorithm>
#include <vector>

double Seconds()
{
    static LARGE_INTEGER frequency = {};
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (double)now.QuadPart / (double)frequency.QuadPart;
}

double MedianSeconds(int rounds, int repeats, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; round++) {
        double start = Seconds();
        for (int i = 0; i < repeats; i++)
            work();
        times.push_back((Seconds() - start) / repeats);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::vector<double> InterleavedMedians(int rounds, int repeats, const std::vector<std::function<void()>>& works)
{
    std::vector<std::vector<double>> times(works.size());
    for (int round = 0; round < rounds; round++) {
        for (size_t w = 0; w < works.size(); w++) {
            double start = Seconds();
            for (int i = 0; i < repeats; i++)
                works[w]();
            times[w].push_back((Seconds() - start) / repeats);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::sort(each.begin(), each.end());
        medians.push_back(each[each.size() / 2]);
    }
    return medians;
}

std::vector<double> InterleavedStepMedians(int steps, const std::vector<std::function<void()>>& works)
{
    std::vector<std::vector<double>> times(works.size());
    for (int step = 0; step < steps; step++) {
        for (size_t w = 0; w < works.size(); w++) {
            double start = Seconds();
            works[w]();
            times[w].push_back(Seconds() - start);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::sort(each.begin(), each.end());
        medians.push_back(each[each.size() / 2]);
    }
    return medians;
}
