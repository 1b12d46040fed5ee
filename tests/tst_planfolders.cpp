// Where the plan file dialogs start and what the Recent Plans menu calls
// each plan.
#include "history/planhistory.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "tests/modaldialogs.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"
#include "ui/plansession.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Tests how PlanSession labels recent plans and which folder and name Save As suggests. HOME and
// the settings path point into temporary folders, so the user's own are not read or changed.
class tst_PlanFolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void recentLabels_data();
    void recentLabels();
    void saveDialogSuggests_data();
    void saveDialogSuggests();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_config;
};

void tst_PlanFolders::initTestCase()
{
    QVERIFY(m_home.isValid() && m_config.isValid());
    // m_home is the "home" folder the saveDialogSuggests rows expect for a new plan.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    // The override set here is cleared again in cleanupTestCase.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_PlanFolders::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_PlanFolders::init()
{
    // Runs before each row, so a folder remembered in one row cannot carry into the next.
    QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")).clear();
}

void tst_PlanFolders::recentLabels_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("different names need no folder")
        << QStringList { "/plans/a/north.orvane", "/plans/b/south.orvane" }
        << QStringList { "north.orvane", "south.orvane" };
    // Only names that appear in more than one folder get a folder added; other.orvane stays bare.
    QTest::newRow("the same name in two folders")
        << QStringList { "/plans/dock/site.orvane", "/plans/yard/site.orvane", "/plans/dock/other.orvane" }
        << QStringList { "site.orvane (dock)", "site.orvane (yard)", "other.orvane" };
    // Folders are added from the file upward until the labels differ: "site" alone is shared, so
    // "2025/site" and "2026/site" are used.
    QTest::newRow("folders of the same name further up")
        << QStringList { "/jobs/2025/site/plan.orvane", "/jobs/2026/site/plan.orvane" }
        << QStringList { "plan.orvane (2025/site)", "plan.orvane (2026/site)" };
    // "/site" ends "/jobs/site", so no run of trailing folders tells them apart and the whole
    // folder path is shown.
    QTest::newRow("one folder ends the other: the whole path")
        << QStringList { "/site/plan.orvane", "/jobs/site/plan.orvane" }
        << QStringList { "plan.orvane (/site)", "plan.orvane (/jobs/site)" };
    QTest::newRow("nothing recent") << QStringList() << QStringList();
}

void tst_PlanFolders::recentLabels()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, labels);

    QCOMPARE(PlanSession::recentLabels(paths), labels);
}

void tst_PlanFolders::saveDialogSuggests_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    // Folders: "home", "plans" (where a plan was opened or saved).
    QTest::newRow("a new plan: home, Untitled") << "" << "" << "home" << "Untitled.orvane";
    // The slash in the site becomes a hyphen in the suggested name.
    QTest::newRow("a new plan named after its site") << "" << "Dock 7/North" << "home" << "Dock 7-North.orvane";
    QTest::newRow("an opened plan: its folder and name") << "open" << "" << "plans" << "yard.orvane";
    QTest::newRow("a new plan after one was opened: that folder")
        << "open, new" << "" << "plans" << "Untitled.orvane";
}

// Save As opens where the plan is, or where the user last kept one, with a
// name to accept.
void tst_PlanFolders::saveDialogSuggests()
{
    QFETCH(QString, before);
    QFETCH(QString, site);
    QFETCH(QString, folder);
    QFETCH(QString, name);

    QTemporaryDir plans;
    const QString planPath = plans.filePath(QStringLiteral("yard.orvane"));
    QString error;
    // Saves a default plan so there is a real file to open in the "open" rows.
    QVERIFY(PlanFile::save(planPath, PlanDocument(), &error));

    OrvaneMainPage window(nullptr);
    window.initConnections();
    PlanSession *session = window.planSession();
    // "open, new" contains both words, so it opens the plan and then starts a new one, in that
    // order.
    if (before.contains(QLatin1String("open")))
        QVERIFY(session->openFile(planPath));
    if (before.contains(QLatin1String("new")))
        session->newPlan();
    if (!site.isEmpty()) {
        PlanDetails details;
        details.site = site;
        window.planHistory()->setDetails(details);
    }

    QString suggested;
    // Handles the next QFileDialog: it records the suggested path and rejects, so saveAs returns
    // false.
    onModal<QFileDialog>([&suggested](QFileDialog *dialog) {
        suggested = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    QVERIFY(!session->saveAs());
    const QString expectedFolder = folder == QLatin1String("home") ? m_home.path() : plans.path();
    // Both sides are compared as absolute paths.
    QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(expectedFolder).absoluteFilePath());
    QCOMPARE(QFileInfo(suggested).fileName(), name);
}

QTEST_MAIN(tst_PlanFolders)
#include "tst_planfolders.moc"
