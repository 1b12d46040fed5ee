/*
 * Checks the texts shown by the time result page and the size result page: the rich-text markup of
 * their figure labels and the exact line beneath the figures. Labels are found by object name; a
 * missing label yields a marked placeholder string, so a comparison fails with a readable value.
 * Some tests hand the pages plain figure strings through displayTime or displaySize. Others hand
 * them whole TimeResult or SizeResult values through displayTimeResult or displaySizeResult. The
 * US English locale set in initTestCase holds for every test except exactLineInEachLanguage, which
 * swaps the locale and a translator in and restores them afterwards.
 */
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"

#include "plan/storageresults.h"
#include "toolkit/core/guienvironment.h"

#include <QLabel>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

class tst_ResultPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initialTexts();
    void displayTime_data();
    void displayTime();
    void displaySize_data();
    void displaySize();
    void timeResult_data();
    void timeResult();
    void sizeResult_data();
    void sizeResult();
    void exactLineInEachLanguage_data();
    void exactLineInEachLanguage();
};

namespace {

// Returns "<no label NAME>" when the page has no such child, so a renamed label shows up as a
// mismatch rather than a crash.
QString labelText(const QWidget &page, const char *name)
{
    const auto *label = page.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// The markup the pages must produce, written out piece by piece.
QString timeMarkup(const QString &fontSize, const QString &figure)
{
    // Builds the same tab-separated markup the displayTime rows spell out, with one span holding
    // the figure at the given size.
    const QString tab = QStringLiteral("\t");
    return tab + "<html>" + tab + "<head/>" + tab + "<body>" + tab + tab + "<p align=\"center\">" + tab + tab
        + tab + "<span style=\" font-size:" + fontSize + "; color:#467dd3;\">" + figure + "</span>" + tab
        + tab + "</p>" + tab + "</body>" + tab + "</html>";
}

// A figure beyond its limit: a small ">" before the limit at the figure's size.
QString beyondMarkup(const QString &signSize, const QString &fontSize, const QString &limit)
{
    // The ">" sign and its trailing space sit in their own span at signSize, before the limit at
    // fontSize; the sign is escaped as &gt;.
    const QString tab = QStringLiteral("\t");
    return tab + "<html>" + tab + "<head/>" + tab + "<body>" + tab + tab + "<p align=\"center\">" + tab + tab
        + tab + "<span style=\" font-size:" + signSize
        + "; color:#467dd3;\">&gt; </span><span style=\" font-size:" + fontSize + "; color:#467dd3;\">"
        + limit + "</span>" + tab + tab + "</p>" + tab + "</body>" + tab + "</html>";
}

// The quiet line under the figures: its text while shown, else empty.
QString exactLine(const QWidget &page, const char *name)
{
    // The same lookup as labelText, without any check of visibility; a row that expects no line
    // therefore needs the label's text itself to be empty.
    const auto *label = page.findChild<QLabel *>(QLatin1String(name));
    if (!label)
        return QStringLiteral("<no label %1>").arg(QLatin1String(name));
    return label->text();
}

// Marks the result computed and fills in the three figure strings and the exact days and hours;
// every other field keeps its default.
TimeResult timeOf(const QString &day, const QString &week, const QString &month, double days, double hours)
{
    TimeResult result;
    result.day = day;
    result.week = week;
    result.month = month;
    result.computed = true;
    result.exactDays = days;
    result.exactHours = hours;
    return result;
}

// The tab layout differs from timeMarkup: two tabs before body, four before each span, and one
// trailing tab. An empty self-closed 16pt span sits between figure and unit.
QString sizeMarkup(const QString &figure, const QString &unit)
{
    const QString t = QStringLiteral("\t");
    const QString t3 = t + t + t;
    const QString t4 = t3 + t;
    return t + "<html>" + t + "<head/>" + t + t + "<body>" + t3 + "<p align=\"center\">" + t4
        + "<span style=\" font-size:48pt; color:#467dd3;\">" + figure + "</span>" + t4
        + "<span style=\" font-size:16pt; color:#467dd3;\"/>" + t4
        + "<span style=\" font-size:20pt; color:#467dd3;\">" + unit + "</span>" + t3 + "</p>" + t + t
        + "</body>" + t + "</html>" + t;
}

} // namespace

void tst_ResultPages::initTestCase()
{
    // The program's English: grouped thousands, a decimal point.
    MovraGUIToolkit::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Before any display call, each label holds compact markup with no tabs: a zero plus a unit span.
// The day figure is at 60pt, week and month at 36pt, and the size page starts at 0 MB.
void tst_ResultPages::initialTexts()
{
    const DataDisplayPage timePage;
    const SizeDisplayPage sizePage;

    QCOMPARE(labelText(timePage, "m_labelByDay"),
        QString::fromUtf8("<html><head/><body><p align=\"center\"><span style=\" font-size:60pt; "
                          "color:#467dd3;\">0</span><span style=\" font-size:14pt; color:#467dd3;\">"
                          "\xE5\xA4\xA9</span></p></body></html>"));
    QCOMPARE(labelText(timePage, "m_labelByWeek"),
        QString::fromUtf8("<html><head/><body><p align=\"center\"><span style=\" font-size:36pt; "
                          "color:#467dd3;\">0</span><span style=\" font-size:14pt; color:#467dd3;\">"
                          "\xE5\x91\xA8</span></p></body></html>"));
    QCOMPARE(labelText(timePage, "m_labelByMonth"),
        QString::fromUtf8("<html><head/><body><p align=\"center\"><span style=\" font-size:36pt; "
                          "color:#467dd3;\">0</span><span style=\" font-size:14pt; color:#467dd3;\">"
                          "\xE6\x9C\x88</span></p></body></html>"));
    QCOMPARE(labelText(sizePage, "m_labelDisplaySize"),
        QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:48pt; "
                       "color:#467dd3;\">0</span><span style=\" font-size:20pt; color:#467dd3;\">MB</span>"
                       "</p></body></html>"));
}

void tst_ResultPages::displayTime_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("dayMarkup");
    QTest::addColumn<QString>("weekMarkup");
    QTest::addColumn<QString>("monthMarkup");

    QTest::newRow("88 days, 12 weeks, 2 months")
        << "88"
        << "12"
        << "2"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:60pt; "
           "color:#467dd3;\">88</span>\t\t</p>\t</body>\t</html>"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:36pt; "
           "color:#467dd3;\">12</span>\t\t</p>\t</body>\t</html>"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:36pt; "
           "color:#467dd3;\">2</span>\t\t</p>\t</body>\t</html>";
    // displayTime has no out-of-range flag, so the zeros of such a result show as plain zeros;
    // timeResult covers the "beyond" markup.
    QTest::newRow("the zeros of an out-of-range result")
        << "0"
        << "0"
        << "0"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:60pt; "
           "color:#467dd3;\">0</span>\t\t</p>\t</body>\t</html>"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:36pt; "
           "color:#467dd3;\">0</span>\t\t</p>\t</body>\t</html>"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:36pt; "
           "color:#467dd3;\">0</span>\t\t</p>\t</body>\t</html>";
    QTest::newRow("the largest figures shown")
        << "3650"
        << "521"
        << "121"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:60pt; "
           "color:#467dd3;\">3650</span>\t\t</p>\t</body>\t</html>"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:36pt; "
           "color:#467dd3;\">521</span>\t\t</p>\t</body>\t</html>"
        << "\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:36pt; "
           "color:#467dd3;\">121</span>\t\t</p>\t</body>\t</html>";
}

// The figure strings go into the spans unchanged; the unit spans of the initial markup are gone
// after displayTime.
void tst_ResultPages::displayTime()
{
    QFETCH(QString, day);
    QFETCH(QString, week);
    QFETCH(QString, month);
    QFETCH(QString, dayMarkup);
    QFETCH(QString, weekMarkup);
    QFETCH(QString, monthMarkup);

    DataDisplayPage page;
    page.displayTime(day, week, month);

    QCOMPARE(labelText(page, "m_labelByDay"), dayMarkup);
    QCOMPARE(labelText(page, "m_labelByWeek"), weekMarkup);
    QCOMPARE(labelText(page, "m_labelByMonth"), monthMarkup);
}

void tst_ResultPages::displaySize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("markup");

    QTest::newRow("319 GB")
        << "319"
        << "GB"
        << "\t<html>\t<head/>\t\t<body>\t\t\t<p align=\"center\">\t\t\t\t<span style=\" "
           "font-size:48pt; color:#467dd3;\">319</span>\t\t\t\t<span style=\" font-size:16pt; "
           "color:#467dd3;\"/>\t\t\t\t<span style=\" font-size:20pt; color:#467dd3;\">GB</span>"
           "\t\t\t</p>\t\t</body>\t</html>\t";
    QTest::newRow("2 TB")
        << "2"
        << "TB"
        << "\t<html>\t<head/>\t\t<body>\t\t\t<p align=\"center\">\t\t\t\t<span style=\" "
           "font-size:48pt; color:#467dd3;\">2</span>\t\t\t\t<span style=\" font-size:16pt; "
           "color:#467dd3;\"/>\t\t\t\t<span style=\" font-size:20pt; color:#467dd3;\">TB</span>"
           "\t\t\t</p>\t\t</body>\t</html>\t";
    QTest::newRow("0 GB, the answer for no devices")
        << "0"
        << "GB"
        << "\t<html>\t<head/>\t\t<body>\t\t\t<p align=\"center\">\t\t\t\t<span style=\" "
           "font-size:48pt; color:#467dd3;\">0</span>\t\t\t\t<span style=\" font-size:16pt; "
           "color:#467dd3;\"/>\t\t\t\t<span style=\" font-size:20pt; color:#467dd3;\">GB</span>"
           "\t\t\t</p>\t\t</body>\t</html>\t";
}

void tst_ResultPages::displaySize()
{
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(QString, markup);

    SizeDisplayPage page;
    page.displaySize(size, unit);

    QCOMPARE(labelText(page, "m_labelDisplaySize"), markup);
}

// The day figure uses 60pt; the week and month figures both use the 36pt helper.
void tst_ResultPages::timeResult_data()
{
    QTest::addColumn<TimeResult>("result");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("exact");
    const auto day
        = [](const char *figure) { return timeMarkup(QStringLiteral("60pt"), QLatin1String(figure)); };
    const auto weeks
        = [](const char *figure) { return timeMarkup(QStringLiteral("36pt"), QLatin1String(figure)); };

    // The figure texts are "0", but outOfRange makes the page show each limit after a smaller ">"
    // sign: 3650 days, 521 weeks, 121 months. The exact line still gives the true 4,629.60 days.
    TimeResult beyond = timeOf("0", "0", "0", 4629.6, 111111.1);
    beyond.outOfRange = true;
    QTest::newRow("beyond 3650 days shows as such, not as zero")
        << beyond << beyondMarkup("20pt", "60pt", "3650") << beyondMarkup("12pt", "36pt", "521")
        << beyondMarkup("12pt", "36pt", "121") << "4,629.60 days (111,111.10 hours)";
    // 10.458 days must show as 10.45, so the exact line truncates to two decimals; rounding would
    // give 10.46.
    QTest::newRow("10.5 days at 24 h") << timeOf("10", "1", "0", 10.458, 251.0) << day("10") << weeks("1")
                                       << weeks("0") << "10.45 days (251.00 hours)";
    // 1.9649 gives 1.96 and 47.1576 gives 47.15, again truncated; the large figure "1" is left as
    // given.
    QTest::newRow("1.96 days under a big 1 is not rounded up to 2") << timeOf("1", "0", "0", 1.9649,
        47.1576) << day("1") << weeks("0") << weeks("0") << "1.96 days (47.15 hours)";
    // 0.98 * 2 is computed in binary, and truncating it must still give 1.96, not 1.95.
    QTest::newRow("1.96 days held just under its decimal keeps it") << timeOf("1", "0", "0", 0.98 * 2,
        47.04) << day("1") << weeks("0") << weeks("0") << "1.96 days (47.04 hours)";
    QTest::newRow("half a day: both decimals")
        << timeOf("0", "0", "0", 0.5, 12.0) << day("0") << weeks("0") << weeks("0") << "0.50 days (12.00 hours)";
    // Truncation keeps 0.99999 at 0.99 and 23.99976 at 23.99, where rounding would reach 1.00 and
    // 24.00.
    QTest::newRow("just under a day stays under it") << timeOf("0", "0", "0", 0.99999, 23.99976) << day("0")
                                                     << weeks("0") << weeks("0") << "0.99 days (23.99 hours)";
    QTest::newRow("under one day: 3.4 hours on the disk") << timeOf("0", "0", "0", 0.1417,
        3.4) << day("0") << weeks("0") << weeks("0") << "0.14 days (3.40 hours)";
    // At the largest shown figures, the exact line groups thousands with commas under the US
    // locale: 3,650.90 and 87,621.60.
    QTest::newRow("the largest figures shown, exactly")
        << timeOf("3650", "521", "121", 3650.9, 87621.6) << day("3650") << weeks("521") << weeks("121")
        << "3,650.90 days (87,621.60 hours)";
    // A default-constructed result, which timeOf has not marked computed, must leave zeros in all
    // three figures and an empty exact line.
    QTest::newRow("nothing computed: zeros and no line")
        << TimeResult() << day("0") << weeks("0") << weeks("0") << QString();

    // Groups with their own retention reserve their need first.
    TimeResult exceeds = timeOf("0", "0", "0", 0.0, 0.0);
    exceeds.usableGB = 4000.0;
    exceeds.reservedGB = 6877.3;
    exceeds.reservingGroups = 1;
    exceeds.otherGroups = 1;
    QTest::newRow("the reserve exceeds the disk: by how much, rounded up")
        << exceeds << day("0") << weeks("0") << weeks("0") << "Own retention needs 2,878 GB more";
    // With no other groups, the line reports what the reserve leaves: 4000 - 1053.8 is 2946.2,
    // shown as 2,946 GB.
    TimeResult allOwn = exceeds;
    allOwn.reservedGB = 1053.8;
    allOwn.otherGroups = 0;
    QTest::newRow("every group keeps its own retention: what is left")
        << allOwn << day("0") << weeks("0") << weeks("0") << "Own retention fits: 2,946 GB left";
    // When the reserve fits and other groups exist, the usual exact days line appears instead of a
    // reserve message.
    TimeResult others = timeOf("20", "2", "0", 20.24, 485.8);
    others.usableGB = 4000.0;
    others.reservedGB = 3438.7;
    others.reservingGroups = 1;
    others.otherGroups = 1;
    QTest::newRow("a reserve that fits: the days of the others")
        << others << day("20") << weeks("2") << weeks("0") << "20.24 days (485.80 hours)";
}

void tst_ResultPages::timeResult()
{
    QFETCH(TimeResult, result);
    QFETCH(QString, day);
    QFETCH(QString, week);
    QFETCH(QString, month);
    QFETCH(QString, exact);

    // displayTime runs before displayTimeResult; the second call must not undo the figures the
    // first one set.
    DataDisplayPage page;
    // As the calculator page sends them: the texts, then the result.
    page.displayTime(result.day, result.week, result.month);
    page.displayTimeResult(result);

    QCOMPARE(labelText(page, "m_labelByDay"), day);
    QCOMPARE(labelText(page, "m_labelByWeek"), week);
    QCOMPARE(labelText(page, "m_labelByMonth"), month);
    QCOMPARE(exactLine(page, "m_labelExactTime"), exact);
}

void tst_ResultPages::sizeResult_data()
{
    QTest::addColumn<SizeResult>("result");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("exact");

    // 1000 groups of 50000 kbps for a year need about 197,100 TB.
    SizeResult beyond = StorageResults::diskSize(1000 * 50000.0, 365 * 24);
    QVERIFY(beyond.outOfRange);
    QTest::newRow("above 50000 TB shows as such, not as 0 GB") << beyond << "> 50000"
                                                               << "TB"
                                                               << "202,437,713.13 GB (202,437.71 TB)";
    SizeResult overTb;
    overTb.size = QStringLiteral("2");
    overTb.unit = QStringLiteral("TB");
    overTb.exactGB = 1025.0;
    // The expected lines show TB as GB divided by 1000 and truncated: 1025 gives 1.02, 61,054.9987
    // gives 61.05 and 147,172.5 gives 147.17. The size figures are set by hand, and the page only
    // formats them.
    QTest::newRow("1025 GB, just over a TB step") << overTb << "2"
                                                  << "TB"
                                                  << "1,025.00 GB (1.02 TB)";
    SizeResult tens;
    tens.size = QStringLiteral("62");
    tens.unit = QStringLiteral("TB");
    tens.exactGB = 61054.9987;
    // 61,054.9987 GB must show as 61,054.99, truncated; rounding would give 61,055.00.
    QTest::newRow("61,055 GB: tens of TB, two decimals") << tens << "62"
                                                         << "TB"
                                                         << "61,054.99 GB (61.05 TB)";
    SizeResult hundreds;
    hundreds.size = QStringLiteral("148");
    hundreds.unit = QStringLiteral("TB");
    hundreds.exactGB = 147172.5;
    QTest::newRow("147,173 GB: hundreds of TB, the same two decimals") << hundreds << "148"
                                                                       << "TB"
                                                                       << "147,172.50 GB (147.17 TB)";
    // The unit is left unset here and for plain, yet both rows expect GB in the label; below a TB
    // the exact line has no TB part.
    SizeResult small;
    small.size = QStringLiteral("1");
    small.exactGB = 0.35;
    QTest::newRow("under a GB") << small << "1"
                                << "GB"
                                << "0.35 GB";
    SizeResult plain;
    plain.size = QStringLiteral("319");
    plain.exactGB = 318.6;
    QTest::newRow("319 GB") << plain << "319"
                            << "GB"
                            << "318.60 GB";
    // A default result must still show "0 GB" and leave the exact line empty.
    QTest::newRow("a zero total still shows 0, with no line") << SizeResult() << "0"
                                                              << "GB" << QString();
}

// The label's markup is rendered with the label's font, and its plain text, with whitespace
// collapsed, must read "size unit". That check also covers the out-of-range markup, which is not
// compared tag for tag. The rendered width must not exceed the label's width.
void tst_ResultPages::sizeResult()
{
    QFETCH(SizeResult, result);
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(QString, exact);

    SizeDisplayPage page;
    page.displaySizeResult(result);

    auto *label = page.findChild<QLabel *>(QStringLiteral("m_labelDisplaySize"));
    QTextDocument shown;
    shown.setDefaultFont(label->font());
    shown.setHtml(label->text());
    QCOMPARE(shown.toPlainText().simplified(), size + QLatin1Char(' ') + unit);
    if (!result.outOfRange)
        QCOMPARE(label->text(), sizeMarkup(size, unit));
    QCOMPARE(exactLine(page, "m_labelExactSize"), exact);
    // Whole inside its circle, unit and all.
    QVERIFY2(shown.idealWidth() <= label->width(),
        qPrintable(QStringLiteral("%1 wide in a label of %2").arg(shown.idealWidth()).arg(label->width())));
}

// Only the zh rows load a translator, so the de rows keep the English words and change only the
// separators: a dot groups thousands and a comma marks decimals.
void tst_ResultPages::exactLineInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("timePage");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("exact");

    QTest::newRow("English, 1.96 days") << "en" << true << 1.9649 << 47.1576 << "1.96 days (47.15 hours)";
    QTest::newRow("Chinese, 1.96 days")
        << "zh" << true << 1.9649 << 47.1576 << QString::fromUtf8("1.96 天（47.15 小时）");
    QTest::newRow("English, 147,173 GB") << "en" << false << 147172.5 << 0.0 << "147,172.50 GB (147.17 TB)";
    QTest::newRow("Chinese, 147,173 GB")
        << "zh" << false << 147172.5 << 0.0 << QString::fromUtf8("147,172.50 GB（147.17 TB）");
    QTest::newRow("Chinese, 0.5 days")
        << "zh" << true << 0.5 << 12.0 << QString::fromUtf8("0.50 天（12.00 小时）");
    // The locale decides the separators, not a fixed pattern.
    QTest::newRow("German separators, 1025 GB") << "de" << false << 1025.0 << 0.0 << "1.025,00 GB (1,02 TB)";
    QTest::newRow("German separators, 4,629.6 days")
        << "de" << true << 4629.6 << 111111.1 << "4.629,60 days (111.111,10 hours)";
}

// The previous locale is saved and restored, and the translator is removed, before QCOMPARE. A
// failing comparison returns from the function, so these steps must come first or later tests
// would run in the wrong language.
void tst_ResultPages::exactLineInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, timePage);
    QFETCH(double, value);
    QFETCH(double, hours);
    QFETCH(QString, exact);

    QTranslator chinese;
    // The .qm file is loaded from the staged translations folder; if loading fails, the row fails
    // before any page is built.
    if (language == QLatin1String("zh")) {
        QVERIFY(
            chinese.load(QStringLiteral("orvane_zh.qm"), QLatin1String(ORVANE_STAGE_DIR "/translations")));
        QCoreApplication::installTranslator(&chinese);
    }
    const QLocale before = MovraGUIToolkit::GuiLocale();
    MovraGUIToolkit::InitGuiLocale(language == QLatin1String("zh") ? QLocale(QLocale::Chinese, QLocale::China)
            : language == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                              : QLocale(QLocale::English, QLocale::UnitedStates));
    QString shown;
    if (timePage) {
        DataDisplayPage page;
        // The figure strings are fixed and only the exact days and hours vary, since only the
        // exact line is compared.
        page.displayTimeResult(timeOf("1", "0", "0", value, hours));
        shown = exactLine(page, "m_labelExactTime");
    } else {
        SizeDisplayPage page;
        SizeResult result;
        // Only exactGB is set; the size and unit keep their defaults, because the figure label is
        // not compared here.
        result.exactGB = value;
        page.displaySizeResult(result);
        shown = exactLine(page, "m_labelExactSize");
    }
    MovraGUIToolkit::InitGuiLocale(before);
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(shown, exact);
}

QTEST_MAIN(tst_ResultPages)
#include "tst_resultpages.moc"
