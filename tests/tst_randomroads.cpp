// Seeded random roads through the real program: the staged executable runs
// with the start probe preloaded, which plays a road of user steps (see
// tests/randomroad.h) and prints, after every step, what the window shows and
// the plan model's state. Every figure on screen must be the model's, a wheel
// over a field without focus must leave the plan alone, and every plan saved
// on the way must give the same figures to `orvane --summary`.
//
// ORVANE_ROADS_SEED=S plays the road of seed S alone, ORVANE_ROADS_STEPS=N
// makes every road N actions long (the defaults keep the unit under a
// minute), ORVANE_ROADS_SEEDS=K plays K roads from the first seed on. A
// failure names the seed, the step and the steps up to it.
#include "plan/planformat.h"
#include "tests/randomroad.h"
#include "tests/screenfigures.h"

#include <QDir>
#include <QJsonArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 FirstSeed = 20261213;
constexpr int DefaultSeeds = 3;
constexpr int DefaultSteps = 250;

// Where a road stands after the program played it.
struct RoadRun
{
    QMap<int, QJsonObject> figures;
    // The probe's other lines by step ("unchanged", "hidden ...", "modal ...").
    QMap<int, QStringList> notes;
    // Step, copy of the file as that step wrote it, the file.
    QList<std::tuple<int, QString, QString>> saved;
    bool finished = false;
    QString errors;
};

StructDeviceItem group(int number, const QString &name, int channels, double kbps, const QString &scene = QString())
{
    StructDeviceItem item;
    item.iChannelGroupNumber = number;
    item.strChannelName = PlanDocument::channelName(name, number);
    item.strDeviceType = number % 2 ? QStringLiteral("IPC") : QStringLiteral("DVR");
    item.iChannelCounts = channels;
    item.dBitrate = kbps;
    item.strResolution = QStringLiteral("1080P");
    item.strEncodeType = QStringLiteral("H.264");
    if (scene.isEmpty())
        item.strFrameRate = QStringLiteral("25");
    else
        item.strScenceName = scene;
    return item;
}

} // namespace

class tst_RandomRoads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screenHoldsToThePlan_data();
    void screenHoldsToThePlan();

private:
    RoadRun play(const QString &folder, const QStringList &steps);
    QJsonObject summary(const QString &path);
    QString savedProblem(const RoadRun &run, int step, const QString &copy) const;
    static QString undoProblem(const RoadRun &run, const QStringList &steps, int step, int before);
    static QString knownFault(
        const RoadRun &run, const QStringList &steps, int step, int before, const QString &problem);
    QProcessEnvironment environment() const;

    QTemporaryDir m_root;
    QStringList m_plans;
};

void tst_RandomRoads::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("home"))));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("runtime"))));
    QFile::setPermissions(m_root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Plans Open may pick: one whose groups record in their own ways (audio,
    // motion, own hours and retention) on the size page, one with a drive
    // array and headroom in NTSC, and a file that is not a plan.
    PlanDocument recording;
    recording.groups = { group(1, QStringLiteral("Gate"), 8, 2048), group(2, QStringLiteral("Yard"), 4, 1024),
        group(3, QStringLiteral("Hall"), 16, 512) };
    GroupRecording audio;
    audio.audioKbps = 64;
    GroupRecording motion;
    motion.mode = GroupRecording::Mode::Motion;
    motion.activityPercent = 30;
    motion.hoursPerDay = 12;
    GroupRecording kept;
    kept.retentionDays = 30;
    recording.recordings = { audio, motion, kept };
    recording.inputs.shownPage = PlanInputs::Page::Size;
    PlanDocument array;
    array.frameStandard = FrameStandard::Ntsc;
    array.groups = { group(1, QStringLiteral("Dock"), 32, 4096) };
    array.inputs.driveArray = DriveArray(RaidLevel::Raid5, 8.0, 6, 1);
    array.inputs.headroomPercent = 10;
    array.inputs.diskSize = 100;
    for (const auto &[name, document] : { std::make_pair("recording.orvane", recording), std::make_pair("array.orvane", array) }) {
        const QString path = m_root.filePath(QLatin1String(name));
        QString error;
        QVERIFY2(PlanFile::save(path, document, &error), qPrintable(error));
        m_plans << path;
    }
    QFile broken(m_root.filePath(QStringLiteral("broken.orvane")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": \"orvane-plan\", \"version\": 2, \"groups\": 7}");
    m_plans << broken.fileName();
}

QProcessEnvironment tst_RandomRoads::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    return environment;
}

RoadRun tst_RandomRoads::play(const QString &folder, const QStringList &steps)
{
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVANE_STARTPROBE));
    environment.insert(QStringLiteral("ORVANE_PROBE"), QStringLiteral("steps"));
    environment.insert(QStringLiteral("ORVANE_PROBE_STEPS"), steps.join(QLatin1Char('|')));
    environment.insert(QStringLiteral("ORVANE_PROBE_FIGURES"), folder);
    environment.insert(QStringLiteral("ORVANE_PROBE_MODAL_MS"), QStringLiteral("20"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), {});
    RoadRun run;
    run.finished = program.waitForFinished(240000) && program.exitStatus() == QProcess::NormalExit;
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    run.errors = QString::fromUtf8(program.readAllStandardError()).right(2000);
    int step = -1;
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("figures "))) {
            step = line.section(QLatin1Char(' '), 1, 1).toInt();
            run.figures.insert(step, QJsonDocument::fromJson(line.section(QLatin1Char(' '), 2).toUtf8()).object());
        } else if (line.startsWith(QLatin1String("saved "))) {
            run.saved.append({ line.section(QLatin1Char(' '), 1, 1).toInt(), line.section(QLatin1Char(' '), 2, 2),
                line.section(QLatin1Char(' '), 3) });
        } else if (!line.isEmpty()) {
            // Lines come before the step's figures.
            run.notes[step + 1].append(line);
        }
    }
    return run;
}

QJsonObject tst_RandomRoads::summary(const QString &path)
{
    QProcess program;
    program.setProcessEnvironment(environment());
    program.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), { QStringLiteral("--summary"), path });
    if (!program.waitForFinished(30000) || program.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(program.readAllStandardOutput()).object();
}

// The summary of a file a step wrote, held to what the window showed of the
// plan that was written: after the step (Save), or before it (the Save of
// the unsaved-changes question, which New or Open then replaced).
QString tst_RandomRoads::savedProblem(const RoadRun &run, int step, const QString &copy) const
{
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the copy of the saved plan cannot be read");
    const QByteArray bytes = file.readAll();
    QJsonObject shown;
    for (int before = step; before >= 0 && shown.isEmpty(); --before) {
        if (!run.figures.contains(before))
            continue;
        const QJsonObject figures = run.figures.value(before);
        if (QByteArray::fromBase64(figures.value(QLatin1String("model")).toString().toLatin1()) == bytes)
            shown = figures;
        else if (before < step)
            break;
    }
    if (shown.isEmpty())
        return QStringLiteral("the saved file is not the plan the window held");
    const ScreenFigures screen(shown);
    const QJsonObject summary = const_cast<tst_RandomRoads *>(this)->summary(copy);
    if (summary.isEmpty())
        return QStringLiteral("--summary refused the saved file");
    QStringList problems;
    const QStringList totals = ScreenFigures::numbers(screen.text("m_labelPlanTotals"));
    // The screen sums the groups' whole kbps; the summary keeps the exact
    // total: they agree to a kbps a group.
    const QStringList summaryTotals { QString::number(summary.value(QLatin1String("channels")).toInt()),
        PlanFormat::mbpsText(summary.value(QLatin1String("totalKbps")).toDouble(), PlanFormat::plainLocale()) };
    const double groupCount = summary.value(QLatin1String("groups")).toArray().size();
    if (totals.size() != 2 || totals.at(0) != summaryTotals.at(0)
        || std::abs(QString(totals.at(1)).remove(QLatin1Char(',')).toDouble() - summaryTotals.at(1).toDouble()) > 0.001 * std::max(1.0, groupCount))
        problems << QStringLiteral("totals on screen %1, in the summary %2")
                        .arg(totals.join(QLatin1Char(' ')), summaryTotals.join(QLatin1Char(' ')));
    const QJsonObject time = summary.value(QLatin1String("time")).toObject();
    const QJsonObject size = summary.value(QLatin1String("size")).toObject();
    const auto limit = [](const QJsonObject &page, const char *key) -> QString {
        return (page.value(QLatin1String("outOfRange")).toBool() ? QStringLiteral("> ") : QString())
            + QString::number(page.value(QLatin1String(key)).toInt());
    };
    const QString sizeText = limit(size, "value") + QLatin1Char(' ') + size.value(QLatin1String("valueUnit")).toString();
    // Both pages as the plan model gives them, and the page shown as the
    // screen read, unless the screen already disagreed with the model there
    // (a fault reported at that step).
    const PlanModel model(screen.document());
    const TimeResult modelTime = model.timeResult();
    const SizeResult modelSize = model.sizeResult();
    const QString day = modelTime.outOfRange ? QStringLiteral("> 3650") : modelTime.day;
    const QString need = modelSize.outOfRange ? QStringLiteral("> 50000 TB") : modelSize.size + QLatin1Char(' ') + modelSize.unit;
    if (day != limit(time, "days") || need != sizeText)
        problems << QStringLiteral("the plan model gives %1 days and %2, the summary %3 days and %4")
                        .arg(day, need, limit(time, "days"), sizeText);
    const bool screenHeld = screen.problems().isEmpty();
    if (screenHeld && screen.timePageShown() && screen.shownDay() != limit(time, "days"))
        problems << QStringLiteral("days on screen %1, in the summary %2").arg(screen.shownDay(), limit(time, "days"));
    if (screenHeld && !screen.timePageShown() && screen.shownSize() != sizeText)
        problems << QStringLiteral("size on screen %1, in the summary %2").arg(screen.shownSize(), sizeText);
    const QJsonArray groups = summary.value(QLatin1String("groups")).toArray();
    if (groups.size() != screen.cards().size())
        problems << QStringLiteral("%1 cards on screen, %2 groups in the summary").arg(screen.cards().size()).arg(groups.size());
    return problems.join(QStringLiteral("; "));
}

// One undo right after a typed value takes all of the value back: the plan
// is again what it was before the typing.
QString tst_RandomRoads::undoProblem(const RoadRun &run, const QStringList &steps, int step, int before)
{
    if (steps.at(step) != QLatin1String("action:actionUndo") || before < 0
        || !steps.at(before).startsWith(QLatin1String("type:")))
        return QString();
    int start = before - 1;
    while (start >= 0 && !run.figures.contains(start))
        --start;
    if (start < 0)
        return QString();
    const auto model = [&run](int at) { return run.figures.value(at).value(QLatin1String("model")).toString(); };
    if (model(before) == model(start) || model(step) == model(start))
        return QString();
    return QStringLiteral("one undo after \"%1\" left a plan that is neither the typed one nor the one before")
        .arg(steps.at(before));
}

// Problems that are not faults of the screen: the window keeps a drive array
// while its drives are being counted in, and the file refuses such an array
// (Save says why), so the plan can neither be saved nor checked here. Any
// other problem fails the road.
QString tst_RandomRoads::knownFault(const RoadRun &, const QStringList &, int, int, const QString &problem)
{
    if (problem.startsWith(QLatin1String("the plan model's own file bytes do not read back: driveArray")))
        return QStringLiteral("a plan with an impossible drive array cannot be saved");
    return QString();
}

void tst_RandomRoads::screenHoldsToThePlan_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    const int count = qEnvironmentVariableIsSet("ORVANE_ROADS_STEPS") ? qEnvironmentVariableIntValue("ORVANE_ROADS_STEPS")
                                                                      : DefaultSteps;
    const quint32 first = qEnvironmentVariableIsSet("ORVANE_ROADS_SEED")
        ? quint32(qEnvironmentVariable("ORVANE_ROADS_SEED").toUInt())
        : FirstSeed;
    const int seeds = qEnvironmentVariableIsSet("ORVANE_ROADS_SEEDS")     ? qEnvironmentVariableIntValue("ORVANE_ROADS_SEEDS")
        : qEnvironmentVariableIsSet("ORVANE_ROADS_SEED") ? 1
                                                         : DefaultSeeds;
    for (int i = 0; i < seeds; ++i)
        QTest::addRow("seed %u, %d steps", first + quint32(i), count) << first + quint32(i) << count;
}

void tst_RandomRoads::screenHoldsToThePlan()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RandomRoad road(seed, folder.path(), m_plans);
    const QStringList steps = road.steps(count);
    QElapsedTimer clock;
    clock.start();
    const RoadRun run = play(folder.path(), steps);
    const auto failure = [&](int step, const QString &what) {
        return QStringLiteral("seed %1, step %2 (%3): %4\nsteps so far: %5")
            .arg(seed)
            .arg(step)
            .arg(steps.value(step), what, steps.mid(0, step + 1).join(QLatin1Char('|')));
    };

    QStringList problems;
    QSet<QString> seen;
    int before = -1;
    for (int step = 0; step < steps.size() && problems.isEmpty(); ++step) {
        if (RandomRoad::isAnswer(steps.at(step)))
            continue;
        if (!run.figures.contains(step)) {
            problems << failure(step, QStringLiteral("the program stopped before this step ended%1\n%2")
                                          .arg(run.finished ? QString() : QStringLiteral(" (crashed or hung)"), run.errors));
            break;
        }
        QStringList found = ScreenFigures(run.figures.value(step)).problems();
        if (run.notes.value(step).contains(QStringLiteral("changed")))
            found << QStringLiteral("a wheel over a field without focus changed the plan");
        found << undoProblem(run, steps, step, before);
        found.removeAll(QString());
        for (const QString &problem : qAsConst(found)) {
            const QString fault = knownFault(run, steps, step, before, problem);
            if (fault.isEmpty())
                problems << failure(step, problem);
            else if (!seen.contains(fault))
                qWarning("left unchecked: \"%s\" at seed %u, step %d (%s): %s", qPrintable(fault), seed, step,
                    qPrintable(steps.at(step)), qPrintable(problem));
            seen << fault;
        }
        before = step;
    }
    for (const auto &[step, copy, file] : run.saved) {
        const QString problem = savedProblem(run, step, copy);
        if (!problem.isEmpty())
            problems << failure(step, QStringLiteral("saved %1: %2").arg(QFileInfo(file).fileName(), problem));
    }
    qInfo("seed %u: %d steps, %d saves, %lld ms", seed, int(steps.size()), int(run.saved.size()), clock.elapsed());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_RandomRoads)
#include "tst_randomroads.moc"
