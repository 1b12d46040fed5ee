#pragma once

#include <QString>

namespace apt {

// The program with its window: start steps, single instance, main window,
// event loop. The plan named on the command line (plan, or empty) is opened
// at start, or handed to an Orvane that already runs (which comes to the
// front), and this start then ends with 0.
int runWindow(int argc, char *argv[], const QString &plan);

} // namespace apt
