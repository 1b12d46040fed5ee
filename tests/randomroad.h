#pragma once

#include <QDir>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// A seeded road of user steps through the window, in the start probe's
// script language (tests/startprobe): adding, editing and deleting groups,
// clearing, PAL/NTSC, switching pages, typing into and turning the wheel over
// every field of the calculator, the drive array and a group's recording,
// undo and redo, and New, Open and Save with every answer their questions
// take. The same seed gives the same steps, and a longer road begins with the
// steps of a shorter one.
class RandomRoad
{
public:
    // savesFolder: where Save and Save As write; plans: files Open may pick
    // (a file that is not a plan among them).
    RandomRoad(quint32 seed, const QString &savesFolder, const QStringList &plans)
        : m_random(seed)
        , m_saves(savesFolder)
        , m_plans(plans)
    {
    }

    // The next count user actions; an action that asks something comes with
    // the answers ("answer:", "file:") as steps of their own before it.
    QStringList steps(int count)
    {
        QStringList steps;
        while (actions(steps) < count)
            nextAction(&steps);
        return steps;
    }

    static int actions(const QStringList &steps)
    {
        int count = 0;
        for (const QString &step : steps)
            count += !isAnswer(step);
        return count;
    }
    static bool isAnswer(const QString &step)
    {
        return step.startsWith(QLatin1String("answer:")) || step.startsWith(QLatin1String("file:"));
    }

private:
    int pick(int count) { return int(m_random.bounded(quint32(count))); }
    template <int N> QString any(const char *const (&items)[N]) { return QString::fromUtf8(items[pick(N)]); }
    // A card row, now and then one past the last.
    int row() { return pick(qMax(1, m_groups + 1)); }

    void nextAction(QStringList *steps)
    {
        const int roll = pick(100);
        if (roll < 14) {
            editorField(steps);
            *steps << QStringLiteral("add");
            ++m_groups;
        } else if (roll < 21) {
            calculatorField(steps);
        } else if (roll < 24) {
            // A typed value is one change: one undo takes all of it back.
            calculatorField(steps);
            *steps << QStringLiteral("action:actionUndo");
        } else if (roll < 32) {
            wheel(steps);
        } else if (roll < 42) {
            editorField(steps);
        } else if (roll < 47) {
            *steps << QStringLiteral("edit:%1").arg(row());
        } else if (roll < 52) {
            *steps << QStringLiteral("tap:#%1/m_btnDelete").arg(row());
            m_groups = qMax(0, m_groups - 1);
        } else if (roll < 54) {
            *steps << QStringLiteral("answer:%1").arg(pick(2)) << QStringLiteral("tap:m_btnClear");
        } else if (roll < 58) {
            *steps << (pick(2) ? QStringLiteral("tap:PalNtscSwitch/m_btnOFF") : QStringLiteral("tap:PalNtscSwitch/m_btnON"));
        } else if (roll < 63) {
            *steps << (pick(2) ? QStringLiteral("tap:m_topTabBar/m_btnOFF") : QStringLiteral("tap:m_topTabBar/m_btnON"));
        } else if (roll < 75) {
            *steps << QStringLiteral("action:actionUndo");
        } else if (roll < 82) {
            *steps << QStringLiteral("action:actionRedo");
        } else {
            fileStep(steps);
        }
    }

    void calculatorField(QStringList *steps)
    {
        static const char *const Taps[] = { "m_radioBtnTB", "m_radioBtnGB", "m_radioBtnDay", "m_radioBtnWeek",
            "m_radioMonth", "m_checkBoxDriveArray", "m_checkBoxDriveArray" };
        static const char *const DiskSizes[] = { "", "0", "1", "4", "7", "12", "100", "999", "4000", "50000", "60000" };
        static const char *const Hours[] = { "0", "1", "8", "12", "23", "24", "30" };
        static const char *const Retentions[] = { "", "0", "1", "7", "30", "90", "365", "400" };
        static const char *const Headrooms[] = { "0", "5", "10", "25", "50", "60" };
        static const char *const DriveSizes[] = { "0.5", "1", "4", "8", "12.5", "20" };
        static const char *const Drives[] = { "2", "3", "4", "8", "12", "16", "64" };
        static const char *const Spares[] = { "0", "1", "2", "4" };
        switch (pick(11)) {
        case 0:
        case 1:
            *steps << QStringLiteral("tap:") + any(Taps);
            break;
        case 2:
            *steps << QStringLiteral("type:m_lineEditGT=") + any(DiskSizes);
            break;
        case 3:
            *steps << QStringLiteral("type:m_spinBoxTime=") + any(Hours);
            break;
        case 4:
            *steps << QStringLiteral("type:m_lineEditSaveTime=") + any(Retentions);
            break;
        case 5:
            *steps << QStringLiteral("type:m_spinBoxDailyTime=") + any(Hours);
            break;
        case 6:
            *steps << QStringLiteral("type:m_spinHeadroom=") + any(Headrooms);
            break;
        case 7:
            *steps << QStringLiteral("type:m_spinDriveSize=") + any(DriveSizes);
            break;
        case 8:
            *steps << QStringLiteral("type:m_spinDrives=") + any(Drives);
            break;
        case 9:
            *steps << QStringLiteral("type:m_spinHotSpares=") + any(Spares);
            break;
        default:
            *steps << QStringLiteral("pick:m_comboRaidLevel=%1").arg(pick(6));
            break;
        }
    }

    void editorField(QStringList *steps)
    {
        static const char *const Names[] = { "Gate", "Lobby", "=SUM(A1)", "\u5927\u95e8", "Dock 7", "" };
        static const char *const Counts[] = { "1", "4", "16", "64", "0", "256", "1000" };
        static const char *const Rates[] = { "512", "2048", "4096", "0", "8000", "1.5" };
        static const char *const Activities[] = { "1", "30", "100" };
        static const char *const Hours[] = { "0", "8", "24" };
        static const char *const Days[] = { "0", "7", "30", "3650" };
        static const char *const Audio[] = { "0", "64", "128", "1024" };
        switch (pick(13)) {
        case 0:
            *steps << QStringLiteral("type:m_lineEditChannelName=") + any(Names);
            break;
        case 1:
        case 2:
            *steps << QStringLiteral("type:m_lineEditChannelCounts=") + any(Counts);
            break;
        case 3:
            *steps << QStringLiteral("pick:m_comboBoxDeviceType=%1").arg(pick(2));
            break;
        case 4:
            *steps << (pick(3) ? QStringLiteral("tap:m_radioButtonFixedRate") : QStringLiteral("tap:m_radioButtonVarRate"));
            break;
        case 5:
            *steps << QStringLiteral("pick:m_comboBoxResolution=%1").arg(pick(8));
            break;
        case 6:
            *steps << QStringLiteral("pick:m_comboxFrameRate=%1").arg(pick(8));
            break;
        case 7:
            *steps << QStringLiteral("pick:m_comboxEncodingType=%1").arg(pick(3));
            break;
        case 8:
            *steps << QStringLiteral("type:m_lineEditScenceRecommandRate=") + any(Rates);
            break;
        case 9:
            // Opens or folds the section.
            *steps << QStringLiteral("tap:m_btnRecording")
                   << QStringLiteral("pick:m_comboRecordingMode=%1").arg(pick(2));
            break;
        case 10:
            *steps << QStringLiteral("type:m_spinActivity=") + any(Activities);
            break;
        case 11:
            *steps << (pick(2) ? QStringLiteral("type:m_spinGroupHours=") + any(Hours)
                               : QStringLiteral("type:m_spinGroupRetention=") + any(Days));
            break;
        default:
            *steps << QStringLiteral("type:m_spinAudio=") + any(Audio);
            break;
        }
    }

    void wheel(QStringList *steps)
    {
        static const char *const Fields[] = { "m_spinBoxTime", "m_spinBoxDailyTime", "m_spinHeadroom",
            "m_spinDriveSize", "m_spinDrives", "m_spinHotSpares", "m_comboRaidLevel", "m_horizontalSliderTime",
            "m_hSliderDailyTime", "m_spinAudio", "m_spinGroupHours", "m_comboxFrameRate", "m_comboBoxResolution" };
        static const int Notches[] = { -3, -1, 1, 2 };
        *steps << QStringLiteral("%1:%2=%3")
                      .arg(pick(2) ? QStringLiteral("wheel") : QStringLiteral("wheelaway"), any(Fields))
                      .arg(Notches[pick(4)]);
    }

    // New, Open, Save and Save As, each with answers for whatever it asks:
    // the unsaved-changes question (0 Cancel, 1 Save, 2 Discard), then the
    // question of New or of a changed file, and the file dialog.
    void fileStep(QStringList *steps)
    {
        const QString answers = QStringLiteral("answer:%1,%2").arg(pick(3)).arg(pick(3));
        const int roll = pick(10);
        if (roll < 2) {
            *steps << answers << QStringLiteral("file:") + saveTarget() << QStringLiteral("action:actionNewPlan");
        } else if (roll < 4) {
            QStringList files = m_plans + m_saved;
            *steps << answers << QStringLiteral("file:") + files.at(pick(files.size()))
                   << QStringLiteral("action:actionOpenPlan");
        } else if (roll < 8) {
            *steps << answers << QStringLiteral("file:") + saveTarget() << QStringLiteral("action:actionSavePlan");
        } else {
            *steps << answers << QStringLiteral("file:") + saveTarget() << QStringLiteral("action:actionSavePlanAs");
        }
    }

    // Mostly a new file; now and then one saved before, or none (cancelled).
    QString saveTarget()
    {
        if (!m_saved.isEmpty() && pick(3) == 0)
            return m_saved.at(pick(m_saved.size()));
        if (pick(8) == 0)
            return QString();
        const QString path = QDir(m_saves).filePath(QStringLiteral("plan%1.orvane").arg(m_saved.size() + 1));
        m_saved << path;
        return path;
    }

    QRandomGenerator m_random;
    QString m_saves;
    QStringList m_plans;
    QStringList m_saved;
    // What the road believes the plan holds; a guess, since a step may be
    // refused or undone.
    int m_groups = 0;
};
