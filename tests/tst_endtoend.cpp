// The whole calculation road on the real main window: groups described in the
// editor and added with "+ Add" reach the list, the calculator page and the
// result labels; a delete and a clear flow back the same way.
#include "toolkit/core/targetpath.h"
#include "ui/deviceitemwidget.h"
#include "ui/orvanemainpage.h"

#include "tests/mainwindowfixture.h"

#include "history/planhistory.h"
#include "plan/planmodel.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QUndoStack>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace MainWindowFixture;

class tst_EndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addSwitchDeleteClear();
    void recordingSection();

private:
    int cardCount(OrvaneMainPage &window);
};

void tst_EndToEnd::initTestCase()
{
    // The shipped catalogue: H.264 CIF is 512 kbps at 25 frames per second.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_EndToEnd::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

// The folded "Recording" section: closed at start, the group added records
// as it says, and an edit loads and saves the group's recording.
void tst_EndToEnd::recordingSection()
{
    OrvaneMainPage window;
    window.initConnections();
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *fields = child<QWidget>(&window, "m_widgetRecordingFields");
    QVERIFY(fields);
    QVERIFY(!fields->isVisible());
    QTest::mouseClick(child<QToolButton>(&window, "m_btnRecording"), Qt::LeftButton);
    QVERIFY(fields->isVisible());
    // Open, the section stays inside the editor at 1024 x 768.
    QWidget *addButton = child<QWidget>(&window, "m_btnAddDevice");
    QVERIFY(addButton->mapTo(&window, QPoint(0, addButton->height())).y() <= window.height());

    child<QComboBox>(&window, "m_comboRecordingMode")->setCurrentIndex(1);
    child<QSpinBox>(&window, "m_spinActivity")->setValue(50);
    // 4 x 512 kbps on motion 50 % count 1024 kbps: 704.306 / 2 = 352.2 days.
    addGroup(window, QStringLiteral("4"));
    PlanModel *model = window.planModel();
    QCOMPARE(model->count(), 1);
    const long long id = model->ids().first();
    QCOMPARE(model->recording(id).mode, GroupRecording::Mode::Motion);
    QCOMPARE(model->recording(id).activityPercent, 50);
    QVERIFY(child<QLabel>(&window, "m_labelByDay")->text().contains(QLatin1String(">352</span>")));
    // The card says how the group records.
    auto *cardLine = child<QLabel>(&window, "m_labelRecording");
    QVERIFY(cardLine && cardLine->isVisible());
    QCOMPARE(cardLine->text(), QStringLiteral("Motion 50 %"));

    // The form back at the defaults, then an edit loads the group's own.
    child<QComboBox>(&window, "m_comboRecordingMode")->setCurrentIndex(0);
    QVERIFY(QMetaObject::invokeMethod(&window, "editGroup", Q_ARG(long long, id)));
    QCOMPARE(child<QComboBox>(&window, "m_comboRecordingMode")->currentIndex(), 1);
    QCOMPARE(child<QSpinBox>(&window, "m_spinActivity")->value(), 50);
    child<QSpinBox>(&window, "m_spinGroupHours")->setValue(12);
    QTest::mouseClick(child<QPushButton>(&window, "m_btnAddDevice"), Qt::LeftButton);
    QCOMPARE(model->recording(id).hoursPerDay, 12);
    QCOMPARE(model->recording(id).activityPercent, 50);
    // 1024 kbps for 12 of 24 hours: 704.3 days.
    QVERIFY(child<QLabel>(&window, "m_labelByDay")->text().contains(QLatin1String(">704</span>")));
    QCOMPARE(child<QLabel>(&window, "m_labelRecording")->text(), QString::fromUtf8("Motion 50 % \u00b7 12 h"));
    window.planHistory()->stack()->undo();
    QCOMPARE(model->recording(id).hoursPerDay, 0);
    QCOMPARE(child<QLabel>(&window, "m_labelRecording")->text(), QStringLiteral("Motion 50 %"));

    // The edit over, the section holds what it held for new groups before
    // it: the next group added records continuously.
    QCOMPARE(child<QComboBox>(&window, "m_comboRecordingMode")->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>(&window, "m_spinGroupHours")->value(), 0);
    addGroup(window, QStringLiteral("2"));
    QCOMPARE(model->count(), 2);
    QVERIFY(model->recording(model->ids().last()).isDefault());
}

int tst_EndToEnd::cardCount(OrvaneMainPage &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<NM_Orvane::DeviceItemWidget *>().size();
}

void tst_EndToEnd::addSwitchDeleteClear()
{
    OrvaneMainPage window;
    window.initConnections();
    window.resize(1417, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *normalPage = child<QWidget>(&window, "m_CapacityWidget");
    QVERIFY(normalPage);
    QVERIFY(!normalPage->isVisible());
    QCOMPARE(child<QLineEdit>(&window, "m_lineEditScenceRecommandRate")->text(), QStringLiteral("512"));

    // 4 x 512 kbps on 4 TB at 24 h a day: about 176.1 days.
    addGroup(window, QStringLiteral("4"));
    QVERIFY(normalPage->isVisible());
    QCOMPARE(cardCount(window), 1);
    QVERIFY(child<QLabel>(&window, "m_labelByDay")->text().contains(QLatin1String(">176</span>")));
    QVERIFY(child<QLabel>(&window, "m_labelByWeek")->text().contains(QLatin1String(">25</span>")));
    QVERIFY(child<QLabel>(&window, "m_labelByMonth")->text().contains(QLatin1String(">5</span>")));

    // "Calculate Size" at one week: 4 x 39.76 GB rounds up to 160 GB.
    QWidget *topTabBar = child<QWidget>(&window, "m_topTabBar");
    QTest::mouseClick(child<QPushButton>(topTabBar, "m_btnOFF"), Qt::LeftButton);
    auto *size = child<QLabel>(&window, "m_labelDisplaySize");
    QVERIFY(size->text().contains(QLatin1String(">160</span>")));
    QVERIFY(size->text().contains(QLatin1String(">GB</span>")));

    // A second group of one channel: 5 x 39.76 GB -> 199 GB.
    addGroup(window, QStringLiteral("1"));
    QCOMPARE(cardCount(window), 2);
    QVERIFY(size->text().contains(QLatin1String(">199</span>")));

    // Deleting the first card leaves one channel: 40 GB. The card goes away
    // after its own click has returned.
    const QList<NM_Orvane::DeviceItemWidget *> cards = window.findChildren<NM_Orvane::DeviceItemWidget *>();
    NM_Orvane::DeviceItemWidget *first = cards.first();
    for (NM_Orvane::DeviceItemWidget *card : cards) {
        if (card->getItemId() < first->getItemId())
            first = card;
    }
    QTest::mouseClick(child<QToolButton>(first, "m_btnDelete"), Qt::LeftButton);
    QCOMPARE(cardCount(window), 1);
    QVERIFY(size->text().contains(QLatin1String(">40</span>")));

    // Clear, confirmed in the question; the window is covered while it asks.
    bool coveredWhileAsking = false;
    QPoint questionCentre;
    QTimer::singleShot(0, this, [&coveredWhileAsking, &questionCentre, &window] {
        QWidget *dialog = QApplication::activeModalWidget();
        QWidget *cover = window.findChild<QWidget *>(QStringLiteral("m_cover"));
        coveredWhileAsking = cover && cover->isVisible();
        if (dialog)
            questionCentre = dialog->pos() + QPoint(dialog->width() / 2, dialog->height() / 2);
        if (dialog)
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(&window, "m_btnClear"), Qt::LeftButton);
    QVERIFY(coveredWhileAsking);
    const QPoint windowCentre = window.pos() + QPoint(window.width() / 2, window.height() / 2);
    QVERIFY2((questionCentre - windowCentre).manhattanLength() <= 2, "the question stands over the window");
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("m_cover"))->isVisible());
    QCOMPARE(cardCount(window), 0);
    QVERIFY(size->text().contains(QLatin1String(">0</span>")));
    // A cleared plan shows the empty-list picture again, as a new one does.
    QVERIFY(!normalPage->isVisible());
    QVERIFY(child<QWidget>(&window, "WidgetDeviceListBorder")->isVisible());

    // The editor reuses group number 1 after the clear.
    addGroup(window, QStringLiteral("2"));
    QVERIFY(normalPage->isVisible());
    const auto remaining = window.findChildren<NM_Orvane::DeviceItemWidget *>();
    QCOMPARE(remaining.size(), 1);
    QVERIFY(remaining.first()
                ->findChild<QLabel *>(QStringLiteral("m_labelChannelGroupName"))
                ->text()
                .endsWith(QLatin1String("(1)")));
    QVERIFY(size->text().contains(QLatin1String(">80</span>")));
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
