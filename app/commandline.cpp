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
#include <QFile>
#include <QFileInfo>

#include <clocale>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace apt {

namespace {

// Qt's own options for a window start, as QGuiApplication, QApplication and
// the X11 platform take them; a session manager restarts the program with
// "-session". Qt accepts each with one dash or two.
const char *const QtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "display", "name",
    "session", "style", "stylesheet" };
const char *const QtFlags[] = { "reverse", "widgetcount", "sync", "nograb", "dograb", "testability" };
// Options Qt also takes in the form -option=value.
const char *const QtOptionsWithEquals[] = { "style", "stylesheet", "qmljsdebugger" };

// The name of a Qt option without its one or two dashes.
QString qtOptionName(const QString &argument)
{
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

template <size_t N> bool isOneOf(const QString &name, const char *const (&names)[N])
{
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

bool isQtOptionWithEquals(const QString &name)
{
    const int equals = name.indexOf(QLatin1Char('='));
    return equals > 0 && isOneOf(name.left(equals), QtOptionsWithEquals);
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

// The problem's words are kept untranslated until the language is loaded,
// which happens only once the arguments are known to be a command.
CommandLine::Request wrongUse(const char *text, const QString &first, const QString &second = QString())
{
    CommandLine::Request request;
    request.action = CommandLine::Action::WrongUse;
    request.problemText = text;
    request.problemArguments = QStringList { first };
    if (!second.isNull())
        request.problemArguments.append(second);
    return request;
}

} // namespace

CommandLine::Request CommandLine::parse(const QStringList &arguments)
{
    // Asking for help or the version answers whatever else is there.
    for (int index = 1; index < arguments.size() && arguments.at(index) != QLatin1String("--"); ++index) {
        const QString &argument = arguments.at(index);
        Request request;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            request.action = Action::Help;
        else if (argument == QLatin1String("--version"))
            request.action = Action::Version;
        else
            continue;
        return request;
    }

    Action command = Action::Window;
    QString commandName;
    QString windowOption;
    QStringList operands;
    bool optionsEnded = false;
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            operands.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        Action found = Action::Window;
        if (argument == QLatin1String("--summary"))
            found = Action::Summary;
        else if (argument == QLatin1String("--export-csv"))
            found = Action::ExportCsv;
        else if (argument == QLatin1String("--export-pdf"))
            found = Action::ExportPdf;
        if (found != Action::Window) {
            if (command != Action::Window)
                return wrongUse(QT_TR_NOOP("%1 and %2 cannot be used together"), commandName, argument);
            command = found;
            commandName = argument;
            continue;
        }

        const QString name = qtOptionName(argument);
        if (isOneOf(name, QtOptionsWithValue)) {
            if (index + 1 >= arguments.size())
                return wrongUse(QT_TR_NOOP("%1 needs a value"), argument);
            ++index;
        } else if (!isOneOf(name, QtFlags) && !isQtOptionWithEquals(name)) {
            return wrongUse(QT_TR_NOOP("unknown option %1"), argument);
        }
        windowOption = argument;
    }

    if (command != Action::Window && !windowOption.isEmpty())
        return wrongUse(
            QT_TR_NOOP("%1 is for the window and cannot be used with %2"), windowOption, commandName);

    const int needed = command == Action::Window ? 1 : command == Action::Summary ? 1 : 2;
    if (operands.size() > needed)
        return wrongUse(QT_TR_NOOP("unexpected argument %1"), operands.at(needed));
    if (command != Action::Window && operands.size() < needed) {
        const char *missing = operands.isEmpty() ? QT_TR_NOOP("%1 needs PLAN.orvane")
            : command == Action::ExportCsv       ? QT_TR_NOOP("%1 needs OUT.csv")
                                                 : QT_TR_NOOP("%1 needs OUT.pdf");
        return wrongUse(missing, commandName);
    }

    Request request;
    request.action = command;
    request.plan = operands.value(0);
    request.output = operands.value(1);
    return request;
}

CommandLine::Request CommandLine::parse(int argc, char **argv)
{
    // The names are decoded as Qt will decode them once the application
    // exists, which sets the same locale.
    std::setlocale(LC_ALL, "");
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QFile::decodeName(argv[index]));
    return parse(arguments);
}

QString CommandLine::usage()
{
    return tr("Usage: orvane [PLAN.orvane]\n"
              "       orvane --summary PLAN.orvane\n"
              "       orvane --export-csv PLAN.orvane OUT.csv\n"
              "       orvane --export-pdf PLAN.orvane OUT.pdf\n"
              "       orvane --help | --version\n"
              "\n"
              "  PLAN.orvane        open the plan in the window (a running Orvane takes it over)\n"
              "  --summary          print the plan's totals and storage figures as JSON\n"
              "  --export-csv       write the groups table as CSV\n"
              "  --export-pdf       write the plan report as PDF\n"
              "  --help             show this text\n"
              "  --version          show the version\n"
              "  --                 end of options: a plan name after it may start with \"-\"\n"
              "\n"
              "The commands need no display. An export never writes over its own plan.\n"
              "Exit status: 0 done, 1 wrong use or output not written, 2 the plan cannot be read.");
}

QString CommandLine::Request::problem() const
{
    if (!problemText)
        return QString();
    const QString text = CommandLine::tr(problemText);
    return problemArguments.size() > 1 ? text.arg(problemArguments.at(0), problemArguments.at(1))
                                       : text.arg(problemArguments.value(0));
}

QString CommandLine::usageLine(const QString &problem)
{
    return tr("orvane: %1. Usage: orvane [PLAN.orvane] | --summary PLAN.orvane | --export-csv PLAN.orvane "
              "OUT.csv | --export-pdf PLAN.orvane OUT.pdf | --help | --version")
        .arg(problem);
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
        printLine(stdout, usage());
        return Success;
    case Action::Version:
        printLine(stdout, QStringLiteral("Orvane %1").arg(version()));
        return Success;
    case Action::WrongUse:
        printLine(stderr, usageLine(request.problem()));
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
