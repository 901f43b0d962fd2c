// A trace of the start-up for the start-up benchmark: with VIMLO_STARTUP_TRACE set (to
// anything but 0), each step prints to stderr how many milliseconds have passed since main()
// began and how long the step itself took. The first line gives the wall clock at main()'s
// start, so that a script which notes when it launched the program can tell how long the
// program took to reach main() (loading its libraries).
#pragma once

// Starts the clock; called first thing in main().
void StartupTraceBegin();
// Prints one step when the trace is on; does nothing otherwise.
void StartupTrace(const char* Step);
