#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace apt {

// Orvane without a window, for scripts and quotes: --summary, --export-csv,
// --export-pdf and --help. These run on no display, never take the single
// instance's lock, exit 0 on success and 2 on a plan that cannot be read,
// after one line naming the problem on standard error, leaving no output file.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum ExitCode { Success = 0, Failure = 1, BadPlan = 2 };

    // True when argv asks for one of the commands rather than the window.
    static bool isCommand(int argc, char **argv);
    static int run(int argc, char **argv);

    // The plan file named on a window start, or empty: the first argument
    // that is not an option.
    static QString planArgument(const QStringList &arguments);
    static QString usage();
};

} // namespace apt
