/*
 * Drives the main page in this process to check plan handling. It covers opening and saving a plan
 * byte for byte, refusing bad files without touching the open plan, and comparing the command-line
 * summary with the window's figures. It also covers editing a card in place, the unsaved-changes
 * and changed-on-disk questions, and refusing paths that are not regular files. group and
 * sixteenGroups build records and a varied document, and Window wires up a page and fetches its
 * session, card list and calculator. Questions are answered by onModal handlers, which must be
 * registered before the call that opens a dialog, because that call blocks until the dialog
 * closes.
 */
#include "calc/datacalculatorpage.h"
#include "dialogs/filechangeddialog.h"
#include "dialogs/savechangesdialog.h"
#include "plan/planfigures.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "plan/plansummary.h"
#include "tests/fixturefiles.h"
#include "tests/modaldialogs.h"
#include "toolkit/core/targetpath.h"
#include "ui/breakdowndialog.h"
#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceeditor.h"
#include "ui/orvanemainpage.h"
#include "ui/plansession.h"
#include "virad/basedialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name goes through PlanDocument::channelName, which the round trip shows turning "Extra" and
// 17 into "Extra(17)". The frame rate is left empty whenever a scene is given. Odd numbers get
// 1080P and even ones 720P, and multiples of 3 get H.265; group 3, for example, is 1080P H.265.
StructDeviceItem group(int number, const QString &name, const QString &kind, int channels, double kbps,
    const QString &frameRate, const QString &scene = QString())
{
    StructDeviceItem item;
    item.iChannelGroupNumber = number;
    item.strChannelName = PlanDocument::channelName(name, number);
    item.strDeviceType = kind;
    item.iChannelCounts = channels;
    item.dBitrate = kbps;
    item.strFrameRate = scene.isEmpty() ? frameRate : QString();
    item.strResolution = number % 2 ? QStringLiteral("1080P") : QStringLiteral("720P");
    item.strEncodeType = number % 3 ? QStringLiteral("H.264") : QStringLiteral("H.265");
    item.strScenceName = scene;
    return item;
}

// Sixteen groups of both kinds, both rate types, several frame rates.
PlanDocument sixteenGroups()
{
    PlanDocument document;
    const QStringList rates { "25", "12", "1/2", "50" };
    // Worked values: every fourth group is a DVR, and groups 5, 10 and 15 carry a scene, so they
    // have no frame rate. Channels are 3n mod 17 + 1, so group 1 has 4 and group 6 has 2. Bitrate
    // is 512n + 0.25·(n mod 3), so group 1 has 512.25. The rate is rates[n mod 4], so group 1 gets
    // "12" and group 4 gets "25".
    for (int number = 1; number <= 16; ++number) {
        const QString kind = number % 4 == 0 ? QStringLiteral("DVR") : QStringLiteral("IPC");
        const QString scene = number % 5 == 0 ? QString::fromUtf8("室内") : QString();
        // The names carry a comma, quotes and non-ASCII text, so writing and reading them back is
        // exercised.
        document.groups.append(group(number, QString::fromUtf8("组 %1, \"A\"").arg(number), kind,
            number * 3 % 17 + 1, 512.0 * number + 0.25 * (number % 3), rates.at(number % 4), scene));
    }
    // The calculator inputs are stored with the plan; openAndSaveRoundTrip expects them back
    // unchanged from the calculator.
    document.inputs.diskSize = 24;
    document.inputs.retention = 45;
    document.inputs.retentionUnit = RetentionUnit::Day;
    document.inputs.sizeDailyHours = 10;
    document.inputs.timeDailyHours = 16;
    return document;
}

struct Window
{
    OrvaneMainPage page { nullptr };
    PlanSession *session = nullptr;
    DeviceAddPage *list = nullptr;
    // Found by type on the page; the tests compare its inputs and results.
    DataCalculatorPage *calculator = nullptr;

    Window()
    {
        page.initConnections();
        session = page.planSession();
        list = page.findChild<DeviceAddPage *>();
        calculator = page.findChild<DataCalculatorPage *>();
    }
};

} // namespace

// The plan on the window: open, save, refuse, the summary against the
// window's own figures, editing and the unsaved-changes question.
class tst_PlanSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAndSaveRoundTrip();
    void refusedFileLeavesPlan_data();
    void refusedFileLeavesPlan();
    void summaryMatchesWindow();
    void editKeepsNumberAndPosition();
    void newAsksAboutUnsavedChanges_data();
    void newAsksAboutUnsavedChanges();
    void closeAsksAboutUnsavedChanges_data();
    void closeAsksAboutUnsavedChanges();
    void saveOverChangedFileAsks_data();
    void saveOverChangedFileAsks();
    void outsideFilesAreRefusedOnOpen_data();
    void outsideFilesAreRefusedOnOpen();
};

void tst_PlanSession::initTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_PlanSession::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_PlanSession::openAndSaveRoundTrip()
{
    QTemporaryDir folder;
    PlanDocument document = sixteenGroups();
    // The frame standard and shown page are set so that the round trip covers them too.
    document.frameStandard = FrameStandard::Ntsc;
    document.inputs.shownPage = PlanInputs::Page::Size;
    const QByteArray bytes = PlanFile::write(document);
    // A non-ASCII file name, which must appear unchanged in the window title.
    const QString path = writePlan(folder, QString::fromUtf8("方案.orvane"), bytes);

    Window window;
    QVERIFY(window.session->openFile(path));
    QVERIFY(!window.session->isModified());
    QCOMPARE(window.page.windowTitle(), QString::fromUtf8("方案.orvane - Orvane"));
    QCOMPARE(window.list->plan().count(), 16);
    QCOMPARE(window.list->plan().frameStandard(), FrameStandard::Ntsc);
    QCOMPARE(window.calculator->inputs(), document.inputs);
    // Writing the opened document again gives the original bytes, so opening loses nothing that
    // writing keeps.
    QCOMPARE(PlanFile::write(window.session->document()), bytes);

    // A change marks the title; saving writes the same plan and clears it.
    window.list->addDeviceTypeItem(group(17, "Extra", "IPC", 1, 100, "30"));
    QVERIFY(window.session->isModified());
    QCOMPARE(window.page.windowTitle(), QString::fromUtf8("方案.orvane* - Orvane"));
    QVERIFY(window.session->save());
    QVERIFY(!window.session->isModified());
    // Reads the file back from disk instead of trusting the session: 17 groups, with the new one
    // last and named with its number.
    const PlanReadResult saved = PlanFile::load(path);
    QVERIFY(saved.ok);
    QCOMPARE(saved.document.groups.size(), 17);
    QCOMPARE(saved.document.groups.last().strChannelName, QStringLiteral("Extra(17)"));
}

void tst_PlanSession::refusedFileLeavesPlan_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray("<plan/>") << "not valid JSON";
    QTest::newRow("newer version") << QByteArray(R"({"format": "orvane-plan", "version": 9})")
                                   << "newer Orvane";
    QByteArray badGroup = PlanFile::write(sixteenGroups());
    // Only group 1 has 4 channels, since 3n mod 17 = 3 holds for n = 1 alone within 1 to 16. So
    // every match that replace changes belongs to group 1, and the message names it.
    badGroup.replace("\"channels\": 4,", "\"channels\": 0,");
    QTest::newRow("group 1 without channels") << badGroup << "Group 1: channels";
}

void tst_PlanSession::refusedFileLeavesPlan()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString good = writePlan(folder, "good.orvane", PlanFile::write(sixteenGroups()));
    const QString bad = writePlan(folder, "bad.orvane", bytes);

    Window window;
    QVERIFY(window.session->openFile(good));
    // Bytes of the loaded plan before the refused open; the checks after the open compare against
    // them.
    const QByteArray before = PlanFile::write(window.session->document());

    QString shown;
    // Registered before openFile, which blocks until the error dialog is closed. The handler keeps
    // the label text and rejects the dialog.
    onModal<virad::BaseDialog>([&shown](virad::BaseDialog *dialog) {
        if (auto *text = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
            shown = text->text();
        dialog->reject();
    });
    QVERIFY(!window.session->openFile(bad));
    QVERIFY2(shown.contains(message) && shown.contains("bad.orvane"), qPrintable(shown));
    QCOMPARE(PlanFile::write(window.session->document()), before);
    // The session still points at the good file, held as an absolute path.
    QCOMPARE(window.session->filePath(), QFileInfo(good).absoluteFilePath());
    QVERIFY(!window.session->isModified());
}

void tst_PlanSession::summaryMatchesWindow()
{
    QTemporaryDir folder;
    const QString path = writePlan(folder, "sixteen.orvane", PlanFile::write(sixteenGroups()));

    QProcess orvane;
    orvane.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), { QStringLiteral("--summary"), path });
    QVERIFY(orvane.waitForFinished(20000));
    QCOMPARE(orvane.exitCode(), 0);
    // fromJson yields an empty object when the output is not JSON, which the next check catches.
    const QJsonObject summary = QJsonDocument::fromJson(orvane.readAllStandardOutput()).object();
    QVERIFY(!summary.isEmpty());

    Window window;
    QVERIFY(window.session->openFile(path));
    // The channel count and the total kbps must match the window's plan exactly.
    QCOMPARE(summary.value("channels").toInt(), window.list->plan().totalChannels());
    QCOMPARE(summary.value("totalKbps").toDouble(), window.list->plan().totalBitrate());
    const auto *totals = window.page.findChild<QLabel *>(QStringLiteral("m_labelPlanTotals"));
    QVERIFY(totals);
    // The window writes Mbps to the whole kbps of each group: within half a
    // kbps a group of the summary's exact total.
    const QRegularExpression shownMbps(QStringLiteral("([0-9,]+\\.[0-9]{3}) Mbps$"));
    const QRegularExpressionMatch shown = shownMbps.match(totals->text());
    QVERIFY2(shown.hasMatch(), qPrintable(totals->text()));
    // Parsed with the default locale so that its group separators are accepted.
    const double mbps = QLocale().toDouble(shown.captured(1));
    // The tolerance is 0.5 kbps per group, so 8 kbps for the sixteen groups here, plus a hair for
    // floating point.
    QVERIFY2(qAbs(mbps * 1000.0 - summary.value("totalKbps").toDouble())
            <= 0.5 * window.list->plan().count() + 1e-6,
        qPrintable(totals->text()));

    // The time and size results are compared field by field: whole values as integers, exact days
    // and GB as doubles.
    const TimeResult time = window.calculator->timeResult();
    const QJsonObject timePage = summary.value("time").toObject();
    QCOMPARE(timePage.value("days").toInt(), time.day.toInt());
    QCOMPARE(timePage.value("weeks").toInt(), time.week.toInt());
    QCOMPARE(timePage.value("months").toInt(), time.month.toInt());
    QCOMPARE(timePage.value("exactDays").toDouble(), time.exactDays);
    const SizeResult size = window.calculator->sizeResult();
    const QJsonObject sizePage = summary.value("size").toObject();
    QCOMPARE(sizePage.value("value").toInt(), size.size.toInt());
    QCOMPARE(sizePage.value("valueUnit").toString(), size.unit);
    QCOMPARE(sizePage.value("exactGB").toDouble(), size.exactGB);
}

void tst_PlanSession::editKeepsNumberAndPosition()
{
    Window window;
    for (int number = 1; number <= 3; ++number)
        window.list->addDeviceTypeItem(group(number, "Cam", "IPC", number, 1000, "25"));
    const QVector<Plan::GroupId> ids = window.list->plan().ids();

    // The card list's edit request for the second group loads that group into the editor, which
    // relabels the add button.
    emit window.list->signalEditRequested(ids.at(1));
    auto *add = window.page.findChild<QPushButton *>(QStringLiteral("m_btnAddDevice"));
    auto *counts = window.page.findChild<QLineEdit *>(QStringLiteral("m_lineEditChannelCounts"));
    auto *name = window.page.findChild<QLineEdit *>(QStringLiteral("m_lineEditChannelName"));
    QVERIFY(add && counts && name);
    QCOMPARE(add->text(), QStringLiteral("Save Changes"));
    QCOMPARE(counts->text(), QStringLiteral("2"));
    // The name field shows the bare name, without the "(2)" that channelName adds.
    QCOMPARE(name->text(), QStringLiteral("Cam"));

    counts->setText(QStringLiteral("9"));
    name->setText(QStringLiteral("Lobby"));
    // Return in the counts field commits the edit just as the button does.
    QTest::keyClick(counts, Qt::Key_Return);

    QCOMPARE(add->text(), QStringLiteral("+ Add"));
    // The same ids in the same order show that the group was replaced in place, not removed and
    // appended.
    QCOMPARE(window.list->plan().ids(), ids);
    const DeviceGroup edited = window.list->plan().group(ids.at(1));
    QCOMPARE(edited.channels(), 9);
    // The new name takes the kept group number 2.
    QCOMPARE(edited.record().strChannelName, QStringLiteral("Lobby(2)"));
    QCOMPARE(edited.groupNumber(), 2);
    // 1 + 9 + 3 = 13 channels in all.
    QCOMPARE(window.list->plan().totalChannels(), 1 + 9 + 3);
}

void tst_PlanSession::newAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("groupsAfter");
    QTest::newRow("Cancel keeps the plan") << "btnCancel" << 2;
    QTest::newRow("Discard clears it") << "btnDiscard" << 0;
}

void tst_PlanSession::newAsksAboutUnsavedChanges()
{
    QFETCH(QString, button);
    QFETCH(int, groupsAfter);
    Window window;
    window.list->addDeviceTypeItem(group(1, "A", "IPC", 1, 1000, "25"));
    window.list->addDeviceTypeItem(group(2, "B", "IPC", 1, 1000, "25"));
    QVERIFY(window.session->isModified());

    bool asked = false;
    // Clicks the named button, or rejects the dialog if the button is absent so that newPlan still
    // returns.
    onModal<NM_Orvane::SaveChangesDialog>([&](NM_Orvane::SaveChangesDialog *dialog) {
        asked = true;
        if (auto *target = dialog->findChild<QPushButton *>(button))
            target->click();
        else
            dialog->reject();
    });
    window.session->newPlan();
    QVERIFY(asked);
    QCOMPARE(window.list->plan().count(), groupsAfter);
    // The plan stays modified only when the question is cancelled; Discard leaves an empty,
    // unmodified plan.
    QCOMPARE(window.session->isModified(), groupsAfter != 0);
}

void tst_PlanSession::closeAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("Cancel keeps the window") << "btnCancel" << true;
    QTest::newRow("Discard closes it") << "btnDiscard" << false;
}

void tst_PlanSession::closeAsksAboutUnsavedChanges()
{
    QFETCH(QString, button);
    QFETCH(bool, stillOpen);
    Window window;
    // Shown first, so that close goes through the window's close handling and isVisible means
    // something afterwards.
    window.page.show();
    window.list->addDeviceTypeItem(group(1, "A", "IPC", 1, 1000, "25"));

    bool asked = false;
    onModal<NM_Orvane::SaveChangesDialog>([&](NM_Orvane::SaveChangesDialog *dialog) {
        asked = true;
        if (auto *target = dialog->findChild<QPushButton *>(button))
            target->click();
    });
    window.page.close();
    QVERIFY(asked);
    QCOMPARE(window.page.isVisible(), stillOpen);
}

void tst_PlanSession::saveOverChangedFileAsks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("groupsOnDisk");
    QTest::addColumn<bool>("newFileWritten");
    QTest::addColumn<bool>("saved");
    // Ours has 3 groups, theirs 1 (the file had 2 when it was opened).
    QTest::newRow("Overwrite writes ours") << "btnConfirm" << 3 << false << true;
    // Save As writes our plan to mine.orvane and leaves the shared file with their single group.
    QTest::newRow("Save As keeps theirs") << "btnSaveAs" << 1 << true << true;
    QTest::newRow("Cancel keeps theirs and our changes") << "btnCancel" << 1 << false << false;
}

void tst_PlanSession::saveOverChangedFileAsks()
{
    QFETCH(QString, button);
    QFETCH(int, groupsOnDisk);
    QFETCH(bool, newFileWritten);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", 1, 1000, "25"), group(2, "B", "IPC", 1, 1000, "25") };
    // The shared file starts with groups A and B, and the session opens it in that state.
    const QString path = writePlan(folder, QStringLiteral("shared.orvane"), PlanFile::write(document));
    const QString copy = folder.filePath(QStringLiteral("mine.orvane"));

    Window window;
    QVERIFY(window.session->openFile(path));
    // Someone else saves the plan with one group; we add a third.
    PlanDocument theirs;
    theirs.groups = { group(1, "Theirs", "DVR", 2, 64, "25") };
    // Overwritten after opening, so the file has changed on disk by the time the session saves.
    QVERIFY(!writePlan(folder, QStringLiteral("shared.orvane"), PlanFile::write(theirs)).isEmpty());
    window.list->addDeviceTypeItem(group(3, "C", "IPC", 1, 1000, "25"));

    bool asked = false;
    onModal<NM_Orvane::FileChangedDialog>([&](NM_Orvane::FileChangedDialog *dialog) {
        asked = true;
        if (button == QLatin1String("btnSaveAs")) {
            // Clicking Save As opens a file dialog that also blocks, so its handler is registered
            // before the click; it picks mine.orvane and accepts.
            onModal<QFileDialog>([copy](QFileDialog *files) {
                if (QWidget *focus = files->focusWidget())
                    focus->clearFocus();
                files->selectFile(copy);
                static_cast<QDialog *>(files)->accept();
            });
        }
        if (auto *target = dialog->findChild<QPushButton *>(button))
            target->click();
        else
            dialog->reject();
    });
    // save reports false only for the Cancel row; Overwrite and Save As both count as saved.
    QCOMPARE(window.session->save(), saved);
    QVERIFY(asked);
    const PlanReadResult onDisk = PlanFile::load(path);
    QVERIFY(onDisk.ok);
    QCOMPARE(onDisk.document.groups.size(), groupsOnDisk);
    QCOMPARE(QFileInfo::exists(copy), newFileWritten);
    QCOMPARE(window.session->isModified(), !saved);

    // Once saved, the file is ours: the next save asks nothing.
    if (saved) {
        QObject scope;
        bool askedAgain = false;
        // The scope object limits this handler to the block, so it cannot answer a dialog from
        // another test.
        onModal<NM_Orvane::FileChangedDialog>(&scope, [&askedAgain](NM_Orvane::FileChangedDialog *dialog) {
            askedAgain = true;
            dialog->reject();
        });
        // A fourth group gives the session something to save.
        window.list->addDeviceTypeItem(group(4, "D", "IPC", 1, 1000, "25"));
        QVERIFY(window.session->save());
        QVERIFY(!askedAgain);
    }
}

void tst_PlanSession::outsideFilesAreRefusedOnOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("a FIFO") << "fifo" << "it is a named pipe (FIFO)";
    QTest::newRow("/dev/zero") << "/dev/zero" << "it is a device";
    QTest::newRow("a folder") << "folder" << "it is a folder";
}

// Open, the hand-over and recent plans all come here: the window says what
// stands at the path and keeps its plan. Should the reader ever wait on the
// FIFO, its other end is opened after 3 s so the test ends, failing.
void tst_PlanSession::outsideFilesAreRefusedOnOpen()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // The /dev/zero row replaces the path with the device itself.
    QString path = folder.filePath(QStringLiteral("plan.orvane"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        path = kind;

    Window window;
    // One kept group; the count must still be 1 after the refusal.
    window.list->addDeviceTypeItem(group(1, "Kept", "IPC", 1, 1000, "25"));
    QString shown;
    onModal<virad::BaseDialog>([&shown](virad::BaseDialog *dialog) {
        if (auto *text = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
            shown = text->text();
        dialog->reject();
    });
    // Both flags are read and written by the watchdog thread as well as this one, hence the
    // atomics.
    std::atomic<bool> done { false };
    std::atomic<bool> blocked { false };
    std::thread watchdog([&] {
        // Polls done for up to 300 × 10 ms = 3 s, then returns at once for any kind except the
        // FIFO.
        for (int i = 0; i < 300 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (kind != QLatin1String("fifo"))
            return;
        // Opening a FIFO's write end with O_NONBLOCK fails unless a reader has it open, so success
        // means openFile is still reading it. The open also releases that reader, and the close
        // gives it end of file.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            blocked = !done;
            ::close(fd);
        }
    });
    const bool opened = window.session->openFile(path);
    // Set before join so that the watchdog stops polling as soon as openFile returns.
    done = true;
    watchdog.join();
    QVERIFY2(!blocked, "the window waited on a FIFO");
    QVERIFY(!opened);
    QVERIFY2(shown.contains(message), qPrintable(shown));
    QCOMPARE(window.list->plan().count(), 1);
}

QTEST_MAIN(tst_PlanSession)
#include "tst_plansession.moc"
