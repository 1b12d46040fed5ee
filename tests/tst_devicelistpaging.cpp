#include "plan/devicegroup.h"
#include "plan/planmodel.h"
#include "plan/planformat.h"
#include "toolkit/core/guienvironment.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceitemwidget.h"

#include "tests/devicelistfixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using NM_Orvane::DeviceItemWidget;
using namespace DeviceListFixture;

// Paging through a large plan: the list hands a bounded set of cards from
// row to row, and every card shows what the model holds for its row,
// whatever group it showed before.
class tst_DeviceListPaging : public QObject
{
    Q_OBJECT
private slots:
    void pagingReusesCards();
    void deleteThroughReusedCard();
    void shrunkPlanHasEveryCard_data();
    void shrunkPlanHasEveryCard();
};

namespace {

// Groups that differ in every way a card shows: kind, rate type, counts,
// names and, for every third, a recording of its own.
PlanDocument mixedPlan(int groups)
{
    PlanDocument document;
    for (int number = 1; number <= groups; ++number) {
        const bool scene = number % 5 == 0;
        StructDeviceItem item = group(number % 4 ? QStringLiteral("IPC") : QStringLiteral("DVR"),
            1 + number % 16, 100.0 + number, number, scene ? QString() : QStringLiteral("25"),
            number % 2 ? QStringLiteral("H.264") : QStringLiteral("H.265"),
            scene ? QStringLiteral("Office") : QString());
        item.strChannelName = PlanDocument::channelName(QStringLiteral("Cam %1").arg(number * 7), number);
        document.groups.append(item);
        GroupRecording recording;
        if (number % 3 == 0) {
            recording.mode = GroupRecording::Mode::Motion;
            recording.activityPercent = number % 100 + 1;
            recording.hoursPerDay = number % 24 + 1;
        }
        document.recordings.append(recording);
    }
    return document;
}

struct ShownPage
{
    DeviceAddPage page;
    explicit ShownPage(int groups)
    {
        page.resize(700, 500);
        page.show();
        page.model()->loadDocument(mixedPlan(groups), QString());
        settle();
    }
    QListWidget *list() { return listOf(page); }
    void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<DeviceItemWidget *> cards() { return page.findChildren<DeviceItemWidget *>(); }
    QPair<int, int> rowsInView()
    {
        QListWidget *view = list();
        const int first = view->indexAt(QPoint(1, 1)).row();
        QModelIndex last = view->indexAt(QPoint(1, view->viewport()->height() - 1));
        return { first, last.isValid() ? last.row() : view->count() - 1 };
    }
};

// Every label of a card: text, tool tip and whether it shows.
QStringList looks(DeviceItemWidget *card)
{
    QStringList result;
    for (QLabel *label : card->findChildren<QLabel *>()) {
        result << QStringLiteral("%1|%2|%3|%4")
                      .arg(label->objectName(), label->text(), label->toolTip())
                      .arg(label->isVisibleTo(card));
    }
    return result;
}

// The card of the row shows exactly what a new card made for its group
// shows, and names the group for its delete button.
void verifyCardOfRow(ShownPage &shown, int row)
{
    QListWidget *list = shown.list();
    auto *card = qobject_cast<DeviceItemWidget *>(list->itemWidget(list->item(row)));
    QVERIFY2(card, qPrintable(QStringLiteral("row %1 has no card").arg(row)));
    const long long id = shown.page.model()->ids().at(row);
    const StructDeviceItem group = shown.page.model()->group(id);
    QCOMPARE(static_cast<long long>(card->getItemId()), id);

    DeviceItemWidget fresh(nullptr, group.strDeviceType, group.strChannelName);
    fresh.resize(card->size());
    fresh.setItemData(group.iChannelCounts, group.strResolution, group.strFrameRate, group.dBitrate,
        static_cast<int>(id), group.iChannelGroupNumber, group.strEncodeType, group.strScenceName);
    fresh.setRecording(shown.page.model()->recording(id));
    QCOMPARE(looks(card), looks(&fresh));
    QCOMPARE(card->toolTip(),
        DeviceAddPage::tr("Group total: %1 Mbps").arg(PlanFormat::mbpsText(DeviceGroup(group).totalKbps(), MovraGUIToolkit::GuiLocale())));
}

} // namespace

void tst_DeviceListPaging::pagingReusesCards()
{
    ShownPage shown(3000);
    // Every card that ever showed a row; all stay alive, so each is one.
    QList<QPointer<DeviceItemWidget>> seen;
    auto note = [&seen](DeviceItemWidget *card) {
        if (!std::any_of(seen.cbegin(), seen.cend(), [card](const QPointer<DeviceItemWidget> &known) {
                return known.data() == card;
            }))
            seen << card;
    };

    QListWidget *list = shown.list();
    QScrollBar *bar = list->verticalScrollBar();
    int pages = 0;
    for (;;) {
        const QPair<int, int> rows = shown.rowsInView();
        for (int row = rows.first; row <= rows.second; ++row) {
            verifyCardOfRow(shown, row);
            if (QTest::currentTestFailed())
                return;
            note(qobject_cast<DeviceItemWidget *>(list->itemWidget(list->item(row))));
        }
        for (DeviceItemWidget *card : shown.cards())
            note(card);
        if (bar->value() == bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
        shown.settle();
        ++pages;
    }
    QVERIFY(pages > 100);
    QCOMPARE(shown.rowsInView().second, 2999);

    // A few dozen cards served 3000 rows, none of them made anew.
    QVERIFY2(seen.size() < 100, qPrintable(QString::number(seen.size())));
    for (const QPointer<DeviceItemWidget> &card : qAsConst(seen))
        QVERIFY(!card.isNull());

    // Back at the top, the first rows show their own groups again.
    bar->setValue(0);
    shown.settle();
    for (int row = 0; row <= shown.rowsInView().second && !QTest::currentTestFailed(); ++row)
        verifyCardOfRow(shown, row);
}

void tst_DeviceListPaging::deleteThroughReusedCard()
{
    ShownPage shown(1000);
    QScrollBar *bar = shown.list()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    shown.settle();

    const int row = shown.rowsInView().first + 1;
    const long long id = shown.page.model()->ids().at(row);
    const long long next = shown.page.model()->ids().at(row + 1);
    auto *card = qobject_cast<DeviceItemWidget *>(shown.list()->itemWidget(shown.list()->item(row)));
    QVERIFY(card);
    QTest::mouseClick(card->findChild<QToolButton *>(QStringLiteral("m_btnDelete")), Qt::LeftButton);
    shown.settle();

    QVERIFY(!shown.page.model()->contains(id));
    QCOMPARE(shown.page.model()->count(), 999);
    QCOMPARE(shown.page.model()->ids().at(row), next);
    const QPair<int, int> rows = shown.rowsInView();
    for (int shownRow = rows.first; shownRow <= rows.second && !QTest::currentTestFailed(); ++shownRow)
        verifyCardOfRow(shown, shownRow);
}

void tst_DeviceListPaging::shrunkPlanHasEveryCard_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("deleted");

    QTest::newRow("one over the small-plan size") << 201 << 1;
    QTest::newRow("from large to small") << 260 << 120;
}

// Once a plan is small enough for a card on every row, rows that never came
// into view get theirs too.
void tst_DeviceListPaging::shrunkPlanHasEveryCard()
{
    QFETCH(int, groups);
    QFETCH(int, deleted);
    ShownPage shown(groups);
    for (int i = 0; i < deleted; ++i)
        shown.page.OnDeleteDeviceItem(shown.page.model()->ids().last(), 0);
    shown.settle();

    QListWidget *list = shown.list();
    QCOMPARE(list->count(), groups - deleted);
    for (int row = 0; row < list->count() && !QTest::currentTestFailed(); ++row)
        verifyCardOfRow(shown, row);
}

QTEST_MAIN(tst_DeviceListPaging)
#include "tst_devicelistpaging.moc"
