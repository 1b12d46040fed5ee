#include "plan/planfile.h"

#include <QtTest>

// The program's commands as a script runs them: the staged executable, no
// display, exit status, standard output and error, and the output file.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void helpListsTheCommands();

private:
    QTemporaryDir m_folder;
    QString m_good;
    QString m_bad;
};

void tst_CommandLine::initTestCase()
{
    PlanDocument document;
    StructDeviceItem group;
    group.strChannelName = QString::fromUtf8("入口, \"东\"(1)");
    group.iChannelGroupNumber = 1;
    group.strDeviceType = QStringLiteral("IPC");
    group.iChannelCounts = 16;
    group.dBitrate = 4096;
    group.strFrameRate = QStringLiteral("25");
    group.strResolution = QStringLiteral("1080P");
    group.strEncodeType = QStringLiteral("H.264");
    document.groups.append(group);
    m_good = m_folder.filePath("good.orvane");
    QString error;
    QVERIFY(PlanFile::save(m_good, document, &error));
    m_bad = m_folder.filePath("bad.orvane");
    QFile bad(m_bad);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(
        R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL", "groups": [{"name": "x"}]})");
}

void tst_CommandLine::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("goodPlan");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outputStart");

    QTest::newRow("summary") << "--summary" << true << 0 << QByteArray("{\"channels\":16,");
    QTest::newRow("csv") << "--export-csv" << true << 0 << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("pdf") << "--export-pdf" << true << 0 << QByteArray("%PDF");
    QTest::newRow("summary of a bad plan") << "--summary" << false << 2 << QByteArray();
    QTest::newRow("csv of a bad plan") << "--export-csv" << false << 2 << QByteArray();
    QTest::newRow("pdf of a bad plan") << "--export-pdf" << false << 2 << QByteArray();
}

void tst_CommandLine::commands()
{
    QFETCH(QString, command);
    QFETCH(bool, goodPlan);
    QFETCH(int, status);
    QFETCH(QByteArray, outputStart);

    const bool summary = command == QLatin1String("--summary");
    const QString out = m_folder.filePath(QString(QTest::currentDataTag()).replace(' ', '_'));
    QStringList arguments { command, goodPlan ? m_good : m_bad };
    if (!summary)
        arguments.append(out);

    QProcess orvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    orvane.setProcessEnvironment(environment);
    orvane.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), arguments);
    QVERIFY(orvane.waitForFinished(30000));
    QCOMPARE(orvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvane.exitCode(), status);

    const QByteArray errors = orvane.readAllStandardError();
    if (!goodPlan) {
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.contains("bad.orvane") && errors.contains("Group 1"), errors.constData());
        QVERIFY(!QFile::exists(out));
        return;
    }
    QVERIFY2(errors.isEmpty(), errors.constData());
    if (summary) {
        QVERIFY(orvane.readAllStandardOutput().startsWith(outputStart));
        return;
    }
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith(outputStart));
}

void tst_CommandLine::helpListsTheCommands()
{
    QProcess orvane;
    orvane.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), { QStringLiteral("--help") });
    QVERIFY(orvane.waitForFinished(30000));
    QCOMPARE(orvane.exitCode(), 0);
    const QByteArray text = orvane.readAllStandardOutput();
    for (const char *command : { "--summary", "--export-csv", "--export-pdf", "--help" })
        QVERIFY2(text.contains(command), command);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
