// The device editor in the real main window, with the program's skin, style
// and translations: while a group is edited with its recording fields open,
// and with the scene list of a variable-rate group, every label, button,
// list and field of the editor shows its whole text inside the editor.
//
// Run with ORVANE_SHOT_DIR set, it also saves a picture of each state there.
#include "app/toolsapplication.h"
#include "tests/screenunit.h"
#include "toolkit/core/guienvironment.h"
#include "toolkit/core/targetpath.h"
#include "ui/deviceeditor.h"
#include "ui/orvanemainpage.h"
#include "ui/scenceselector.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

using namespace ScreenUnit;

namespace {

const char *const Stage = ORVANE_STAGE_DIR;

// Every visible text widget of the editor that is cut by the editor or by a
// widget around it, or whose text needs more room than it has.
QStringList faultsOf(QWidget *editor)
{
    QStringList faults;
    for (QWidget *widget : editor->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const auto *combo = qobject_cast<QComboBox *>(widget);
        const auto *spin = qobject_cast<QAbstractSpinBox *>(widget);
        const auto *field = qobject_cast<QLineEdit *>(widget);
        if (!label && !button && !combo && !spin && !field)
            continue;
        // A spin box's own line edit is checked as the spin box.
        if (field && qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        for (QWidget *outer = widget->parentWidget(); outer && outer != editor->parentWidget();
             outer = outer->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea *>(outer))
                continue;
            const QRect inner(widget->mapTo(outer, QPoint(0, 0)), widget->size());
            // A list scrolls up and down: only its width must hold the item.
            const bool scrolled = qobject_cast<QAbstractScrollArea *>(outer->parentWidget());
            const bool inside = scrolled
                ? inner.left() >= 0 && inner.right() <= outer->rect().right()
                : outer->rect().contains(inner);
            if (!inside)
                faults << QStringLiteral("%1 cut by %2").arg(nameOf(widget), nameOf(outer));
            if (!inside || scrolled)
                break;
        }
        if (label && labelTextCut(label))
            faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), label->text());
        if (button && buttonTextCut(button))
            faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), button->text());
        if (combo && comboTextCut(combo))
            faults << QStringLiteral("%1 text cut: %2").arg(nameOf(widget), combo->currentText());
        if (spin && spinTextCut(spin))
            faults << QStringLiteral("%1 text cut: %2 (needs %3, has %4)")
                          .arg(nameOf(widget), spin->text())
                          .arg(spin->minimumSizeHint().width())
                          .arg(spin->width());
    }
    return faults;
}

} // namespace

class tst_EditorTexts : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void editorWhole_data();
    void editorWhole();

private:

    ScreenLanguage m_language;
};

void tst_EditorTexts::cleanup()
{
    m_language.set(QStringLiteral("en"));
}

void tst_EditorTexts::editorWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("variableRate");
    for (const QString &language : { QStringLiteral("zh"), QStringLiteral("en") }) {
        for (const QSize &size : { QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080) }) {
            for (const bool variableRate : { false, true })
                QTest::addRow("%s %dx%d %s", qPrintable(language), size.width(), size.height(),
                    variableRate ? "scenes" : "fixed rate")
                    << size << language << variableRate;
        }
    }
}

void tst_EditorTexts::editorWhole()
{
    QFETCH(QSize, size);
    QFETCH(QString, language);
    QFETCH(bool, variableRate);

    m_language.set(language);
    OrvaneMainPage window;
    window.initConnections();
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *editor = child<DeviceEditor>(&window, "DeviceEditor");
    if (variableRate)
        child<QAbstractButton>(&window, "m_radioButtonVarRate")->click();
    // The longest resolution name of the list shown.
    auto *resolutions = child<QComboBox>(&window, "m_comboBoxResolution");
    int longest = 0;
    for (int index = 0; index < resolutions->count(); ++index) {
        if (resolutions->itemText(index).size() > resolutions->itemText(longest).size())
            longest = index;
    }
    resolutions->setCurrentIndex(longest);
    child<QPushButton>(&window, "m_btnAddDevice")->click();
    QCoreApplication::processEvents();

    // Editing the group, its recording fields open and on motion.
    auto *list = child<QListWidget>(&window, "m_listWidgetDiskData");
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    emit list->itemActivated(list->item(0));
    QCoreApplication::processEvents();
    QVERIFY(editor->isEditing());
    QVERIFY(!editor->isFolded());
    auto *recording = child<QAbstractButton>(&window, "m_btnRecording");
    if (!recording->isChecked())
        recording->click();
    child<QComboBox>(&window, "m_comboRecordingMode")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QTest::qWait(50);

    if (variableRate) {
        // Every scene button whole in the list, under its name in the language.
        auto *scenes = child<QListWidget>(&window, "m_listWidgetScences");
        QVERIFY(scenes->isVisible());
        QVERIFY(scenes->count() >= 7);
        for (int row = 0; row < scenes->count(); ++row) {
            auto *button = qobject_cast<QPushButton *>(scenes->itemWidget(scenes->item(row)));
            QVERIFY(button);
            scenes->scrollToItem(scenes->item(row));
            QVERIFY2(!buttonTextCut(button), qPrintable(button->text()));
            if (language == QLatin1String("zh"))
                QVERIFY2(!button->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                    qPrintable(button->text()));
        }
    }

    const QString shots = qEnvironmentVariable("ORVANE_SHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(QStringLiteral("editor-%1-%2x%3%4.png")
                                                    .arg(language)
                                                    .arg(size.width())
                                                    .arg(size.height())
                                                    .arg(variableRate ? "-scenes" : "")));
    const QStringList faults = faultsOf(editor);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

int main(int argc, char *argv[])
{
    apt::ToolsApplication app(
        QStringLiteral("tst_editorfit%1").arg(QCoreApplication::applicationPid()), argc, argv);
    MovraGUIToolkit::SetTargetPathOverride(QString::fromLatin1(Stage));
    QCoreApplication::addLibraryPath(QString::fromLatin1(Stage) + QStringLiteral("/plugins"));
    app.loadConfigure();
    app.loadFont();
    app.loadSkin();
    app.loadStyle();
    tst_EditorTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editortexts.moc"
