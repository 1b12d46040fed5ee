#include "app/commandline.h"

#include "app/configuremanager.h"
#include "app/lanaguagemanager.h"
#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "plan/plansummary.h"
#include "report/planreport.h"
#include "toolkit/core/guienvironment.h"
#include "toolkit/core/targetpath.h"
#include "virad/cdlgabout.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace apt {

namespace {

// Qt's own options for a window start, as QGuiApplication, QApplication and
// the X11 platform take them (with one dash or two); a session manager
// restarts the program with "-session".
struct QtOption
{
    const char *name;
    bool takesValue;
};
const QtOption QtOptions[] = { { "platform", true }, { "platformpluginpath", true },
    { "platformtheme", true }, { "plugin", true }, { "qwindowgeometry", true }, { "geometry", true },
    { "qwindowtitle", true }, { "title", true }, { "qwindowicon", true }, { "icon", true },
    { "display", true }, { "name", true }, { "session", true }, { "style", true }, { "stylesheet", true },
    { "qmljsdebugger", true }, { "reverse", false }, { "widgetcount", false }, { "sync", false },
    { "nograb", false }, { "dograb", false }, { "testability", false } };

// The commands, in the order the help lists them.
const char *const Commands[] = { "summary", "export-csv", "export-pdf" };

// The options and arguments, with their help in the language loaded.
void declare(QCommandLineParser &parser)
{
    // "-style" is one option, as Qt itself reads it, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(CommandLine::tr(
        "Plans the storage of video surveillance. Without a display:\n"
        "  orvane --summary PLAN.orvane\n"
        "  orvane --export-csv PLAN.orvane OUT.csv\n"
        "  orvane --export-pdf PLAN.orvane OUT.pdf\n"
        "An export never writes over its own plan. Qt's window options (-style, -platform,\n"
        "-geometry, -reverse, -session...) go with a window start.\n"
        "Exit status: 0 done, 1 wrong use or output not written, 2 the plan cannot be read."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QString::fromLatin1(Commands[0]),
        CommandLine::tr("Print the plan's totals and storage figures as JSON.")));
    parser.addOption(QCommandLineOption(
        QString::fromLatin1(Commands[1]), CommandLine::tr("Write the groups table as CSV.")));
    parser.addOption(QCommandLineOption(
        QString::fromLatin1(Commands[2]), CommandLine::tr("Write the plan report as PDF.")));
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("PLAN.orvane"),
        CommandLine::tr(
            "The plan: opened in the window (a running Orvane takes it over) or read by a command."),
        QStringLiteral("[PLAN.orvane]"));
    parser.addPositionalArgument(QStringLiteral("OUT"), CommandLine::tr("The file an export writes."),
        QStringLiteral("[OUT.csv|OUT.pdf]"));
}

bool isCommand(const QString &name)
{
    for (const char *command : Commands) {
        if (name == QLatin1String(command))
            return true;
    }
    return false;
}

// The option of that name as it was typed ("-reverse", "--summary"), for
// the message about it.
QString typed(const QStringList &arguments, const QString &name)
{
    for (int index = 1; index < arguments.size() && arguments.at(index) != QLatin1String("--"); ++index) {
        const QString &argument = arguments.at(index);
        const int dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        if (argument.startsWith(QLatin1Char('-'))
            && argument.mid(dashes).section(QLatin1Char('='), 0, 0) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}

// Every decision about the arguments, in one place: the request, or the
// problem with them.
CommandLine::Request examine(const QStringList &arguments, QString *problem)
{
    CommandLine::Request request;
    request.arguments = arguments;
    request.action = CommandLine::Action::WrongUse;
    QCommandLineParser parser;
    declare(parser);
    // Qt's order: a wrong option first, wherever it stands, then the version,
    // then the help.
    if (!parser.parse(arguments)) {
        *problem = parser.errorText();
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.action = CommandLine::Action::Version;
        return request;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        request.action = CommandLine::Action::Help;
        return request;
    }

    CommandLine::Action command = CommandLine::Action::Window;
    QString commandName;
    QString windowOption;
    const QStringList found = parser.optionNames();
    for (const QString &name : found) {
        if (!isCommand(name)) {
            if (windowOption.isEmpty())
                windowOption = typed(arguments, name);
            continue;
        }
        const QString spelled = typed(arguments, name);
        if (command != CommandLine::Action::Window && spelled != commandName) {
            *problem = CommandLine::tr("'%1' and '%2' cannot be used together.").arg(commandName, spelled);
            return request;
        }
        commandName = spelled;
        command = name == QLatin1String(Commands[0]) ? CommandLine::Action::Summary
            : name == QLatin1String(Commands[1])     ? CommandLine::Action::ExportCsv
                                                     : CommandLine::Action::ExportPdf;
    }
    if (command != CommandLine::Action::Window && !windowOption.isEmpty()) {
        *problem = CommandLine::tr("'%1' is for the window and cannot be used with '%2'.")
                       .arg(windowOption, commandName);
        return request;
    }

    const QStringList operands = parser.positionalArguments();
    const int needed
        = command == CommandLine::Action::ExportCsv || command == CommandLine::Action::ExportPdf ? 2 : 1;
    if (operands.size() > needed) {
        *problem = CommandLine::tr("Unexpected argument '%1'.").arg(operands.at(needed));
        return request;
    }
    if (command != CommandLine::Action::Window && operands.size() < needed) {
        *problem = operands.isEmpty() ? CommandLine::tr("Missing PLAN.orvane after '%1'.").arg(commandName)
            : command == CommandLine::Action::ExportCsv
            ? CommandLine::tr("Missing OUT.csv after '%1'.").arg(commandName)
            : CommandLine::tr("Missing OUT.pdf after '%1'.").arg(commandName);
        return request;
    }
    request.action = command;
    request.plan = operands.value(0);
    request.output = operands.value(1);
    return request;
}

void printLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The plan, or false after a line on standard error.
bool readPlan(const QString &path, PlanDocument *document)
{
    const PlanReadResult read = PlanFile::load(path);
    if (!read.ok) {
        printLine(stderr, QStringLiteral("orvane: %1: %2").arg(path, read.error));
        return false;
    }
    *document = read.document;
    return true;
}

// The language and the number and date formats the window would use.
void loadLanguage()
{
    ConfigureManager::instance()->load(MovraGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    MovraGUIToolkit::InitGuiLocale(LanaguageManager::instance()->locale());
}

// Standard error carries only the one line about the plan; Qt's own notes
// (about the session, fonts) would break a script that reads it.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printLine(stderr, message);
}

} // namespace

CommandLine::Request CommandLine::parse(const QStringList &arguments)
{
    QString problem;
    return examine(arguments, &problem);
}

CommandLine::Request CommandLine::parse(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QFile::decodeName(argv[index]));
    return parse(arguments);
}

QString CommandLine::problem(const QStringList &arguments)
{
    QString problem;
    examine(arguments, &problem);
    return problem;
}

QString CommandLine::version()
{
    // The about panel's own words, so both say the same in every language.
    return QCoreApplication::translate("AboutDialog", "v3.0.0.1build")
        + QString::number(virad::CDlgAbout::buildNumber());
}

QString CommandLine::planArgument(const QStringList &arguments)
{
    const Request request = parse(arguments);
    return request.action == Action::Window ? request.plan : QString();
}

bool CommandLine::isSameFile(const QString &plan, const QString &output)
{
    const QFileInfo planInfo(plan);
    const QFileInfo outputInfo(output);
    if (!planInfo.exists() || !outputInfo.exists())
        return false;
    if (planInfo.canonicalFilePath() == outputInfo.canonicalFilePath())
        return true;
    struct stat planStat;
    struct stat outputStat;
    return ::stat(QFile::encodeName(plan).constData(), &planStat) == 0
        && ::stat(QFile::encodeName(output).constData(), &outputStat) == 0
        && planStat.st_dev == outputStat.st_dev && planStat.st_ino == outputStat.st_ino;
}

int CommandLine::run(const Request &request, int argc, char **argv)
{
    qInstallMessageHandler(quietMessages);
    const bool pdf = request.action == Action::ExportPdf;
    // Only the report needs fonts and a paint device; nothing else here may
    // need a display.
    std::unique_ptr<QCoreApplication> app;
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    loadLanguage();

    switch (request.action) {
    case Action::Help:
    case Action::Version: {
        // Said by Qt itself, as every Qt program says them; it ends the
        // program with status 0.
        QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
        QCoreApplication::setApplicationVersion(version());
        QCommandLineParser parser;
        declare(parser);
        parser.process(request.arguments);
        return Success;
    }
    case Action::WrongUse:
        // Named as Qt names a program: after its file.
        printLine(stderr,
            QFileInfo(request.arguments.value(0, QStringLiteral("orvane"))).fileName() + QStringLiteral(": ")
                + problem(request.arguments));
        return Failure;
    case Action::Window:
        Q_ASSERT(false);
        return Failure;
    case Action::Summary:
    case Action::ExportCsv:
    case Action::ExportPdf:
        break;
    }

    // Checked before the plan is read, so that nothing can be written over it.
    if (request.action != Action::Summary && isSameFile(request.plan, request.output)) {
        printLine(stderr,
            QStringLiteral("orvane: %1: %2")
                .arg(request.output, tr("this is the plan itself; choose another output file")));
        return Failure;
    }

    PlanDocument document;
    if (!readPlan(request.plan, &document))
        return BadPlan;
    if (request.action == Action::Summary) {
        printLine(stdout, QString::fromUtf8(PlanSummary::toJson(document)));
        return Success;
    }

    QString error;
    const bool written = pdf ? PlanReport::writePdf(document, request.plan, request.output, &error)
                             : PlanCsv::save(request.output, document, &error);
    if (!written) {
        printLine(stderr, QStringLiteral("orvane: %1: %2").arg(request.output, error));
        return Failure;
    }
    return Success;
}

} // namespace apt
