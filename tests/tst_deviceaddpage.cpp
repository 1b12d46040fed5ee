/*
 * Checks DeviceAddPage: adding device groups, deleting one, clearing all after a confirmation
 * dialog, switching the frame-rate standard, replacing every group at once, and loading a large
 * plan that makes cards only near the view. initTestCase writes a small catalogue of bitrate
 * tables, frame-rate lists and a scene table into a temporary folder and points the target path
 * override at it, so the page reads these files rather than shipped ones. Most tests attach a
 * Recorder after setting up the page and compare its log of signals, such as "total N" and "delete
 * N", with an expected list. The clear dialog is modal, so answerQuestion is armed before the call
 * that opens it and clicks a button from a timer.
 */
#include "plan/planmodel.h"
#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceitemwidget.h"

#include "tests/devicelistfixture.h"
#include "tests/fixturefiles.h"
#include "toolkit/core/targetpath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using NM_Orvane::DeviceItemWidget;
using namespace DeviceListFixture;

// m_catalogue lives for the whole test case; the override pointing at it is cleared in
// cleanupTestCase.
class tst_DeviceAddPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void totalsAfterAdds();
    void deleteGroup_data();
    void deleteGroup();
    void clear_data();
    void clear();
    void idsKeepGrowingAfterClear();
    void frameStandard_data();
    void frameStandard();
    void frameStandardReadsTablesAtEachSwitch();
    void replaceAllReportsOnce();
    void destructionReportsNothing();
    void largePlanMakesCardsInView();

private:
    QTemporaryDir m_catalogue;
};

namespace {

// What the question looked like when it was answered.
struct Question
{
    // Stays false when no modal dialog appeared before the attempts ran out.
    bool asked = false;
    QString title;
    QString text;
    QSize size;
};

// Answers the next modal dialog with the named button, once it is up.
void answerQuestion(QObject *context, const QString &button, Question *question, int attempts = 200)
{
    // Polls every 10 ms, one attempt fewer each time, so 200 attempts wait about two seconds. The
    // timer is tied to context, so once the test's context object is destroyed no pending retry
    // runs and touches the test's Question.
    QTimer::singleShot(10, context, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (attempts > 0)
                answerQuestion(context, button, question, attempts - 1);
            return;
        }
        question->asked = true;
        question->title = modal->windowTitle();
        auto *tip = modal->findChild<QLabel *>(QStringLiteral("m_labelTip"));
        question->text = tip ? tip->text() : QString();
        question->size = modal->size();
        // Clicking the button closes the dialog, which lets the blocked clear call return.
        modal->findChild<QPushButton *>(button)->click();
    });
}

} // namespace

void tst_DeviceAddPage::initTestCase()
{
    QVERIFY(m_catalogue.isValid());
    const QString root = m_catalogue.path() + QLatin1Char('/');
    // One bitrate table is written under both the IPC and DVR names.
    const QByteArray table = "<?xml version=\"1.0\"?>\n<ConfigList><ConfigItem><Resolution>1080P</Resolution>"
                             "<Bitrate>100</Bitrate></ConfigItem></ConfigList>\n";
    writeFile(root + "IPCBitrateConfig.xml", table);
    writeFile(root + "DVRBitrateConfig.xml", table);
    writeFile(root + "Frame.xml",
        "<?xml version=\"1.0\"?>\n<FrameRates><PAL><Item>50</Item><Item>25</Item><Item>15</Item></PAL>"
        "<NTSC><Item>60</Item><Item>30</Item><Item>15</Item></NTSC></FrameRates>\n");
    // Table values at 25 frames per second: 30 fps is 1.2 times the value
    // for IPC; DVR spends a fifth whatever the rate.
    writeFile(root + "IPCBitrate/H.264.csv", "D1,40\n1080P,100\n");
    writeFile(root + "IPCBitrate/H.265.csv", "D1,20\n1080P,50\n");
    writeFile(root + "DVRBitrate/H.264.csv", "1080P,100\n");
    writeFile(root + "DVRBitrate/H.265.csv", "1080P,50\n");
    writeFile(root + "Scene.csv", "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n");
    // From here on every catalogue lookup on the page resolves inside m_catalogue.
    MovraGUIToolkit::SetTargetPathOverride(m_catalogue.path());
}

void tst_DeviceAddPage::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_DeviceAddPage::totalsAfterAdds()
{
    DeviceAddPage page;
    Recorder recorder(page);

    // Each add reports the running total of count times bitrate: 4 × 1024 = 4096, then 4096 + 2 ×
    // 2048 = 8192, then 8192 + 1 × 512 = 8704.
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 4, 1024, 1));
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 2, 2048, 2));
    page.addDeviceTypeItem(group(QStringLiteral("DVR"), 1, 512, 3));

    QCOMPARE(recorder.log, QStringList({ "total 4096", "total 8192", "total 8704" }));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({ 1, 2, 3 }));
    QCOMPARE(listOf(page)->count(), 3);
    // Rows keep the order of adding, so row 1 carries the second group.
    QCOMPARE(cardAt(page, 1)->getItemId(), 2);
    QCOMPARE(figure(cardAt(page, 1), "m_labelChannelGroupName"), QStringLiteral("Channel Name(2)"));
    QCOMPARE(figure(cardAt(page, 1), "m_labelDeviceBitRate"), QStringLiteral("Fixted Rate : 2048 kbps"));
}

void tst_DeviceAddPage::deleteGroup_data()
{
    QTest::addColumn<bool>("throughCard");
    QTest::addColumn<long long>("id");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QList<long long>>("remaining");

    // Removing 2 × 2048 = 4096 from 8704 leaves 4608.
    QTest::newRow("second group through its own card")
        << true << 2LL << 2 << QStringList { "delete 2", "total 4608" } << QList<long long> { 1, 3 };
    // An id not in the page still emits the delete with the number given, 7, and the unchanged
    // total, and removes nothing.
    QTest::newRow("unknown id still reports")
        << false << 99LL << 7 << QStringList { "delete 7", "total 8704" } << QList<long long> { 1, 2, 3 };
}

void tst_DeviceAddPage::deleteGroup()
{
    QFETCH(bool, throughCard);
    QFETCH(long long, id);
    QFETCH(int, number);
    QFETCH(QStringList, log);
    QFETCH(QList<long long>, remaining);

    DeviceAddPage page;
    page.resize(700, 400);
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 4, 1024, 1));
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 2, 2048, 2));
    page.addDeviceTypeItem(group(QStringLiteral("DVR"), 1, 512, 3));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Attached after the adds so only the delete's signals are logged.
    Recorder recorder(page);

    // QPointer becomes null once the card is destroyed, which shows when its deferred deletion has
    // run.
    QPointer<DeviceItemWidget> second = cardAt(page, 1);
    if (throughCard) {
        // The delete runs inside the card's own signal; the card must
        // outlive it.
        QTest::mouseClick(second->findChild<QToolButton *>(QStringLiteral("m_btnDelete")), Qt::LeftButton);
    } else {
        page.OnDeleteDeviceItem(id, number);
    }

    QCOMPARE(recorder.log, log);
    QCOMPARE(page.getDeviceData().keys(), remaining);
    QCOMPARE(listOf(page)->count(), remaining.size());
    for (int row = 0; row < remaining.size(); ++row)
        QCOMPARE(static_cast<long long>(cardAt(page, row)->getItemId()), remaining.at(row));

    // Destroyed only once control is back in the event loop.
    QVERIFY(!second.isNull());
    // Runs pending deleteLater calls; only the card of a group actually removed is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(second.isNull(), throughCard);
}

void tst_DeviceAddPage::clear_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("remaining");

    // With no groups no dialog opens; few attempts let the poller give up within the 100 ms waited
    // below.
    QTest::newRow("empty list asks nothing") << 0 << "btnConfirm" << QStringList() << 0;
    QTest::newRow("Cancel keeps every group") << 2 << "btnCancel" << QStringList { "cover", "uncover" } << 2;
    // On Confirm the page reports a delete with number 0 and a total of 0, then uncovers again.
    QTest::newRow("Confirm removes every group")
        << 2 << "btnConfirm" << QStringList { "cover", "uncover", "delete 0", "total 0", "uncover" } << 0;
}

void tst_DeviceAddPage::clear()
{
    QFETCH(int, groups);
    QFETCH(QString, answer);
    QFETCH(QStringList, log);
    QFETCH(int, remaining);

    DeviceAddPage page;
    for (int i = 1; i <= groups; ++i)
        page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 100, i));
    QList<QPointer<DeviceItemWidget>> cards;
    for (int row = 0; row < groups; ++row)
        cards << cardAt(page, row);
    Recorder recorder(page);

    QObject context;
    Question question;
    // Armed before the call because onClearDeviceItems blocks while the dialog is up.
    answerQuestion(&context, answer, &question, groups == 0 ? 5 : 200);
    page.onClearDeviceItems();
    if (groups == 0)
        QTest::qWait(100);

    QCOMPARE(recorder.log, log);
    QCOMPARE(question.asked, groups > 0);
    if (question.asked) {
        QCOMPARE(question.title, QStringLiteral("Clear"));
        QCOMPARE(question.text, QStringLiteral("Clear all the channels?"));
        QCOMPARE(question.size, QSize(350, 220));
    }
    QCOMPARE(page.getDeviceData().size(), remaining);
    QCOMPARE(listOf(page)->count(), remaining);

    // Cleared cards are still alive until the deferred deletions run.
    for (const QPointer<DeviceItemWidget> &card : qAsConst(cards))
        QVERIFY(!card.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<DeviceItemWidget> &card : qAsConst(cards))
        QCOMPARE(card.isNull(), remaining == 0);
}

// The page hands out its own ids from a counter that delete and clear do not reset: ids 1 and 2
// are used, 2 is deleted, all are cleared, and the next group gets 3, not the 1 passed in.
void tst_DeviceAddPage::idsKeepGrowingAfterClear()
{
    DeviceAddPage page;
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 100, 1));
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 100, 2));
    page.OnDeleteDeviceItem(2, 2);

    QObject context;
    Question question;
    answerQuestion(&context, QStringLiteral("btnConfirm"), &question);
    page.onClearDeviceItems();
    QVERIFY(question.asked);
    QVERIFY(page.getDeviceData().isEmpty());

    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 100, 1));
    QCOMPARE(page.getDeviceData().keys(), QList<long long>({ 3 }));
    QCOMPARE(cardAt(page, 0)->getItemId(), 3);
}

void tst_DeviceAddPage::frameStandard_data()
{
    QTest::addColumn<StructDeviceItem>("item");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("cardFrame");
    QTest::addColumn<QString>("cardRate");
    QTest::addColumn<QStringList>("log");

    const QString ipc = QStringLiteral("IPC");
    const QString dvr = QStringLiteral("DVR");

    // Standard 0 is PAL and 1 NTSC. The 1080P H.264 IPC table gives 100 at 25, so 30 fps computes
    // to 1.2 × 100 = 120; a group carrying that figure counts as computed and drops back to the
    // table's 100.
    QTest::newRow("PAL: IPC at 30 with the computed figure")
        << group(ipc, 2, 120, 1, "30") << 0 << "25" << 100.0 << "Frame Rate : 25"
        << "Fixted Rate : 100 kbps" << QStringList { "total 200" };
    // Only the integer part is compared, so 120.9 still matches 120 and is replaced.
    QTest::newRow("PAL: same integer part counts as computed")
        << group(ipc, 2, 120.9, 1, "30") << 0 << "25" << 100.0 << "Frame Rate : 25"
        << "Fixted Rate : 100 kbps" << QStringList { "total 200" };
    // A rate that matches no computed figure is kept through the switch; only the frame rate
    // changes.
    QTest::newRow("PAL: IPC at 30 with a typed rate keeps it")
        << group(ipc, 2, 333.7, 1, "30") << 0 << "25" << 333.7 << "Frame Rate : 25"
        << "Fixted Rate : 333.7 kbps" << QStringList { "total 667.4" };
    // H.265 reads its own table: 50 at 25, so 60 at 30 returns to 50.
    QTest::newRow("PAL: each group's own encoding")
        << group(ipc, 2, 60, 1, "30", "H.265") << 0 << "25" << 50.0 << "Frame Rate : 25"
        << "Fixted Rate : 50 kbps" << QStringList { "total 100" };
    // These DVR figures fit 100 plus 0.8 × 100 for each extra 25 fps: 212 at 60, 180 at 50.
    QTest::newRow("PAL: DVR at 60 becomes 50")
        << group(dvr, 2, 212, 1, "60") << 0 << "50" << 180.0 << "Frame Rate : 50"
        << "Fixted Rate : 180 kbps" << QStringList { "total 360" };
    // 15 appears in both the PAL and NTSC lists, so it needs no conversion.
    QTest::newRow("PAL: a group at 15 is not touched")
        << group(ipc, 2, 60, 1, "15") << 0 << "15" << 60.0 << "Frame Rate : 15"
        << "Fixted Rate : 60 kbps" << QStringList { "total 120" };
    // With no frame rate and a scene given, the card shows the resolution and the variable rate,
    // and the switch leaves both alone.
    QTest::newRow("PAL: variable rate is not touched")
        << group(ipc, 2, 500, 1, QString(), "H.264", "Office") << 0 << QString() << 500.0
        << "Resolution : 1080P"
        << "Variable Rate : 500 kbps" << QStringList { "total 1000" };
    // Only the literal kinds are converted; a group of any other kind keeps frame rate and
    // bitrate, yet the total is still reported.
    QTest::newRow("PAL: a translated kind changes only the text") << group(
        QString::fromUtf8("\xe7\xbd\x91\xe7\xbb\x9c\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba"), 2, 120, 1, "30")
                                                                  << 0 << "25" << 120.0 << "Frame Rate : 30"
                                                                  << "Fixted Rate : 120 kbps"
                                                                  << QStringList { "total 240" };
    QTest::newRow("NTSC: IPC at 25 becomes 30")
        << group(ipc, 2, 100, 1, "25") << 1 << "30" << 120.0 << "Frame Rate : 30"
        << "Fixted Rate : 120 kbps" << QStringList { "total 240" };
    QTest::newRow("NTSC: DVR at 50 becomes 60")
        << group(dvr, 2, 180, 1, "50") << 1 << "60" << 212.0 << "Frame Rate : 60"
        << "Fixted Rate : 212 kbps" << QStringList { "total 424" };
    QTest::newRow("NTSC: a group already at 30 is not touched")
        << group(ipc, 2, 120, 1, "30") << 1 << "30" << 120.0 << "Frame Rate : 30"
        << "Fixted Rate : 120 kbps" << QStringList { "total 240" };
    // Any other standard value changes nothing and emits no signal.
    QTest::newRow("another standard does nothing")
        << group(ipc, 2, 120, 1, "30") << 2 << "30" << 120.0 << "Frame Rate : 30"
        << "Fixted Rate : 120 kbps" << QStringList();
}

void tst_DeviceAddPage::frameStandard()
{
    QFETCH(StructDeviceItem, item);
    QFETCH(int, standard);
    QFETCH(QString, frameRate);
    QFETCH(double, bitrate);
    QFETCH(QString, cardFrame);
    QFETCH(QString, cardRate);
    QFETCH(QStringList, log);

    DeviceAddPage page;
    page.addDeviceTypeItem(item, false);
    Recorder recorder(page);

    // The slot is reached through the meta-object by name; the check fails if no slot of that name
    // takes an int.
    QVERIFY(QMetaObject::invokeMethod(&page, "OnFrametareStandardChanged", Q_ARG(int, standard)));

    // Id 1 is the first id the page assigns.
    const StructDeviceItem converted = page.getDeviceData().value(1);
    QCOMPARE(converted.strFrameRate, frameRate);
    QCOMPARE(converted.dBitrate, bitrate);
    QCOMPARE(figure(cardAt(page, 0), "m_labelDeviceResolution"), cardFrame);
    QCOMPARE(figure(cardAt(page, 0), "m_labelDeviceBitRate"), cardRate);
    QCOMPARE(recorder.log, log);
}

// The table says 200 at the moment of the switch, so the typed 200 counts as computed and becomes
// 1.2 × 200 = 240 at 30. Restoring the table afterwards shows the result comes from the table read
// at the switch, not when the group was added.
void tst_DeviceAddPage::frameStandardReadsTablesAtEachSwitch()
{
    // A group that carries 200 kbps at 25: typed by the user while the table
    // said 100, but the figure the table gives once it is edited to 200.
    DeviceAddPage page;
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 200, 1, "25"), false);
    const QString table = m_catalogue.filePath("IPCBitrate/H.264.csv");
    writeFile(table, "D1,40\n1080P,200\n");

    QVERIFY(QMetaObject::invokeMethod(&page, "OnFrametareStandardChanged", Q_ARG(int, 1)));
    writeFile(table, "D1,40\n1080P,100\n");

    QCOMPARE(page.getDeviceData().value(1).strFrameRate, QStringLiteral("30"));
    QCOMPARE(page.getDeviceData().value(1).dBitrate, 240.0);
}

void tst_DeviceAddPage::replaceAllReportsOnce()
{
    DeviceAddPage page;
    Recorder recorder(page);

    page.setDeviceTypeData(
        { group(QStringLiteral("IPC"), 4, 1024, 1), group(QStringLiteral("DVR"), 1, 512, 2) });

    // Replacing all groups reports one total, 4 × 1024 + 512 = 4608, rather than one per group.
    QCOMPARE(recorder.log, QStringList({ "total 4608" }));
    QCOMPARE(listOf(page)->count(), 2);
}

void tst_DeviceAddPage::destructionReportsNothing()
{
    QStringList log;
    QObject observer;
    {
        DeviceAddPage page;
        page.addDeviceTypeItem(group(QStringLiteral("IPC"), 4, 1024, 1));
        // Connected after the add, so only what the page emits while being destroyed would land in
        // the log.
        connect(&page, &DeviceAddPage::SignalDeviceChanged, &observer, [&log] { log << "total"; });
        connect(&page, &DeviceAddPage::SianalDeviceDelete, &observer, [&log] { log << "delete"; });
    }
    QCOMPARE(log, QStringList());
}

// A plan of thousands of groups holds a row for each and a card only for
// the rows near view; scrolling brings the cards of the rows it reaches.
void tst_DeviceAddPage::largePlanMakesCardsInView()
{
    DeviceAddPage page;
    page.resize(700, 500);
    page.show();
    PlanDocument document;
    // Counts cycle from 1 to 7 and bitrates run from 101 to 3100, so each group differs from its
    // neighbours.
    for (int number = 1; number <= 3000; ++number)
        document.groups.append(group(QStringLiteral("IPC"), 1 + number % 7, 100.0 + number, number, "25"));
    page.model()->loadDocument(document, QString());
    QApplication::processEvents();

    auto *list = page.findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData"));
    QCOMPARE(list->count(), 3000);
    const int made = page.findChildren<DeviceItemWidget *>().size();
    // The count is printed on failure; a card for every one of the 3000 rows would exceed the
    // bound.
    QVERIFY2(made > 0 && made < 200, qPrintable(QString::number(made)));
    QVERIFY(list->itemWidget(list->item(0)));
    QVERIFY(!list->itemWidget(list->item(2999)));

    // Scrolling to the end must make the card of the last row, which had none before.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    auto *last = qobject_cast<DeviceItemWidget *>(list->itemWidget(list->item(2999)));
    QVERIFY(last);
    QCOMPARE(figure(last, "m_labelChannelGroupName"), PlanDocument::channelName(QStringLiteral("Channel Name"), 3000));

    // Deleting through a card made late still removes its group and row.
    QVERIFY(QMetaObject::invokeMethod(&page, "OnDeleteDeviceItem", Q_ARG(long long, 3000LL), Q_ARG(int, 3000)));
    QCOMPARE(list->count(), 2999);
    QCOMPARE(page.plan().count(), 2999);
}

QTEST_MAIN(tst_DeviceAddPage)
#include "tst_deviceaddpage.moc"
