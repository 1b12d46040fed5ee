#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceitemwidget.h"

#include "tests/devicelistfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using NM_Orvane::DeviceItemWidget;
using namespace DeviceListFixture;

// How the device list lays out its cards: row heights by width, the panel's
// placeholder until the first group, and a steady list when a card goes.
class tst_DeviceListLayout : public QObject
{
    Q_OBJECT
private slots:
    void rowHeights_data();
    void rowHeights();
    void panelPlaceholder();
    void deleteWhileScrolled_data();
    void deleteWhileScrolled();
};

void tst_DeviceListLayout::rowHeights_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("addedHeight");
    QTest::addColumn<int>("resizedHeight");

    QTest::newRow("741 wide") << 741 << 54 << 60;
    QTest::newRow("740 wide") << 740 << 84 << 60;
    QTest::newRow("640 wide") << 640 << 84 << 60;
    QTest::newRow("639 wide") << 639 << 84 << 84;
}

void tst_DeviceListLayout::rowHeights()
{
    QFETCH(int, width);
    QFETCH(int, addedHeight);
    QFETCH(int, resizedHeight);

    DeviceAddPage page;
    page.resize(width, 400);
    page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 100, 1));
    QCOMPARE(listOf(page)->item(0)->sizeHint(), QSize(50, addedHeight));

    // The resize held back while the page was hidden arrives now.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.width(), width);
    QCOMPARE(listOf(page)->item(0)->sizeHint(), QSize(50, resizedHeight));
}

void tst_DeviceListLayout::panelPlaceholder()
{
    CapacityCalculation panel;
    auto *border = panel.findChild<QLayout *>(QStringLiteral("m_borderLayout"));
    auto *normal = panel.findChild<QWidget *>(QStringLiteral("m_CapacityWidget"));
    QVERIFY(border && normal);
    QVERIFY(panel.getDeviceAddPage());
    QVERIFY(panel.getDataDisplayPageSize());
    QVERIFY(panel.getDataDisplayPageTime());

    auto shown = [border] {
        QStringList names;
        for (int i = 0; i < border->count(); ++i)
            names << border->itemAt(i)->widget()->objectName();
        return names;
    };
    QCOMPARE(shown(), QStringList({ "WidgetDeviceListBorder" }));
    QVERIFY(normal->isHidden());

    panel.showNormalPage();
    QCOMPARE(shown(), QStringList({ "m_CapacityWidget" }));
    QVERIFY(!normal->isHidden());
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("WidgetDeviceListBorder"))->isHidden());

    QSignalSpy clear(&panel, &CapacityCalculation::signalClear);
    panel.findChild<QPushButton *>(QStringLiteral("m_btnClear"))->click();
    QCOMPARE(clear.count(), 1);
}

void tst_DeviceListLayout::deleteWhileScrolled_data()
{
    QTest::addColumn<bool>("atBottom");
    QTest::addColumn<int>("rowsBelowTop");

    QTest::newRow("scrolled half way, the second card in view") << false << 1;
    QTest::newRow("scrolled half way, the fourth card in view") << false << 3;
    QTest::newRow("scrolled to the end, the last card") << true << 5;
    QTest::newRow("scrolled to the end, a card above the last") << true << 2;
}

void tst_DeviceListLayout::deleteWhileScrolled()
{
    QFETCH(bool, atBottom);
    QFETCH(int, rowsBelowTop);

    DeviceAddPage page;
    // Not a whole number of rows high.
    page.resize(700, 410);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (int number = 1; number <= 20; ++number)
        page.addDeviceTypeItem(group(QStringLiteral("IPC"), 1, 64, number));
    QListWidget *list = listOf(page);
    QScrollBar *bar = list->verticalScrollBar();
    QCoreApplication::processEvents();
    bar->setValue(atBottom ? bar->maximum() : bar->maximum() / 2);
    QCoreApplication::processEvents();

    // The card in view to delete, and where the cards stand on screen.
    const int top = list->indexAt(QPoint(1, 1)).row();
    const int doomed = atBottom ? list->count() - 1 - (5 - rowsBelowTop) : top + rowsBelowTop;
    auto screenTop = [list](int row) { return list->visualItemRect(list->item(row)).top(); };
    const int aboveTop = screenTop(doomed - 1);
    const int doomedTop = screenTop(doomed);
    const int rowHeight = list->visualItemRect(list->item(0)).height();

    QTest::mouseClick(
        cardAt(page, doomed)->findChild<QToolButton *>(QStringLiteral("m_btnDelete")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    QCOMPARE(list->count(), 19);
    if (!atBottom) {
        // No jump: the card above stays, the next one takes the deleted one's place.
        QCOMPARE(screenTop(doomed - 1), aboveTop);
        QCOMPARE(screenTop(doomed), doomedTop);
    } else {
        // The list still ends at the bottom edge, the cards above moving down about one row.
        QVERIFY2(qAbs(screenTop(doomed - 1) - aboveTop - rowHeight) <= 2,
            qPrintable(QStringLiteral("%1 -> %2").arg(aboveTop).arg(screenTop(doomed - 1))));
    }
    // No blank space below the last card when the list is longer than its view.
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    if (bar->value() == bar->maximum())
        QVERIFY2(qAbs(last.bottom() - (list->viewport()->height() - 1)) <= 1,
            qPrintable(QStringLiteral("last card ends at %1 of %2")
                           .arg(last.bottom())
                           .arg(list->viewport()->height())));
    // Each card sits on its own row.
    for (int row = 0; row < list->count(); ++row) {
        QWidget *card = list->itemWidget(list->item(row));
        if (card->isVisible())
            QCOMPARE(card->geometry().top(), list->visualItemRect(list->item(row)).top());
    }
}

QTEST_MAIN(tst_DeviceListLayout)
#include "tst_devicelistlayout.moc"
