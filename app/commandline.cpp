#include "app/commandline.h"

#include "app/configuremanager.h"
#include "app/lanaguagemanager.h"
#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "plan/plansummary.h"
#include "report/planreport.h"
#include "toolkit/core/targetpath.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace apt {

namespace {

const char *const Commands[] = { "--summary", "--export-csv", "--export-pdf", "--help", "-h" };

void printLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The plan, or 0 after a line on standard error.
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

// The language the window would use, for the report and the table headings.
void loadLanguage()
{
    ConfigureManager::instance()->load(MovraGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    LanaguageManager::instance();
}

// Standard error carries only the one line about the plan; Qt's own notes
// (about the session, fonts) would break a script that reads it.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printLine(stderr, message);
}

} // namespace

bool CommandLine::isCommand(int argc, char **argv)
{
    for (int index = 1; index < argc; ++index) {
        for (const char *command : Commands) {
            if (std::strcmp(argv[index], command) == 0)
                return true;
        }
    }
    return false;
}

QString CommandLine::usage()
{
    return tr("Usage: orvane [PLAN.orvane]\n"
              "       orvane --summary PLAN.orvane\n"
              "       orvane --export-csv PLAN.orvane OUT.csv\n"
              "       orvane --export-pdf PLAN.orvane OUT.pdf\n"
              "\n"
              "  PLAN.orvane        open the plan in the window (a running Orvane takes it over)\n"
              "  --summary          print the plan's totals and storage figures as JSON\n"
              "  --export-csv       write the groups table as CSV\n"
              "  --export-pdf       write the plan report as PDF\n"
              "  --help             show this text\n"
              "\n"
              "The commands need no display. Exit status: 0 done, 1 wrong use or output not written,\n"
              "2 the plan cannot be read.");
}

QString CommandLine::planArgument(const QStringList &arguments)
{
    for (int index = 1; index < arguments.size(); ++index) {
        if (!arguments.at(index).startsWith(QLatin1Char('-')))
            return arguments.at(index);
    }
    return QString();
}

int CommandLine::run(int argc, char **argv)
{
    const QString command = QString::fromLocal8Bit(argv[1]);
    const bool pdf = command == QLatin1String("--export-pdf");
    qInstallMessageHandler(quietMessages);
    // Only the report needs fonts and a paint device; nothing here may need
    // a display.
    std::unique_ptr<QCoreApplication> app;
    if (pdf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        printLine(stdout, usage());
        return Success;
    }
    const bool summary = command == QLatin1String("--summary");
    if (arguments.size() != (summary ? 2 : 3)) {
        printLine(stderr, usage());
        return Failure;
    }

    PlanDocument document;
    if (!readPlan(arguments.at(1), &document))
        return BadPlan;
    if (summary) {
        printLine(stdout, QString::fromUtf8(PlanSummary::toJson(document)));
        return Success;
    }

    loadLanguage();
    const QString out = arguments.at(2);
    QString error;
    const bool written = pdf ? PlanReport::writePdf(document, arguments.at(1), out, &error)
                             : PlanCsv::save(out, document, &error);
    if (!written) {
        printLine(stderr, QStringLiteral("orvane: %1: %2").arg(out, error));
        return Failure;
    }
    return Success;
}

} // namespace apt
