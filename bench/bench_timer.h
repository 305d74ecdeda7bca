// Timing for the benchmarks: the performance counter, and the median of repeated runs.
#ifndef TINTWELL_BENCH_TIMER_H
#define TINTWELL_BENCH_TIMER_H

#include <functional>
#include <vector>

// Seconds since an arbitrary start, from the performance counter.
double Seconds();

// Runs `work` `repeats` times in `rounds` rounds and returns the median time of one run, in
// seconds.
double MedianSeconds(int rounds, int repeats, const std::function<void()>& work);

// Runs each of `works` `repeats` times per round, all of them in turn in every round, so that
// whatever else the machine does weighs on each alike; returns the median time of one run of
// each, in seconds, in the order given.
std::vector<double> InterleavedMedians(int rounds, int repeats, const std::vector<std::function<void()>>& works);

// Runs each of `works` once in turn, `steps` times over, timing every run on its own, and
// returns the median of each: for steps of milliseconds on a shared machine, where one
// preempted step would weigh on the mean of a whole batch.
std::vector<double> InterleavedStepMedians(int steps, const std::vector<std::function<void()>>& works);

#endif
