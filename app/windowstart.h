#pragma once

namespace apt {

// The program with its window: start steps, single instance, main window,
// event loop. A plan named on the command line is opened at start, or handed
// to an Orvane that already runs (which comes to the front), and this start
// then ends with 0.
int runWindow(int argc, char *argv[]);

} // namespace apt
