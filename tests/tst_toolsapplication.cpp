/*
 * Runs inside a real apt::ToolsApplication that main() builds before the tests start, and checks
 * behaviour it brings beyond plain widgets. Start geometry and the screen-size check are pure
 * functions fed with sizes and rectangles. The delivery tests send tool tip, font and user events
 * and look at what reaches the target. The resolution test calls startCheck while a timer answers
 * the modal question it raises. cleanup() resets the target path override and the configure
 * manager after every test.
 */
#include "app/configuremanager.h"
#include "app/startgeometry.h"
#include "app/toolsapplication.h"
#include "toolkit/core/cfile.h"
#include "toolkit/core/guienvironment.h"
#include "toolkit/core/iskinplugin.h"
#include "toolkit/core/targetpath.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <memory>
#include <stdexcept>

// One application object per process: main() builds the apt::ToolsApplication
// these tests run in. The look it loads (fonts, skin, style, language) is
// tested in tst_applicationlook.

namespace {

// The cast is valid only because main() constructs an apt::ToolsApplication before any test runs.
apt::ToolsApplication *toolsApp()
{
    return static_cast<apt::ToolsApplication *>(QCoreApplication::instance());
}

// QEvent::User makes the handler throw, so the test sees how the application's delivery treats an
// exception leaving event(). User + 1 is accepted and counted to show that delivery still works
// afterwards.
class ThrowingObject : public QObject
{
public:
    int delivered = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        // Returning true marks this event as handled, which the second sendEvent checks.
        if (e->type() == QEvent::User + 1) {
            ++delivered;
            return true;
        }
        return QObject::event(e);
    }
};

// Sees what reaches a widget through normal delivery.
class ToolTipSpy : public QObject
{
public:
    int toolTips = 0;

protected:
    // Returning false only counts and never consumes. Installed on the widget, it counts only tool
    // tip events that actually reach the widget's filters.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++toolTips;
        return false;
    }
};

// Counts both the application-wide and the per-widget font notice, so either one fails the font
// test.
class FontWatcher : public QWidget
{
public:
    int fontEvents = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ApplicationFontChange || e->type() == QEvent::FontChange)
            ++fontEvents;
        return QWidget::event(e);
    }
};

} // namespace

class tst_ToolsApplication : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void startGeometry_data();
    void startGeometry();
    void screensLargeEnough_data();
    void screensLargeEnough();

    void toolTipShowsFullText_data();
    void toolTipShowsFullText();
    void applicationFontChangeReachesNobody();
    void throwingHandlerCountsAsNotHandled();

    void resolutionQuestion_data();
    void resolutionQuestion();
};

// Runs after every test function. It clears the target path override that resolutionQuestion sets
// and empties the configure manager, so neither carries over into the next test.
void tst_ToolsApplication::cleanup()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
    apt::ConfigureManager::instance()->clear();
}

void tst_ToolsApplication::startGeometry_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("atOrigin");
    // When at least 768 is available, the height is 768 and the width keeps the area's
    // proportions, truncated: 1920 × 768 / 1040 = 1417.8 gives 1417, and 2560 × 768 / 1400 =
    // 1404.3 gives 1404.
    QTest::newRow("1920 x 1040: width scaled, truncated") << QSize(1920, 1040) << QSize(1417, 768) << false;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QSize(960, 768) << false;
    QTest::newRow("exactly 768 high") << QSize(1024, 768) << QSize(1024, 768) << false;
    QTest::newRow("2560 x 1400") << QSize(2560, 1400) << QSize(1404, 768) << false;
    // Below 768 high, the start window takes the whole available area at the origin.
    QTest::newRow("1366 x 728: whole area at 0, 0") << QSize(1366, 728) << QSize(1366, 728) << true;
    QTest::newRow("767 high: whole area at 0, 0") << QSize(1024, 767) << QSize(1024, 767) << true;
}

void tst_ToolsApplication::startGeometry()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(bool, atOrigin);
    const apt::StartGeometry start = apt::startGeometry(available);
    QCOMPARE(start.size, size);
    QCOMPARE(start.atOrigin, atOrigin);
}

void tst_ToolsApplication::screensLargeEnough_data()
{
    QTest::addColumn<QVector<QRect>>("screens");
    QTest::addColumn<bool>("largeEnough");
    // The rows fit a rule that takes the farthest right and bottom edges over all screens and
    // requires at least 1024 and 768. A single screen must reach both on its own.
    QTest::newRow("1024 x 768") << QVector<QRect> { QRect(0, 0, 1024, 768) } << true;
    QTest::newRow("1024 x 767") << QVector<QRect> { QRect(0, 0, 1024, 767) } << false;
    QTest::newRow("1023 x 768") << QVector<QRect> { QRect(0, 0, 1023, 768) } << false;
    QTest::newRow("1920 x 1080") << QVector<QRect> { QRect(0, 0, 1920, 1080) } << true;
    QTest::newRow("two 800 x 600 side by side: wide, not high")
        << QVector<QRect> { QRect(0, 0, 800, 600), QRect(800, 0, 800, 600) } << false;
    QTest::newRow("two 800 x 600 stacked: high, not wide")
        << QVector<QRect> { QRect(0, 0, 800, 600), QRect(0, 600, 800, 600) } << false;
    // Widths: 800 + 300 = 1100 reaches 1024. Height: the first screen's 900 reaches 768.
    QTest::newRow("height from one screen, width from another")
        << QVector<QRect> { QRect(0, 0, 800, 900), QRect(800, 0, 300, 200) } << true;
    // The second screen ends at x = 640 + 400 = 1040 and y = 480 + 300 = 780, although neither
    // screen is 1024 × 768 by itself.
    QTest::newRow("small screen whose offset reaches both edges")
        << QVector<QRect> { QRect(0, 0, 640, 480), QRect(640, 480, 400, 300) } << true;
    // An empty list never counts as large enough.
    QTest::newRow("no screen") << QVector<QRect>() << false;
}

void tst_ToolsApplication::screensLargeEnough()
{
    QFETCH(QVector<QRect>, screens);
    QFETCH(bool, largeEnough);
    QCOMPARE(apt::screensLargeEnough(screens), largeEnough);
}

void tst_ToolsApplication::toolTipShowsFullText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("toolTip"); // null: never set
    QTest::addColumn<bool>("reachesWidget");
    QTest::addColumn<QString>("shown"); // null: no tool tip at all

    // For a push button, label or combo box with a tool tip, the event is answered before the
    // widget sees it, and the tip shows the widget's own text instead of the tool tip.
    QTest::newRow("push button with tool tip shows its text") << "button"
                                                              << "Adds the group" << false << "Add device";
    QTest::newRow("label with tool tip shows its text")
        << "label"
        << "Channel count" << false << "Channels of the group";
    QTest::newRow("combo box with tool tip shows current text") << "combo"
                                                                << "Pick one" << false << "H.265 Smart";
    // Line edits and buttons without text get normal delivery, and the tip shown is the tool tip.
    QTest::newRow("line edit keeps its tool tip") << "lineedit"
                                                  << "Up to 32 characters" << true << "Up to 32 characters";
    QTest::newRow("button without text keeps its tool tip") << "emptybutton"
                                                            << "Delete" << true << "Delete";
    // Without a tool tip the event still reaches the button, and no tip appears.
    QTest::newRow("push button without tool tip: nothing") << "button" << QString() << true << QString();
    QTest::newRow("plain widget with tool tip: normal delivery") << "widget"
                                                                 << "Panel" << true << "Panel";
}

void tst_ToolsApplication::toolTipShowsFullText()
{
    QFETCH(QString, kind);
    QFETCH(QString, toolTip);
    QFETCH(bool, reachesWidget);
    QFETCH(QString, shown);

    // A tip left over from the previous row would spoil the visibility check below, so wait until
    // it is gone.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QWidget window;
    window.resize(300, 100);
    QWidget *widget = nullptr;
    if (kind == QLatin1String("button")) {
        widget = new QPushButton(QStringLiteral("Add device"), &window);
    } else if (kind == QLatin1String("emptybutton")) {
        widget = new QPushButton(&window);
    } else if (kind == QLatin1String("label")) {
        widget = new QLabel(QStringLiteral("Channels of the group"), &window);
    } else if (kind == QLatin1String("combo")) {
        auto *combo = new QComboBox(&window);
        combo->addItems({ QStringLiteral("H.264"), QStringLiteral("H.265 Smart") });
        combo->setCurrentIndex(1);
        widget = combo;
    } else if (kind == QLatin1String("lineedit")) {
        widget = new QLineEdit(QStringLiteral("Entrance"), &window);
    } else {
        widget = new QWidget(&window);
    }
    // The local point (5, 5) below lies inside this 200 × 30 rectangle.
    widget->setGeometry(10, 10, 200, 30);
    if (!toolTip.isNull())
        widget->setToolTip(toolTip);
    window.show();
    // The window must be exposed so that mapToGlobal gives a real position for the help event.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ToolTipSpy spy;
    widget->installEventFilter(&spy);
    const QPoint local(5, 5);
    // sendEvent delivers synchronously through the application's notify, so the spy count and the
    // tool tip state can be read right after the call.
    QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QCoreApplication::sendEvent(widget, &help);

    // 1 means normal delivery reached the widget; 0 means the event was handled before it.
    QCOMPARE(spy.toolTips, reachesWidget ? 1 : 0);
    QCOMPARE(QToolTip::isVisible(), !shown.isNull());
    if (!shown.isNull())
        QCOMPARE(QToolTip::text(), shown);
}

void tst_ToolsApplication::applicationFontChangeReachesNobody()
{
    FontWatcher widget;
    widget.show();
    const QFont before = widget.font();
    const QFont previous = QApplication::font();

    QFont changed(QStringLiteral("Serif"));
    changed.setPointSize(31);
    // A font this different changes what widget.font() would return if the change were passed on
    // to the widget.
    QApplication::setFont(changed);
    QCoreApplication::processEvents();

    QCOMPARE(widget.fontEvents, 0);
    QCOMPARE(widget.font(), before);
    // Restores the application font so that later tests start with the original one.
    QApplication::setFont(previous);
}

void tst_ToolsApplication::throwingHandlerCountsAsNotHandled()
{
    ThrowingObject object;
    QEvent failing(QEvent::User);
    // The exception must not escape sendEvent, and the event must report as not handled.
    QVERIFY(!QCoreApplication::sendEvent(&object, &failing));
    // Delivery goes on normally afterwards.
    QEvent next(static_cast<QEvent::Type>(QEvent::User + 1));
    QVERIFY(QCoreApplication::sendEvent(&object, &next));
    QCOMPARE(object.delivered, 1);
}

void tst_ToolsApplication::resolutionQuestion_data()
{
    // The answer is the object name of the button clicked in the dialog. The close button refuses
    // just as Cancel does.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("starts");
    QTest::newRow("Confirm starts") << "btnConfirm" << true;
    QTest::newRow("Cancel refuses") << "btnCancel" << false;
    QTest::newRow("close button refuses") << "btnClose" << false;
}

void tst_ToolsApplication::resolutionQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, starts);
    // The question appears only when the screen is smaller than 1024 × 768, so on larger screens
    // there is nothing to answer.
    if (toolsApp()->checkResolution())
        QSKIP("The test screen is not smaller than 1024 x 768.");

    QTemporaryDir program; // no setup file, no plug-ins
    // cleanup() resets this override after the test.
    MovraGUIToolkit::SetTargetPathOverride(program.path());

    QString dialogName;
    QString title;
    QString text;
    QSize size;
    bool bottomShown = false;
    bool answered = false;
    // startCheck blocks inside the dialog's own event loop, so this 50 ms timer does the answering
    // from inside that loop.
    QTimer poll;
    poll.setInterval(50);
    // It stops on the first visible modal dialog so it acts only once. It records what the dialog
    // shows before the click closes it.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        dialogName = dialog->objectName();
        title = dialog->windowTitle();
        size = dialog->size();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
            text = label->text();
        if (auto *bottom = dialog->findChild<QWidget *>(QStringLiteral("m_BaseDialogBottom")))
            bottomShown = bottom->isVisible();
        if (auto *button = dialog->findChild<QAbstractButton *>(answer)) {
            button->click();
            answered = true;
        }
        // If the named button is missing, the dialog is rejected so startCheck returns and
        // QVERIFY(answered) fails instead of the test hanging.
        if (!answered)
            dialog->reject();
    });
    poll.start();

    const bool started = toolsApp()->startCheck();

    QVERIFY(answered);
    QCOMPARE(started, starts);
    // Checks the dialog's object name, title, fixed 400 × 256 size, message text and bottom bar.
    QCOMPARE(dialogName, QStringLiteral("APP_WARNINGDLG"));
    QCOMPARE(title, QStringLiteral("Hint"));
    QCOMPARE(size, QSize(400, 256));
    QCOMPARE(
        text, QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?"));
    QVERIFY(bottomShown);
    // A start confirmed on a small screen sets no window icon.
    QVERIFY(QApplication::windowIcon().isNull());
}

int main(int argc, char *argv[])
{
    // The application is built before the test object and qExec, because the tests cast
    // QCoreApplication::instance() to it. The name passed in includes the process id.
    apt::ToolsApplication app(
        QStringLiteral("tst_toolsapplication%1").arg(QCoreApplication::applicationPid()), argc, argv);
    tst_ToolsApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolsapplication.moc"
