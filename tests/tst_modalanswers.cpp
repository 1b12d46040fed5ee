// The helper that answers a test's modal dialogs (tests/modaldialogs.h): a
// program that asks something other than what the test answers must fail the
// test within seconds, not leave the dialog's exec() waiting for the unit's
// time-out. The wrong program runs in a child of this unit, which must end,
// failed, with the helper's message.
#include "dialogs/savechangesdialog.h"
#include "dialogs/tipdialog.h"
#include "tests/modaldialogs.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {

const char *const WrongProgram = "ORVANE_WRONG_PROGRAM";

} // namespace

class tst_ModalAnswers : public QObject
{
    Q_OBJECT
private slots:
    void answersTheDialogItWaitsFor();
    void wrongDialogFailsFast_data();
    void wrongDialogFailsFast();
    // Run by wrongDialogFailsFast in a child process; skipped otherwise.
    void wrongProgram();
};

void tst_ModalAnswers::answersTheDialogItWaitsFor()
{
    NM_Orvane::SaveChangesDialog question(QStringLiteral("site.orvane"));
    QObject scope;
    onModal<NM_Orvane::SaveChangesDialog>(&scope, [](NM_Orvane::SaveChangesDialog *dialog) {
        dialog->done(NM_Orvane::SaveChangesDialog::Discard);
    });
    QCOMPARE(question.exec(), int(NM_Orvane::SaveChangesDialog::Discard));
}

void tst_ModalAnswers::wrongDialogFailsFast_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ended");
    QTest::newRow("a message where the unsaved-changes question was due")
        << QStringLiteral("tip") << QStringLiteral("NM_Orvane::TipDialog");
    QTest::newRow("the question with a plain dialog over it")
        << QStringLiteral("nested") << QStringLiteral("QDialog");
}

void tst_ModalAnswers::wrongDialogFailsFast()
{
    QFETCH(QString, shown);
    QFETCH(QString, ended);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(WrongProgram), shown);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("wrongProgram") });
    const bool ended_ = child.waitForFinished(60000);
    if (!ended_) {
        child.kill();
        child.waitForFinished();
    }
    const QString out = QString::fromUtf8(child.readAll());
    QVERIFY2(ended_, qPrintable(QStringLiteral("the wrong program still waits after 60 s:\n") + out));
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(child.exitCode() != 0, qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("gave up waiting for a modal NM_Orvane::SaveChangesDialog; ended ") + ended),
        qPrintable(out));
}

void tst_ModalAnswers::wrongProgram()
{
    const QString shown = qEnvironmentVariable(WrongProgram);
    if (shown.isEmpty())
        QSKIP("the wrong program runs in a child of wrongDialogFailsFast");
    // The test answers the unsaved-changes question; the program asks
    // something else.
    onModal<NM_Orvane::SaveChangesDialog>([](NM_Orvane::SaveChangesDialog *dialog) { dialog->reject(); });
    if (shown == QLatin1String("tip")) {
        NM_Orvane::TipDialog message;
        message.setTipText(QStringLiteral("Something else"));
        message.exec();
    } else {
        // A plain dialog over the question: the question never comes to
        // the top, and both must end.
        NM_Orvane::SaveChangesDialog question(QStringLiteral("site.orvane"));
        QTimer::singleShot(0, &question, [] {
            QDialog over;
            over.exec();
        });
        question.exec();
    }
}

QTEST_MAIN(tst_ModalAnswers)
#include "tst_modalanswers.moc"
