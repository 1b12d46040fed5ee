// The real main window, with the program's skin, style and translations, at
// the screen sizes it must serve: with groups added and on both sides of the
// calculator's switch, every label, button and field of the capacity panel
// is whole inside the window and nothing needs scrolling sideways.
//
// Run with ORVANE_SHOT_DIR set, it also saves a picture of each state there.
#include "ui/deviceeditor.h"
#include "ui/orvanemainpage.h"

#include "tests/screenunit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace ScreenUnit;

class tst_ScreenSizes : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void wholeOnScreen_data();
    void wholeOnScreen();
    void noRelayoutLoop_data();
    void noRelayoutLoop();
    void resultsAndButtonsAboveFold_data();
    void resultsAndButtonsAboveFold();
    void editOpensFoldedEditor();

private:
    void setLanguage(const QString &language);
    void addGroup(OrvaneMainPage &window, int kind, const QString &resolution, const QString &channels);
    QStringList faultsOf(OrvaneMainPage &window);
    void showWindow(OrvaneMainPage &window, const QSize &size);

    ScreenLanguage m_language;
};

namespace {

// Counts the resizes and layout requests of the widgets it watches.
class LayoutActivity : public QObject
{
public:
    explicit LayoutActivity(const QList<QWidget *> &watched)
    {
        for (QWidget *widget : watched)
            widget->installEventFilter(this);
    }
    int resizes = 0;
    int layoutRequests = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        else if (event->type() == QEvent::LayoutRequest)
            ++layoutRequests;
        return QObject::eventFilter(watched, event);
    }
};

// Where a widget is in the window, and whether it lies whole in the part of
// the scroll area the window shows.
QString placeOf(QWidget *widget)
{
    const QRect rect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(nameOf(widget)).arg(rect.x()).arg(rect.y()).arg(
        rect.width()).arg(rect.height());
}

bool inView(QWidget *widget, QScrollArea *area)
{
    const QRect rect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && area->viewport()->rect().contains(rect);
}

} // namespace

void tst_ScreenSizes::cleanup()
{
    setLanguage(QStringLiteral("en"));
}

void tst_ScreenSizes::setLanguage(const QString &language)
{
    m_language.set(language);
}

void tst_ScreenSizes::addGroup(
    OrvaneMainPage &window, int kind, const QString &resolution, const QString &channels)
{
    child<QComboBox>(&window, "m_comboBoxDeviceType")->setCurrentIndex(kind);
    auto *resolutions = child<QComboBox>(&window, "m_comboBoxResolution");
    const int position = resolutions->findText(resolution);
    if (position >= 0)
        resolutions->setCurrentIndex(position);
    auto *counts = child<QLineEdit>(&window, "m_lineEditChannelCounts");
    counts->setText(channels);
    child<QPushButton>(&window, "m_btnAddDevice")->click();
    QCoreApplication::processEvents();
}

// Every visible label, button and field of the capacity panel that is cut by
// the window or by a widget around it, or whose text needs more room than it
// has. Widgets below the fold are scrolled into view first: the panel may
// scroll up and down, never sideways.
QStringList tst_ScreenSizes::faultsOf(OrvaneMainPage &window)
{
    QStringList faults;
    auto *area = child<QScrollArea>(&window, "scrollArea");
    if (area->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("sideways scrolling by %1").arg(area->horizontalScrollBar()->maximum());

    auto *panel = child<QWidget>(&window, "m_pCapacityCalculation");
    auto *list = child<QListWidget>(&window, "m_listWidgetDiskData");
    const QList<QWidget *> widgets = panel->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool checked = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSlider *>(widget);
        if (!checked || !widget->isVisible() || qobject_cast<QScrollBar *>(widget))
            continue;
        // Cards scroll inside the device list; they are checked whole
        // against their card, not against the list's view.
        const bool onCard = list->viewport()->isAncestorOf(widget);
        if (!onCard) {
            area->ensureWidgetVisible(widget, 0, 0);
            QCoreApplication::processEvents();
        }
        if (const QString outside = outsideFault(widget, &window); !onCard && !outside.isEmpty())
            faults << outside;
        // Cut by anything around it, up to the scroll area's view. On a card,
        // a figure whose box runs past the card's edge is cut only when its
        // text does.
        for (QWidget *outer = widget->parentWidget(); outer && outer != area->viewport();
             outer = outer->parentWidget()) {
            const QRect inner(widget->mapTo(outer, QPoint(0, 0)), widget->size());
            if (outer->parentWidget() == list->viewport()) {
                const auto *label = qobject_cast<QLabel *>(widget);
                const int shown = (outer->rect() & inner).width();
                if (label && label->fontMetrics().horizontalAdvance(label->text()) > shown)
                    faults
                        << QStringLiteral("%1 text cut by its card: %2").arg(nameOf(widget), label->text());
                else if (!label && !outer->rect().contains(inner))
                    faults << QStringLiteral("%1 cut by its card").arg(nameOf(widget));
                break;
            }
            if (!outer->rect().contains(inner)) {
                faults << QStringLiteral("%1 cut by %2").arg(nameOf(widget), nameOf(outer));
                break;
            }
        }
        faults << textFaults(widget);
    }
    return faults;
}

void tst_ScreenSizes::wholeOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");

    const QVector<QSize> sizes { { 960, 768 }, { 1024, 768 }, { 1280, 720 }, { 1366, 768 }, { 1920, 1080 } };
    for (const QString &language : { QStringLiteral("en"), QStringLiteral("zh") }) {
        for (const QSize &size : sizes) {
            QTest::addRow("%s %dx%d", qPrintable(language), size.width(), size.height()) << size << language;
        }
    }
}

void tst_ScreenSizes::wholeOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);

    setLanguage(language);
    OrvaneMainPage window;
    window.initConnections();
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size);

    // A CIF recorder group (its days need three digits), then cameras.
    addGroup(window, 1, QStringLiteral("CIF"), QStringLiteral("16"));
    addGroup(window, 0, QStringLiteral("1080P"), QStringLiteral("8"));
    addGroup(window, 0, QStringLiteral("720P"), QStringLiteral("1"));
    QCOMPARE(child<QListWidget>(&window, "m_listWidgetDiskData")->count(), 3);

    const QString shots = qEnvironmentVariable("ORVANE_SHOT_DIR");
    auto shoot = [&](const QString &state) {
        if (shots.isEmpty())
            return;
        child<QScrollArea>(&window, "scrollArea")->verticalScrollBar()->setValue(0);
        window.grab().save(QDir(shots).filePath(
            QStringLiteral("%1-%2x%3-%4.png").arg(language).arg(size.width()).arg(size.height()).arg(state)));
    };
    QWidget *topTabBar = child<QWidget>(&window, "m_topTabBar");
    auto *fold = child<QAbstractButton>(&window, "m_checkBoxSpread");
    // As the window leaves the editor, then opened again by the user where
    // the window folded it for room, then with the largest figures.
    for (const QString &pass :
        { QStringLiteral(""), QStringLiteral("-editor-opened"), QStringLiteral("-largest") }) {
        if (pass == QLatin1String("-editor-opened")) {
            if (!fold->isChecked())
                continue;
            fold->click();
            QCoreApplication::processEvents();
            QVERIFY(!fold->isChecked());
        }
        if (pass == QLatin1String("-largest")) {
            // 50000 TB is beyond 3650 days; 365 months is tens of thousands of TB.
            child<QLineEdit>(&window, "m_lineEditGT")->setText(QStringLiteral("50000"));
            child<QLineEdit>(&window, "m_lineEditSaveTime")->setText(QStringLiteral("365"));
            child<QAbstractButton>(&window, "m_radioMonth")->click();
        }
        for (const char *side : { "m_btnOFF", "m_btnON" }) {
            QTest::mouseClick(child<QPushButton>(topTabBar, side), Qt::LeftButton);
            QCoreApplication::processEvents();
            const QStringList faults = faultsOf(window);
            const QString state
                = QLatin1String(QLatin1String(side) == QLatin1String("m_btnON") ? "time" : "size") + pass;
            shoot(state);
            QVERIFY2(
                faults.isEmpty(), qPrintable(state + QLatin1String(": ") + faults.join(QLatin1String("; "))));
        }
    }

    // A refused group says why beside each field, whole.
    if (fold->isChecked())
        fold->click();
    child<QLineEdit>(&window, "m_lineEditChannelCounts")->setText(QString());
    child<QLineEdit>(&window, "m_lineEditScenceRecommandRate")->setText(QStringLiteral("0"));
    child<QPushButton>(&window, "m_btnAddDevice")->click();
    QCoreApplication::processEvents();
    for (const char *name : { "m_labelChannelCountsHint", "m_labelRateHint" }) {
        auto *hint = child<QLabel>(&window, name);
        QVERIFY2(hint->isVisible(), name);
        // The window scrolls up and down on low screens.
        child<QScrollArea>(&window, "scrollArea")->ensureWidgetVisible(hint, 0, 0);
        QCoreApplication::processEvents();
        QVERIFY2(!labelTextCut(hint), qPrintable(hint->text()));
        const QRect rect(hint->mapTo(&window, QPoint(0, 0)), hint->size());
        QVERIFY2(window.rect().contains(rect), name);
    }
    shoot(QStringLiteral("refused"));
}

void tst_ScreenSizes::showWindow(OrvaneMainPage &window, const QSize &size)
{
    window.initConnections();
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size);
    addGroup(window, 1, QStringLiteral("CIF"), QStringLiteral("16"));
    addGroup(window, 0, QStringLiteral("1080P"), QStringLiteral("8"));
}

void tst_ScreenSizes::noRelayoutLoop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("state");

    for (const QSize &size : { QSize(1366, 768), QSize(1024, 768), QSize(1920, 1080) }) {
        for (const char *state : { "variable rate, drive array on", "variable rate, refused group",
                 "editing a variable-rate group, drive array on" })
            QTest::addRow("%dx%d, %s", size.width(), size.height(), state) << size << QString::fromLatin1(state);
    }
}

// Once the window has settled in any of these states, nothing in it resizes
// or asks for a new layout by itself, and the scene picture keeps its size.
void tst_ScreenSizes::noRelayoutLoop()
{
    QFETCH(QSize, size);
    QFETCH(QString, state);

    OrvaneMainPage window;
    showWindow(window, size);
    if (QTest::currentTestFailed())
        return;

    // A window too narrow for the editor beside the results folds it.
    auto *fold = child<QAbstractButton>(&window, "m_checkBoxSpread");
    if (fold->isChecked())
        fold->click();
    child<QAbstractButton>(&window, "m_radioButtonVarRate")->click();
    child<QPushButton>(&window, "m_btnAddDevice")->click();
    if (state.contains(QLatin1String("drive array")))
        child<QAbstractButton>(&window, "m_checkBoxDriveArray")->click();
    if (state.contains(QLatin1String("refused"))) {
        child<QLineEdit>(&window, "m_lineEditChannelCounts")->setText(QString());
        child<QPushButton>(&window, "m_btnAddDevice")->click();
        QVERIFY(child<QLabel>(&window, "m_labelChannelCountsHint")->isVisible());
    }
    if (state.startsWith(QLatin1String("editing"))) {
        auto *list = child<QListWidget>(&window, "m_listWidgetDiskData");
        list->setCurrentRow(2);
        emit list->itemActivated(list->item(2));
        QVERIFY(child<QPushButton>(&window, "m_btnCancelEdit")->isVisible());
    }
    QTest::qWait(300);

    auto *picture = child<QLabel>(&window, "m_labelScenceImage");
    QVERIFY(picture->isVisible());
    const QSize settled = picture->size();
    QVERIFY2(settled.height() <= size.height(),
        qPrintable(QStringLiteral("picture %1x%2").arg(settled.width()).arg(settled.height())));
    // A slow build (sanitizers) may still be laying out what the last click
    // started; a loop never goes quiet, so half a second without any resize
    // or layout request must come within a few tries.
    int resizes = -1;
    int layoutRequests = -1;
    QSize quiet = settled;
    for (int attempt = 0; attempt < 6 && (resizes != 0 || layoutRequests != 0); ++attempt) {
        quiet = picture->size();
        LayoutActivity activity({ picture, child<QWidget>(&window, "m_scenceSelector"),
            child<QWidget>(&window, "DeviceEditor"), child<QWidget>(&window, "scrollAreaWidgetContents"),
            child<QWidget>(&window, "m_pCapacityCalculation") });
        QTest::qWait(500);
        resizes = activity.resizes;
        layoutRequests = activity.layoutRequests;
    }
    QCOMPARE(resizes, 0);
    QCOMPARE(layoutRequests, 0);
    QCOMPARE(picture->size(), quiet);
}

void tst_ScreenSizes::resultsAndButtonsAboveFold_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("variableRate");
    QTest::addColumn<bool>("advice");

    for (const QString &language : { QStringLiteral("en"), QStringLiteral("zh") }) {
        for (const QSize &size : { QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080) }) {
            for (const bool variableRate : { false, true })
                QTest::addRow("%s %dx%d, %s", qPrintable(language), size.width(), size.height(),
                    variableRate ? "variable rate" : "fixed rate")
                    << size << language << variableRate << false;
        }
        // 8 TB drives in RAID 5 bring the array's line of advice.
        QTest::addRow("%s 1366x768, the array's advice", qPrintable(language))
            << QSize(1366, 768) << language << false << true;
    }
}

// With the drive array open, the main figure, the exact line and the
// editor's buttons (adding, and saving or cancelling an edit) are in view
// without scrolling, on both sides of the calculator.
void tst_ScreenSizes::resultsAndButtonsAboveFold()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QFETCH(bool, variableRate);
    QFETCH(bool, advice);

    setLanguage(language);
    OrvaneMainPage window;
    showWindow(window, size);
    if (QTest::currentTestFailed())
        return;

    if (variableRate)
        child<QAbstractButton>(&window, "m_radioButtonVarRate")->click();
    child<QAbstractButton>(&window, "m_checkBoxDriveArray")->click();
    if (advice)
        child<QDoubleSpinBox>(&window, "m_spinDriveSize")->setValue(8.0);
    QCoreApplication::processEvents();
    if (advice)
        QVERIFY(child<QLabel>(&window, "m_labelDriveArrayAdvice")->isVisible());

    auto *area = child<QScrollArea>(&window, "scrollArea");
    auto *list = child<QListWidget>(&window, "m_listWidgetDiskData");
    QWidget *topTabBar = child<QWidget>(&window, "m_topTabBar");
    const QString shots = qEnvironmentVariable("ORVANE_SHOT_DIR");
    for (const bool editing : { false, true }) {
        if (editing) {
            list->setCurrentRow(0);
            emit list->itemActivated(list->item(0));
        }
        for (const char *side : { "m_btnON", "m_btnOFF" }) {
            QTest::mouseClick(child<QPushButton>(topTabBar, side), Qt::LeftButton);
            QCoreApplication::processEvents();
            area->verticalScrollBar()->setValue(0);
            // As the user sees it once the layouts have settled.
            QTest::qWait(100);
            const bool timeSide = QLatin1String(side) == QLatin1String("m_btnON");
            QList<QWidget *> needed { child<QWidget>(&window, timeSide ? "m_labelByDay" : "m_labelDisplaySize"),
                child<QWidget>(&window, timeSide ? "m_labelExactTime" : "m_labelExactSize"),
                child<QWidget>(&window, "m_btnAddDevice") };
            if (editing)
                needed << child<QWidget>(&window, "m_btnCancelEdit");
            if (!shots.isEmpty())
                window.grab().save(QDir(shots).filePath(QStringLiteral("fold-%1-%2x%3-%4%5%6.png")
                                                            .arg(language)
                                                            .arg(size.width())
                                                            .arg(size.height())
                                                            .arg(timeSide ? "time" : "size")
                                                            .arg(variableRate ? "-var" : "")
                                                            .arg(editing ? "-editing" : "")));
            for (QWidget *widget : needed)
                QVERIFY2(inView(widget, area),
                    qPrintable(QStringLiteral("%1%2: %3 outside the view 0,0 %4x%5 of the scroll area")
                                   .arg(timeSide ? "time" : "size")
                                   .arg(editing ? ", editing" : "")
                                   .arg(placeOf(widget))
                                   .arg(area->viewport()->width())
                                   .arg(area->viewport()->height())));
        }
    }
}

// Below 1366 pixels the window folds the editor to show the results; opening
// a card for editing opens the editor again, or the edit would be invisible.
void tst_ScreenSizes::editOpensFoldedEditor()
{
    setLanguage(QStringLiteral("en"));
    OrvaneMainPage window;
    window.initConnections();
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    addGroup(window, 0, QStringLiteral("1080P"), QStringLiteral("8"));
    auto *editor = child<DeviceEditor>(&window, "DeviceEditor");
    QVERIFY(editor->isFolded());

    auto *list = child<QListWidget>(&window, "m_listWidgetDiskData");
    emit list->itemActivated(list->item(0));
    QCoreApplication::processEvents();
    QVERIFY(editor->isEditing());
    QVERIFY(!editor->isFolded());
    QVERIFY(child<QWidget>(&window, "m_btnAddDevice")->isVisible());
}

int main(int argc, char *argv[])
{
    return runScreenUnit<tst_ScreenSizes>("tst_screensizes", argc, argv);
}

#include "tst_screensizes.moc"
