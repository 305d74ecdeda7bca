// Timing for the benchmarks: the performance counter, and the median of repeated runs.
#ifndef TINTWELL_BENCH_TIMER_H
#define TINTWELL_BENCH_TIMER_H

#include <functional>

// Seconds since an arbitrary start, from the performance counter.
double Seconds();

// Runs `work` `repeats` times in `rounds` rounds and returns the median time of one run, in
// seconds.
double MedianSeconds(int rounds, int repeats, const std::function<void()>& work);

#endif
