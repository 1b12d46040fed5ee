// The device editor on the real window at the small screens it must serve.
// In every state of the editor (recording section folded or open, adding or
// editing a group, fixed or variable rate) and in both languages, every
// control of the editor is whole inside the window and shows its text whole,
// the capacity panel keeps its "Per Group…" link, and at 1366 x 768 nothing
// needs scrolling.
//
// Run with ORVANE_SHOT_DIR set, it also saves a picture of each state there.
#include "ui/deviceeditor.h"
#include "ui/orvanemainpage.h"
#include "ui/recordingsection.h"

#include "tests/screenunit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

using namespace ScreenUnit;

class tst_EditorFit : public QObject
{
    Q_OBJECT
private slots:
    void wholeInEveryState_data();
    void wholeInEveryState();

private:
    QStringList faultsOf(OrvaneMainPage &window, bool noScrolling);

    ScreenLanguage m_language;
};

namespace {

void addGroup(OrvaneMainPage &window, const QString &channels)
{
    child<QLineEdit>(&window, "m_lineEditChannelCounts")->setText(channels);
    child<QPushButton>(&window, "m_btnAddDevice")->click();
    QCoreApplication::processEvents();
}

GroupRecording largestRecording()
{
    GroupRecording recording;
    recording.mode = GroupRecording::Mode::Motion;
    recording.activityPercent = 100;
    recording.hoursPerDay = 24;
    recording.retentionDays = 3650;
    recording.audioKbps = 1024;
    return recording;
}

} // namespace

// Every visible control of the editor that lies outside the window, is cut
// by a widget around it or cannot show its text; the "Per Group…" link
// likewise; and, where nothing may need scrolling, the scrolling there is.
QStringList tst_EditorFit::faultsOf(OrvaneMainPage &window, bool noScrolling)
{
    QStringList faults;
    auto *area = child<QScrollArea>(&window, "scrollArea");
    if (area->horizontalScrollBar()->maximum() > 0)
        faults << QStringLiteral("sideways scrolling by %1").arg(area->horizontalScrollBar()->maximum());
    if (noScrolling && area->verticalScrollBar()->maximum() > 0)
        faults << QStringLiteral("scrolling by %1").arg(area->verticalScrollBar()->maximum());

    auto *editor = child<DeviceEditor>(&window, "DeviceEditor");
    QList<QWidget *> widgets = editor->findChildren<QWidget *>();
    widgets << child<QWidget>(&window, "m_btnBreakdown");
    for (QWidget *widget : widgets) {
        const bool checked = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()));
        if (!checked || qobject_cast<QScrollBar *>(widget))
            continue;
        if (!widget->isVisible()) {
            if (widget->objectName() == QLatin1String("m_btnBreakdown"))
                faults << QStringLiteral("%1 hidden").arg(nameOf(widget));
            continue;
        }
        // The scene list's buttons scroll inside the list.
        const auto *sceneList = editor->findChild<QAbstractScrollArea *>(QStringLiteral("m_listWidgetScences"));
        if (sceneList && sceneList->viewport()->isAncestorOf(widget))
            continue;
        area->ensureWidgetVisible(widget, 0, 0);
        QCoreApplication::processEvents();
        if (const QString outside = outsideFault(widget, &window); !outside.isEmpty())
            faults << outside;
        for (QWidget *outer = widget->parentWidget(); outer && outer != area->viewport();
             outer = outer->parentWidget()) {
            const QRect inner(widget->mapTo(outer, QPoint(0, 0)), widget->size());
            if (!outer->rect().contains(inner)) {
                faults << QStringLiteral("%1 cut by %2").arg(nameOf(widget), nameOf(outer));
                break;
            }
        }
        faults << textFaults(widget) << fieldFaults(widget);
    }
    area->verticalScrollBar()->setValue(0);
    return faults;
}

void tst_EditorFit::wholeInEveryState_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");

    for (const QString &language : { QStringLiteral("en"), QStringLiteral("zh") }) {
        for (const QSize &size : { QSize(1024, 768), QSize(1366, 768) })
            QTest::addRow("%s %dx%d", qPrintable(language), size.width(), size.height()) << size << language;
    }
}

void tst_EditorFit::wholeInEveryState()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);

    m_language.set(language);
    OrvaneMainPage window;
    window.initConnections();
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size);
    addGroup(window, QStringLiteral("16"));
    addGroup(window, QStringLiteral("8"));

    auto *editor = child<DeviceEditor>(&window, "DeviceEditor");
    auto *section = child<RecordingSection>(&window, "m_recordingSection");
    auto *list = child<QListWidget>(&window, "m_listWidgetDiskData");
    const bool noScrolling = size.width() >= 1366;
    const QString shots = qEnvironmentVariable("ORVANE_SHOT_DIR");
    // Every state is looked at; the faults of all of them are told at once.
    QStringList faults;
    auto check = [&](const QString &state) {
        QTest::qWait(50);
        const QStringList found = faultsOf(window, noScrolling);
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("editor-%1-%2x%3-%4.png")
                                                        .arg(language)
                                                        .arg(size.width())
                                                        .arg(size.height())
                                                        .arg(state)));
        if (!found.isEmpty())
            faults << state + QLatin1String(": ") + found.join(QLatin1String("; "));
    };

    // Opened again where the window folded it for room.
    if (editor->isFolded())
        editor->setFolded(false);
    check(QStringLiteral("adding"));

    GroupRecording audio;
    audio.audioKbps = 64;
    editor->setRecording(audio);
    section->setOpen(true);
    check(QStringLiteral("adding-recording-open"));
    editor->setRecording(largestRecording());
    check(QStringLiteral("adding-recording-open-largest"));
    section->setOpen(false);
    check(QStringLiteral("adding-recording-header-largest"));
    editor->setRecording(GroupRecording());

    emit list->itemActivated(list->item(0));
    QCoreApplication::processEvents();
    QVERIFY(editor->isEditing());
    check(QStringLiteral("editing"));
    section->setOpen(true);
    check(QStringLiteral("editing-recording-open"));

    editor->cancelEdit();
    child<QAbstractButton>(&window, "m_radioButtonVarRate")->click();
    check(QStringLiteral("variable-recording-open"));
    addGroup(window, QStringLiteral("4"));
    emit list->itemActivated(list->item(2));
    QCoreApplication::processEvents();
    check(QStringLiteral("variable-editing-recording-open"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

int main(int argc, char *argv[])
{
    return runScreenUnit<tst_EditorFit>("tst_editorfit", argc, argv);
}

#include "tst_editorfit.moc"
