#pragma once

#include "virad/cdlgabout.h"

#include <QString>

class QObject;

// The program's about panel in the system menu: name, version with build
// number, "User Help" (opens the user manual) and "Update Scence" (the main
// window opens the scene data update dialog).
class AboutDialog : public virad::CDlgAbout
{
    Q_OBJECT
public:
    explicit AboutDialog(QObject *parent = nullptr);
    ~AboutDialog() override;

signals:
    void signalCover();
    void signalDiscover();

public slots:
    // Opens the manual in the process's current folder; false, after a
    // hint, when there is none. Public so the main window can connect its
    // F1 signal to it.
    bool onGetHelp();

public:
    // The program that opens the manual on a desktop, watched so that its
    // failure (no program for PDF files) reaches the user. Empty hands the
    // file to QDesktopServices, whose answer is all there is to go by. The
    // default is xdg-open on X11 and Wayland desktops, else empty.
    static void setViewerProgram(const QString &program);
    static QString viewerProgram();

private:
    void showHint(const QString &text, int width);
    void showNoViewerHint(const QString &path);
};
