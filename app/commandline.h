#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace apt {

// Orvane without a window, for scripts and quotes: --summary, --export-csv,
// --export-pdf, --help and --version. These run on no display, never take the
// single instance's lock, exit 0 on success and 2 on a plan that cannot be
// read, after one line naming the problem on standard error, leaving no
// output file. The arguments are read by QCommandLineParser, as every Qt
// program reads them, with Qt's own window options (-style, -platform,
// -session...) declared for the window. A wrong use (an option no one knows,
// wherever it stands, a missing or extra argument) is decided before any
// application object exists, so it needs no display either and never reaches
// a running Orvane: one line on standard error, exit 1.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum ExitCode { Success = 0, Failure = 1, BadPlan = 2 };

    enum class Action { Window, Help, Version, Summary, ExportCsv, ExportPdf, WrongUse };

    struct Request
    {
        Action action = Action::Window;
        // The plan to open or read; empty for a window without a plan.
        QString plan;
        // The file an export writes.
        QString output;
        // The arguments as given (the program's name first): help, the
        // version and a wrong use are said from them once the language is
        // loaded.
        QStringList arguments;
    };

    // What the arguments (the program's name first) ask for. "--" ends the
    // options, so a plan may start with "-".
    static Request parse(const QStringList &arguments);
    // The same from main()'s arguments, each taken as the bytes it is (see
    // FileNameCodec).
    static Request parse(int argc, char **argv);

    // Runs a request that is not the window.
    static int run(const Request &request, int argc, char **argv);

    // The plan file named on a window start, or empty.
    static QString planArgument(const QStringList &arguments);
    // What is wrong with the arguments, in the language loaded; empty when
    // nothing is.
    static QString problem(const QStringList &arguments);
    // The version as the about panel shows it.
    static QString version();
    // True when writing `output` would replace the plan at `plan`: the same
    // file under any spelling, through a symbolic link or a hard link.
    static bool isSameFile(const QString &plan, const QString &output);
};

} // namespace apt
