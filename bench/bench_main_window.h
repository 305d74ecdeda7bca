// The real main window for a benchmark, brought up through the program's own start-up.
#ifndef TINTWELL_BENCH_MAIN_WINDOW_H
#define TINTWELL_BENCH_MAIN_WINDOW_H

// Starts the program's state and shows the main dialog, with its first messages handled;
// false, after saying so, if the window could not be created.
bool StartMainWindow();

#endif
