#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "plan/plansummary.h"

#include <QtTest>

namespace {

StructDeviceItem group(int number, const QString &name, const QString &kind, int channels, double kbps,
    const QString &frameRate, const QString &scene = QString())
{
    StructDeviceItem item;
    item.iChannelGroupNumber = number;
    item.strChannelName = PlanDocument::channelName(name, number);
    item.strDeviceType = kind;
    item.iChannelCounts = channels;
    item.dBitrate = kbps;
    item.strFrameRate = scene.isEmpty() ? frameRate : QString();
    item.strResolution = QStringLiteral("1080P");
    item.strEncodeType = QStringLiteral("H.265");
    item.strScenceName = scene;
    return item;
}

PlanDocument sampleDocument()
{
    PlanDocument document;
    document.frameStandard = FrameStandard::Ntsc;
    document.groups = { group(1, QStringLiteral("Entrance"), "IPC", 16, 4096, "30"),
        group(2, QString::fromUtf8("停车场, \"北\""), "DVR", 4, 1536.25, "1/4"),
        group(3, QString::fromUtf8("大厅"), "IPC", 2, 2048, QString(), QString::fromUtf8("室内")),
        group(4, QStringLiteral("Gate(7)"), "IPC", 1, 0.5, "60") };
    document.inputs.diskSize = 16;
    document.inputs.diskUnit = CapacityUnit::GB;
    document.inputs.timeDailyHours = 12;
    document.inputs.retention = 3;
    document.inputs.retentionUnit = RetentionUnit::Month;
    document.inputs.sizeDailyHours = 8;
    document.inputs.shownPage = PlanInputs::Page::Size;
    return document;
}

void compareGroups(const StructDeviceItem &actual, const StructDeviceItem &expected)
{
    QCOMPARE(actual.strChannelName, expected.strChannelName);
    QCOMPARE(actual.iChannelGroupNumber, expected.iChannelGroupNumber);
    QCOMPARE(actual.strDeviceType, expected.strDeviceType);
    QCOMPARE(actual.iChannelCounts, expected.iChannelCounts);
    QCOMPARE(actual.dBitrate, expected.dBitrate);
    QCOMPARE(actual.strFrameRate, expected.strFrameRate);
    QCOMPARE(actual.strResolution, expected.strResolution);
    QCOMPARE(actual.strEncodeType, expected.strEncodeType);
    QCOMPARE(actual.strScenceName, expected.strScenceName);
}

// A plan file of two groups whose second has field `key` replaced by `value`
// (a JSON text), or removed when value is null.
QByteArray planWithGroupField(const QString &key, const QString &value)
{
    const QJsonObject first { { "name", "Entrance" }, { "channels", 16 }, { "deviceType", "IPC" },
        { "bitrateType", "fixed" }, { "resolution", "1080P" }, { "frameRate", 25 }, { "encoding", "H.264" },
        { "scene", "" }, { "bitrateKbps", 4096 } };
    QJsonObject second = first;
    second.remove(key);
    QByteArray secondText = QJsonDocument(second).toJson(QJsonDocument::Compact);
    if (!value.isNull()) {
        secondText.chop(1);
        secondText += ",\"" + key.toUtf8() + "\":" + value.toUtf8() + "}";
    }
    return R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL", "groups": [)"
        + QJsonDocument(first).toJson(QJsonDocument::Compact) + "," + secondText + "]}";
}

QVector<QStringList> parseCsv(const QString &text)
{
    QVector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.append(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

} // namespace

// The plan file, its summary and its CSV, as pure functions of their input.
class tst_PlanFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void readsTheDocumentedExample();
    void ignoresUnknownKeysAndKeepsDefaults();
    void refused_data();
    void refused();
    void frameRateNumbers_data();
    void frameRateNumbers();
    void saveFailureKeepsOldFile();
    void unopenablePlanIsNotSaved_data();
    void unopenablePlanIsNotSaved();
    void csvParsesBack();
    void summaryFigures();
    void driveArrayRoundTripAndSummary();
    void recordingRoundTrip();
    void recordingSummary();
};

void tst_PlanFile::roundTrip()
{
    const PlanDocument document = sampleDocument();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8("方案.orvane"));
    QString error;
    QVERIFY(PlanFile::save(path, document, &error));

    const PlanReadResult read = PlanFile::load(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.frameStandard, document.frameStandard);
    QCOMPARE(read.document.inputs, document.inputs);
    QCOMPARE(read.document.groups.size(), document.groups.size());
    for (int i = 0; i < document.groups.size(); ++i)
        compareGroups(read.document.groups.at(i), document.groups.at(i));
    // Written again, the bytes are the same.
    QCOMPARE(PlanFile::write(read.document), PlanFile::write(document));
}

void tst_PlanFile::readsTheDocumentedExample()
{
    const QByteArray text = R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL",
        "groups": [{"name": "Entrance", "channels": 16, "deviceType": "IPC", "bitrateType": "fixed",
                    "resolution": "1080P", "frameRate": 25, "encoding": "H.264", "scene": "",
                    "bitrateKbps": 4096}],
        "timePage": {"diskSize": 16, "unit": "TB", "dailyHours": 24},
        "sizePage": {"retention": 1, "unit": "MONTH", "dailyHours": 24},
        "shownPage": "time"})";
    const PlanReadResult read = PlanFile::read(text);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.groups.size(), 1);
    const StructDeviceItem &entrance = read.document.groups.first();
    QCOMPARE(entrance.strChannelName, QStringLiteral("Entrance(1)"));
    QCOMPARE(entrance.strFrameRate, QStringLiteral("25"));
    QCOMPARE(entrance.dBitrate, 4096.0);
    QCOMPARE(read.document.inputs.diskSize, 16);
    QCOMPARE(read.document.inputs.retentionUnit, RetentionUnit::Month);
    QCOMPARE(read.document.inputs.shownPage, PlanInputs::Page::Time);
    // Written before there were drive arrays: the array is off.
    QVERIFY(!read.document.inputs.driveArray.isEnabled());
    // Written before groups recorded in their own ways: the defaults.
    QCOMPARE(read.document.recording(0), GroupRecording());
    QCOMPARE(read.document.inputs.headroomPercent, 0.0);
    // Kept again, it is a version 2 file with the same groups and figures.
    const QByteArray written = PlanFile::write(read.document);
    QCOMPARE(QJsonDocument::fromJson(written).object().value("version").toInt(), 2);
    const PlanReadResult again = PlanFile::read(written);
    QVERIFY2(again.ok, qPrintable(again.error));
    compareGroups(again.document.groups.first(), entrance);
    QCOMPARE(again.document.recording(0), GroupRecording());
    QCOMPARE(PlanSummary::toJson(again.document), PlanSummary::toJson(read.document));
}

void tst_PlanFile::ignoresUnknownKeysAndKeepsDefaults()
{
    const QByteArray text = R"({"format": "orvane-plan", "version": 1, "frameStandard": "NTSC",
        "groups": [], "floorPlan": {"floors": 8}, "comment": "later keys"})";
    const PlanReadResult read = PlanFile::read(text);
    QVERIFY2(read.ok, qPrintable(read.error));
    QVERIFY(read.document.groups.isEmpty());
    QCOMPARE(read.document.inputs, PlanInputs());
}

void tst_PlanFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not valid JSON";
    QTest::newRow("empty file") << QByteArray() << "not valid JSON";
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << "not an Orvane plan";
    QTest::newRow("another format") << QByteArray(R"({"format": "other", "version": 1})")
                                    << "not an Orvane plan";
    QTest::newRow("newer version") << QByteArray(R"({"format": "orvane-plan", "version": 3, "groups": []})")
                                   << "newer Orvane (file version 3";
    QTest::newRow("version as text") << QByteArray(R"({"format": "orvane-plan", "version": "1"})")
                                     << "no valid version";
    QTest::newRow("no frame standard")
        << QByteArray(R"({"format": "orvane-plan", "version": 1, "groups": []})") << "PAL or NTSC";
    QTest::newRow("no groups") << QByteArray(
        R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL"})")
                               << "no list of groups";
    QTest::newRow("group 2 without name")
        << planWithGroupField("name", QString()) << "Group 2: the group has no name";
    QTest::newRow("group 2 empty name")
        << planWithGroupField("name", "\" \"") << "Group 2: the group has no name";
    QTest::newRow("0 channels") << planWithGroupField("channels", "0") << "Group 2: channels must be";
    QTest::newRow("1.5 channels") << planWithGroupField("channels", "1.5") << "Group 2: channels must be";
    QTest::newRow("channels as text")
        << planWithGroupField("channels", "\"4\"") << "Group 2: channels must be";
    QTest::newRow("rate 0") << planWithGroupField("bitrateKbps", "0") << "Group 2: bitrateKbps";
    QTest::newRow("rate -1") << planWithGroupField("bitrateKbps", "-1") << "Group 2: bitrateKbps";
    QTest::newRow("device type NVR") << planWithGroupField("deviceType", "\"NVR\"") << "Group 2: deviceType";
    QTest::newRow("bitrate type") << planWithGroupField("bitrateType", "\"average\"")
                                  << "Group 2: bitrateType";
    QTest::newRow("variable without scene") << planWithGroupField("bitrateType", "\"variable\"")
                                            << "Group 2: a variable-rate group must name its scene";
    QTest::newRow("fixed without frame rate")
        << planWithGroupField("frameRate", QString()) << "Group 2: a fixed-rate group needs a frame rate";
    QTest::newRow("no resolution") << planWithGroupField("resolution", "\"\"")
                                   << "Group 2: the group has no resolution";

    const QByteArray head
        = R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL", "groups": [], )";
    QTest::newRow("disk unit PB") << head + R"("timePage": {"diskSize": 4, "unit": "PB", "dailyHours": 24}})"
                                  << "timePage: unit";
    QTest::newRow("disk size above 50000")
        << head + R"("timePage": {"diskSize": 50001, "unit": "TB", "dailyHours": 24}})"
        << "timePage: diskSize";
    QTest::newRow("25 hours a day") << head
            + R"("timePage": {"diskSize": 4, "unit": "TB", "dailyHours": 25}})"
                                    << "timePage: dailyHours";
    QTest::newRow("retention unit YEAR")
        << head + R"("sizePage": {"retention": 1, "unit": "YEAR", "dailyHours": 24}})"
        << "sizePage: unit";
    QTest::newRow("retention 366") << head
            + R"("sizePage": {"retention": 366, "unit": "DAY", "dailyHours": 24}})"
                                   << "sizePage: retention";
    QTest::newRow("257 drives in the array") << head
            + R"("driveArray": {"enabled": true, "raid": "RAID5", "driveTB": 8, "drives": 257, "hotSpares": 0}})"
                                             << "driveArray: \"drives\"";
    QTest::newRow("drives of 0.25 TB") << head
            + R"("driveArray": {"enabled": false, "raid": "NONE", "driveTB": 0.25, "drives": 2, "hotSpares": 0}})"
                                       << "driveArray: \"driveTB\"";
    QTest::newRow("RAID 7") << head
            + R"("driveArray": {"enabled": true, "raid": "RAID7", "driveTB": 8, "drives": 6, "hotSpares": 0}})"
                            << "driveArray: \"raid\"";
    QTest::newRow("shown page") << head + R"("shownPage": "both"})"
                                << "shownPage";
    QTest::newRow("headroom 51 %") << head + R"("headroomPercent": 51})"
                                   << "headroomPercent must be a number from 0 to 50";
    QTest::newRow("headroom below 0") << head + R"("headroomPercent": -0.5})"
                                      << "headroomPercent must be";
    QTest::newRow("headroom as text") << head + R"("headroomPercent": "10"})"
                                      << "headroomPercent must be";
    QTest::newRow("recording on schedule") << planWithGroupField("recording", "\"schedule\"")
                                           << "Group 2: recording must be continuous or motion";
    QTest::newRow("activity 0 %") << planWithGroupField("activityPercent", "0")
                                  << "Group 2: activityPercent must be a whole number from 1 to 100";
    QTest::newRow("activity 101 %") << planWithGroupField("activityPercent", "101")
                                    << "Group 2: activityPercent";
    QTest::newRow("activity 30.5 %") << planWithGroupField("activityPercent", "30.5")
                                     << "Group 2: activityPercent";
    QTest::newRow("0 hours a day") << planWithGroupField("hoursPerDay", "0")
                                   << "Group 2: hoursPerDay must be a whole number from 1 to 24";
    QTest::newRow("25 hours a day for a group") << planWithGroupField("hoursPerDay", "25")
                                                << "Group 2: hoursPerDay";
    QTest::newRow("retention 3651 days") << planWithGroupField("retentionDays", "3651")
                                         << "Group 2: retentionDays must be a whole number from 1 to 3650";
    QTest::newRow("retention 0 days") << planWithGroupField("retentionDays", "0") << "Group 2: retentionDays";
    QTest::newRow("audio 1025 kbps") << planWithGroupField("audioKbps", "1025")
                                     << "Group 2: audioKbps must be a number from 0 to 1024";
    QTest::newRow("audio -1 kbps") << planWithGroupField("audioKbps", "-1") << "Group 2: audioKbps";
}

void tst_PlanFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const PlanReadResult read = PlanFile::read(bytes);
    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(message), qPrintable(read.error));
    QVERIFY(read.document.groups.isEmpty());
}

void tst_PlanFile::frameRateNumbers_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("frameRate");

    QTest::newRow("whole") << "25"
                           << "25";
    QTest::newRow("1000 is the highest") << "1000"
                                         << "1000";
    QTest::newRow("a half is a fraction") << "0.5"
                                          << "1/2";
    QTest::newRow("a sixteenth is a fraction") << "0.0625"
                                               << "1/16";
    QTest::newRow("0.3 stays a number") << "0.3"
                                        << "0.3";
    // Their divisors do not fit an int, so they are no fractions.
    QTest::newRow("1e-10") << "1e-10"
                           << "1e-10";
    QTest::newRow("1e-300") << "1e-300"
                            << "1e-300";
}

void tst_PlanFile::frameRateNumbers()
{
    QFETCH(QString, json);
    QFETCH(QString, frameRate);

    const PlanReadResult read = PlanFile::read(planWithGroupField("frameRate", json));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.groups.at(1).strFrameRate, frameRate);
    const PlanReadResult again = PlanFile::read(PlanFile::write(read.document));
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.document.groups.at(1).strFrameRate, frameRate);
}

void tst_PlanFile::saveFailureKeepsOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.orvane");
    QString error;
    QVERIFY(PlanFile::save(path, sampleDocument(), &error));
    const QByteArray before = PlanFile::write(sampleDocument());

    // A folder that cannot take the temporary file: the save fails and says why.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    PlanDocument other;
    const bool saved = PlanFile::save(path, other, &error);
    QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (saved)
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_PlanFile::unopenablePlanIsNotSaved_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("kbps");
    QTest::addColumn<QString>("message");
    // The editor lets both through; the reader refuses them.
    QTest::newRow("0 channels") << 0 << 1024.0 << "Group 2: channels";
    QTest::newRow("rate -1 from a missing scene row") << 4 << -1.0 << "Group 2: bitrateKbps";
}

void tst_PlanFile::unopenablePlanIsNotSaved()
{
    QFETCH(int, channels);
    QFETCH(double, kbps);
    QFETCH(QString, message);
    PlanDocument document = sampleDocument();
    document.groups[1].iChannelCounts = channels;
    document.groups[1].dBitrate = kbps;
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.orvane");
    QString error;
    QVERIFY(!PlanFile::save(path, document, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void tst_PlanFile::csvParsesBack()
{
    const PlanDocument document = sampleDocument();
    const QByteArray bytes = PlanCsv::write(document);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    QCOMPARE(rows.size(), document.groups.size() + 2);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), 11);
    QCOMPARE(rows.at(2).at(1), QString::fromUtf8("停车场, \"北\""));
    QCOMPARE(rows.at(2).at(9), QStringLiteral("1536.25"));
    QCOMPARE(rows.at(3).at(1), QString::fromUtf8("大厅"));
    QCOMPARE(rows.at(3).at(8), QString::fromUtf8("室内"));
    QCOMPARE(rows.at(4).at(1), QStringLiteral("Gate(7)"));
    // 16 x 4096 + 4 x 1536.25 + 2 x 2048 + 0.5 kbps.
    QCOMPARE(rows.last().at(0), QStringLiteral("Total"));
    QCOMPARE(rows.last().at(3), QStringLiteral("23"));
    QCOMPARE(rows.last().at(10), QStringLiteral("75.78"));
}

void tst_PlanFile::summaryFigures()
{
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", 4, 1024, "25"), group(2, "B", "IPC", 2, 2048, "25") };
    document.inputs.diskSize = 4;
    document.inputs.diskUnit = CapacityUnit::TB;
    document.inputs.retention = 1;
    document.inputs.retentionUnit = RetentionUnit::Week;
    const QJsonObject summary = QJsonDocument::fromJson(PlanSummary::toJson(document)).object();
    QCOMPARE(summary.value("channels").toInt(), 6);
    QCOMPARE(summary.value("totalKbps").toDouble(), 8192.0);
    QCOMPARE(summary.value("totalMbps").toDouble(), 8.192);

    const TimeResult time = StorageResults::recordTime(8192.0, 4000.0, 24);
    const QJsonObject timePage = summary.value("time").toObject();
    QCOMPARE(timePage.value("days").toString(), time.day);
    QCOMPARE(timePage.value("weeks").toString(), time.week);
    QCOMPARE(timePage.value("months").toString(), time.month);
    QCOMPARE(timePage.value("exactDays").toDouble(), time.exactDays);
    QCOMPARE(timePage.value("unit").toString(), QStringLiteral("TB"));

    const SizeResult size = StorageResults::diskSize(8192.0, 7 * 24);
    const QJsonObject sizePage = summary.value("size").toObject();
    QCOMPARE(sizePage.value("value").toString(), size.size);
    QCOMPARE(sizePage.value("valueUnit").toString(), size.unit);
    QCOMPARE(sizePage.value("exactGB").toDouble(), size.exactGB);
    QCOMPARE(sizePage.value("unit").toString(), QStringLiteral("WEEK"));
    QVERIFY(!summary.contains("driveArray"));
}

namespace {

GroupRecording recording(GroupRecording::Mode mode, int activity, int hours, int retention, double audio)
{
    GroupRecording result;
    result.mode = mode;
    result.activityPercent = activity;
    result.hoursPerDay = hours;
    result.retentionDays = retention;
    result.audioKbps = audio;
    return result;
}

} // namespace

void tst_PlanFile::recordingRoundTrip()
{
    PlanDocument document = sampleDocument();
    document.recordings = { recording(GroupRecording::Mode::Motion, 30, 12, 7, 64.5), GroupRecording(),
        recording(GroupRecording::Mode::Continuous, 100, 0, 3650, 0.0),
        recording(GroupRecording::Mode::Motion, 1, 24, 0, 1024.0) };
    document.inputs.headroomPercent = 12.5;

    const QByteArray bytes = PlanFile::write(document);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root.value("version").toInt(), 2);
    QCOMPARE(root.value("headroomPercent").toDouble(), 12.5);
    const QJsonObject first = root.value("groups").toArray().at(0).toObject();
    QCOMPARE(first.value("recording").toString(), QStringLiteral("motion"));
    QCOMPARE(first.value("activityPercent").toInt(), 30);
    QCOMPARE(first.value("hoursPerDay").toInt(), 12);
    QCOMPARE(first.value("retentionDays").toInt(), 7);
    QCOMPARE(first.value("audioKbps").toDouble(), 64.5);
    // The page's hours and retention and no audio are written as absent keys.
    const QJsonObject second = root.value("groups").toArray().at(1).toObject();
    QCOMPARE(second.value("recording").toString(), QStringLiteral("continuous"));
    QCOMPARE(second.value("activityPercent").toInt(), 100);
    QVERIFY(!second.contains("hoursPerDay"));
    QVERIFY(!second.contains("retentionDays"));
    QVERIFY(!second.contains("audioKbps"));

    QTemporaryDir folder;
    const QString path = folder.filePath("mixed.orvane");
    QString error;
    QVERIFY2(PlanFile::save(path, document, &error), qPrintable(error));
    const PlanReadResult read = PlanFile::load(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.inputs, document.inputs);
    QCOMPARE(read.document.recordings, document.recordings);
    QCOMPARE(PlanFile::write(read.document), bytes);

    // A continuous group records all of its hours whatever share it names.
    const PlanReadResult continuous = PlanFile::read(planWithGroupField("activityPercent", "30"));
    QVERIFY2(continuous.ok, qPrintable(continuous.error));
    QCOMPARE(continuous.document.recording(1), GroupRecording());
}

void tst_PlanFile::recordingSummary()
{
    // A 4 TB disk at 24 h, a week at 24 h on the size page, 10 % headroom.
    // "Doors" keeps 31 days: 4 x (2000 + 64) = 8256 kbps x 24 h x 31 d x
    // 4.621865596790371e-4 GB = 2838.964 GB reserved of 4000 x 0.9 = 3600 GB.
    // "Aisles" on motion 25 % for 12 h: 8 x 1000 x 0.25 = 2000 kbps, 12 h a
    // day = 11.0925 GB a day; 7 days = 77.6474 GB.
    PlanDocument document;
    document.groups = { group(1, "Doors", "IPC", 4, 2000, "25"), group(2, "Aisles", "IPC", 8, 1000, "25") };
    document.recordings = { recording(GroupRecording::Mode::Continuous, 100, 0, 31, 64.0),
        recording(GroupRecording::Mode::Motion, 25, 12, 0, 0.0) };
    document.inputs.diskSize = 4;
    document.inputs.diskUnit = CapacityUnit::TB;
    document.inputs.retention = 1;
    document.inputs.retentionUnit = RetentionUnit::Week;
    document.inputs.headroomPercent = 10.0;

    const QJsonObject summary = QJsonDocument::fromJson(PlanSummary::toJson(document)).object();
    QCOMPARE(summary.value("headroomPercent").toDouble(), 10.0);
    // The sum of the rates, as before.
    QCOMPARE(summary.value("totalKbps").toDouble(), 16000.0);

    const QJsonArray groups = summary.value("groups").toArray();
    QCOMPARE(groups.size(), 2);
    const QJsonObject doors = groups.at(0).toObject();
    QCOMPARE(doors.value("name").toString(), QStringLiteral("Doors"));
    QCOMPARE(doors.value("channels").toInt(), 4);
    QCOMPARE(doors.value("kbpsPerChannel").toDouble(), 2064.0);
    QCOMPARE(doors.value("recording").toString(), QStringLiteral("continuous"));
    QCOMPARE(doors.value("activityPercent").toInt(), 100);
    QCOMPARE(doors.value("hoursPerDay").toInt(), 24);
    QCOMPARE(doors.value("retentionDays").toInt(), 31);
    QVERIFY(qAbs(doors.value("dailyGB").toDouble() - 91.5795) < 1e-3);
    QVERIFY(qAbs(doors.value("needGB").toDouble() - 2838.964) < 1e-3);
    const QJsonObject aisles = groups.at(1).toObject();
    QCOMPARE(aisles.value("recording").toString(), QStringLiteral("motion"));
    QCOMPARE(aisles.value("activityPercent").toInt(), 25);
    QCOMPARE(aisles.value("hoursPerDay").toInt(), 12);
    QCOMPARE(aisles.value("retentionDays").toInt(), 7);
    QVERIFY(qAbs(aisles.value("dailyGB").toDouble() - 11.0925) < 1e-3);
    QVERIFY(qAbs(aisles.value("needGB").toDouble() - 77.6474) < 1e-3);

    // Left: 3600 - 2838.964 = 761.036 GB for 2000 x 12 / 24 = 1000 kbps at
    // 24 h, 11.0925 GB a day: 68.608 days.
    const QJsonObject time = summary.value("time").toObject();
    QVERIFY(qAbs(time.value("reservedGB").toDouble() - 2838.964) < 1e-3);
    QCOMPARE(time.value("usableGB").toDouble(), 3600.0);
    QCOMPARE(time.value("fits").toBool(), true);
    QCOMPARE(time.value("days").toString(), QStringLiteral("68"));
    QVERIFY(qAbs(time.value("exactDays").toDouble() - 68.608) < 1e-3);

    // Every group on its own retention: no days to give.
    document.recordings[1].retentionDays = 7;
    const QJsonObject allOwn
        = QJsonDocument::fromJson(PlanSummary::toJson(document)).object().value("time").toObject();
    QVERIFY(!allOwn.contains("exactDays"));
    QCOMPARE(allOwn.value("fits").toBool(), true);
}

void tst_PlanFile::driveArrayRoundTripAndSummary()
{
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", 40, 512, "25") };
    document.inputs.retention = 365;
    document.inputs.retentionUnit = RetentionUnit::Day;
    document.inputs.driveArray = DriveArray(RaidLevel::Raid5, 8.0, 6, 1);

    const PlanReadResult read = PlanFile::read(PlanFile::write(document));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.inputs, document.inputs);
    QVERIFY(read.document.inputs.driveArray == DriveArray(RaidLevel::Raid5, 8.0, 6, 1));

    // The time page computes for the array's 32 TB, not the 4 TB disk size.
    const QJsonObject summary = QJsonDocument::fromJson(PlanSummary::toJson(read.document)).object();
    const TimeResult time = StorageResults::recordTime(40 * 512.0, 32000.0, 24);
    QCOMPARE(summary.value("time").toObject().value("days").toString(), time.day);
    QCOMPARE(summary.value("time").toObject().value("diskSize").toInt(), 32);
    const QJsonObject array = summary.value("driveArray").toObject();
    QCOMPARE(array.value("raid").toString(), QStringLiteral("RAID5"));
    QCOMPARE(array.value("driveTB").toDouble(), 8.0);
    QCOMPARE(array.value("drives").toInt(), 6);
    QCOMPARE(array.value("hotSpares").toInt(), 1);
    QCOMPARE(array.value("usableTB").toDouble(), 32.0);
    // A year of 40 x 512 kbps, about 82.9 TB: 12 drives of RAID 5 and the spare.
    QCOMPARE(array.value("drivesNeeded").toInt(), 13);
    QVERIFY(array.value("advice").toString().contains(QLatin1String("RAID 6")));
}

QTEST_GUILESS_MAIN(tst_PlanFile)
#include "tst_planfile.moc"
