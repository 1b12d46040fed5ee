// Screenshot driver for the user manual and the look review.
//
// It starts Orvane the way app/main.cpp does, from a staged program folder,
// and hands the window to a ShotDriver, which walks through the states the
// manual shows and saves a picture of each.
//
//   orvane_shots --stage <program folder> --out <folder> --prefix <en|zh>
//
// Pictures are named "<prefix>-<state>.png". The exit code is 0 when every
// step found its widgets and every checked figure was right.

#include "app/startgeometry.h"
#include "app/toolsapplication.h"
#include "docs/shots/shotdriver.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace {

using Options = ShotDriver::Options;

Options parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(
        { QStringLiteral("stage"), QStringLiteral("Staged program folder."), QStringLiteral("dir") });
    parser.addOption(
        { QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("dir") });
    parser.addOption({ QStringLiteral("prefix"), QStringLiteral("Picture name prefix (en, zh)."),
        QStringLiteral("name") });
    parser.addOption({ QStringLiteral("hidpi-pixmaps"),
        QStringLiteral("Draw pictures from their @2x files on scaled screens.") });
    parser.process(arguments);
    Options options;
    options.stage = QDir(parser.value(QStringLiteral("stage"))).absolutePath();
    options.out = QDir(parser.value(QStringLiteral("out"))).absolutePath();
    options.prefix = parser.value(QStringLiteral("prefix"));
    options.highDpiPixmaps = parser.isSet(QStringLiteral("hidpi-pixmaps"));
    if (options.prefix.isEmpty())
        options.prefix = QStringLiteral("en");
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    auto app = std::make_unique<apt::ToolsApplication>(QObject::tr("Orvane"), argc, argv);
    QCoreApplication::setApplicationName(QObject::tr("Orvane"));

    const Options options = parseOptions(QCoreApplication::arguments());
    if (!QFileInfo(options.stage).isDir() || !QDir().mkpath(options.out)) {
        qCritical().noquote()
            << "usage: orvane_shots --stage <program folder> --out <folder> --prefix <en|zh>";
        return 1;
    }

    if (options.highDpiPixmaps)
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    // The driver lives outside the program folder, so the folder is named
    // explicitly where the program would use its own location.
    QDir::setCurrent(options.stage);
    MovraGUIToolkit::SetTargetPathOverride(options.stage);
    QCoreApplication::addLibraryPath(
        QDir::toNativeSeparators(options.stage) + QDir::separator() + QStringLiteral("plugins"));

    if (!app->startCheck()) {
        qCritical() << "the start steps refused to start (another instance running?)";
        app.reset();
        return -1;
    }

    auto window = std::make_unique<OrvaneMainPage>(nullptr);
    window->initConnections();

    apt::placeAtStart(window.get());

    // Keep the pointer off the window so nothing shows a hover state.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

    window->show();
    // A desktop's window manager activates a newly shown window; the bare
    // virtual display has none.
    window->activateWindow();

    ShotDriver driver(window.get(), options);
    driver.start();

    const int result = QApplication::exec();
    window.reset();
    app.reset();
    if (result != 0)
        return result;
    return driver.failures() == 0 ? 0 : 3;
}
