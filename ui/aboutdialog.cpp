#include "ui/aboutdialog.h"

#include "toolkit/core/datalocations.h"
#include "toolkit/core/guienvironment.h"
#include "virad/basedialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool s_viewerProgramSet = false;
QString s_viewerProgram;

QString desktopViewerProgram()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return QString();
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

// A path in a narrow message may break after any folder separator.
QString breakablePath(const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
    return shown;
}

} // namespace

AboutDialog::AboutDialog(QObject *parent)
    : virad::CDlgAbout(parent)
{
    setName(tr("Orvane"));
    setBtn1Text(tr("User Help"));
    setBtn2Text(tr("Update Scence"));
    setVersion(tr("v3.0.0.1build") + QString::number(buildNumber()));
    setConerBtnVisible(false);
    // Made before the main window's own connection, so the manual opens
    // before the menu closes.
    connect(this, &AboutDialog::siganlBtn1Clicked, this, &AboutDialog::onGetHelp);
}

AboutDialog::~AboutDialog() = default;

bool AboutDialog::onGetHelp()
{
    const int language = MovraGUIToolkit::GuiLanguage();

    // The current folder for a portable copy, the installed manuals otherwise.
    QString path = MovraGUIToolkit::DataLocations::manualFolder();
    path.chop(1);
    if (language == 1) {
        // Kept as UTF-8, which is what the locale codec is on the Linux
        // desktops this build runs on; decoding it explicitly keeps the name
        // right whatever codec start-up handed the toolkit.
        path += QString::fromUtf8("/Orvane用户使用手册.pdf");
    } else if (language == 0) {
        path += QStringLiteral("/User Manual of Kestrune Orvane_V4.0.0_20150916.pdf");
    }

    // The desktop's opener (xdg-open) reports success before it has looked at
    // the file, so a missing manual has to be caught here.
    if (!QFileInfo::exists(path)) {
        showHint(tr("No user manual found."), 350);
        return false;
    }

    const QString program = viewerProgram();
    if (program.isEmpty()) {
        // fromLocalFile encodes the blanks and the Chinese characters of the names.
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return true;
        showNoViewerHint(path);
        return false;
    }

    // xdg-open ends with an error when no program takes the file, but only
    // after it has looked, and it may stay until the viewer closes: it is
    // watched rather than waited for.
    auto *viewer = new QProcess(this);
    connect(viewer, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
        [this, viewer, path](int exitCode, QProcess::ExitStatus status) {
            viewer->deleteLater();
            if (status != QProcess::NormalExit || exitCode != 0)
                showNoViewerHint(path);
        });
    connect(viewer, &QProcess::errorOccurred, this, [this, viewer, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        viewer->deleteLater();
        showNoViewerHint(path);
    });
    viewer->start(program, { path });
    return true;
}

void AboutDialog::setViewerProgram(const QString &program)
{
    s_viewerProgram = program;
    s_viewerProgramSet = true;
}

QString AboutDialog::viewerProgram()
{
    if (!s_viewerProgramSet)
        setViewerProgram(desktopViewerProgram());
    return s_viewerProgram;
}

void AboutDialog::showNoViewerHint(const QString &path)
{
    showHint(tr("No program on this computer could open the user manual. You can find it here:\n%1")
                 .arg(breakablePath(path)),
        420);
}

void AboutDialog::showHint(const QString &text, int width)
{
    virad::BaseDialog hint(false, false, false, false, true, false, false, nullptr);
    hint.setTitle(tr("Hint"));
    hint.setBottomVisible(false);
    hint.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    hint.setDefaultPlainText(text);
    // The plain widget call: the dialog's own setFixedSize would also size
    // the content area. A message longer than the usual few lines (a deep
    // folder path) makes the dialog taller rather than being cut.
    int height = 220;
    if (auto *label = hint.findChild<QLabel *>(QStringLiteral("m_labelNULL")))
        height = qMax(height, label->heightForWidth(width - 40) + 150);
    hint.QWidget::setFixedSize(width, height);
    // Over the window whose menu holds this panel, like the program's other messages.
    if (const QWidget *menu = associatedWidgets().value(0))
        hint.centreOver(menu->parentWidget() ? menu->parentWidget()->window() : nullptr);
    emit signalCover();
    hint.exec();
    emit signalDiscover();
}
