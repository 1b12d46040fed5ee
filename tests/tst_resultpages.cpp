#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"

#include <QLabel>
#include <QtTest>

class tst_ResultPages : public QObject
{
    Q_OBJECT
private slots:
    void initialTexts();
    void displayTime_data();
    void displayTime();
    void displaySize_data();
    void displaySize();
};

namespace {

QString labelText(const QWidget &page, const char *name)
{
    const auto *label = page.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

} // namespace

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

QTEST_MAIN(tst_ResultPages)
#include "tst_resultpages.moc"
