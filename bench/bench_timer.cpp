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
