/*
 * Drives the maintenance dialog's scene import and restore through its import button and restore
 * menu, then checks the result and reason texts it shows and the fixture folder's files. Each test
 * gets a fresh Folder and a fresh watcher parent from init, and cleanup drops both. The import and
 * restore helpers set up the file-dialog answer and the TipDialog handler on that parent before
 * the click that opens those windows. A snapshot taken before an action is compared with one taken
 * after, to prove that a refusal, a fault or a cancelled question leaves every file as it was.
 */
#include "dialogs/tipdialog.h"
#include "dialogs/updatedialog.h"

#include "tests/updatedialogfixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace UpdateDialogFixture;

// Scene imports and restores through the maintenance dialog: what is refused
// before anything is asked, the question, faults while the files are written
// (everything stays as it was), and putting back the kept or shipped scenes.
class tst_SceneImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void refusedRows_data();
    void refusedRows();
    void question_data();
    void question();
    void faultsKeepEverything_data();
    void faultsKeepEverything();
    void restorePrevious();
    void restoreShipped();
    void restoreWithoutBackup();

private:
    QString path(const QString &relative) const { return m_folder->path(relative); }
    void write(const QString &relative, const QByteArray &data) const { m_folder->write(relative, data); }
    Files snapshot() const { return m_folder->snapshot(); }
    // Keeps only the live table and live pictures. The prefix "app/Scene.csv" does not match
    // "app/SceneBackup/..." or "app/SceneDefaults/...", so backups and shipped copies never enter
    // these comparisons.
    Files programFiles() const;
    // Runs an import of work/source.csv; the question is answered with
    // `confirm`, and its text is returned in *asked (empty when not asked).
    void import(UpdateDialog &dialog, bool confirm, QString *asked = nullptr);
    // Arms a TipDialog handler that accepts or rejects, opens the restore menu's actions and
    // triggers the one named by `action`; it fails if that action is disabled.
    void restore(UpdateDialog &dialog, const char *action, bool confirm);

    // The fixture's root folder with its app and work trees; it is rebuilt for each test.
    std::unique_ptr<Folder> m_folder;
    // Parent object passed to answerFileDialog and onModal for their handlers; a new one is made
    // for each test.
    std::unique_ptr<QObject> m_watchers;
};

void tst_SceneImport::init()
{
    m_watchers = std::make_unique<QObject>();
    m_folder = std::make_unique<Folder>();
}

void tst_SceneImport::cleanup()
{
    m_watchers.reset();
    m_folder.reset();
}

Files tst_SceneImport::programFiles() const
{
    Files files;
    const Files all = snapshot();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("app/Scene.csv"))
            || it.key().startsWith(QLatin1String("app/ScenePicture/")))
            files.insert(it.key(), it.value());
    }
    return files;
}

void tst_SceneImport::import(UpdateDialog &dialog, bool confirm, QString *asked)
{
    answerFileDialog(m_watchers.get(), path(QStringLiteral("work/source.csv")));
    // Shared, so the handler copied into onModal and this function see the same string; it stays
    // empty when no TipDialog opens, which is how a refused table shows up in *asked.
    auto question = std::make_shared<QString>();
    onModal<NM_Orvane::TipDialog>(m_watchers.get(), [confirm, question](NM_Orvane::TipDialog *tip) {
        *question = tip->findChild<QLabel *>(QStringLiteral("m_labelTip"))->text();
        if (confirm)
            tip->accept();
        else
            tip->reject();
    });
    // The file dialog and then the question open during this click, so the answers must already be
    // set up.
    click(dialog, "m_btnImport");
    if (asked)
        *asked = *question;
}

void tst_SceneImport::restore(UpdateDialog &dialog, const char *action, bool confirm)
{
    onModal<NM_Orvane::TipDialog>(m_watchers.get(), [confirm](NM_Orvane::TipDialog *tip) {
        if (confirm)
            tip->accept();
        else
            tip->reject();
    });
    // The dialog is found by object name; a failing QVERIFY here only leaves this helper, and the
    // calling test goes on with the failure recorded.
    auto *menu = dialog.findChild<QMenu *>(QStringLiteral("m_menuRestore"));
    QVERIFY(menu);
    // Emitted as opening the menu would, so the dialog decides which restore actions are enabled
    // before one is looked up.
    emit menu->aboutToShow();
    auto *item = dialog.findChild<QAction *>(QLatin1String(action));
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    item->trigger();
}

void tst_SceneImport::refusedRows_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("reason");

    // Five fields with an empty picture, which is accepted. The header is row 1 and this row is
    // row 2, so a bad row after it is row 3. A blank line also counts (the negative case reports
    // row 4), and a bad row placed first is row 2.
    const QByteArray good = "Good,H.264,720P,512,\n";
    QTest::newRow("four fields") << good + "A,H.264,720P,512\n"
                                 << QStringLiteral("Row 3 has 4 fields; a scene row has 5.");
    QTest::newRow("empty rate") << good + "A,H.264,720P,,a.png\n"
                                << QStringLiteral("Row 3: the rate \"\" is not a whole number of kbps from 1 to 1000000.");
    QTest::newRow("zero rate") << good + "A,H.264,720P,0,a.png\n"
                               << QStringLiteral("Row 3: the rate \"0\" is not a whole number of kbps from 1 to 1000000.");
    QTest::newRow("negative rate") << good + "\nA,H.264,720P,-1,a.png\n"
                                   << QStringLiteral("Row 4: the rate \"-1\" is not a whole number of kbps from 1 to 1000000.");
    QTest::newRow("fraction") << "A,H.264,720P,12.5,a.png\n" + good
                              << QStringLiteral("Row 2: the rate \"12.5\" is not a whole number of kbps from 1 to 1000000.");
    QTest::newRow("text") << good + "A,H.264,720P,fast,a.png\n"
                          << QStringLiteral("Row 3: the rate \"fast\" is not a whole number of kbps from 1 to 1000000.");
    // One above the largest rate the message allows, 1000000.
    QTest::newRow("too large") << good + "A,H.264,720P,1000001,a.png\n"
                               << QStringLiteral("Row 3: the rate \"1000001\" is not a whole number of kbps from 1 to 1000000.");
}

void tst_SceneImport::refusedRows()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, reason);

    write(QStringLiteral("work/source.csv"), header() + rows);
    // The picture exists, so the refusal can only come from the rows.
    write(QStringLiteral("work/a.png"), "picture");
    const Files before = snapshot();

    UpdateDialog dialog(nullptr);
    QString asked;
    import(dialog, true, &asked);

    QCOMPARE(resultText(dialog), QStringLiteral("Import Failure."));
    QCOMPARE(reasonText(dialog), reason);
    // An empty question text means the TipDialog never opened.
    QVERIFY2(asked.isEmpty(), "a refused table is not offered for import");
    QCOMPARE(snapshot(), before);
}

void tst_SceneImport::question_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("replace") << true;
    QTest::newRow("cancel") << false;
}

void tst_SceneImport::question()
{
    QFETCH(bool, confirm);

    // The table in use has one scene, the file two (one of them over three rows).
    const QByteArray table = header() + "A,H.264,720P,512,a.png\nA,H.265,720P,400,a.png\nB,H.264,720P,1,\n";
    write(QStringLiteral("work/source.csv"), table);
    write(QStringLiteral("work/a.png"), "picture");
    const Files before = snapshot();

    UpdateDialog dialog(nullptr);
    QString asked;
    import(dialog, confirm, &asked);

    // Two scenes because A's two rows are counted once; B, with rate 1 and no picture, is the
    // second.
    QCOMPARE(asked,
        QStringLiteral("The scene table has 1 scene(s) now.\n"
                       "The file brings 2 scene(s) and replaces them all.\n"
                       "The current table is kept and can be restored."));
    // Cancelling shows no result text and writes nothing, backup included.
    if (!confirm) {
        QCOMPARE(resultText(dialog), QString());
        QCOMPARE(snapshot(), before);
        return;
    }
    QCOMPARE(resultText(dialog), QStringLiteral("Import Success, Restart Software to Work."));
    const Files after = snapshot();
    // The table is copied byte for byte with its header, the picture goes into app/ScenePicture,
    // and the table it replaced goes to app/SceneBackup.
    QCOMPARE(after.value(QStringLiteral("app/Scene.csv")), table);
    QCOMPARE(after.value(QStringLiteral("app/ScenePicture/a.png")), QByteArray("picture"));
    QCOMPARE(after.value(QStringLiteral("app/SceneBackup/Scene.csv")), oldTable());
}

void tst_SceneImport::faultsKeepEverything_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("picture folder read-only")
        << "read-only" << QStringLiteral("The picture old.png cannot be written to @/app/ScenePicture.");
    // Which picture runs out of room is not fixed, so only the tail of the message is expected and
    // the test matches it with contains().
    QTest::newRow("disk full during the pictures")
        << "full" << QStringLiteral(" cannot be written to @/app/ScenePicture.");
    QTest::newRow("FIFO as picture") << "fifo" << QStringLiteral("The picture pipe.png is not a regular file.");
    // An absolute path is reported as given; the other pictures are reported by their bare names.
    QTest::newRow("device as picture") << "device" << QStringLiteral("The picture /dev/zero is not a regular file.");
    QTest::newRow("folder as picture") << "folder" << QStringLiteral("The picture folder.png is not a regular file.");
    // The limit is 20 × 1024 × 1024 bytes; the test's file is one byte over it.
    QTest::newRow("picture over 20 MB") << "large" << QStringLiteral("The picture large.png is larger than 20 MB.");
    // Here source.csv itself is a FIFO, so no rows are written at all.
    QTest::newRow("FIFO as table") << "fifo-table" << QStringLiteral("source.csv is not a regular file.");
}

void tst_SceneImport::faultsKeepEverything()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // "@" stands for the fixture's root folder.
    reason.replace(QLatin1Char('@'), QDir::cleanPath(path(QString())));

    // A table that replaces one old picture and adds two.
    const QByteArray pictures(30 * 1024, 'p');
    QByteArray rows = "A,H.264,720P,512,old.png\nB,H.264,720P,512,b.png\nC,H.264,720P,512,c.png\n";
    QString why;
    // Without a small disk the case is skipped, not failed.
    if (fault == QLatin1String("full")) {
        // Room for the old files and a little more, not for the new pictures.
        if (!m_folder->mountSmallDisk(QStringLiteral("app"), QStringLiteral("64k"), &why))
            QSKIP(qPrintable(why));
        // Written after the mount, so the old table lies on the small disk as well.
        write(QStringLiteral("app/Scene.csv"), oldTable());
    }
    // The new table's old.png replaces this file; the read-only case expects its name in the
    // reason.
    write(QStringLiteral("app/ScenePicture/old.png"), "old picture");
    write(QStringLiteral("work/old.png"), pictures);
    write(QStringLiteral("work/b.png"), pictures);
    write(QStringLiteral("work/c.png"), pictures);
    if (fault == QLatin1String("read-only") && !m_folder->makeReadOnly(QStringLiteral("app/ScenePicture"), &why))
        QSKIP(qPrintable(why));
    if (fault == QLatin1String("fifo")) {
        // Reading this FIFO would wait for a writer that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("work/pipe.png"))).constData(), 0600), 0);
        rows += "D,H.264,720P,512,pipe.png\n";
    } else if (fault == QLatin1String("device")) {
        rows += "D,H.264,720P,512,/dev/zero\n";
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("work/folder.png"))));
        rows += "D,H.264,720P,512,folder.png\n";
    } else if (fault == QLatin1String("large")) {
        QFile large(path(QStringLiteral("work/large.png")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // resize() makes a file of 20971521 bytes without writing them.
        QVERIFY(large.resize(20 * 1024 * 1024 + 1));
        rows += "D,H.264,720P,512,large.png\n";
    }
    // In the other cases the rows with the faulty entry become the table.
    if (fault == QLatin1String("fifo-table"))
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("work/source.csv"))).constData(), 0600), 0);
    else
        write(QStringLiteral("work/source.csv"), header() + rows);
    const Files before = snapshot();

    // Should anything open a FIFO and wait for a writer, this opens the
    // other end after a while, so the test ends and says so.
    std::atomic<bool> done { false };
    std::atomic<bool> blocked { false };
    // Both paths are tried in every case; an open of a path that does not exist fails and is
    // ignored.
    const QByteArray fifos[] = { QFile::encodeName(path(QStringLiteral("work/pipe.png"))),
        QFile::encodeName(path(QStringLiteral("work/source.csv"))) };
    std::thread watchdog([&] {
        // Waits at most 300 × 10 ms = 3 s and stops early once the import is done.
        for (int i = 0; i < 300 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const QByteArray &fifo : fifos) {
            // On a FIFO, a nonblocking open for writing succeeds only if a reader has it open,
            // which means the import is stuck opening it; the open also releases that reader.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // If the import had already ended, the open is harmless and nothing is reported.
                blocked = !done;
                ::close(fd);
            }
        }
    });

    UpdateDialog dialog(nullptr);
    import(dialog, true);
    // Set before join so the watchdog stops waiting; the thread captures these locals by
    // reference, so the join must come before they go out of scope.
    done = true;
    watchdog.join();

    QVERIFY2(!blocked, "the import waited on a FIFO");
    QCOMPARE(resultText(dialog), QStringLiteral("Import Failure."));
    // The full reason is shown when the match fails.
    QVERIFY2(reasonText(dialog).contains(reason), qPrintable(reasonText(dialog)));
    // The old table and pictures byte for byte, no work file left anywhere.
    QCOMPARE(snapshot(), before);
}

void tst_SceneImport::restorePrevious()
{
    // a.png exists and will be replaced, keep.png is not in the new table, and b.png is new.
    write(QStringLiteral("app/ScenePicture/a.png"), "old a");
    write(QStringLiteral("app/ScenePicture/keep.png"), "kept");
    write(QStringLiteral("work/a.png"), "new a");
    write(QStringLiteral("work/b.png"), "new b");
    write(QStringLiteral("work/source.csv"), header() + "A,H.264,720P,512,a.png\nB,H.264,720P,512,b.png\n");
    const Files original = programFiles();

    UpdateDialog dialog(nullptr);
    import(dialog, true);
    QCOMPARE(resultText(dialog), QStringLiteral("Import Success, Restart Software to Work."));
    const Files imported = programFiles();
    // Guards against a restore that would pass only because the import changed nothing.
    QVERIFY(imported != original);

    // Back to the table before the import, byte for byte: a.png as it was,
    // b.png (which the import added) gone.
    restore(dialog, "m_actionRestorePrevious", true);
    QCOMPARE(resultText(dialog), QStringLiteral("Scenes Restored, Restart Software to Work."));
    QCOMPARE(programFiles(), original);

    // The restore kept what it replaced, so it can be undone in turn.
    restore(dialog, "m_actionRestorePrevious", true);
    QCOMPARE(programFiles(), imported);

    // A restore that is not confirmed changes nothing.
    restore(dialog, "m_actionRestorePrevious", false);
    QCOMPARE(programFiles(), imported);
    // An unconfirmed restore also clears the result text.
    QCOMPARE(resultText(dialog), QString());
}

void tst_SceneImport::restoreShipped()
{
    const QByteArray shipped = header() + "Office,H.264,720P,928,office.png\nShop,H.264,720P,900,shop.png\n";
    write(QStringLiteral("app/SceneDefaults/Scene.csv"), shipped);
    write(QStringLiteral("app/SceneDefaults/ScenePicture/office.png"), "office");
    write(QStringLiteral("app/SceneDefaults/ScenePicture/shop.png"), "shop");
    // An import had replaced the office picture.
    write(QStringLiteral("app/ScenePicture/office.png"), "imported office");
    // Taken after the live picture was overwritten, so the loop below compares the shipped files
    // as written.
    const Files before = snapshot();

    UpdateDialog dialog(nullptr);
    restore(dialog, "m_actionRestoreShipped", true);

    QCOMPARE(resultText(dialog), QStringLiteral("Scenes Restored, Restart Software to Work."));
    const Files after = snapshot();
    QCOMPARE(after.value(QStringLiteral("app/Scene.csv")), shipped);
    QCOMPARE(after.value(QStringLiteral("app/ScenePicture/office.png")), QByteArray("office"));
    QCOMPARE(after.value(QStringLiteral("app/ScenePicture/shop.png")), QByteArray("shop"));
    // The shipped copy itself is untouched, and what it replaced is kept.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("app/SceneDefaults/")))
            QCOMPARE(after.value(it.key()), it.value());
    }
    // The live table before the restore was the fixture's old table, and it is now the backup.
    QCOMPARE(after.value(QStringLiteral("app/SceneBackup/Scene.csv")), oldTable());
    QCOMPARE(after.value(QStringLiteral("app/SceneBackup/ScenePicture/office.png")), QByteArray("imported office"));
}

void tst_SceneImport::restoreWithoutBackup()
{
    // In a new folder with no import or restore yet, only the shipped restore is offered.
    UpdateDialog dialog(nullptr);
    auto *menu = dialog.findChild<QMenu *>(QStringLiteral("m_menuRestore"));
    QVERIFY(menu);
    emit menu->aboutToShow();
    QVERIFY(!dialog.findChild<QAction *>(QStringLiteral("m_actionRestorePrevious"))->isEnabled());
    QVERIFY(dialog.findChild<QAction *>(QStringLiteral("m_actionRestoreShipped"))->isEnabled());
}

// QTEST_MAIN creates the application object the dialogs need.
QTEST_MAIN(tst_SceneImport)
#include "tst_sceneimport.moc"
