/*
 * Runs the main page through its own actions while a DialogAnswerer plays the user. From inside
 * the modal dialog an action opens, it queues plan paths the way a second start would hand them
 * over. Each test opens plan A first, and init rewrites A and B before every test, so the byte
 * snapshots always start from the same files. The checks read the plan model, the files on disk
 * and the answerer's record of dialogs: which plan ended up open, which messages were shown, and
 * that no two modal dialogs were ever open at the same moment.
 */
#include "dialogs/savechangesdialog.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "tests/plangroups.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"
#include "ui/plandetailsdialog.h"
#include "ui/plansession.h"
#include "virad/basedialog.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Each group n gets the label "Gate n" and 512.0 × n, so two groups give 512.0 and 1024.0; the
// customer is what the tests use to tell a loaded A from a loaded B.
PlanDocument plan(int groups, const QString &customer)
{
    PlanDocument document;
    for (int number = 1; number <= groups; ++number)
        document.groups.append(
            fixedGroup(number, QStringLiteral("Gate %1").arg(number), number, 512.0 * number));
    document.details.customer = customer;
    return document;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers every modal dialog that shows up while it lives, so a wrong program
// fails its test instead of waiting for ever: answer() gets each dialog once
// and may answer it at once, later, or not at all (it is then rejected after
// two seconds). Counts the dialogs and the most that were open at once.
class DialogAnswerer : public QObject
{
public:
    // The 10 ms timer fires only while an event loop runs, which here is a dialog's own modal loop
    // or QTRY_COMPARE and qWait spinning events.
    explicit DialogAnswerer(std::function<void(QDialog *)> answer)
        : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_poll.start(10);
    }

    QStringList seen;
    int mostOpen = 0;

private:
    void poll()
    {
        // Visible modal top-level windows are counted on each tick and the peak is kept, so a test
        // can prove a message never opened on top of another dialog; a dialog that lives for less
        // than one tick can go uncounted.
        int open = 0;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible() && window->isModal())
                ++open;
        }
        mostOpen = qMax(mostOpen, open);
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // A dialog is answered once, on its first tick as the active modal widget; its object name
        // plus the text of a child label named m_labelNULL, if there is one, goes into seen for
        // the tests to match on.
        if (!m_handled.contains(dialog)) {
            m_handled.insert(dialog, 0);
            const auto *text = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL"));
            seen.append(dialog->objectName() + QLatin1Char(' ') + (text ? text->text() : QString()));
            m_answer(dialog);
        } else if (++m_handled[dialog] > 200) {
            // Reached after 200 further ticks, about two seconds at 10 ms, and again on each tick
            // while the dialog stays the active modal widget.
            dialog->reject();
        }
    }

    std::function<void(QDialog *)> m_answer;
    QHash<QDialog *, int> m_handled;
    QTimer m_poll;
};

struct Window
{
    OrvaneMainPage page { nullptr };
    Window() { page.initConnections(); }
    void trigger(const char *action) { page.findChild<QAction *>(QLatin1String(action))->trigger(); }
    // As the single instance delivers it: queued, from the event loop that runs.
    void handOver(const QString &path)
    {
        // Because the call is queued, openPlanRequested runs only when events are next processed,
        // which inside these tests is the busy dialog's modal loop and not the caller's stack.
        QMetaObject::invokeMethod(
            &page, [this, path] { page.openPlanRequested(path); }, Qt::QueuedConnection);
    }
};

} // namespace

// Plans handed over by a second start while the window asks something: they
// wait for the dialog, or are refused while a plan is being saved, and a burst
// of them leaves one plan and one message at most.
class tst_HandOver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void duringPlanDetails();
    void duringSaveAs();
    void burstWhileBusy_data();
    void burstWhileBusy();

private:
    QString m_planA;
    QString m_planB;
    QTemporaryDir m_folder;
};

void tst_HandOver::initTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
    QStandardPaths::setTestModeEnabled(true);
}

void tst_HandOver::init()
{
    QString error;
    // The temporary folder is shared by all tests, so both plans are written again to give each
    // test the same A and B.
    m_planA = m_folder.filePath(QStringLiteral("A.orvane"));
    m_planB = m_folder.filePath(QStringLiteral("B.orvane"));
    QVERIFY(PlanFile::save(m_planA, plan(1, QStringLiteral("Customer A")), &error));
    QVERIFY(PlanFile::save(m_planB, plan(2, QStringLiteral("Customer B")), &error));
}

void tst_HandOver::duringPlanDetails()
{
    Window window;
    QVERIFY(window.page.planSession()->openFile(m_planA));
    const QByteArray fileA = bytesOf(m_planA);
    const QByteArray fileB = bytesOf(m_planB);

    // For Plan Details, B is handed over while the dialog is open; after 300 ms the customer is
    // changed and confirmed, which leaves A modified. Opening B then asks about A's changes, and
    // that is answered with Discard; any other dialog is rejected, so it shows up as an extra
    // entry in seen.
    DialogAnswerer answerer([&](QDialog *dialog) {
        if (auto *details = qobject_cast<PlanDetailsDialog *>(dialog)) {
            window.handOver(m_planB);
            QTimer::singleShot(300, details, [details] {
                details->findChild<QLineEdit *>(QStringLiteral("m_lineEditCustomer"))
                    ->setText(QStringLiteral("Edited A"));
                details->findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click();
            });
        } else if (qobject_cast<NM_Orvane::SaveChangesDialog *>(dialog)) {
            dialog->findChild<QPushButton *>(QStringLiteral("btnDiscard"))->click();
        } else {
            dialog->reject();
        }
    });
    window.trigger("actionPlanDetails");

    // A's edit went to A; then B came by the usual road, asking about A first.
    PlanModel *model = window.page.planModel();
    QTRY_COMPARE(model->filePath(), QFileInfo(m_planB).absoluteFilePath());
    QCOMPARE(model->details().customer, QStringLiteral("Customer B"));
    QCOMPARE(model->count(), 2);
    QVERIFY(!model->isModified());
    // Two dialogs, with the second one SaveChangesDialog, and A's bytes unchanged below, mean that
    // B waited for Plan Details to close and the edit was then discarded rather than saved.
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.at(1).startsWith(QLatin1String("SaveChangesDialog")),
        qPrintable(answerer.seen.join('\n')));
    QCOMPARE(answerer.mostOpen, 1);
    QCOMPARE(bytesOf(m_planA), fileA);
    QCOMPARE(bytesOf(m_planB), fileB);
}

void tst_HandOver::duringSaveAs()
{
    Window window;
    QVERIFY(window.page.planSession()->openFile(m_planA));
    const QString copy = m_folder.filePath(QStringLiteral("copy of A.orvane"));
    // Removed first, so that loading the copy below proves this test's save wrote it.
    QFile::remove(copy);
    const QByteArray fileB = bytesOf(m_planB);

    DialogAnswerer answerer([&](QDialog *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            window.handOver(m_planB);
            QTimer::singleShot(300, files, [files, copy] {
                if (QWidget *focus = files->focusWidget())
                    focus->clearFocus();
                files->selectFile(copy);
                static_cast<QDialog *>(files)->accept();
            });
        } else {
            dialog->reject();
        }
    });
    window.trigger("actionSavePlanAs");

    // The name typed received A; B was refused with one message once the
    // save was done.
    QTRY_COMPARE(answerer.seen.size(), 2);
    const PlanReadResult saved = PlanFile::load(copy);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(saved.document.details.customer, QStringLiteral("Customer A"));
    PlanModel *model = window.page.planModel();
    QCOMPARE(model->filePath(), QFileInfo(copy).absoluteFilePath());
    QCOMPARE(model->details().customer, QStringLiteral("Customer A"));
    QVERIFY2(
        answerer.seen.at(1).startsWith(QLatin1String("APP_WARNINGDLG")), qPrintable(answerer.seen.at(1)));
    QVERIFY2(answerer.seen.at(1).contains(QLatin1String("B.orvane")), qPrintable(answerer.seen.at(1)));
    QCOMPARE(answerer.mostOpen, 1);
    // The second dialog was the refusal of B; the extra 300 ms checks that no further message
    // followed and that the model still shows the copy.
    QTest::qWait(300);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(model->filePath(), QFileInfo(copy).absoluteFilePath());
    QCOMPARE(bytesOf(m_planB), fileB);
}

void tst_HandOver::burstWhileBusy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("busyDialog");
    QTest::newRow("missing plans while Plan Details is open") << "actionPlanDetails"
                                                              << "PlanDetailsDialog";
    QTest::newRow("missing plans while Save As is open") << "actionSavePlanAs"
                                                         << "QFileDialog";
}

// Today's failure stacked one modal hint per failing hand-over; now the
// latest waits and gives one message.
void tst_HandOver::burstWhileBusy()
{
    QFETCH(QString, action);
    QFETCH(QString, busyDialog);
    constexpr int Burst = 60;
    Window window;
    QVERIFY(window.page.planSession()->openFile(m_planA));
    const QString copy = m_folder.filePath(QStringLiteral("burst copy.orvane"));

    DialogAnswerer answerer([&](QDialog *dialog) {
        // Dialogs other than the busy one are rejected after 50 ms; inherits matches on the class
        // name, so busyDialog must name a class. The busy dialog gets all 60 hand-overs queued at
        // once, and 300 ms later it is accepted with a new name if it is a file dialog, or
        // rejected otherwise.
        if (!dialog->inherits(busyDialog.toLatin1().constData())) {
            QTimer::singleShot(50, dialog, &QDialog::reject);
            return;
        }
        for (int index = 1; index <= Burst; ++index)
            window.handOver(m_folder.filePath(QStringLiteral("missing %1.orvane").arg(index)));
        QTimer::singleShot(300, dialog, [dialog, copy] {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                dialog->reject();
                return;
            }
            if (QWidget *focus = files->focusWidget())
                focus->clearFocus();
            files->selectFile(copy);
            static_cast<QDialog *>(files)->accept();
        });
    });
    window.trigger(action.toLatin1().constData());

    QTRY_COMPARE(answerer.seen.size(), 2);
    QTest::qWait(400);
    QCOMPARE(answerer.seen.size(), 2);
    // The single message must name the last path queued, "missing 60.orvane", and the customer
    // check shows that none of the hand-overs replaced A.
    QVERIFY2(answerer.seen.at(1).contains(QStringLiteral("missing %1.orvane").arg(Burst)),
        qPrintable(answerer.seen.at(1)));
    QCOMPARE(answerer.mostOpen, 1);
    QCOMPARE(window.page.planModel()->details().customer, QStringLiteral("Customer A"));
}

QTEST_MAIN(tst_HandOver)
#include "tst_handover.moc"
