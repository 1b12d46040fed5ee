/*
 * Checks what the window shows when a plan cannot be saved or opened, with the main page running
 * in this process. Window wires up a page and fetches its plan session and card list. ShownHint
 * registers a handler for the next modal dialog, which records the label's text and format and
 * then rejects the dialog, so expect must run before the call that shows the hint. Save failures
 * come either from a small mounted disk filled to the brim or from CheckedWriter's step hook
 * returning an errno. Each test resets that hook with a scope guard so that no later save is
 * affected.
 */
#include "catalogue/checkedwriter.h"
#include "plan/planfile.h"
#include "tests/fixturefiles.h"
#include "tests/modaldialogs.h"
#include "tests/plangroups.h"
#include "tests/smalldisk.h"
#include "toolkit/core/targetpath.h"
#include "ui/deviceaddpage.h"
#include "ui/orvanemainpage.h"
#include "ui/plansession.h"
#include "virad/basedialog.h"

#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

#include <cerrno>

namespace {

// Sixteen groups, all named "Cam"; group n is given n and 512·n.
PlanDocument plan()
{
    PlanDocument document;
    for (int number = 1; number <= 16; ++number)
        document.groups.append(fixedGroup(number, QStringLiteral("Cam"), number, 512.0 * number));
    return document;
}

struct Window
{
    OrvaneMainPage page { nullptr };
    PlanSession *session = nullptr;
    DeviceAddPage *list = nullptr;

    // initConnections runs before the session and card list are fetched from the page. Both
    // pointers belong to the page and live as long as it does.
    Window()
    {
        page.initConnections();
        session = page.planSession();
        list = page.findChild<DeviceAddPage *>();
    }
};

struct ShownHint
{
    QString text;
    bool plain = false;
    // Ends the wait with the test, should the hint never come.
    QObject context;
    // The hint is modal and blocks the call that shows it, so expect must be called first. The
    // handler rejects the dialog so that call can return. If the label is missing, text stays
    // empty and the caller's checks fail.
    void expect()
    {
        onModal<virad::BaseDialog>(&context, [this](virad::BaseDialog *dialog) {
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL"))) {
                text = label->text();
                plain = label->textFormat() == Qt::PlainText;
            }
            dialog->reject();
        });
    }
};

} // namespace

// What the window says when a plan cannot be saved or opened.
class tst_PlanSaveFailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void failedSaveKeepsChanges_data();
    void failedSaveKeepsChanges();
    void namesAreShownAsText_data();
    void namesAreShownAsText();
};

void tst_PlanSaveFailures::initTestCase()
{
    // Points the target path at the staged folder for the whole run; cleanupTestCase clears it
    // again so nothing after the run uses it.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_PlanSaveFailures::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_PlanSaveFailures::failedSaveKeepsChanges_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    // The reason texts are the system messages for ENOSPC and EACCES: one for a disk that is
    // really full, the other for the refused commit that the hook injects.
    QTest::newRow("a full disk") << true << "No space left on device";
    QTest::newRow("the final rename refused") << false << "Permission denied";
}

// A save that fails says why, keeps the plan marked changed (the title keeps
// its "*") and leaves the file as it was.
void tst_PlanSaveFailures::failedSaveKeepsChanges()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // The real full-disk row needs the small disk mounted and is skipped otherwise, with the
    // reason SmallDisk gives.
    const SmallDisk disk(folder.filePath(QStringLiteral("disk")), 64);
    if (fullDisk && !disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QByteArray old = PlanFile::write(plan());
    const QString path = writePlan(folder, QStringLiteral("disk/plan.orvane"), old);
    Window window;
    QVERIFY(window.session->openFile(path));
    // Adding a 17th group marks the plan changed, which the "*" in the title shows.
    window.list->addDeviceTypeItem(fixedGroup(17, QStringLiteral("Extra"), 1, 100));
    QCOMPARE(window.page.windowTitle(), QStringLiteral("plan.orvane* - Orvane"));
    if (fullDisk)
        QVERIFY(disk.fillLeaving(QStringLiteral("filler"), 0));
    else
        CheckedWriter::setStepHookForTest([](CheckedWriter::Step step, const QString &) {
            return step == CheckedWriter::Step::Commit ? EACCES : 0;
        });
    // Clears the hook on every way out of the test, including an early return from a failed
    // QVERIFY.
    const auto unhook = qScopeGuard([] { CheckedWriter::setStepHookForTest(nullptr); });

    ShownHint hint;
    hint.expect();
    QVERIFY(!window.session->save());
    QVERIFY2(hint.text.contains(reason) && hint.text.contains(QStringLiteral("plan.orvane")),
        qPrintable(hint.text));
    QVERIFY(window.session->isModified());
    QCOMPARE(window.page.windowTitle(), QStringLiteral("plan.orvane* - Orvane"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file keeps its old bytes whichever step failed.
    QCOMPARE(file.readAll(), old);
}

void tst_PlanSaveFailures::namesAreShownAsText_data()
{
    QTest::addColumn<bool>("saving");
    QTest::newRow("a plan that cannot be opened") << false;
    QTest::newRow("a plan that could not be saved") << true;
}

// A file name that looks like markup is shown as the characters it is.
void tst_PlanSaveFailures::namesAreShownAsText()
{
    QFETCH(bool, saving);
    QTemporaryDir folder;
    // The name looks like font markup. The test needs both checks below: if the name were escaped
    // into rich text, the first check would fail, and if it were left unescaped as rich text, the
    // second would.
    const QString name = QStringLiteral("<font size=7 color=red>big.orvane");
    // For opening, the content is not a plan, so the open fails. For saving, the content is a
    // valid plan whose later save fails at the Write step with ENOSPC.
    const QString path = writePlan(folder, name, saving ? PlanFile::write(plan()) : QByteArray("not a plan"));
    QVERIFY(!path.isEmpty());
    Window window;
    if (saving) {
        QVERIFY(window.session->openFile(path));
        window.list->addDeviceTypeItem(fixedGroup(17, QStringLiteral("Extra"), 1, 100));
        CheckedWriter::setStepHookForTest([](CheckedWriter::Step step, const QString &) {
            return step == CheckedWriter::Step::Write ? ENOSPC : 0;
        });
    }
    const auto unhook = qScopeGuard([] { CheckedWriter::setStepHookForTest(nullptr); });

    ShownHint hint;
    hint.expect();
    QVERIFY(saving ? !window.session->save() : !window.session->openFile(path));
    QVERIFY2(hint.text.contains(name), qPrintable(hint.text));
    QVERIFY(hint.plain);
}

// QTEST_MAIN, because this test builds widgets in its own process.
QTEST_MAIN(tst_PlanSaveFailures)
#include "tst_plansavefailures.moc"
