/*
 * Drives UpdateDialog through its export and import buttons inside a throwaway fixture folder,
 * then checks both the labels the dialog shows and every file left behind. init gives each test a
 * fresh Folder, which points the program folder at root/app and the current folder at root/work.
 * cleanup drops the dialog watchers before the folder. File dialogs, overwrite questions and
 * confirmation dialogs are answered by watchers that are set up before the button is clicked.
 * Import tests build the expected tree from a snapshot, the new table, the copied pictures and the
 * backup that backupAfterImport predicts, and then compare the whole snapshot.
 */
#include "dialogs/tipdialog.h"
#include "dialogs/updatedialog.h"

#include "tests/updatedialogfixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <memory>

using namespace UpdateDialogFixture;

// QtTest runs each private slot as a test, with init before it and cleanup after it; each _data
// slot supplies the rows for the slot of the same name.
class tst_UpdateDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void construction();
    void exportTemplate_data();
    void exportTemplate();
    void exportProposesDocumentsFolder();
    void exportFailureKeepsFolder_data();
    void exportFailureKeepsFolder();
    void cancel_data();
    void cancel();
    void importHeaderOnly();
    void importUnreadableSourceKeepsTable();
    void importPictures_data();
    void importPictures();

private:
    // These helpers forward to the current fixture folder, so they work only between init and
    // cleanup, while m_folder is set.
    QString path(const QString &relative) const { return m_folder->path(relative); }
    void write(const QString &relative, const QByteArray &data) const { m_folder->write(relative, data); }
    Files snapshot() const { return m_folder->snapshot(); }
    // What an import that copies `copied` leaves in the backup, given the
    // folder before it.
    static Files backupAfterImport(const Files &before, const QStringList &copied);

    // Remade for every test, so each test starts from the same tree: app/Scene.csv holding
    // oldTable, an empty app/ScenePicture folder and an empty work folder.
    std::unique_ptr<Folder> m_folder;
    // Owns the watchers of a test's dialogs, so none outlives its test.
    std::unique_ptr<QObject> m_watchers;
};

void tst_UpdateDialog::init()
{
    m_watchers = std::make_unique<QObject>();
    m_folder = std::make_unique<Folder>();
}

void tst_UpdateDialog::cleanup()
{
    // The watchers go first, so no pending dialog answer can run once the folder and its paths are
    // gone.
    m_watchers.reset();
    // The Folder destructor restores the current folder and the target path, unmounts any tmpfs
    // and makes locked folders writable again, before its QTemporaryDir member removes the tree.
    m_folder.reset();
}

// The old table always goes to SceneBackup/Scene.csv. A copied name that replaces an existing
// picture has its old bytes saved under SceneBackup/ScenePicture, and a new name is listed in
// Added.txt. Example: before holding app/ScenePicture/a.png = "old" and copied {a.png, b.png}
// gives SceneBackup/ScenePicture/a.png = "old" and Added.txt = "b.png".
Files tst_UpdateDialog::backupAfterImport(const Files &before, const QStringList &copied)
{
    Files backup;
    QStringList added;
    backup.insert(QStringLiteral("app/SceneBackup/Scene.csv"), before.value(QStringLiteral("app/Scene.csv")));
    for (const QString &name : copied) {
        const QString old = QStringLiteral("app/ScenePicture/") + name;
        if (before.contains(old))
            backup.insert(QStringLiteral("app/SceneBackup/ScenePicture/") + name, before.value(old));
        else
            added.append(name);
    }
    // With nothing added, join gives an empty string, so Added.txt is still expected, as an empty
    // file.
    backup.insert(QStringLiteral("app/SceneBackup/Added.txt"), added.join(QLatin1Char('\n')).toUtf8());
    return backup;
}

void tst_UpdateDialog::construction()
{
    UpdateDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Data"));
    // Equal minimum and maximum sizes pin the dialog to a fixed 400x300.
    QCOMPARE(dialog.minimumSize(), QSize(400, 300));
    QCOMPARE(dialog.maximumSize(), QSize(400, 300));
    QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("UpdateDialog_m_borderWidget")));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_btnExport"))->text(),
        QStringLiteral("Export Data"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_btnImport"))->text(),
        QStringLiteral("Import Templete"));
    QCOMPARE(resultText(dialog), QString());
    dialog.show();
    // Visibility means something only once the window is exposed, so the checks below wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("m_labelTip"))->isVisible());
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btnConfirm"))->isVisible());
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->isVisible());
}

void tst_UpdateDialog::exportTemplate_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("new file") << QByteArray();
    // A 4096-byte file is longer than the template, so the exact comparison below also proves that
    // no tail of the old content survives.
    QTest::newRow("over a longer file") << QByteArray(4096, 'x');
}

void tst_UpdateDialog::exportTemplate()
{
    QFETCH(QByteArray, existing);

    const QString target = path(QStringLiteral("out/Template.csv"));
    // The parent folder must exist for the file dialog to accept the target path.
    QDir().mkpath(QFileInfo(target).path());
    if (!existing.isEmpty())
        write(QStringLiteral("out/Template.csv"), existing);

    UpdateDialog dialog(nullptr);
    answerFileDialog(m_watchers.get(), target);
    // Qt's dialog asks before it lets an existing file be replaced; the
    // question comes up inside its accept(), so the watcher starts now.
    if (!existing.isEmpty())
        onModal<QMessageBox>(m_watchers.get(), [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    click(dialog, "m_btnExport");

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
        QByteArray("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                   "Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n"
                   "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
                   "\n"));
    QCOMPARE(resultText(dialog), QStringLiteral("Export Success."));
}

void tst_UpdateDialog::exportProposesDocumentsFolder()
{
    // HOME points at a fresh home that has a Documents folder, and XDG_CONFIG_HOME is cleared, so
    // the Documents location resolves inside the fixture.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString home = path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_CONFIG_HOME");

    UpdateDialog dialog(nullptr);
    QString proposed;
    onModal<QFileDialog>(m_watchers.get(), [&proposed](QFileDialog *fileDialog) {
        proposed = fileDialog->selectedFiles().value(0);
        // Rejecting the dialog means nothing is written; the test only reads the proposed path.
        fileDialog->reject();
    });
    click(dialog, "m_btnExport");

    // The environment is restored before the QCOMPARE, because a failing QCOMPARE returns early
    // and would leave the changed HOME for later tests.
    qputenv("HOME", oldHome);
    if (!oldConfig.isNull())
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(proposed, home + QStringLiteral("/Documents/Template.csv"));
}

void tst_UpdateDialog::exportFailureKeepsFolder_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QByteArray>("existing");
    // Full-disk rows need root to mount a tmpfs and are skipped otherwise.
    QTest::newRow("full disk, new file") << true << QByteArray();
    QTest::newRow("full disk, over an old template") << true << QByteArray("old template\n");
    QTest::newRow("read-only folder, over an old template") << false << QByteArray("old template\n");
}

void tst_UpdateDialog::exportFailureKeepsFolder()
{
    QFETCH(bool, fullDisk);
    QFETCH(QByteArray, existing);

    QString why;
    if (fullDisk) {
        if (!m_folder->mountSmallDisk(QStringLiteral("out"), QStringLiteral("64k"), &why))
            QSKIP(qPrintable(why));
    } else {
        QDir().mkpath(path(QStringLiteral("out")));
    }
    if (!existing.isEmpty())
        write(QStringLiteral("out/Template.csv"), existing);
    if (fullDisk) {
        // Fill the disk to the last byte.
        QFile filler(path(QStringLiteral("out/filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Writes 4096-byte blocks until a write or a flush falls short, which leaves the 64k tmpfs
        // with no free space. The filler is part of the snapshot, so it must stay unchanged too.
        while (filler.write(block) == block.size() && filler.flush()) { }
    } else if (!m_folder->makeReadOnly(QStringLiteral("out"), &why)) {
        QSKIP(qPrintable(why));
    }
    // Taken after the disk is filled or locked, so only the dialog's own effects can make the
    // comparison fail.
    const Files before = snapshot();

    UpdateDialog dialog(nullptr);
    answerFileDialog(m_watchers.get(), path(QStringLiteral("out/Template.csv")));
    if (!existing.isEmpty())
        onModal<QMessageBox>(m_watchers.get(), [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    click(dialog, "m_btnExport");

    QCOMPARE(resultText(dialog), QStringLiteral("Export Failure."));
    QVERIFY(!reasonText(dialog).isEmpty());
    // No empty or partial template, no work file left, the old one whole.
    QCOMPARE(snapshot(), before);
}

void tst_UpdateDialog::cancel_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("export cancelled") << QByteArray("m_btnExport");
    QTest::newRow("import cancelled") << QByteArray("m_btnImport");
}

void tst_UpdateDialog::cancel()
{
    QFETCH(QByteArray, button);

    // Files that a wrongly continuing import could read are in place, so any action taken after
    // the cancel would show up in the snapshot.
    write(QStringLiteral("work/source.csv"), header() + "A,H.264,720P,1,pic.png\n");
    write(QStringLiteral("work/pic.png"), "picture");
    const Files before = snapshot();

    UpdateDialog dialog(nullptr);
    // Sets a result before the click, so the empty text checked afterwards is not just the state
    // of a fresh dialog.
    dialog.showResult(2, false);
    // An empty name makes answerFileDialog reject the file dialog.
    answerFileDialog(m_watchers.get(), QString());
    click(dialog, button.constData());

    QCOMPARE(resultText(dialog), QString());
    QCOMPARE(snapshot(), before);
}

void tst_UpdateDialog::importHeaderOnly()
{
    write(QStringLiteral("work/source.csv"), header());
    Files expected = snapshot();
    const Files before = expected;
    expected.insert(QStringLiteral("app/Scene.csv"), header());
    // QMap::insert with a map merges it in, and its entries replace any with the same key.
    expected.insert(backupAfterImport(before, {}));

    UpdateDialog dialog(nullptr);
    answerFileDialog(m_watchers.get(), path(QStringLiteral("work/source.csv")));
    // The confirmation dialog is accepted, so the import goes ahead.
    onModal<NM_Orvane::TipDialog>(m_watchers.get(), [](NM_Orvane::TipDialog *question) { question->accept(); });
    click(dialog, "m_btnImport");

    QCOMPARE(resultText(dialog), QStringLiteral("Import Success, Restart Software to Work."));
    QCOMPARE(snapshot(), expected);
}

void tst_UpdateDialog::importUnreadableSourceKeepsTable()
{
    const QString source = path(QStringLiteral("work/source.csv"));
    write(QStringLiteral("work/source.csv"), header() + "A,H.264,720P,1,pic.png\n");
    write(QStringLiteral("work/pic.png"), "picture");
    Files expected = snapshot();
    expected.remove(QStringLiteral("work/source.csv"));

    UpdateDialog dialog(nullptr);
    // The chosen file is gone by the time the dialog reads it.
    answerFileDialog(m_watchers.get(), source, [source] { QFile::remove(source); });
    click(dialog, "m_btnImport");

    QCOMPARE(resultText(dialog), QStringLiteral("Import Failure."));
    QCOMPARE(snapshot(), expected);
    // Checked on its own: the installed table must still be oldTable byte for byte.
    QCOMPARE(snapshot().value(QStringLiteral("app/Scene.csv")), oldTable());
}

void tst_UpdateDialog::importPictures_data()
{
    // rows follow the header; given files are written relative to the root; copied gives the
    // expected content of app/ScenePicture by file name.
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<Files>("given");
    QTest::addColumn<Files>("copied");

    const QByteArray a = "picture a";
    const QByteArray b = "picture b";

    QTest::newRow("five fields copy the picture")
        << QByteArray("A,H.264,720P,512,pics/a.png\n") << Files { { "work/pics/a.png", a } }
        << Files { { "a.png", a } };
    QTest::newRow("six fields use the fifth")
        << QByteArray("A,H.264,720P,512,pics/a.png,pics/b.png\n")
        << Files { { "work/pics/a.png", a }, { "work/pics/b.png", b } } << Files { { "a.png", a } };
    QTest::newRow("same file name twice, the later stays")
        << QByteArray("A,H.264,720P,512,one/p.png\nA,H.265,1080P,1024,two/p.png\n")
        << Files { { "work/one/p.png", a }, { "work/two/p.png", b } } << Files { { "p.png", b } };
    QTest::newRow("absolute path") << QByteArray("A,H.264,720P,512,@/elsewhere/a.png\n")
                                   << Files { { "elsewhere/a.png", a } } << Files { { "a.png", a } };
    QTest::newRow("template path with a drive and backslashes")
        << QByteArray("Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n")
        << Files { { "work/D:\\secne\\hospital1.png", a } } << Files { { "hospital1.png", a } };
    // On POSIX a backslash is no separator, so "work/..\\..\\evil.png" is a single file inside
    // work.
    QTest::newRow("backslash climbing stays in the picture folder")
        << QByteArray("A,H.264,720P,512,..\\..\\evil.png\n") << Files { { "work/..\\..\\evil.png", a } }
        << Files { { "evil.png", a } };
    // Resolved from work, sub/../../x.png is root/x.png. work/sub/keep makes sub a real folder for
    // the path to pass through.
    QTest::newRow("slash climbing stays in the picture folder")
        << QByteArray("A,H.264,720P,512,sub/../../x.png\n")
        << Files { { "x.png", a }, { "work/sub/keep", "k" } } << Files { { "x.png", a } };
    QTest::newRow("path ending in .. copies nothing")
        << QByteArray("A,H.264,720P,512,pics/..\n") << Files { { "work/pics/a.png", a } } << Files {};
    QTest::newRow("path ending in . copies nothing")
        << QByteArray("A,H.264,720P,512,.\n") << Files { { "work/a.png", a } } << Files {};
    QTest::newRow("folder path copies nothing")
        << QByteArray("A,H.264,720P,512,pics/\n") << Files { { "work/pics/a.png", a } } << Files {};
    QTest::newRow("empty path copies nothing")
        << QByteArray("A,H.264,720P,512,\n") << Files { { "work/a.png", a } } << Files {};
    QTest::newRow("CRLF line ends and empty lines")
        << QByteArray("\r\nA,H.264,720P,512,pics/a.png\r\n\r\nB,H.264,720P,512,pics/b.png\r\n")
        << Files { { "work/pics/a.png", a }, { "work/pics/b.png", b } }
        << Files { { "a.png", a }, { "b.png", b } };
    QTest::newRow("an old picture is replaced")
        << QByteArray("A,H.264,720P,512,pics/a.png\n")
        << Files { { "work/pics/a.png", a }, { "app/ScenePicture/a.png", "old" } }
        << Files { { "a.png", a } };
    // The source file does not exist, so the name is not among the found pictures, and no backup
    // or Added.txt entry is expected for it.
    QTest::newRow("a missing picture keeps the old one")
        << QByteArray("A,H.264,720P,512,pics/a.png\n") << Files { { "app/ScenePicture/a.png", "old" } }
        << Files { { "a.png", "old" } };
    // The source is the destination itself, reached from work through ../app.
    QTest::newRow("a picture already in the folder survives")
        << QByteArray("A,H.264,720P,512,../app/ScenePicture/a.png\n")
        << Files { { "app/ScenePicture/a.png", a } } << Files { { "a.png", a } };
}

void tst_UpdateDialog::importPictures()
{
    QFETCH(QByteArray, rows);
    QFETCH(Files, given);
    QFETCH(Files, copied);

    // "@" stands for the fixture's root folder, for rows with absolute paths.
    rows.replace('@', QFile::encodeName(path(QString())));
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        write(it.key(), it.value());
    const QByteArray table = header() + rows;
    write(QStringLiteral("work/source.csv"), table);

    // The pictures the import finds, by the file name they are copied under.
    QStringList found;
    // Recomputes the names the import copies. Each name is the part after the last / or \, with a
    // leading "X:" removed. Empty, "." and ".." names are skipped, the source must be an existing
    // file relative to work, and each name counts once. Example: "D:\\secne\\hospital1.png" gives
    // "hospital1.png".
    for (const QByteArray &row : rows.split('\n')) {
        const QList<QByteArray> fields = row.trimmed().split(',');
        // Empty lines and short rows split into fewer than five fields and are skipped.
        if (fields.size() < 5)
            continue;
        const QString source = QString::fromUtf8(fields.at(4));
        QString name = source.mid(qMax(source.lastIndexOf(QLatin1Char('/')), source.lastIndexOf(QLatin1Char('\\'))) + 1);
        if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
            name.remove(0, 2);
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
            && QFileInfo(source).isFile() && !found.contains(name))
            found.append(name);
    }
    Files expected = snapshot();
    // The backup is derived before app/Scene.csv is replaced on the next line, so the backup holds
    // oldTable.
    expected.insert(backupAfterImport(expected, found));
    expected.insert(QStringLiteral("app/Scene.csv"), table);
    // These entries come last, so they replace the pictures copied from the snapshot.
    for (auto it = copied.cbegin(); it != copied.cend(); ++it)
        expected.insert(QStringLiteral("app/ScenePicture/") + it.key(), it.value());

    UpdateDialog dialog(nullptr);
    answerFileDialog(m_watchers.get(), path(QStringLiteral("work/source.csv")));
    onModal<NM_Orvane::TipDialog>(m_watchers.get(), [](NM_Orvane::TipDialog *question) { question->accept(); });
    click(dialog, "m_btnImport");

    QCOMPARE(resultText(dialog), QStringLiteral("Import Success, Restart Software to Work."));
    // Nothing else anywhere in the fixture has changed or appeared.
    QCOMPARE(snapshot(), expected);
}

QTEST_MAIN(tst_UpdateDialog)
#include "tst_updatedialog.moc"
