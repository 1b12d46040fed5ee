// One plan, one set of figures: over a few hundred generated plans (seeded),
// the window, the report, the CSV and the summary a script reads give the
// same totals and the same figures of both calculator pages.
#include "calc/datacalculatorpage.h"
#include "history/planhistory.h"
#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "plan/plansummary.h"
#include "report/planreport.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"
#include "ui/plansession.h"

#include <QJsonObject>
#include <QUndoStack>
#include <QLabel>
#include <QRandomGenerator>
#include <QtTest>

namespace {

const char *const Scenes[] = { "Office", "Street", "Parking Lot" };
const char *const Resolutions[] = { "720P", "1080P", "4MP", "D1" };
const char *const FrameRates[] = { "25", "12", "1/2", "30", "8" };

// The audio comes from its own sequence, so the plans are otherwise those
// the seed has always made.
PlanDocument generatedPlan(QRandomGenerator &random, QRandomGenerator &audioRandom)
{
    PlanDocument document;
    document.frameStandard = random.bounded(2) ? FrameStandard::Ntsc : FrameStandard::Pal;
    const int groups = 1 + random.bounded(24);
    for (int number = 1; number <= groups; ++number) {
        StructDeviceItem item;
        item.iChannelGroupNumber = number;
        item.strChannelName = PlanDocument::channelName(QStringLiteral("Group %1").arg(number), number);
        item.strDeviceType = random.bounded(3) ? QStringLiteral("IPC") : QStringLiteral("DVR");
        item.iChannelCounts = 1 + random.bounded(64);
        item.strResolution = QLatin1String(Resolutions[random.bounded(4)]);
        item.strEncodeType = random.bounded(2) ? QStringLiteral("H.264") : QStringLiteral("H.265");
        if (random.bounded(4) == 0)
            item.strScenceName = QLatin1String(Scenes[random.bounded(3)]);
        else
            item.strFrameRate = QLatin1String(FrameRates[random.bounded(5)]);
        // Rates with fractions, as PAL/NTSC re-rating leaves them.
        item.dBitrate = 64 + random.bounded(8000) + random.bounded(100) / 100.0;
        document.groups.append(item);
    }
    // Some groups with audio, which every total counts.
    for (int index = 0; index < groups; ++index) {
        GroupRecording recording;
        if (audioRandom.bounded(3) == 0)
            recording.audioKbps = 8 * (1 + audioRandom.bounded(16));
        document.recordings.append(recording);
    }
    PlanInputs &inputs = document.inputs;
    inputs.diskSize = 1 + random.bounded(200);
    inputs.diskUnit = random.bounded(4) ? CapacityUnit::TB : CapacityUnit::GB;
    inputs.timeDailyHours = 1 + random.bounded(24);
    inputs.retention = 1 + random.bounded(365);
    inputs.retentionUnit = static_cast<RetentionUnit>(random.bounded(3));
    inputs.sizeDailyHours = 1 + random.bounded(24);
    inputs.shownPage = random.bounded(2) ? PlanInputs::Page::Size : PlanInputs::Page::Time;
    if (random.bounded(3) == 0)
        inputs.driveArray = DriveArray(RaidLevel::Raid5, 4.0 * (1 + random.bounded(4)), 3 + random.bounded(10), random.bounded(2));
    return document;
}

// The big figure a result label shows: the text of its first span.
QString figure(const QObject *page, const char *label)
{
    const auto *shown = page->findChild<QLabel *>(QLatin1String(label));
    if (!shown)
        return QStringLiteral("<no %1>").arg(QLatin1String(label));
    const QString text = shown->text();
    const int open = text.indexOf(QLatin1Char('>'), text.indexOf(QLatin1String("<span")));
    return text.mid(open + 1, text.indexOf(QLatin1Char('<'), open) - open - 1);
}

QString jsonText(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 17) : value.toString();
}

} // namespace

class tst_PlanConsistency : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyOutputAgrees();
};

void tst_PlanConsistency::initTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_PlanConsistency::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_PlanConsistency::everyOutputAgrees()
{
    OrvaneMainPage window(nullptr);
    window.initConnections();
    window.resize(1366, 768);
    PlanModel *model = window.planModel();
    QObject *timePage = const_cast<QObject *>(window.getDataDisplayPageTime());
    QObject *sizePage = const_cast<QObject *>(window.getDataDisplayPageSize());
    QTemporaryDir folder;

    QRandomGenerator random(20261213);
    QRandomGenerator audioRandom(1213);
    for (int round = 0; round < 300; ++round) {
        const PlanDocument generated = generatedPlan(random, audioRandom);
        const QString path = folder.filePath(QStringLiteral("plan%1.orvane").arg(round));
        QString error;
        QVERIFY2(PlanFile::save(path, generated, &error), qPrintable(error));
        QVERIFY(window.planSession()->openFile(path));
        const QString tag = QStringLiteral("plan %1").arg(round);

        // What the window holds is what the file holds.
        const PlanDocument document = model->document();
        QCOMPARE(PlanFile::write(document), PlanFile::write(generated));

        // The window shows the model's figures, on both pages.
        const TimeResult time = model->timeResult();
        const SizeResult size = model->sizeResult();
        auto *calculator = window.findChild<DataCalculatorPage *>();
        calculator->OnSwitchBarChanged(true);
        QVERIFY2(figure(timePage, "m_labelByDay").endsWith(time.day) || time.outOfRange, qPrintable(tag));
        calculator->OnSwitchBarChanged(false);
        QVERIFY2(figure(sizePage, "m_labelDisplaySize").endsWith(size.size) || size.outOfRange, qPrintable(tag));
        // Switching pages is a change of the plan; undo it so the plan stays
        // as generated.
        while (window.planHistory()->stack()->canUndo())
            window.planHistory()->stack()->undo();

        // The total is what the groups stream, audio included, in whole
        // hundredths of a kbps (the rates and audio have at most two decimals).
        // Mbps sum the groups' whole kbps (half up), so the rows add up.
        qint64 hundredths = 0;
        qint64 wholeKbps = 0;
        for (int index = 0; index < generated.groups.size(); ++index) {
            const StructDeviceItem &item = generated.groups.at(index);
            const qint64 group = item.iChannelCounts
                * qRound64((item.dBitrate + generated.recordings.at(index).audioKbps) * 100.0);
            hundredths += group;
            wholeKbps += (group + 50) / 100;
        }
        const double streamed = hundredths / 100.0;
        QVERIFY2(qAbs(model->totalKbps() - streamed) < 1e-6, qPrintable(tag));
        const QLocale locale;
        const auto *header = window.findChild<QLabel *>(QStringLiteral("m_labelPlanTotals"));
        QVERIFY(header);
        const QString mbps = locale.toString(wholeKbps / 1000.0, 'f', 3);
        QVERIFY2(header->text().endsWith(QStringLiteral(" %1 Mbps").arg(mbps)),
            qPrintable(tag + QLatin1Char(' ') + header->text() + QStringLiteral(" for ") + mbps));

        // The summary a script reads.
        const QJsonObject summary = PlanSummary::summary(document);
        QCOMPARE(summary.value("totalKbps").toDouble(), model->totalKbps());
        QCOMPARE(summary.value("channels").toInt(), model->totalChannels());
        // Out of range the summary gives the limit the window shows after ">".
        QCOMPARE(jsonText(summary.value("time").toObject().value("days")),
            time.outOfRange ? QStringLiteral("3650") : time.day);
        QCOMPARE(jsonText(summary.value("size").toObject().value("value")),
            size.outOfRange ? QStringLiteral("50000") : size.size);
        QCOMPARE(summary.value("time").toObject().value("exactDays").toDouble(), time.exactDays);
        QCOMPARE(summary.value("size").toObject().value("exactGB").toDouble(), size.exactGB);

        // The report shows both figures.
        const QString report = PlanReport::html(document, path);
        QVERIFY2(report.contains(time.day) && report.contains(size.size), qPrintable(tag));
        const QString reportTotal = QStringLiteral("Total bitrate: %1 kbps = %2 Mbps")
                                        .arg(locale.toString(streamed, 'f', QLocale::FloatingPointShortest), mbps);
        QVERIFY2(report.contains(reportTotal), qPrintable(tag + QLatin1Char(' ') + reportTotal));

        // The CSV ends with the shown page's figure, as the window shows it.
        const QString csv = QString::fromUtf8(PlanCsv::write(document));
        const QString shown = document.inputs.shownPage == PlanInputs::Page::Time
            ? QStringLiteral("\r\nDays,%1,").arg(time.outOfRange ? QStringLiteral("> 3650") : time.day)
            : QStringLiteral("\r\nDisk size,%1,%2")
                  .arg(size.outOfRange ? QStringLiteral("> 50000") : size.size,
                      size.outOfRange ? QStringLiteral("TB") : size.unit);
        QVERIFY2(csv.contains(shown), qPrintable(tag + QLatin1Char(' ') + shown + QLatin1Char('\n') + csv.right(200)));
        const QString csvTotal = QStringLiteral("\r\nTotal kbps,%1,")
                                     .arg(QString::number(streamed, 'f', QLocale::FloatingPointShortest));
        QVERIFY2(csv.contains(csvTotal), qPrintable(tag + QLatin1Char(' ') + csvTotal));
    }
}

QTEST_MAIN(tst_PlanConsistency)
#include "tst_planconsistency.moc"
