#include "plan/planfigures.h"
#include "plan/planmodel.h"
#include "tests/modaldialogs.h"
#include "ui/breakdowndialog.h"
#include "ui/deviceaddpage.h"
#include "ui/orvanemainpage.h"
#include "ui/plandetailsdialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

StructDeviceItem group(int number, const QString &name, const QString &kind, int channels, double kbps,
    const QString &frameRate)
{
    StructDeviceItem item;
    item.iChannelGroupNumber = number;
    item.strChannelName = PlanDocument::channelName(name, number);
    item.strDeviceType = kind;
    item.iChannelCounts = channels;
    item.dBitrate = kbps;
    item.strFrameRate = frameRate;
    item.strResolution = QStringLiteral("1080P");
    item.strEncodeType = QStringLiteral("H.264");
    return item;
}

struct Window
{
    OrvaneMainPage page { nullptr };
    DeviceAddPage *list = nullptr;

    Window()
    {
        page.initConnections();
        list = page.findChild<DeviceAddPage *>();
    }
};

} // namespace

// The main window's dialogs: what "Per Group…" shows on each page, and the
// keyboard back on the window once a dialog closes.
class tst_BreakdownDialog : public QObject
{
    Q_OBJECT

private slots:
    void breakdownShowsEachGroupsShare_data();
    void breakdownShowsEachGroupsShare();
    void keyboardReturnsToTheWindow_data();
    void keyboardReturnsToTheWindow();
};

// "Per Group…" lists each group as typed with its number, with the figures
// of the page it was opened from: on the size page those the report and the
// CSV give, on the time page each group's part of the days the page answers.
void tst_BreakdownDialog::breakdownShowsEachGroupsShare_data()
{
    QTest::addColumn<bool>("timePage");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("time page") << true << QStringList { "Group", "GB a day", "Share of disk", "Days kept" };
    QTest::newRow("size page") << false << QStringList { "Group", "GB a day", "Retention", "Need" };
}

void tst_BreakdownDialog::breakdownShowsEachGroupsShare()
{
    QFETCH(bool, timePage);
    QFETCH(QStringList, headers);
    Window window;
    window.list->addDeviceTypeItem(group(1, "<b>Gate</b>", "IPC", 4, 2048, "25"));
    window.list->addDeviceTypeItem(group(2, "Dock", "DVR", 16, 1024, "25"));
    PlanModel *model = window.page.planModel();
    model->setShownPage(timePage ? PlanInputs::Page::Time : PlanInputs::Page::Size);

    QStringList rows;
    QStringList shownHeaders;
    onModal<BreakdownDialog>([&rows, &shownHeaders](BreakdownDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("m_tableBreakdown"));
        for (int column = 0; table && column < table->columnCount(); ++column)
            shownHeaders << table->horizontalHeaderItem(column)->text();
        for (int row = 0; table && row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        dialog->reject();
    });
    window.page.findChild<QPushButton *>(QStringLiteral("m_btnBreakdown"))->click();

    QCOMPARE(shownHeaders, headers);
    QCOMPARE(rows.size(), 2);
    const QVector<long long> ids = model->ids();
    const QStringList names { QStringLiteral("<b>Gate</b>(1)"), QStringLiteral("Dock(2)") };
    // Dock records twice Gate's kbps: a third and two thirds of the disk.
    const QStringList shares { QStringLiteral("33.33%"), QStringLiteral("66.66%") };
    const QString pageDays = StorageResults::exactText(model->timeResult().exactDays, QLocale());
    for (int row = 0; row < 2; ++row) {
        const GroupFigures figures = PlanFigures::groupFigures(model->plan().group(ids.at(row)), model->inputs());
        QVERIFY(figures.dailyGB > 0);
        const QString daily = StorageResults::exactText(figures.dailyGB, QLocale());
        const QString expected = timePage
            ? QStringList { names.at(row), daily, shares.at(row), pageDays + QStringLiteral(" days") }.join('|')
            : QStringList { names.at(row), daily, QStringLiteral("7 day(s)"),
                  StorageResults::exactText(figures.needGB, QLocale()) + QStringLiteral(" GB") }
                  .join('|');
        QCOMPARE(rows.at(row), expected);
    }
}

// A dialog without a parent window leaves the keyboard nowhere when it
// closes unless the window takes it back: Ctrl+S right after Plan Details
// closed did nothing.
void tst_BreakdownDialog::keyboardReturnsToTheWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("plan details, cancelled") << QStringLiteral("actionPlanDetails");
    QTest::newRow("per group") << QStringLiteral("actionBreakdown");
}

void tst_BreakdownDialog::keyboardReturnsToTheWindow()
{
    QFETCH(QString, action);
    Window window;
    window.list->addDeviceTypeItem(group(1, "Gate", "IPC", 4, 2048, "25"));
    // Wide enough that the editor stays open beside the list.
    window.page.resize(1920, 1080);
    window.page.show();
    window.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.page));
    auto *name = window.page.findChild<QLineEdit *>(QStringLiteral("m_lineEditChannelName"));
    QVERIFY(name);
    name->setFocus();
    QVERIFY(name->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), name);

    bool shown = false;
    onModal<virad::BaseDialog>(this, [&shown](virad::BaseDialog *dialog) {
        shown = true;
        dialog->reject();
    });
    window.page.findChild<QAction *>(action)->trigger();
    QVERIFY(shown);

    QTRY_COMPARE(QApplication::activeWindow(), &window.page);
    QTRY_COMPARE(QApplication::focusWidget(), name);
    // The window's shortcuts answer again.
    QSignalSpy saved(window.page.findChild<QAction *>(QStringLiteral("actionSavePlan")), &QAction::triggered);
    onModal<QDialog>(this, [](QDialog *dialog) { dialog->reject(); });
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved.count(), 1);
}

QTEST_MAIN(tst_BreakdownDialog)
#include "tst_breakdowndialog.moc"
