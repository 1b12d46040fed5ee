#include "app/windowstart.h"

#include "app/startgeometry.h"
#include "app/startmarks.h"
#include "app/toolsapplication.h"
#include "toolkit/core/datalocations.h"
#include "ui/orvanemainpage.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace apt {

int runWindow(int argc, char *argv[], const QString &plan)
{
    // Nothing here draws with OpenGL. Without this the X11 platform loads the
    // GL driver (and with a software one, a whole compiler) to choose the
    // window's visual: most of the start time and half the memory. Whoever
    // sets the variable keeps their choice. It is read when the first window
    // is made, and taken back then so programs started from here (the
    // manual's viewer) do not inherit it.
    const bool glLeftOut = !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
    if (glLeftOut)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // No translator is installed yet, so the id is the untranslated name.
    auto app = std::make_unique<apt::ToolsApplication>(QObject::tr("Orvane"), argc, argv);
    StartMarks::mark("application");
    QCoreApplication::setApplicationName(QObject::tr("Orvane"));
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kestrune.Orvane"));
    // Qt's own plug-in lookup (the "CommonStyle" style among it) also searches
    // the program's plug-in folder: "plugins" beside it, or the installed one.
    QCoreApplication::addLibraryPath(QDir::toNativeSeparators(MovraGUIToolkit::DataLocations::pluginFolder()));

    // Only a start with a plan talks to a running Orvane; without one the
    // start steps below say that it runs, as always.
    const QString planPath = plan.isEmpty() ? QString() : QFileInfo(plan).absoluteFilePath();
    if (!planPath.isEmpty() && app->isRunning() && app->sendMessage(planPath)) {
        app.reset();
        return 0;
    }

    // A plan handed over while this start still asks its questions waits for
    // the window; of several, the latest.
    std::unique_ptr<OrvaneMainPage> window;
    QString pending;
    QObject::connect(app.get(), &SharedTools::QtSingleApplication::messageReceived, app.get(),
        [&window, &pending](const QString &path) {
            if (window)
                window->openPlanRequested(path);
            else
                pending = path;
        });

    if (!app->startCheck()) {
        QCoreApplication::exit(0);
        app.reset();
        return -1;
    }

    StartMarks::mark("start-check");
    window = std::make_unique<OrvaneMainPage>(nullptr);
    StartMarks::mark("window");
    window->initConnections();
    StartMarks::mark("connections");

    apt::placeAtStart(window.get());

    StartMarks::markFirstPaint(window.get());
    window->show();
    StartMarks::mark("shown");
    if (glLeftOut)
        qunsetenv("QT_XCB_GL_INTEGRATION");
    if (!planPath.isEmpty())
        window->openPlanRequested(planPath);
    if (!pending.isEmpty())
        window->openPlanRequested(pending);
    StartMarks::mark("plan");
    const int result = QApplication::exec();
    StartMarks::mark("event-loop-end");
    window.reset();
    app.reset();
    return result;
}

} // namespace apt
