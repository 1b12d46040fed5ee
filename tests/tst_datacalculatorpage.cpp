/*
 * Builds DataCalculatorPage widgets and checks the setTime and setDiskSize signals they emit,
 * along with the defaults, typing limits, switch icons and the headroom field. Fixture owns one
 * page and a spy on each signal, and finds the page's children by object name. texts, times and
 * size turn signal arguments and expectations into string lists. Most tests set inputs, clear both
 * spies and then make one change, so the spies hold only what that change caused. init forces the
 * C locale before every test, and initTestCase loads the skin plug-ins whose pictures switchIcons
 * compares.
 */
#include "calc/datacalculatorpage.h"
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <limits>

namespace {

// Resource folder of the switch pictures. initTestCase probes one file in it to decide whether
// switchIcons runs.
const QString PictureFolder = QStringLiteral(":/CommonSkin/Orvane/Images/Orvane/CalculatorPage/");

// A calculator page with spies on its two result signals.
struct Fixture
{
    DataCalculatorPage page;
    // Members are initialised in declaration order, so the page exists before the spies attach to
    // it.
    QSignalSpy timeSpy { &page, &DataCalculatorPage::setTime };
    QSignalSpy sizeSpy { &page, &DataCalculatorPage::setDiskSize };

    // findChild returns null when no child has that name and type.
    template <typename T> T *child(const char *name) { return page.findChild<T *>(QLatin1String(name)); }
    QLineEdit *diskSize() { return child<QLineEdit>("m_lineEditGT"); }
    QLineEdit *saveTime() { return child<QLineEdit>("m_lineEditSaveTime"); }
    QSpinBox *timeHours() { return child<QSpinBox>("m_spinBoxTime"); }
    QSpinBox *sizeHours() { return child<QSpinBox>("m_spinBoxDailyTime"); }
    QStackedWidget *pages() { return child<QStackedWidget>("m_tabWidgetSections"); }
    QPushButton *onButton() { return child<QPushButton>("m_btnON"); }
    QPushButton *offButton() { return child<QPushButton>("m_btnOFF"); }

    void clearSpies()
    {
        timeSpy.clear();
        sizeSpy.clear();
    }
};

// Converts each signal argument with QVariant::toString, so the figures compare as the texts the
// page sent.
QStringList texts(const QList<QVariant> &arguments)
{
    QStringList result;
    for (const QVariant &argument : arguments)
        result << argument.toString();
    return result;
}

// Expected setTime arguments, in the order day, week, month.
QStringList times(const char *day, const char *week, const char *month)
{
    return { QLatin1String(day), QLatin1String(week), QLatin1String(month) };
}

// Expected setDiskSize arguments: the figure, then its unit.
QStringList size(const char *figure, const char *unit)
{
    return { QLatin1String(figure), QLatin1String(unit) };
}

} // namespace

class tst_DataCalculatorPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void defaultsAndNoPendingResults();
    void timePage_data();
    void timePage();
    void sizePage_data();
    void sizePage();
    void diskSizeTyping_data();
    void diskSizeTyping();
    void clearingDiskSizeCountsAsZero();
    void unitChangeComputesTwiceWithTheNewUnit();
    void sliderDrivesSpinBoxAndCalculation_data();
    void sliderDrivesSpinBoxAndCalculation();
    void onlyTheVisiblePageIsRecomputed();
    void switchIcons();
    void resultPagesAreReachable();
    void headroomField_data();
    void headroomField();
    void headroomFromAPlanStays();

private:
    // Set once by initTestCase. While it is false, switchIcons skips.
    bool m_picturesAvailable = false;
};

void tst_DataCalculatorPage::initTestCase()
{
    // The switch pictures are resources of the skin plug-in; they appear once
    // a plug-in instance exists.
    const QDir skins(QStringLiteral(ORVANE_STAGE_DIR "/plugins/skins"));
    for (const QString &file : skins.entryList(QDir::Files)) {
        QPluginLoader loader(skins.absoluteFilePath(file));
        // Destroying a QPluginLoader does not unload its plug-in, so the resources stay registered
        // after each loader goes away.
        loader.instance();
    }
    m_picturesAvailable = QFile::exists(PictureFolder + "diskspace_sel.png");
}

void tst_DataCalculatorPage::init()
{
    // Runs before every test, so any number the page formats with the default locale uses a dot
    // and no group separators, as the expected texts do.
    QLocale::setDefault(QLocale::c());
}

void tst_DataCalculatorPage::defaultsAndNoPendingResults()
{
    Fixture f;
    // Lets any queued emissions arrive before the spies are counted.
    QCoreApplication::processEvents();

    QCOMPARE(f.diskSize()->text(), QStringLiteral("4"));
    QVERIFY(f.child<QRadioButton>("m_radioBtnTB")->isChecked());
    QVERIFY(!f.child<QRadioButton>("m_radioBtnGB")->isChecked());
    QCOMPARE(f.timeHours()->value(), 24);
    QCOMPARE(f.child<QSlider>("m_horizontalSliderTime")->value(), 24);
    QCOMPARE(f.saveTime()->text(), QStringLiteral("1"));
    QVERIFY(f.child<QRadioButton>("m_radioBtnWeek")->isChecked());
    QVERIFY(!f.child<QRadioButton>("m_radioBtnDay")->isChecked());
    QVERIFY(!f.child<QRadioButton>("m_radioMonth")->isChecked());
    QCOMPARE(f.sizeHours()->value(), 24);
    QCOMPARE(f.child<QSlider>("m_hSliderDailyTime")->value(), 24);
    QCOMPARE(f.pages()->currentIndex(), 0);
    QVERIFY(f.onButton()->isChecked());
    // The disk-size field takes at most five characters.
    QCOMPARE(f.diskSize()->maxLength(), 5);

    // Results emitted inside the constructor cannot be spied on from here;
    // this catches any that are queued for later.
    QCOMPARE(f.timeSpy.count(), 0);
    QCOMPARE(f.sizeSpy.count(), 0);
}

// The figures themselves, limits and odd totals included, are the plan
// core's (tst_storageresults); these rows check that the page reads its
// fields, units and hours and sends the result of the page that is shown.
void tst_DataCalculatorPage::timePage_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("terabytes");
    QTest::addColumn<int>("dailyHours");
    QTest::addColumn<QStringList>("expected");

    // 4 TB and 4000 GB give the same figures, so a terabyte counts as 1000 GB. 704.306 days make
    // 100.6 weeks and 23.5 months of 30 days, which are cut down to 100 and 23.
    QTest::newRow("512 kbps, 4 TB, 24 h") << 512.0 << "4" << true << 24 << times("704", "100", "23");
    QTest::newRow("512 kbps, 4000 GB, 24 h") << 512.0 << "4000" << false << 24 << times("704", "100", "23");
    // A third of the daily hours triples the days: 2112.9 is shown as 2112, 301.8 weeks as 301 and
    // 70.4 months as 70.
    QTest::newRow("512 kbps, 4 TB, 8 h") << 512.0 << "4" << true << 8 << times("2112", "301", "70");
    QTest::newRow("zero daily hours with devices") << 512.0 << "4" << true << 0 << times("0", "0", "0");
    QTest::newRow("an empty disk size counts as zero") << 512.0 << "" << true << 24 << times("0", "0", "0");
    QTest::newRow("no devices") << 0.0 << "4" << true << 24 << times("0", "0", "0");
    QTest::newRow("a positive total below 1e-6 is no devices")
        << 5e-7 << "4" << true << 24 << times("0", "0", "0");
}

void tst_DataCalculatorPage::timePage()
{
    QFETCH(double, bitrate);
    QFETCH(QString, disk);
    QFETCH(bool, terabytes);
    QFETCH(int, dailyHours);
    QFETCH(QStringList, expected);

    Fixture f;
    f.diskSize()->setText(disk);
    f.child<QRadioButton>(terabytes ? "m_radioBtnTB" : "m_radioBtnGB")->setChecked(true);
    f.timeHours()->setValue(dailyHours);
    f.clearSpies();

    f.page.OnDeviceChanged(bitrate);

    QCOMPARE(f.timeSpy.count(), 1);
    QCOMPARE(texts(f.timeSpy.at(0)), expected);
    QCOMPARE(f.sizeSpy.count(), 0);
}

void tst_DataCalculatorPage::sizePage_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("saveTime");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("dailyHours");
    QTest::addColumn<QStringList>("expected");

    // A week of 512 kbps is 39.755 GB, so a day is 5.68 GB, shown as 6, and a month of 30 days is
    // 170.4 GB, shown as 171. Size figures round up.
    QTest::newRow("512 kbps, 1 day, 24 h") << 512.0 << "1"
                                           << "m_radioBtnDay" << 24 << size("6", "GB");
    QTest::newRow("512 kbps, 1 week, 24 h") << 512.0 << "1"
                                            << "m_radioBtnWeek" << 24 << size("40", "GB");
    QTest::newRow("512 kbps, 1 month, 24 h") << 512.0 << "1"
                                             << "m_radioMonth" << 24 << size("171", "GB");
    // At the 1e-6 threshold the total is still computed, and the tiny size rounds up to 1 GB.
    QTest::newRow("exactly 1e-6 kbps is computed") << 1e-6 << "365"
                                                   << "m_radioMonth" << 24 << size("1", "GB");
    QTest::newRow("5e-7 kbps is no devices") << 5e-7 << "365"
                                             << "m_radioMonth" << 24 << size("0", "GB");
    QTest::newRow("zero daily hours") << 512.0 << "1"
                                      << "m_radioBtnWeek" << 0 << size("0", "GB");
    QTest::newRow("zero save time") << 512.0 << "0"
                                    << "m_radioBtnWeek" << 24 << size("0", "GB");
    QTest::newRow("empty save time") << 512.0 << ""
                                     << "m_radioBtnWeek" << 24 << size("0", "GB");
}

void tst_DataCalculatorPage::sizePage()
{
    QFETCH(double, bitrate);
    QFETCH(QString, saveTime);
    QFETCH(QString, unit);
    QFETCH(int, dailyHours);
    QFETCH(QStringList, expected);

    Fixture f;
    // Switches to the size page first, so the run counted below is the size calculation.
    f.page.OnSwitchBarChanged(false);
    QCOMPARE(f.pages()->currentIndex(), 1);
    f.saveTime()->setText(saveTime);
    f.child<QRadioButton>(qPrintable(unit))->setChecked(true);
    f.sizeHours()->setValue(dailyHours);
    f.clearSpies();

    f.page.OnDeviceChanged(bitrate);

    QCOMPARE(f.sizeSpy.count(), 1);
    QCOMPARE(texts(f.sizeSpy.at(0)), expected);
    QCOMPARE(f.timeSpy.count(), 0);
}

// Text is typed key by key, so the length limit and the validator act on each character. The last
// digit of 50001 and the third digit of 366 are refused, leaving 5000 and 36, while letters are
// dropped and the digits after them are kept.
void tst_DataCalculatorPage::diskSizeTyping_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a sixth digit is refused") << "m_lineEditGT"
                                              << "123456"
                                              << "12345";
    QTest::newRow("a disk size above 50000 is refused") << "m_lineEditGT"
                                                        << "50001"
                                                        << "5000";
    QTest::newRow("50000 itself is taken") << "m_lineEditGT"
                                           << "50000"
                                           << "50000";
    QTest::newRow("letters never enter the disk size") << "m_lineEditGT"
                                                       << "1x2"
                                                       << "12";
    QTest::newRow("a save time above 365 is refused") << "m_lineEditSaveTime"
                                                      << "366"
                                                      << "36";
}

void tst_DataCalculatorPage::diskSizeTyping()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    Fixture f;
    QLineEdit *edit = f.child<QLineEdit>(qPrintable(field));
    // The field starts with text of its own, so it is cleared before typing.
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void tst_DataCalculatorPage::clearingDiskSizeCountsAsZero()
{
    Fixture f;
    f.page.OnDeviceChanged(512.0);
    f.clearSpies();

    // Backspace over the whole selection leaves the field empty, which yields one time result of
    // zeros.
    f.diskSize()->selectAll();
    QTest::keyClick(f.diskSize(), Qt::Key_Backspace);

    QCOMPARE(f.diskSize()->text(), QString());
    QCOMPARE(f.timeSpy.count(), 1);
    QCOMPARE(texts(f.timeSpy.at(0)), times("0", "0", "0"));
}

void tst_DataCalculatorPage::unitChangeComputesTwiceWithTheNewUnit()
{
    Fixture f;
    f.diskSize()->setText(QStringLiteral("4000"));
    f.page.OnDeviceChanged(512.0);
    QCOMPARE(texts(f.timeSpy.last()), times("0", "0", "0"));
    f.clearSpies();

    f.child<QRadioButton>("m_radioBtnGB")->setChecked(true);

    // Both buttons toggle; each run already sees GB.
    QCOMPARE(f.timeSpy.count(), 2);
    QCOMPARE(texts(f.timeSpy.at(0)), times("704", "100", "23"));
    QCOMPARE(texts(f.timeSpy.at(1)), times("704", "100", "23"));
    QCOMPARE(f.sizeSpy.count(), 0);
}

void tst_DataCalculatorPage::sliderDrivesSpinBoxAndCalculation_data()
{
    QTest::addColumn<bool>("sizePage");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("time page, 8 h") << false << "m_horizontalSliderTime"
                                    << "m_spinBoxTime" << 8 << times("2112", "301", "70");
    QTest::newRow("time page, 0 h") << false << "m_horizontalSliderTime"
                                    << "m_spinBoxTime" << 0 << times("0", "0", "0");
    // On the size page, 8 hours give a week's 39.755 GB × 8 / 24 = 13.25 GB, rounded up to 14.
    QTest::newRow("size page, 8 h") << true << "m_hSliderDailyTime"
                                    << "m_spinBoxDailyTime" << 8 << size("14", "GB");
}

void tst_DataCalculatorPage::sliderDrivesSpinBoxAndCalculation()
{
    QFETCH(bool, sizePage);
    QFETCH(QString, slider);
    QFETCH(QString, spinBox);
    QFETCH(int, value);
    QFETCH(QStringList, expected);

    Fixture f;
    if (sizePage)
        f.page.OnSwitchBarChanged(false);
    f.page.OnDeviceChanged(512.0);
    f.clearSpies();

    // Only the slider is moved. The spin box must follow it, and the page that is shown must
    // compute once.
    f.child<QSlider>(qPrintable(slider))->setValue(value);

    QCOMPARE(f.child<QSpinBox>(qPrintable(spinBox))->value(), value);
    QSignalSpy &expectedSpy = sizePage ? f.sizeSpy : f.timeSpy;
    QSignalSpy &otherSpy = sizePage ? f.timeSpy : f.sizeSpy;
    QCOMPARE(expectedSpy.count(), 1);
    QCOMPARE(texts(expectedSpy.at(0)), expected);
    QCOMPARE(otherSpy.count(), 0);
}

void tst_DataCalculatorPage::onlyTheVisiblePageIsRecomputed()
{
    Fixture f;
    // Shown and exposed, so that the mouse clicks below reach the switch buttons.
    f.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));

    f.page.OnDeviceChanged(512.0);
    QCOMPARE(f.timeSpy.count(), 1);
    QCOMPARE(f.sizeSpy.count(), 0);
    f.clearSpies();

    // Clicking the OFF side shows "Calculate Size" and computes it at once.
    QTest::mouseClick(f.offButton(), Qt::LeftButton);
    QCOMPARE(f.pages()->currentIndex(), 1);
    QVERIFY(f.offButton()->isChecked());
    QVERIFY(!f.onButton()->isChecked());
    QCOMPARE(f.sizeSpy.count(), 1);
    QCOMPARE(texts(f.sizeSpy.at(0)), size("40", "GB"));
    QCOMPARE(f.timeSpy.count(), 0);
    f.clearSpies();

    // 500 kbps gives 39.755 × 500 / 512 = 38.8 GB, shown as 39.
    f.page.OnDeviceChanged(500.0);
    QCOMPARE(f.sizeSpy.count(), 1);
    QCOMPARE(texts(f.sizeSpy.at(0)), size("39", "GB"));
    QCOMPARE(f.timeSpy.count(), 0);
    f.clearSpies();

    f.page.OnDeviceChanged(0.0);
    QCOMPARE(f.sizeSpy.count(), 1);
    QCOMPARE(texts(f.sizeSpy.at(0)), size("0", "GB"));
    QCOMPARE(f.timeSpy.count(), 0);
    // Set while the size page is shown. Its time figures only appear once the time page is shown
    // again.
    f.page.OnDeviceChanged(500.0);
    f.clearSpies();

    // Back on "Calculate Time", the stored total is used.
    QTest::mouseClick(f.onButton(), Qt::LeftButton);
    QCOMPARE(f.pages()->currentIndex(), 0);
    QCOMPARE(f.timeSpy.count(), 1);
    // 500 kbps gives 704.306 × 512 / 500 = 721.2 days, which makes 103 weeks and 24 months.
    QCOMPARE(texts(f.timeSpy.at(0)), times("721", "103", "24"));
    QCOMPARE(f.sizeSpy.count(), 0);
    f.clearSpies();

    // Clicking the side that is already selected changes nothing.
    QTest::mouseClick(f.onButton(), Qt::LeftButton);
    QCOMPARE(f.pages()->currentIndex(), 0);
    QVERIFY(f.onButton()->isChecked());
    QCOMPARE(f.timeSpy.count(), 0);
    QCOMPARE(f.sizeSpy.count(), 0);
}

void tst_DataCalculatorPage::switchIcons()
{
    if (!m_picturesAvailable)
        QSKIP("The skin plug-in with the calculator pictures is not staged");

    // Icons are compared as rendered 24 × 24 images, because QIcon has no content equality. A null
    // icon never matches.
    auto sameAs = [](const QIcon &icon, const QString &file) {
        return !icon.isNull()
            && icon.pixmap(24, 24).toImage() == QIcon(PictureFolder + file).pixmap(24, 24).toImage();
    };

    Fixture f;
    QCOMPARE(f.onButton()->iconSize(), QSize(24, 24));
    // The selected side shows its _sel picture and the other side its plain one.
    QVERIFY(sameAs(f.onButton()->icon(), QStringLiteral("timecal_sel.png")));
    QVERIFY(sameAs(f.offButton()->icon(), QStringLiteral("diskspace.png")));

    f.offButton()->click();
    QCOMPARE(f.pages()->currentIndex(), 1);
    QVERIFY(sameAs(f.onButton()->icon(), QStringLiteral("timecal.png")));
    QVERIFY(sameAs(f.offButton()->icon(), QStringLiteral("diskspace_sel.png")));
    QCOMPARE(f.offButton()->iconSize(), QSize(24, 24));

    f.onButton()->click();
    QCOMPARE(f.pages()->currentIndex(), 0);
    QVERIFY(sameAs(f.onButton()->icon(), QStringLiteral("timecal_sel.png")));
    QVERIFY(sameAs(f.offButton()->icon(), QStringLiteral("diskspace.png")));
}

void tst_DataCalculatorPage::resultPagesAreReachable()
{
    Fixture f;
    // Both getters return QObject pointers, and qobject_cast checks the concrete page types,
    // failing on null or on a wrong type.
    QObject *timePage = f.page.getDataDisplayPageTime();
    QObject *sizePage = f.page.getDataDisplayPageSize();
    QVERIFY(qobject_cast<DataDisplayPage *>(timePage));
    QVERIFY(qobject_cast<SizeDisplayPage *>(sizePage));
    QCOMPARE(timePage->objectName(), QStringLiteral("m_displayPageTime"));
    QCOMPARE(sizePage->objectName(), QStringLiteral("m_displayPageSize"));
}


// The headroom beside the drive array: the time side uses what is left of the
// disk, the size side asks for that much more; the plan keeps the figure.
void tst_DataCalculatorPage::headroomField_data()
{
    QTest::addColumn<bool>("sizeSide");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QStringList>("expected");

    // 512 kbps on 4 TB: 704.306 days; with 20 % kept free 0.8 x 704.306 = 563.4.
    QTest::newRow("time side, 0 %") << false << 0 << times("704", "100", "23");
    QTest::newRow("time side, 20 %") << false << 20 << times("563", "80", "18");
    // A week of 512 kbps: 39.755 GB; with 50 % kept free 79.51 GB.
    QTest::newRow("size side, 50 %") << true << 50 << size("80", "GB");
}

void tst_DataCalculatorPage::headroomField()
{
    QFETCH(bool, sizeSide);
    QFETCH(int, percent);
    QFETCH(QStringList, expected);

    Fixture f;
    f.page.OnDeviceChanged(512.0);
    if (sizeSide)
        f.page.OnSwitchBarChanged(false);
    auto *headroom = f.child<QSpinBox>("m_spinHeadroom");
    QVERIFY(headroom);
    QCOMPARE(headroom->maximum(), 50);
    // A spin box signals only on a real change, so it is set to 1 first. Setting 0 or 20
    // afterwards then emits exactly once.
    headroom->setValue(1);
    f.clearSpies();
    headroom->setValue(percent);

    QSignalSpy &spy = sizeSide ? f.sizeSpy : f.timeSpy;
    QCOMPARE(spy.count(), 1);
    QCOMPARE(texts(spy.last()), expected);
    // The page's inputs record the percent that was set.
    QCOMPARE(f.page.inputs().headroomPercent, double(percent));
}

void tst_DataCalculatorPage::headroomFromAPlanStays()
{
    Fixture f;
    PlanInputs inputs;
    inputs.headroomPercent = 12.5;
    f.page.setInputs(inputs);
    // The field shows whole percent; the plan's own figure is kept.
    QCOMPARE(f.child<QSpinBox>("m_spinHeadroom")->value(), 13);
    QCOMPARE(f.page.inputs().headroomPercent, 12.5);
    // A disk-size edit triggers a recalculation, yet the plan's 12.5 is not replaced by the
    // field's rounded 13.
    f.diskSize()->setText("8");
    QCOMPARE(f.page.inputs().headroomPercent, 12.5);
}

// Widgets need a full QApplication, hence QTEST_MAIN rather than the GUI-less main.
QTEST_MAIN(tst_DataCalculatorPage)
#include "tst_datacalculatorpage.moc"
