#include "docs/shots/shotdriver.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// The states the manual shows, in the order a user meets them. Each step
// acts; the next one, after the pause, saves what the action left on screen.
void ShotDriver::buildScript()
{
    const bool zh = m_options.prefix == QLatin1String("zh");

    add(QStringLiteral("start"), [this] { saveWindow(QStringLiteral("start")); });

    // Keyboard focus, for the look review.
    add(QStringLiteral("focus on a field"), [this] { focus(QStringLiteral("m_lineEditChannelCounts")); });
    add(QStringLiteral("focus-field"), [this] {
        if (QWidget *w = editor())
            saveWidget(QStringLiteral("focus-field"), w);
    });
    add(QStringLiteral("focus on a radio button"), [this] { focus(QStringLiteral("m_radioButtonVarRate")); });
    add(QStringLiteral("focus-radio"), [this] {
        if (QWidget *w = editor())
            saveWidget(QStringLiteral("focus-radio"), w);
    });
    add(QStringLiteral("focus on the add button"), [this] { focus(QStringLiteral("m_btnAddDevice")); });
    add(QStringLiteral("focus-add"), [this] {
        if (QWidget *w = editor())
            saveWidget(QStringLiteral("focus-add"), w);
    });
    add(QStringLiteral("drop focus"), [this] { m_window->setFocus(Qt::OtherFocusReason); });

    // Variable rate with the scene picture.
    add(QStringLiteral("variable rate"), [this] {
        click(QStringLiteral("m_radioButtonVarRate"));
        clickScene(1);
    });
    add(QStringLiteral("varrate"), [this] {
        if (QWidget *w = editor())
            saveWidget(QStringLiteral("varrate"), w);
    });

    // An open drop-down list, for the look review.
    add(QStringLiteral("open the resolution list"), [this] {
        if (auto *combo = find<QComboBox>(QStringLiteral("m_comboBoxResolution")))
            combo->showPopup();
    });
    add(QStringLiteral("combo"), [this] {
        saveWindow(QStringLiteral("combo"));
        if (auto *combo = find<QComboBox>(QStringLiteral("m_comboBoxResolution")))
            combo->hidePopup();
    });

    // The worked example of the manual: one IPC and one DVR channel, both
    // CIF, 25 fps, H.265 (256 kbps each).
    add(QStringLiteral("add the IPC group"), [this, zh] {
        addGroup(zh ? QStringLiteral("入口") : QStringLiteral("Entrance"), QStringLiteral("1"), 0,
            QStringLiteral("CIF"), QStringLiteral("25"), QStringLiteral("H.265"));
    });
    add(QStringLiteral("add the DVR group"), [this, zh] {
        expectText(QStringLiteral("m_lineEditScenceRecommandRate"), QStringLiteral("256"));
        addGroup(zh ? QStringLiteral("录像机") : QStringLiteral("Recorder"), QStringLiteral("1"), 1,
            QStringLiteral("CIF"), QStringLiteral("25"), QStringLiteral("H.265"));
    });
    add(QStringLiteral("cards"), [this] {
        expectText(QStringLiteral("m_lineEditScenceRecommandRate"), QStringLiteral("256"));
        expect(QStringLiteral("m_labelByDay"), QStringLiteral("704"));
        expect(QStringLiteral("m_labelByWeek"), QStringLiteral("100"));
        expect(QStringLiteral("m_labelByMonth"), QStringLiteral("23"));
        saveWindow(QStringLiteral("cards"));
    });

    // Calculate Size at its defaults, 1 WEEK and 24 h.
    add(QStringLiteral("calculate size"), [this] {
        if (QWidget *bar = find<QWidget>(QStringLiteral("m_topTabBar")))
            click(QStringLiteral("m_btnOFF"), bar);
    });
    add(QStringLiteral("size"), [this] {
        expect(QStringLiteral("m_labelDisplaySize"), QStringLiteral("40 GB"));
        if (QWidget *page = find<QWidget>(QStringLiteral("m_dataCalculatorPage")))
            saveWidget(QStringLiteral("size"), page);
    });
    add(QStringLiteral("calculate time"), [this] {
        if (QWidget *bar = find<QWidget>(QStringLiteral("m_topTabBar")))
            click(QStringLiteral("m_btnON"), bar);
    });

    // A longer list with both kinds of group.
    add(QStringLiteral("add more groups"), [this, zh] {
        addVarGroup(zh ? QStringLiteral("停车场") : QStringLiteral("Parking"), QStringLiteral("4"), 2, 1);
        addVarGroup(zh ? QStringLiteral("走廊") : QStringLiteral("Corridor"), QStringLiteral("8"), 6, 0);
        addGroup(zh ? QStringLiteral("仓库") : QStringLiteral("Warehouse"), QStringLiteral("4"), 0,
            QStringLiteral("1080P"), QStringLiteral("15"), QStringLiteral("H.264"));
        addGroup(zh ? QStringLiteral("前台") : QStringLiteral("Front Desk"), QStringLiteral("4"), 1,
            QStringLiteral("960H"), QStringLiteral("25"), QStringLiteral("H.264"));
        // A disk that holds this installation for about a month.
        setText(QStringLiteral("m_lineEditGT"), QStringLiteral("16"));
    });
    add(QStringLiteral("list"), [this] { saveWindow(QStringLiteral("list")); });

    // The same installation on six 8 TB drives in RAID 5, one of them a
    // hot spare: 32 TB usable.
    add(QStringLiteral("turn on a drive array"), [this] {
        click(QStringLiteral("m_checkBoxDriveArray"));
        pickIndex(QStringLiteral("m_comboRaidLevel"), 3);
        if (auto *size = find<QDoubleSpinBox>(QStringLiteral("m_spinDriveSize")))
            size->setValue(8.0);
        if (auto *drives = find<QSpinBox>(QStringLiteral("m_spinDrives")))
            drives->setValue(6);
        if (auto *spares = find<QSpinBox>(QStringLiteral("m_spinHotSpares")))
            spares->setValue(1);
    });
    add(QStringLiteral("array"), [this] {
        expectText(QStringLiteral("m_lineEditGT"), QStringLiteral("32"));
        saveWindow(QStringLiteral("array"));
        if (QWidget *page = find<QWidget>(QStringLiteral("m_dataCalculatorPage")))
            saveWidget(QStringLiteral("array-time"), page);
        if (QWidget *bar = find<QWidget>(QStringLiteral("m_topTabBar")))
            click(QStringLiteral("m_btnOFF"), bar);
    });
    add(QStringLiteral("array-size"), [this] {
        if (QWidget *page = find<QWidget>(QStringLiteral("m_dataCalculatorPage")))
            saveWidget(QStringLiteral("array-size"), page);
        if (QWidget *bar = find<QWidget>(QStringLiteral("m_topTabBar")))
            click(QStringLiteral("m_btnON"), bar);
        click(QStringLiteral("m_checkBoxDriveArray"));
    });
    add(QStringLiteral("array off"),
        [this] { expectText(QStringLiteral("m_lineEditGT"), QStringLiteral("16")); });

    // The editor folded away.
    add(QStringLiteral("fold the editor"), [this] { click(QStringLiteral("m_checkBoxSpread")); });
    add(QStringLiteral("collapsed"), [this] {
        saveWindow(QStringLiteral("collapsed"));
        click(QStringLiteral("m_checkBoxSpread"));
    });

    // The whole screen, as a maximised window would be.
    add(QStringLiteral("widen the window"), [this] {
        m_normalGeometry = m_window->geometry();
        m_window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    });
    add(QStringLiteral("wide"), [this] {
        saveWindow(QStringLiteral("wide"));
        m_window->setGeometry(m_normalGeometry);
    });

    // The clear question, answered with Cancel.
    add(QStringLiteral("clear"), [this] {
        whileModal(
            1000,
            [this](QDialog *dialog) {
                saveWindow(QStringLiteral("clear"));
                saveDialog(QStringLiteral("clear-dialog"), dialog);
                click(QStringLiteral("btnCancel"), dialog);
            },
            [this] { click(QStringLiteral("m_btnClear")); });
    });

    // F1 with no manual in the current folder gives the hint.
    add(QStringLiteral("hint"), [this] {
        QDir::setCurrent(m_emptyFolder.path());
        whileModal(
            1000,
            [this](QDialog *dialog) {
                saveWindow(QStringLiteral("hint"));
                dialog->reject();
            },
            [this] { pressKey(Qt::Key_F1); });
        QDir::setCurrent(m_options.stage);
    });

    // The system menu, opened with the pointer on its button.
    add(QStringLiteral("open the system menu"), [this] {
        auto *button = find<QToolButton>(QStringLiteral("m_btnSystemMenu"));
        if (!button)
            return;
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        button->click();
    });
    add(QStringLiteral("menu"), [this] {
        auto *menu = find<QMenu>(QStringLiteral("aboutMenu"));
        auto *button = find<QToolButton>(QStringLiteral("m_btnSystemMenu"));
        if (!menu || !button)
            return;
        if (!menu->isVisible())
            fail(QStringLiteral("the system menu is not open"));
        // From the window's top edge, so the title bar and its button show.
        const QRect area = menu->geometry().united(globalRect(button)).adjusted(-16, 0, 16, 16);
        save(QStringLiteral("menu"),
            QRect(QPoint(area.left(), windowRect().top()), area.bottomRight()).intersected(windowRect()));
    });

    // Update Data through the about panel's second button, then a template
    // export to a temporary file so the result line shows.
    add(QStringLiteral("update"), [this] {
        auto *menu = find<QMenu>(QStringLiteral("aboutMenu"));
        if (!menu)
            return;
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        whileModal(
            1000,
            [this](QDialog *dialog) {
                saveDialog(QStringLiteral("update-empty"), dialog);
                const QString target = QDir(m_emptyFolder.path()).filePath(QStringLiteral("Template.csv"));
                whileModal(
                    1000,
                    [this, target](QDialog *fileDialog) {
                        saveWindow(QStringLiteral("filedialog"));
                        auto *files = qobject_cast<QFileDialog *>(fileDialog);
                        if (!files) {
                            fail(QStringLiteral("the save dialog is not a file dialog"));
                            fileDialog->reject();
                            return;
                        }
                        files->selectFile(target);
                        // Through QDialog: the file dialog's own accept() is protected.
                        fileDialog->accept();
                    },
                    [this, dialog] { click(QStringLiteral("m_btnExport"), dialog); });
                if (!QFileInfo::exists(target))
                    fail(QStringLiteral("the template was not written"));
                QTimer::singleShot(kSettleMs, dialog, [this, dialog] {
                    saveDialog(QStringLiteral("update"), dialog);
                    importShots(dialog);
                });
            },
            [this, menu] { click(QStringLiteral("aboutbtn2"), menu); });
    });

    // Last: the exit question, answered with Confirm, which ends the run.
    add(QStringLiteral("exit"), [this] {
        whileModal(
            1000,
            [this](QDialog *dialog) {
                saveWindow(QStringLiteral("exit"));
                saveDialog(QStringLiteral("exit-dialog"), dialog);
                // With groups on screen the plan has unsaved changes: the
                // question then offers Discard, which ends the run as well.
                if (dialog->findChild<QAbstractButton *>(QStringLiteral("btnDiscard")))
                    click(QStringLiteral("btnDiscard"), dialog);
                else
                    click(QStringLiteral("btnConfirm"), dialog);
            },
            [this] { click(QStringLiteral("m_btnClose")); });
    });
}

// The scene import's question (cancelled, so the stage keeps its table)
// and a refused table with its reason; then the dialog closes.
void ShotDriver::importShots(QDialog *dialog)
{
    const QDir folder(m_emptyFolder.path());
    const QByteArray header = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
    const QString good = folder.filePath(QStringLiteral("Scenes.csv"));
    const QString wrong = folder.filePath(QStringLiteral("Wrong.csv"));
    const QVector<QPair<QString, QByteArray>> files {
        { good, header + "Lobby,H.264,1080P,1536,lobby.png\nDock,H.264,1080P,2048,\n" },
        { wrong, header + "Lobby,H.264,1080P,1536,lobby.png\nDock,H.264,1080P,0,\n" }
    };
    for (const auto &file : files) {
        QFile out(file.first);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
            fail(QStringLiteral("cannot write %1").arg(file.first));
    }
    // Each answer waits for its own dialog, however long the one before took.
    whenModal(QStringLiteral("QFileDialog"), [this, good](QDialog *fileDialog) {
        whenModal(QStringLiteral("SceneChangeDialog"), [this](QDialog *question) {
            QTimer::singleShot(kSettleMs, question, [this, question] {
                saveDialog(QStringLiteral("update-question"), question);
                question->reject();
            });
        });
        chooseFile(fileDialog, good);
    });
    click(QStringLiteral("m_btnImport"), dialog);
    whenModal(
        QStringLiteral("QFileDialog"), [this, wrong](QDialog *fileDialog) { chooseFile(fileDialog, wrong); });
    click(QStringLiteral("m_btnImport"), dialog);
    QTimer::singleShot(kSettleMs, dialog, [this, dialog] {
        saveDialog(QStringLiteral("update-failure"), dialog);
        dialog->reject();
    });
}
