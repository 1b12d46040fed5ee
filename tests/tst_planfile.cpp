/*
 * Exercises the plan file reader and writer, the CSV export and the JSON summary, each as a
 * function of a PlanDocument. Helpers build sample groups, splice one raw field into an otherwise
 * valid JSON group to make bad files, and parse the CSV back with a small quote-aware reader.
 * Round trips check that saving and loading keeps the groups, inputs, recordings and exact bytes.
 * The refusal rows check the error text for each bad field. The CSV tests check exact decimal
 * figures, prefixed cells, translation and the extra recording rows. The summary tests compare
 * against StorageResults figures computed directly.
 */
#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "plan/plansummary.h"
#include "plan/plantable.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Builds one group row. The stored name is PlanDocument::channelName(name, number). A group given
// a scene gets an empty frame rate, since the reader refuses a variable-rate group without a scene
// and a fixed-rate group without a frame rate.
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

// Four groups that together cover a name with a comma and quotes, a non-Latin name, a DVR, a scene
// group, a fractional rate and an NTSC frame standard. Every page input and the shown page are
// set, so a field dropped in a round trip would show up.
PlanDocument sampleDocument()
{
    PlanDocument document;
    document.frameStandard = FrameStandard::Ntsc;
    document.groups = { group(1, QStringLiteral("Entrance"), "IPC", 16, 4096, "30"),
        group(2, QString::fromUtf8("停车场, \"北\""), "DVR", 4, 1536.25, "1/4"),
        group(3, QString::fromUtf8("大厅"), "IPC", 2, 2048, QString(), QString::fromUtf8("室内")),
        group(4, QStringLiteral("Gate(7)"), "IPC", 1, 1.25, "60") };
    document.inputs.diskSize = 16;
    document.inputs.diskUnit = CapacityUnit::GB;
    document.inputs.timeDailyHours = 12;
    document.inputs.retention = 3;
    document.inputs.retentionUnit = RetentionUnit::Month;
    document.inputs.sizeDailyHours = 8;
    document.inputs.shownPage = PlanInputs::Page::Size;
    return document;
}

// One QCOMPARE per field, so a failure names the field of StructDeviceItem that changed.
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
    // The first group is valid and is written unchanged, so every error a spliced field causes is
    // reported for group 2.
    const QJsonObject first { { "name", "Entrance" }, { "channels", 16 }, { "deviceType", "IPC" },
        { "bitrateType", "fixed" }, { "resolution", "1080P" }, { "frameRate", 25 }, { "encoding", "H.264" },
        { "scene", "" }, { "bitrateKbps", 4096 } };
    QJsonObject second = first;
    // The key is removed first, so a spliced value never appears twice in the object.
    second.remove(key);
    QByteArray secondText = QJsonDocument(second).toJson(QJsonDocument::Compact);
    if (!value.isNull()) {
        // Chops the closing brace of the compact JSON and appends the raw value text, so text
        // numbers, fractions and values out of range reach the reader verbatim. For example,
        // ("channels", "1.5") ends the group with ,"channels":1.5}.
        secondText.chop(1);
        secondText += ",\"" + key.toUtf8() + "\":" + value.toUtf8() + "}";
    }
    // The top level is a valid version 1 PAL plan with two groups and no page objects, so only the
    // spliced field can make the reader refuse it.
    return R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL", "groups": [)"
        + QJsonDocument(first).toJson(QJsonDocument::Compact) + "," + secondText + "]}";
}

// Parses CSV the way the export writes it. Commas split cells outside quotes, a doubled quote
// inside a quoted cell gives one quote, and a row ends only at CR followed by LF. Only rows closed
// by CRLF are returned, so the row counts below rely on the export ending each row, the last
// included, with CRLF.
QVector<QStringList> parseCsv(const QString &text)
{
    QVector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, "" is an escaped quote: one quote goes into the cell, and the index
            // skips the second.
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
    void frameRateTextsReadAsTheCatalogueSpellsThem_data();
    void frameRateTextsReadAsTheCatalogueSpellsThem();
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
    void csvNumbersAreExact_data();
    void csvNumbersAreExact();
    void csvRowsAddUpToTotal_data();
    void csvRowsAddUpToTotal();
    void csvShownPageResult_data();
    void csvShownPageResult();
    void csvCellsAreInert_data();
    void csvCellsAreInert();
    void csvInChinese();
    void summaryFigures();
    void summaryOutOfRange_data();
    void summaryOutOfRange();
    void driveArrayRoundTripAndSummary();
    void recordingRoundTrip();
    void recordingSummary();
    void recordingCsv();
};

// Saves the sample, loads it back and compares field by field. Writing the loaded document must
// then give exactly the bytes of the original, so the writer's output depends only on the
// document.
void tst_PlanFile::roundTrip()
{
    const PlanDocument document = sampleDocument();
    QTemporaryDir folder;
    // The non-ASCII file name checks that save and load carry the path through without changing
    // it.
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

// A version 1 file without drive array, headroom or recording keys reads with the defaults for
// each. Writing it again produces version 2, with the same groups and the same summary.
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
    // The reader numbers the bare name with the group's position, as channelName does in the
    // helper: "Entrance" in group 1 becomes "Entrance(1)".
    QCOMPARE(entrance.strChannelName, QStringLiteral("Entrance(1)"));
    // The JSON number 25 is held as the text "25", the form strFrameRate uses.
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
    // Equal summaries mean that upgrading the file changed none of the computed storage figures.
    QCOMPARE(PlanSummary::toJson(again.document), PlanSummary::toJson(read.document));
}

// Unknown top-level keys are skipped, and pages that are absent leave PlanInputs equal to a
// default-built one; an empty groups list is a valid plan.
void tst_PlanFile::ignoresUnknownKeysAndKeepsDefaults()
{
    const QByteArray text = R"({"format": "orvane-plan", "version": 1, "frameStandard": "NTSC",
        "groups": [], "floorPlan": {"floors": 8}, "comment": "later keys"})";
    const PlanReadResult read = PlanFile::read(text);
    QVERIFY2(read.ok, qPrintable(read.error));
    QVERIFY(read.document.groups.isEmpty());
    QCOMPARE(read.document.inputs, PlanInputs());
}

// Each row pairs bad bytes with a fragment of the expected message. refused() only checks that the
// error contains the fragment, so a row may give just the start of a longer message.
void tst_PlanFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not valid JSON";
    QTest::newRow("empty file") << QByteArray() << "not valid JSON";
    QTest::newRow("a JSON array") << QByteArray("[1, 2]") << "not an Orvane plan";
    QTest::newRow("another format") << QByteArray(R"({"format": "other", "version": 1})")
                                    << "not an Orvane plan";
    // Version 3 is refused as newer, while both 1 and 2 are read elsewhere in this file; the
    // message names the version the file carries.
    QTest::newRow("newer version") << QByteArray(R"({"format": "orvane-plan", "version": 3, "groups": []})")
                                   << "newer Orvane (file version 3";
    // The version must be a JSON number; the text "1" counts as no version at all.
    QTest::newRow("version as text") << QByteArray(R"({"format": "orvane-plan", "version": "1"})")
                                     << "no valid version";
    QTest::newRow("no frame standard")
        << QByteArray(R"({"format": "orvane-plan", "version": 1, "groups": []})") << "PAL or NTSC";
    QTest::newRow("no groups") << QByteArray(
        R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL"})")
                               << "no list of groups";
    // Group messages number groups from 1 and start with "Group 2:". A missing name and a name of
    // only a space both count as no name.
    QTest::newRow("group 2 without name")
        << planWithGroupField("name", QString()) << "Group 2: the group has no name";
    QTest::newRow("group 2 empty name")
        << planWithGroupField("name", "\" \"") << "Group 2: the group has no name";
    // 0, 1.5 and the text "4" are all refused, so channels must be a whole JSON number above zero.
    QTest::newRow("0 channels") << planWithGroupField("channels", "0") << "Group 2: channels must be";
    QTest::newRow("1.5 channels") << planWithGroupField("channels", "1.5") << "Group 2: channels must be";
    QTest::newRow("channels as text")
        << planWithGroupField("channels", "\"4\"") << "Group 2: channels must be";
    QTest::newRow("rate 0") << planWithGroupField("bitrateKbps", "0") << "Group 2: bitrateKbps";
    QTest::newRow("rate -1") << planWithGroupField("bitrateKbps", "-1") << "Group 2: bitrateKbps";
    QTest::newRow("device type NVR") << planWithGroupField("deviceType", "\"NVR\"") << "Group 2: deviceType";
    QTest::newRow("bitrate type") << planWithGroupField("bitrateType", "\"average\"")
                                  << "Group 2: bitrateType";
    // The first group's scene is empty, so switching the copy to variable rate leaves a
    // variable-rate group without a scene.
    QTest::newRow("variable without scene") << planWithGroupField("bitrateType", "\"variable\"")
                                            << "Group 2: a variable-rate group must name its scene";
    // A null value drops the frame rate key, leaving a fixed-rate group with no frame rate.
    QTest::newRow("fixed without frame rate")
        << planWithGroupField("frameRate", QString()) << "Group 2: a fixed-rate group needs a frame rate";
    QTest::newRow("no resolution") << planWithGroupField("resolution", "\"\"")
                                   << "Group 2: the group has no resolution";

    // head ends with ", " and an open object, so each row below appends exactly one key and the
    // closing brace.
    const QByteArray head
        = R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL", "groups": [], )";
    QTest::newRow("disk unit PB") << head + R"("timePage": {"diskSize": 4, "unit": "PB", "dailyHours": 24}})"
                                  << "timePage: unit";
    // 50001 is refused as one above 50000, the same top figure the size page reports as its
    // out-of-range limit.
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
    // The drive array is checked even when parts of it look plausible; messages quote the
    // offending key, as in driveArray: "drives".
    QTest::newRow("257 drives in the array") << head
            + R"("driveArray": {"enabled": true, "raid": "RAID5", "driveTB": 8, "drives": 257, "hotSpares": 0}})"
                                             << "driveArray: \"drives\"";
    // The drive size is refused even though "enabled" is false, so an array that is off must still
    // hold valid values.
    QTest::newRow("drives of 0.25 TB") << head
            + R"("driveArray": {"enabled": false, "raid": "NONE", "driveTB": 0.25, "drives": 2, "hotSpares": 0}})"
                                       << "driveArray: \"driveTB\"";
    QTest::newRow("RAID 7") << head
            + R"("driveArray": {"enabled": true, "raid": "RAID7", "driveTB": 8, "drives": 6, "hotSpares": 0}})"
                            << "driveArray: \"raid\"";
    QTest::newRow("shown page") << head + R"("shownPage": "both"})"
                                << "shownPage";
    // Headroom must be a JSON number from 0 to 50: 51, -0.5 and the text "10" are each refused.
    QTest::newRow("headroom 51 %") << head + R"("headroomPercent": 51})"
                                   << "headroomPercent must be a number from 0 to 50";
    QTest::newRow("headroom below 0") << head + R"("headroomPercent": -0.5})"
                                      << "headroomPercent must be";
    QTest::newRow("headroom as text") << head + R"("headroomPercent": "10"})"
                                      << "headroomPercent must be";
    // Per-group recording fields are spliced into group 2 like the other fields, so their messages
    // carry the same "Group 2:" prefix.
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
    // read() takes bytes directly, so these rows never touch a file.
    const PlanReadResult read = PlanFile::read(bytes);
    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(message), qPrintable(read.error));
    // A refused read returns no groups, not even group 1, which was valid before group 2 failed.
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
    // Writing and reading again must keep the same spelling, so neither the fraction form nor the
    // number form changes on a second save.
    const PlanReadResult again = PlanFile::read(PlanFile::write(read.document));
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.document.groups.at(1).strFrameRate, frameRate);
}

// Makes the folder read and execute only, so no new file can be created in it, then tries to save
// another plan over the first. The old file must still hold the bytes of the sample.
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
    // Write permission is restored before any check runs, so QTemporaryDir can remove the folder
    // even when a check fails.
    QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Some accounts ignore folder permissions; for them the save succeeds, and the test is skipped
    // rather than failed.
    if (saved)
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// Values the group editor accepts but the reader refuses must also stop a save, with the reader's
// message, so no plan is written that cannot be opened again.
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
    // A refused save leaves no file behind, not even an empty one.
    QVERIFY(!QFile::exists(path));
}

void tst_PlanFile::csvParsesBack()
{
    const PlanDocument document = sampleDocument();
    const QByteArray bytes = PlanCsv::write(document);
    // The export starts with the UTF-8 byte order mark; mid(3) drops those three bytes before
    // parsing.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    // Headings, the groups, the total, then the total kbps and the size page's result.
    QCOMPARE(rows.size(), document.groups.size() + 4);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), int(PlanTable::ColumnCount));
    QCOMPARE(rows.at(0).at(PlanTable::GroupKbps), QStringLiteral("Group kbps"));
    QCOMPARE(rows.at(2).at(PlanTable::Name), QString::fromUtf8("停车场, \"北\""));
    QCOMPARE(rows.at(2).at(PlanTable::Kbps), QStringLiteral("1536.25"));
    // 4 x 1536.25 = 6145, written without a decimal point; the Mbps cell is 6145 / 1000 written to
    // three decimals, 6.145.
    QCOMPARE(rows.at(2).at(PlanTable::GroupKbps), QStringLiteral("6145"));
    QCOMPARE(rows.at(2).at(PlanTable::GroupMbps), QStringLiteral("6.145"));
    QCOMPARE(rows.at(2).at(PlanTable::BitrateType), QStringLiteral("Fixed Rate"));
    QCOMPARE(rows.at(3).at(PlanTable::Name), QString::fromUtf8("大厅"));
    QCOMPARE(rows.at(3).at(PlanTable::Scene), QString::fromUtf8("室内"));
    QCOMPARE(rows.at(3).at(PlanTable::BitrateType), QStringLiteral("Variable Rate"));
    QCOMPARE(rows.at(4).at(PlanTable::Name), QStringLiteral("Gate(7)"));
    // 16 x 4096 + 4 x 1536.25 + 2 x 2048 + 1.25 kbps.
    const QStringList total = rows.at(rows.size() - 3);
    QCOMPARE(total.at(PlanTable::Number), QStringLiteral("Total"));
    QCOMPARE(total.at(PlanTable::Channels), QStringLiteral("23"));
    QCOMPARE(total.at(PlanTable::GroupKbps), QStringLiteral("75778.25"));
    QCOMPARE(total.at(PlanTable::GroupMbps), QStringLiteral("75.778"));
    QCOMPARE(rows.at(rows.size() - 2).mid(0, 2), (QStringList { "Total kbps", "75778.25" }));
}

void tst_PlanFile::csvNumbersAreExact_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("kbpsText");
    QTest::addColumn<QString>("groupKbps");
    QTest::addColumn<QString>("groupMbps");

    // 3 x 4751.36 is 14254.079999999998 as a double.
    QTest::newRow("NTSC rate 4751.36 x 3") << 4751.36 << 3 << "4751.36"
                                           << "14254.08"
                                           << "14.254";
    // 0.1 x 3 is written 0.3 rather than as the nearby double. Its Mbps, 0.0003, rounds to 0.000
    // at three decimals.
    QTest::newRow("0.1 x 3 is 0.3") << 0.1 << 3 << "0.1"
                                    << "0.3"
                                    << "0.000";
    QTest::newRow("1536.25 x 4") << 1536.25 << 4 << "1536.25"
                                 << "6145"
                                 << "6.145";
    // 2047.5 / 1000 = 2.0475, which rounds half up to 2.048.
    QTest::newRow("half a kbps rounds up") << 2047.5 << 1 << "2047.5"
                                           << "2047.5"
                                           << "2.048";
    QTest::newRow("more digits than 'g' 10 keeps") << 1234.56789012 << 1 << "1234.56789012"
                                                   << "1234.56789012"
                                                   << "1.235";
    // 1024 x 10000000 = 10240000000 is past the 32-bit range and is still written whole, without
    // an exponent.
    QTest::newRow("largest rate, most channels") << 10000000.0 << 1024 << "10000000"
                                                 << "10240000000"
                                                 << "10240000.000";
    // 7 x 0.00001 is written 0.00007, in plain decimal notation rather than with an exponent.
    QTest::newRow("a tiny rate") << 0.00001 << 7 << "0.00001"
                                 << "0.00007"
                                 << "0.000";
}

void tst_PlanFile::csvNumbersAreExact()
{
    QFETCH(double, kbps);
    QFETCH(int, channels);
    QFETCH(QString, kbpsText);
    QFETCH(QString, groupKbps);
    QFETCH(QString, groupMbps);
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", channels, kbps, "25") };
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    QCOMPARE(rows.at(1).at(PlanTable::Kbps), kbpsText);
    QCOMPARE(rows.at(1).at(PlanTable::GroupKbps), groupKbps);
    QCOMPARE(rows.at(1).at(PlanTable::GroupMbps), groupMbps);
    // With a single group, the total row must repeat the group's own figures exactly.
    QCOMPARE(rows.at(2).at(PlanTable::GroupKbps), groupKbps);
    QCOMPARE(rows.at(2).at(PlanTable::GroupMbps), groupMbps);
}

namespace {

// A decimal text as a count of 10^-9, exactly.
qint64 nanoUnits(const QString &text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    bool ok = false;
    const qint64 units = QString(whole + fraction.leftJustified(9, QLatin1Char('0'))).toLongLong(&ok);
    return ok && fraction.size() <= 9 ? units : -1;
}

} // namespace

// The group rows, read as exact decimals, must add up to exactly the figures in the total row, for
// both kbps and Mbps.
void tst_PlanFile::csvRowsAddUpToTotal_data()
{
    QTest::addColumn<QVector<double>>("rates");
    QTest::addColumn<QVector<int>>("channels");

    // Rounded to two decimals, 117.94 + 65.54 made 183.48 against a total of 183.47.
    QTest::newRow("rows rounded up past the total")
        << QVector<double> { 3685.46875, 1638.4375 } << QVector<int> { 32, 40 };
    // Each Mbps figure is 0.0005, half a unit of the third decimal. Rounding each row alone would
    // give 3 x 0.001 = 0.003, while the total 0.0015 rounds to 0.002, so the rows must be rounded
    // together with the total in mind.
    QTest::newRow("three groups of half a kbps")
        << QVector<double> { 0.5, 0.5, 0.5 } << QVector<int> { 1, 1, 1 };
    QTest::newRow("NTSC rates") << QVector<double> { 4751.36, 1187.84, 2969.6, 593.92 }
                                << QVector<int> { 3, 7, 11, 13 };
    // Ten doubles of 0.1 do not add up to exactly 1, so the written sum has to come from decimal
    // figures, not the double sum.
    QTest::newRow("0.1 kbps ten times") << QVector<double>(10, 0.1) << QVector<int>(10, 1);
}

void tst_PlanFile::csvRowsAddUpToTotal()
{
    QFETCH(QVector<double>, rates);
    QFETCH(QVector<int>, channels);
    PlanDocument document;
    for (int index = 0; index < rates.size(); ++index)
        document.groups.append(group(index + 1, "G", "IPC", channels.at(index), rates.at(index), "25"));
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    qint64 kbps = 0;
    qint64 mbps = 0;
    // Rows 1 to rates.size() are the groups, since row 0 holds the headings.
    for (int index = 1; index <= rates.size(); ++index) {
        kbps += nanoUnits(rows.at(index).at(PlanTable::GroupKbps));
        mbps += nanoUnits(rows.at(index).at(PlanTable::GroupMbps));
    }
    const QStringList total = rows.at(rates.size() + 1);
    QCOMPARE(total.at(PlanTable::Number), QStringLiteral("Total"));
    QCOMPARE(kbps, nanoUnits(total.at(PlanTable::GroupKbps)));
    QCOMPARE(mbps, nanoUnits(total.at(PlanTable::GroupMbps)));
    // The labelled total kbps is the same exact figure.
    QCOMPARE(rows.at(rates.size() + 2).at(1), total.at(PlanTable::GroupKbps));
    // The exact decimal sum may differ from the double total by no more than rounding noise.
    QVERIFY(qAbs(kbps / 1e9 - document.totalKbps()) < 1e-6);
}

void tst_PlanFile::csvShownPageResult_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("sizePage");
    QTest::addColumn<int>("diskSize");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");

    const QStringList timeLabels { "Days", "Weeks", "Months" };
    // 8 x 1024 = 8192 kbps on a 4 TB disk, passed as 4000 GB at 24 h a day; the expected texts
    // come straight from StorageResults.
    const TimeResult time = StorageResults::recordTime(8192.0, 4000.0, 24);
    QTest::newRow("time page") << 1024.0 << 8 << false << 4 << timeLabels
                               << QStringList { time.day, time.week, time.month };
    QTest::newRow("time page beyond 3650 days")
        << 1.0 << 1 << false << 50000 << timeLabels << QStringList { "> 3650", "> 521", "> 121" };
    // 7 x 24 = 168 hours, a week of retention at 24 h a day.
    const SizeResult size = StorageResults::diskSize(8192.0, 7 * 24);
    QTest::newRow("size page") << 1024.0 << 8 << true << 4 << QStringList { "Disk size" }
                               << QStringList { QString(size.size + ' ' + size.unit) };
    QTest::newRow("size page beyond 50000 TB")
        << 10000000.0 << 1024 << true << 4 << QStringList { "Disk size" } << QStringList { "> 50000 TB" };
}

void tst_PlanFile::csvShownPageResult()
{
    QFETCH(double, kbps);
    QFETCH(int, channels);
    QFETCH(bool, sizePage);
    QFETCH(int, diskSize);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", channels, kbps, "25") };
    document.inputs.shownPage = sizePage ? PlanInputs::Page::Size : PlanInputs::Page::Time;
    document.inputs.diskSize = diskSize;
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    // Headings, the group, the total and the total kbps make four rows; the result rows follow.
    QCOMPARE(rows.size(), 4 + labels.size());
    QCOMPARE(rows.at(3).at(0), QStringLiteral("Total kbps"));
    for (int index = 0; index < labels.size(); ++index) {
        const QStringList row = rows.at(4 + index);
        QCOMPARE(row.at(0), labels.at(index));
        // Value and unit are joined and trimmed, because the time rows leave the unit cell empty.
        QCOMPARE(QString(row.at(1) + ' ' + row.at(2)).trimmed(), values.at(index));
    }
}

// A text starting with =, +, -, @, a tab or a CR gets a leading apostrophe, so a spreadsheet takes
// it as text. A comma or quotes only need CSV quoting. A leading blank or a leading apostrophe
// leaves the text unchanged.
void tst_PlanFile::csvCellsAreInert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("formula") << "=1+1"
                             << "'=1+1";
    QTest::newRow("plus") << "+x"
                          << "'+x";
    QTest::newRow("minus") << "-x"
                           << "'-x";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("tab") << "\tx"
                         << "'\tx";
    QTest::newRow("carriage return") << "\rx"
                                     << "'\rx";
    QTest::newRow("comma") << "a,b"
                           << "a,b";
    QTest::newRow("quotes") << "\"q\""
                            << "\"q\"";
    QTest::newRow("formula after a blank stays as it is") << " =x"
                                                          << " =x";
    QTest::newRow("apostrophe first stays as it is") << "'x"
                                                     << "'x";
}

void tst_PlanFile::csvCellsAreInert()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    // Every text the plan file brings, in a scene group so that the scene is one of them.
    StructDeviceItem item = group(1, text, text, 4, 1024, QString(), text);
    item.strFrameRate = text;
    item.strResolution = text;
    item.strEncodeType = text;
    PlanDocument document;
    document.groups = { item };
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    // Headings, the group, the total, the total kbps, days, weeks and months.
    QCOMPARE(rows.size(), 7);
    const QStringList row = rows.at(1);
    QCOMPARE(row.size(), int(PlanTable::ColumnCount));
    // Each free-text column must come out with the same prefix rule, whatever the column.
    for (int column : { PlanTable::Name, PlanTable::Type, PlanTable::Resolution, PlanTable::FrameRate,
             PlanTable::Encoding, PlanTable::Scene })
        QCOMPARE(row.at(column), cell);
    // The figures are numbers, written bare.
    QCOMPARE(row.at(PlanTable::Number), QStringLiteral("1"));
    QCOMPARE(row.at(PlanTable::Channels), QStringLiteral("4"));
    QCOMPARE(row.at(PlanTable::Kbps), QStringLiteral("1024"));
    QCOMPARE(row.at(PlanTable::GroupKbps), QStringLiteral("4096"));
    QCOMPARE(row.at(PlanTable::GroupMbps), QStringLiteral("4.096"));
}

void tst_PlanFile::csvInChinese()
{
    QTranslator chinese;
    // The translation is loaded from the staged build folder; the test fails if the compiled file
    // is not there.
    QVERIFY(chinese.load(QStringLiteral("orvane_zh.qm"), QStringLiteral(ORVANE_STAGE_DIR "/translations")));
    // The translator is installed only around PlanCsv::write, so the headings and labels must be
    // translated while the export is written. Removing it before the checks keeps the later tests
    // in English.
    QCoreApplication::installTranslator(&chinese);
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", 4, 1024, "25") };
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(rows.at(0).at(PlanTable::Number), QString::fromUtf8("序号"));
    QCOMPARE(rows.at(0).at(PlanTable::GroupKbps), QString::fromUtf8("本组 kbps"));
    QCOMPARE(rows.at(1).at(PlanTable::BitrateType), QString::fromUtf8("定码率"));
    QCOMPARE(rows.at(2).at(PlanTable::Number), QString::fromUtf8("合计"));
    QCOMPARE(rows.at(3).at(0), QString::fromUtf8("总码率 (kbps)"));
    QCOMPARE(rows.at(4).at(0), QString::fromUtf8("天数"));
}

void tst_PlanFile::summaryFigures()
{
    PlanDocument document;
    // 4 x 1024 + 2 x 2048 = 8192 kbps over 6 channels, 8.192 Mbps.
    document.groups = { group(1, "A", "IPC", 4, 1024, "25"), group(2, "B", "IPC", 2, 2048, "25") };
    document.inputs.diskSize = 4;
    document.inputs.diskUnit = CapacityUnit::TB;
    document.inputs.retention = 1;
    document.inputs.retentionUnit = RetentionUnit::Week;
    const QJsonObject summary = QJsonDocument::fromJson(PlanSummary::toJson(document)).object();
    QCOMPARE(summary.value("channels").toInt(), 6);
    QCOMPARE(summary.value("totalKbps").toDouble(), 8192.0);
    QCOMPARE(summary.value("totalMbps").toDouble(), 8.192);

    // 4 TB is passed as 4000 GB, and the default 24 h a day is assumed for the time page.
    const TimeResult time = StorageResults::recordTime(8192.0, 4000.0, 24);
    const QJsonObject timePage = summary.value("time").toObject();
    // Each figure must be a JSON number, not the text the window shows, so a reader of the summary
    // can compute with it.
    for (const char *key : { "days", "weeks", "months", "exactDays", "diskSize", "dailyHours" })
        QVERIFY2(timePage.value(key).isDouble(), key);
    QCOMPARE(timePage.value("days").toInt(), time.day.toInt());
    QCOMPARE(timePage.value("weeks").toInt(), time.week.toInt());
    QCOMPARE(timePage.value("months").toInt(), time.month.toInt());
    QCOMPARE(timePage.value("exactDays").toDouble(), time.exactDays);
    QCOMPARE(timePage.value("unit").toString(), QStringLiteral("TB"));
    QCOMPARE(timePage.value("outOfRange"), QJsonValue(false));

    const SizeResult size = StorageResults::diskSize(8192.0, 7 * 24);
    const QJsonObject sizePage = summary.value("size").toObject();
    for (const char *key : { "value", "exactGB", "retention", "dailyHours" })
        QVERIFY2(sizePage.value(key).isDouble(), key);
    QCOMPARE(sizePage.value("value").toInt(), size.size.toInt());
    QCOMPARE(sizePage.value("valueUnit").toString(), size.unit);
    QCOMPARE(sizePage.value("exactGB").toDouble(), size.exactGB);
    QCOMPARE(sizePage.value("unit").toString(), QStringLiteral("WEEK"));
    QCOMPARE(sizePage.value("outOfRange"), QJsonValue(false));
    // With the drive array off, the summary leaves out the driveArray key altogether.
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
    // A zero hour or retention count stands for the page's value, so the third group writes no
    // hoursPerDay and the fourth writes no retentionDays. Activity 1 and 100, retention 3650 and
    // audio 1024 sit exactly on the accepted limits.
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
    // A loaded plan with recordings writes back byte for byte the same, so the absent keys read
    // back as the page defaults they stood for.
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
    // What the groups stream, audio included: 4 x 2064 + 8 x 1000 (motion
    // records less of it, but streams it all).
    QCOMPARE(summary.value("totalKbps").toDouble(), 16256.0);
    QCOMPARE(summary.value("totalMbps").toDouble(), 16.256);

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
    // 8256 kbps x 24 h x 4.621865596790371e-4 = 91.5795 GB a day; 31 days of that is the 2838.964
    // GB reserved.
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
    // 4000 GB less 10 % headroom.
    QCOMPARE(time.value("usableGB").toDouble(), 3600.0);
    QCOMPARE(time.value("fits").toBool(), true);
    // days is the exact 68.608 cut down to a whole 68.
    QCOMPARE(time.value("days").toInt(), 68);
    QVERIFY(qAbs(time.value("exactDays").toDouble() - 68.608) < 1e-3);

    // Every group on its own retention: no days to give.
    document.recordings[1].retentionDays = 7;
    const QJsonObject allOwn
        = QJsonDocument::fromJson(PlanSummary::toJson(document)).object().value("time").toObject();
    QVERIFY(!allOwn.contains("exactDays"));
    QCOMPARE(allOwn.value("fits").toBool(), true);
}

void tst_PlanFile::summaryOutOfRange_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("diskSize");
    QTest::addColumn<bool>("timeBeyond");
    QTest::addColumn<bool>("sizeBeyond");

    // 1 kbps on 50000 TB lasts far beyond the 3650-day limit, while its one-week size stays in
    // range.
    QTest::newRow("1 kbps on 50000 TB: beyond 3650 days") << 1.0 << 1 << 50000 << true << false;
    // 1024 x 10000000 kbps for a week goes past 50000 TB, while its time on a 4 TB disk is a
    // fraction of a day.
    QTest::newRow("1024 x 10 Gbps for a week: beyond 50000 TB") << 10000000.0 << 1024 << 4 << false << true;
    QTest::newRow("both in range") << 4096.0 << 16 << 4 << false << false;
}

void tst_PlanFile::summaryOutOfRange()
{
    QFETCH(double, kbps);
    QFETCH(int, channels);
    QFETCH(int, diskSize);
    QFETCH(bool, timeBeyond);
    QFETCH(bool, sizeBeyond);
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", channels, kbps, "25") };
    document.inputs.diskSize = diskSize;
    // The expected figures come from PlanInputs directly on the document's total, the same inputs
    // the summary is built from.
    const TimeResult time = document.inputs.timeResult(document.totalKbps());
    const SizeResult size = document.inputs.sizeResult(document.totalKbps());
    QCOMPARE(time.outOfRange, timeBeyond);
    QCOMPARE(size.outOfRange, sizeBeyond);

    const QJsonObject summary = QJsonDocument::fromJson(PlanSummary::toJson(document)).object();
    const QJsonObject timePage = summary.value("time").toObject();
    const QJsonObject sizePage = summary.value("size").toObject();
    QCOMPARE(timePage.value("outOfRange"), QJsonValue(timeBeyond));
    QCOMPARE(sizePage.value("outOfRange"), QJsonValue(sizeBeyond));
    // Beyond the figures the window shows "> limit": the figures are the limits.
    QCOMPARE(timePage.value("days").toInt(), timeBeyond ? 3650 : time.day.toInt());
    QCOMPARE(timePage.value("weeks").toInt(), timeBeyond ? 521 : time.week.toInt());
    QCOMPARE(timePage.value("months").toInt(), timeBeyond ? 121 : time.month.toInt());
    QCOMPARE(sizePage.value("value").toInt(), sizeBeyond ? 50000 : size.size.toInt());
    QCOMPARE(sizePage.value("valueUnit").toString(), sizeBeyond ? QStringLiteral("TB") : size.unit);
    QCOMPARE(timePage.value("exactDays").toDouble(), time.exactDays);
    QCOMPARE(sizePage.value("exactGB").toDouble(), size.exactGB);
}

void tst_PlanFile::recordingCsv()
{
    // The plan of recordingSummary: "Doors" reserves 2838.964 GB of 3600 GB.
    PlanDocument document;
    document.groups = { group(1, "Doors", "IPC", 4, 2000, "25"), group(2, "Aisles", "IPC", 8, 1000, "25") };
    const QVector<QStringList> plain = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    // Groups on the defaults: the table ends with the result, as it did.
    QCOMPARE(plain.last().first(), QStringLiteral("Months"));

    document.recordings = { recording(GroupRecording::Mode::Continuous, 100, 0, 31, 64.0),
        recording(GroupRecording::Mode::Motion, 25, 12, 0, 0.0) };
    document.inputs.headroomPercent = 10.0;
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(PlanCsv::write(document).mid(3)));
    // The plain table has 8 rows: headings, 2 groups, the total, total kbps, and days, weeks and
    // months. Recordings add headroom, usable, reserved and left, one heading row and one row per
    // group: 7 more.
    QCOMPARE(rows.size(), plain.size() + 7);
    const int first = plain.size();
    QCOMPARE(rows.at(first).mid(0, 3), (QStringList { "Keep free (%)", "10", "" }));
    // Exact values as the report writes them, cut to two decimals.
    QCOMPARE(rows.at(first + 1).mid(0, 3), (QStringList { "Usable", "3600.00", "GB" }));
    QCOMPARE(rows.at(first + 2).mid(0, 3), (QStringList { "Reserved", "2838.96", "GB" }));
    // Figures are cut, not rounded: 3600 - 2838.964 = 761.036 becomes 761.03, where rounding would
    // give 761.04.
    QCOMPARE(rows.at(first + 3).mid(0, 3), (QStringList { "Left", "761.03", "GB" }));
    QCOMPARE(rows.at(first + 4).mid(0, 7),
        (QStringList { "No.", "Name", "Recording", "Hours a day", "Retention (days)", "GB a day", "Need (GB)" }));
    QCOMPARE(rows.at(first + 5).mid(0, 7),
        (QStringList { "1", "Doors", "Continuous recording", "24", "31", "91.57", "2838.96" }));
    // 11.0925 GB a day cuts to 11.09 and 77.6474 GB to 77.64; the hours and retention come from
    // the group's own 12 h and the size page's 7 days.
    QCOMPARE(rows.at(first + 6).mid(0, 7),
        (QStringList { "2", "Aisles", "Motion 25 %", "12", "7", "11.09", "77.64" }));
    // The audio is part of what Doors streams, and of every total.
    QCOMPARE(rows.at(1).at(PlanTable::Kbps), QStringLiteral("2064"));
    QCOMPARE(rows.at(1).at(PlanTable::GroupKbps), QStringLiteral("8256"));
    QCOMPARE(rows.at(1).at(PlanTable::GroupMbps), QStringLiteral("8.256"));
    QCOMPARE(rows.at(3).mid(PlanTable::GroupKbps, 2), (QStringList { "16256", "16.256" }));
    QCOMPARE(rows.at(4).mid(0, 2), (QStringList { "Total kbps", "16256" }));
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), int(PlanTable::ColumnCount));
}

void tst_PlanFile::driveArrayRoundTripAndSummary()
{
    PlanDocument document;
    document.groups = { group(1, "A", "IPC", 40, 512, "25") };
    document.inputs.retention = 365;
    document.inputs.retentionUnit = RetentionUnit::Day;
    // RAID 5 over 6 drives of 8 TB with 1 hot spare.
    document.inputs.driveArray = DriveArray(RaidLevel::Raid5, 8.0, 6, 1);

    const PlanReadResult read = PlanFile::read(PlanFile::write(document));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.inputs, document.inputs);
    // The array must read back with exactly the level, drive size, drive count and spare it was
    // written with.
    QVERIFY(read.document.inputs.driveArray == DriveArray(RaidLevel::Raid5, 8.0, 6, 1));

    // The time page computes for the array's 32 TB, not the 4 TB disk size.
    const QJsonObject summary = QJsonDocument::fromJson(PlanSummary::toJson(read.document)).object();
    // The 32 TB array is passed as 32000 GB; its usable space replaces the page's disk size.
    const TimeResult time = StorageResults::recordTime(40 * 512.0, 32000.0, 24);
    QCOMPARE(summary.value("time").toObject().value("days").toInt(), time.day.toInt());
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

// Texts are read in a normal spelling: "077" becomes 77, "1/02" becomes 1/2 and "12.50" becomes
// 12.5, and the number 0.1 becomes 1/10.
void tst_PlanFile::frameRateTextsReadAsTheCatalogueSpellsThem_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("a number") << "25" << "25";
    QTest::newRow("a whole number as text") << "\"25\"" << "25";
    QTest::newRow("a leading zero") << "\"077\"" << "77";
    QTest::newRow("a fraction with a leading zero") << "\"1/02\"" << "1/2";
    QTest::newRow("a decimal as text") << "\"12.50\"" << "12.5";
    QTest::newRow("a tenth as a number") << "0.1" << "1/10";
}

// Found by fuzzing: "077" read as "077" was written as 77 and read back as
// "77", so a saved plan was not the plan opened.
void tst_PlanFile::frameRateTextsReadAsTheCatalogueSpellsThem()
{
    QFETCH(QString, json);
    QFETCH(QString, text);
    const PlanReadResult read = PlanFile::read(planWithGroupField(QStringLiteral("frameRate"), json));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.groups.at(1).strFrameRate, text);
    // Writing and reading again must give the same text, so the plan saved is the plan that was
    // opened.
    const PlanReadResult again = PlanFile::read(PlanFile::write(read.document));
    QVERIFY(again.ok);
    QCOMPARE(again.document.groups.at(1).strFrameRate, text);
}

QTEST_GUILESS_MAIN(tst_PlanFile)
#include "tst_planfile.moc"
