#include "app/startgeometry.h"
#include "app/toolsapplication.h"
#include "toolkit/core/datalocations.h"
#include "ui/orvanemainpage.h"

#include <QDir>
#include <QObject>

#include <memory>

int main(int argc, char *argv[])
{
    // No translator is installed yet, so the id is the untranslated name.
    auto app = std::make_unique<apt::ToolsApplication>(QObject::tr("Orvane"), argc, argv);
    QCoreApplication::setApplicationName(QObject::tr("Orvane"));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kestrune.Orvane"));
    // Qt's own plug-in lookup (the "CommonStyle" style among it) also searches
    // the program's plug-in folder: "plugins" beside it, or the installed one.
    QCoreApplication::addLibraryPath(
        QDir::toNativeSeparators(MovraGUIToolkit::DataLocations::pluginFolder()));

    if (!app->startCheck()) {
        QCoreApplication::exit(0);
        app.reset();
        return -1;
    }

    auto window = std::make_unique<OrvaneMainPage>(nullptr);
    window->initConnections();

    apt::placeAtStart(window.get());

    window->show();
    const int result = QApplication::exec();
    window.reset();
    app.reset();
    return result;
}
