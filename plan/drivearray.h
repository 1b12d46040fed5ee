#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

class QJsonValue;

enum class RaidLevel { None, Raid0, Raid1, Raid5, Raid6, Raid10 };

// How many drives a retention needs at one level and drive size, with the
// array's hot spares counted in.
struct DrivesNeeded
{
    enum class Outcome {
        // No need, or an array that computes nothing: nothing to show.
        NotComputed,
        Count,
        // RAID 1 mirrors one drive: a need above one drive has no answer.
        MirrorTooSmall,
        // More than the largest array (256 drives with the spares).
        AboveDriveLimit,
    };
    Outcome outcome = Outcome::NotComputed;
    int drives = 0;
    double usableTB = 0.0;
};

// The drive array a recorder stores on: a RAID level over equal drives, some
// of them hot spares that hold nothing. Sizes are decimal, as drive makers
// count them (1 TB = 1000 GB). The array is a value: `enabled` says whether
// the calculator uses it in place of one plain disk.
class DriveArray
{
    Q_DECLARE_TR_FUNCTIONS(DriveArray)
public:
    static constexpr double MinDriveTB = 0.5;
    static constexpr double MaxDriveTB = 100.0;
    static constexpr double DriveTBStep = 0.5;
    static constexpr int MinDrives = 1;
    static constexpr int MaxDrives = 256;
    static constexpr int MaxHotSpares = 16;

    // Why an array computes nothing, checked in this order.
    enum class Problem { None, DriveSize, DriveCount, HotSpareCount, TooFewDrives, OddDrives };
    enum class Advice { None, NoRedundancy, Raid5LargeDrives, Raid5ManyDrives, NoHotSpare };

    DriveArray() = default;
    DriveArray(RaidLevel level, double driveTB, int drives, int hotSpares, bool enabled = true);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    RaidLevel level() const { return m_level; }
    double driveTB() const { return m_driveTB; }
    int drives() const { return m_drives; }
    int hotSpares() const { return m_hotSpares; }
    // The drives that store: all but the hot spares.
    int dataDrives() const { return m_drives - m_hotSpares; }

    Problem problem() const;
    bool isValid() const { return problem() == Problem::None; }
    // What is wrong, in one sentence; empty for a valid array.
    QString problemText() const;

    // 0 for an array with a problem.
    double usableTB() const;
    // The smallest array at this level, drive size and hot-spare count whose
    // usable capacity (as usable TB x 1000) holds exactGB.
    DrivesNeeded drivesNeeded(double exactGB) const;

    // One piece of advice for a valid array, the weightiest that applies.
    Advice advice() const;
    QString adviceText() const;

    // Fewest drives (hot spares aside) a level stores with.
    static int minimumDataDrives(RaidLevel level);
    // Usable TB of `dataDrives` drives of `driveTB` at a level; 0 below the
    // level's minimum or, for RAID 10, with an odd count.
    static double usableTB(RaidLevel level, double driveTB, int dataDrives);
    // "NONE", "RAID0", ... as the plan file writes them.
    static QString levelKey(RaidLevel level);
    static bool levelFromKey(const QString &key, RaidLevel *level);
    // "None/JBOD", "RAID 5", ... as the user reads them.
    static QString levelName(RaidLevel level);
    static QString drivesNeededText(const DrivesNeeded &needed, int hotSpares);

    QJsonObject toJson() const;
    // Reads the plan file's object; a missing key (an undefined value) is an
    // array that is off. Returns false with a message naming the
    // problem (and leaves *array alone) when a key is missing, of the wrong
    // type or outside its range.
    static bool fromJson(const QJsonValue &value, DriveArray *array, QString *error);

    // What a summary tells of the array: level, drives, usable TB, the
    // drives `exactGB` needs (null when no count answers) and the advice.
    QJsonObject summaryJson(double exactGB) const;

    bool operator==(const DriveArray &other) const;
    bool operator!=(const DriveArray &other) const { return !(*this == other); }

private:
    RaidLevel m_level = RaidLevel::Raid5;
    double m_driveTB = 4.0;
    int m_drives = 4;
    int m_hotSpares = 0;
    bool m_enabled = false;
};
