// The start-up profile switch: the staged program, started with the start
// probe (one event round), prints its marks in start order with times that
// never go back, and prints none without the switch.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the staged program as a child process once per data row and reads the marks it prints on
// standard error.
class tst_StartMarks : public QObject
{
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
};

// The "on" row expects these fourteen names in exactly this order; the "off" row expects an empty
// list, so any "mark " line at all fails it.
void tst_StartMarks::marks_data()
{
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("switched on: every step, in start order") << true
        << QStringList { "qapplication", "application", "configure", "font", "skin", "style", "language",
               "start-check", "window", "connections", "shown", "plan", "first-paint", "event-loop-end" };
    QTest::newRow("switched off: nothing") << false << QStringList();
}

void tst_StartMarks::marks()
{
    QFETCH(bool, switchedOn);
    QFETCH(QStringList, expected);
    // XDG_RUNTIME_DIR and HOME point into this directory, so whatever the child resolves through
    // them is deleted when the test returns.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());

    QProcess orvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the GUI program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("HOME"), runtime.path());
    // The probe library comes from the build-time ORVANE_STARTPROBE path and is preloaded into the
    // child along with this setting.
    environment.insert(QStringLiteral("ORVANE_PROBE"), QStringLiteral("quit"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVANE_STARTPROBE));
    // Removing it first keeps a value inherited from the test's own environment from switching the
    // marks on in the "off" row.
    environment.remove(QStringLiteral("ORVANE_START_MARKS"));
    if (switchedOn)
        environment.insert(QStringLiteral("ORVANE_START_MARKS"), QStringLiteral("1"));
    // A sanitizer build: the probe is preloaded ahead of the sanitizer's
    // runtime, which the runtime otherwise refuses.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    orvane.setProcessEnvironment(environment);
    orvane.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), {});
    // A hang fails after 60 seconds instead of blocking the run; a non-zero exit fails even when
    // the marks were correct.
    QVERIFY(orvane.waitForFinished(60000));
    QCOMPARE(orvane.exitCode(), 0);

    QStringList names;
    // Starting at 0 means the first mark must be non-negative; equal times pass, since the check
    // is >=.
    double previous = 0;
    const QList<QByteArray> lines = orvane.readAllStandardError().split('\n');
    for (const QByteArray &line : lines) {
        // Any other output on standard error, such as Qt or sanitizer messages, is skipped.
        if (!line.startsWith("mark "))
            continue;
        // A mark line must be "mark <name> <ms>". For example, "mark font 12.5" gives the name
        // "font" at 12.5 ms.
        const QList<QByteArray> fields = line.split(' ');
        QCOMPARE(fields.size(), 3);
        bool number = false;
        const double ms = fields.at(2).toDouble(&number);
        // The offending line is the failure message, whether its time was not a number or went
        // back.
        QVERIFY2(number && ms >= previous, line.constData());
        previous = ms;
        names.append(QString::fromLatin1(fields.at(1)));
    }
    // The whole list is compared, so a missing, extra, repeated or reordered mark all fail.
    QCOMPARE(names, expected);
}

QTEST_GUILESS_MAIN(tst_StartMarks)
#include "tst_startmarks.moc"
