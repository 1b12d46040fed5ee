// The drive array on the real main window: checked and filled in like a user
// does, it becomes the disk of "Calculate Time" and gives the drive count on
// "Calculate Size"; unchecked, the user's own disk size comes back.
#include "calc/datacalculatorpage.h"
#include "calc/drivearraypanel.h"
#include "plan/drivearray.h"
#include "plan/storageresults.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"

#include "tests/mainwindowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QtTest>

using namespace MainWindowFixture;

class tst_DriveArrayWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void arrayDrivesBothSides();
    void impossibleArrayComputesNothing();
    void arrayFromAPlan();

private:
    void typeInto(QAbstractSpinBox *spin, const QString &text);
    void fillArray(OrvaneMainPage &window, int levelIndex, const QString &driveTB, const QString &drives,
        const QString &spares);
    QString dayFigure(OrvaneMainPage &window);
};

void tst_DriveArrayWindow::initTestCase()
{
    // The shipped catalogue: H.264 CIF is 512 kbps at 25 frames per second.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_DriveArrayWindow::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_DriveArrayWindow::init()
{
    QLocale::setDefault(QLocale::c());
}

void tst_DriveArrayWindow::typeInto(QAbstractSpinBox *spin, const QString &text)
{
    QVERIFY(spin);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Enter);
}

void tst_DriveArrayWindow::fillArray(OrvaneMainPage &window, int levelIndex, const QString &driveTB,
    const QString &drives, const QString &spares)
{
    auto *level = child<QComboBox>(&window, "m_comboRaidLevel");
    QVERIFY(level);
    level->setCurrentIndex(levelIndex);
    typeInto(child<QDoubleSpinBox>(&window, "m_spinDriveSize"), driveTB);
    typeInto(child<QSpinBox>(&window, "m_spinDrives"), drives);
    typeInto(child<QSpinBox>(&window, "m_spinHotSpares"), spares);
}

QString tst_DriveArrayWindow::dayFigure(OrvaneMainPage &window)
{
    QTextDocument document;
    document.setHtml(child<QLabel>(&window, "m_labelByDay")->text());
    return document.toPlainText().simplified();
}

void tst_DriveArrayWindow::arrayDrivesBothSides()
{
    OrvaneMainPage window;
    window.initConnections();
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *page = child<DataCalculatorPage>(&window, "m_dataCalculatorPage");
    QVERIFY(page);

    // 40 x 512 kbps.
    addGroup(window, QStringLiteral("40"));
    const double totalKbps = 40 * 512.0;
    QCOMPARE(dayFigure(window), StorageResults::recordTime(totalKbps, 4000.0, 24).day);

    auto *onOff = child<QCheckBox>(&window, "m_checkBoxDriveArray");
    auto *fields = child<QWidget>(&window, "m_widgetDriveArrayFields");
    QVERIFY(onOff && fields);
    QVERIFY(!fields->isVisible());
    const int narrowest = page->minimumSizeHint().width();
    QTest::mouseClick(onOff, Qt::LeftButton, {}, QPoint(8, onOff->height() / 2));
    QVERIFY(onOff->isChecked());
    QVERIFY(fields->isVisible());
    // The open fields fit the calculator's width as it was.
    QCOMPARE(page->minimumSizeHint().width(), narrowest);

    // Six 8 TB drives in RAID 5, one of them a hot spare: 32 TB.
    fillArray(window, 3, QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("1"));
    auto *diskSize = child<QLineEdit>(&window, "m_lineEditGT");
    QCOMPARE(diskSize->text(), QStringLiteral("32"));
    QVERIFY(child<QRadioButton>(&window, "m_radioBtnTB")->isChecked());
    QVERIFY(!diskSize->isEnabled());
    QCOMPARE(child<QLabel>(&window, "m_labelUsableCapacity")->text(), QStringLiteral("32 TB usable"));
    const TimeResult expected = StorageResults::recordTime(totalKbps, 32000.0, 24);
    QVERIFY(expected.computed && !expected.outOfRange);
    QCOMPARE(dayFigure(window), expected.day);
    QCOMPARE(page->timeResult().exactDays, expected.exactDays);
    QVERIFY(!child<QLabel>(&window, "m_labelDriveArrayProblem")->isVisible());
    // 8 TB drives in RAID 5 draw the advice to take RAID 6.
    QVERIFY(child<QLabel>(&window, "m_labelDriveArrayAdvice")->text().contains(QLatin1String("RAID 6")));

    // "Calculate Size" for a year at 24 h: the drives that need takes.
    auto *drivesNeeded = child<QLabel>(&window, "m_labelDrivesNeeded");
    QVERIFY(!drivesNeeded->isVisible());
    QTest::mouseClick(child<QPushButton>(child<QWidget>(&window, "m_topTabBar"), "m_btnOFF"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(&window, "m_radioBtnDay"), Qt::LeftButton);
    auto *saveTime = child<QLineEdit>(&window, "m_lineEditSaveTime");
    saveTime->selectAll();
    QTest::keyClicks(saveTime, QStringLiteral("365"));
    const double needGB = page->sizeResult().exactGB;
    QVERIFY(needGB > 80000.0 && needGB < 84000.0);
    // (12 - 1) x 8 TB = 88 TB holds it, 80 TB does not: 12 drives and the spare.
    const DrivesNeeded needed = DriveArray(RaidLevel::Raid5, 8.0, 6, 1).drivesNeeded(needGB);
    QCOMPARE(needed.drives, 13);
    QVERIFY(drivesNeeded->isVisible());
    QVERIFY2(drivesNeeded->text().startsWith(QLatin1String("Drives needed: 13 ")),
        qPrintable(drivesNeeded->text()));

    // Unchecked: the user's own 4 TB again, on both sides.
    QTest::mouseClick(onOff, Qt::LeftButton, {}, QPoint(8, onOff->height() / 2));
    QVERIFY(!drivesNeeded->isVisible());
    QVERIFY(!fields->isVisible());
    QTest::mouseClick(child<QPushButton>(child<QWidget>(&window, "m_topTabBar"), "m_btnON"), Qt::LeftButton);
    QCOMPARE(diskSize->text(), QStringLiteral("4"));
    QVERIFY(diskSize->isEnabled());
    QCOMPARE(dayFigure(window), StorageResults::recordTime(totalKbps, 4000.0, 24).day);
}

void tst_DriveArrayWindow::impossibleArrayComputesNothing()
{
    OrvaneMainPage window;
    window.initConnections();
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    addGroup(window, QStringLiteral("4"));
    QVERIFY(dayFigure(window) != QLatin1String("0"));

    auto *page = child<DataCalculatorPage>(&window, "m_dataCalculatorPage");
    const int narrowest = page->minimumSizeHint().width();

    // RAID 6 over 5 drives with 2 spares has 3 drives to store on.
    child<QCheckBox>(&window, "m_checkBoxDriveArray")->click();
    fillArray(window, 4, QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("2"));
    auto *problem = child<QLabel>(&window, "m_labelDriveArrayProblem");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QLatin1String("RAID 6")), qPrintable(problem->text()));
    QVERIFY(!child<QLabel>(&window, "m_labelUsableCapacity")->isVisible());
    QCOMPARE(dayFigure(window), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(&window, "m_lineEditGT")->text(), QString());
    QCOMPARE(page->minimumSizeHint().width(), narrowest);

    // One spare fewer makes it whole: 2 x 4 TB.
    typeInto(child<QSpinBox>(&window, "m_spinHotSpares"), QStringLiteral("1"));
    QVERIFY(!problem->isVisible());
    QCOMPARE(child<QLineEdit>(&window, "m_lineEditGT")->text(), QStringLiteral("8"));
    QCOMPARE(dayFigure(window), StorageResults::recordTime(4 * 512.0, 8000.0, 24).day);

    // Fractional drives give a capacity in GB: RAID 1 of 2.5 TB drives.
    fillArray(window, 2, QStringLiteral("2.5"), QStringLiteral("2"), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(&window, "m_lineEditGT")->text(), QStringLiteral("2500"));
    QVERIFY(child<QRadioButton>(&window, "m_radioBtnGB")->isChecked());
    QCOMPARE(dayFigure(window), StorageResults::recordTime(4 * 512.0, 2500.0, 24).day);
}

void tst_DriveArrayWindow::arrayFromAPlan()
{
    // An opened plan's array comes with its inputs: the fields open and the
    // time side is on 4 x 10 TB of RAID 6 = 40 TB.
    DataCalculatorPage page;
    page.OnDeviceChanged(2048.0);
    QSignalSpy times(&page, &DataCalculatorPage::setTime);
    const DriveArray array(RaidLevel::Raid6, 10.0, 6, 0);
    PlanInputs inputs = page.inputs();
    inputs.driveArray = array;
    page.setInputs(inputs);
    QVERIFY(page.driveArrayPanel()->array() == array);
    QCOMPARE(child<QLineEdit>(&page, "m_lineEditGT")->text(), QStringLiteral("40"));
    QCOMPARE(times.count(), 1);
    QCOMPARE(times.last().at(0).toString(), StorageResults::recordTime(2048.0, 40000.0, 24).day);

    // The same inputs again change nothing; an array that is off gives the
    // user's disk size back.
    page.setInputs(inputs);
    QCOMPARE(times.count(), 1);
    inputs.driveArray = DriveArray();
    page.setInputs(inputs);
    QCOMPARE(child<QLineEdit>(&page, "m_lineEditGT")->text(), QStringLiteral("4"));
    QCOMPARE(times.last().at(0).toString(), StorageResults::recordTime(2048.0, 4000.0, 24).day);

    // What a saved plan keeps: the user's own disk size beside the array.
    inputs.diskSize = 12;
    inputs.driveArray = array;
    page.setInputs(inputs);
    QCOMPARE(child<QLineEdit>(&page, "m_lineEditGT")->text(), QStringLiteral("40"));
    const PlanInputs kept = page.inputs();
    QCOMPARE(kept.diskSize, 12);
    QVERIFY(kept.driveArray == array);
    QVERIFY(kept == inputs);
}

QTEST_MAIN(tst_DriveArrayWindow)
#include "tst_drivearraywindow.moc"
