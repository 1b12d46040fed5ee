// The plan side of the main window: the file and report entries of the system
// menu with their shortcuts, the title, and editing a group.
#include "ui/orvanemainpage.h"

#include "report/planreportpreview.h"
#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceeditor.h"
#include "ui/plansession.h"
#include "virad/menu.h"
#include "virad/windowtitle.h"

#include <QAction>

void OrvaneMainPage::initPlanActions()
{
    // Beside the about panel, which stays the menu's first entry as it was.
    m_menu->addSeparator();
    QAction *newPlan = addPlanAction(QStringLiteral("actionNewPlan"), QKeySequence(Qt::CTRL + Qt::Key_N));
    QAction *open = addPlanAction(QStringLiteral("actionOpenPlan"), QKeySequence(Qt::CTRL + Qt::Key_O));
    QAction *save = addPlanAction(QStringLiteral("actionSavePlan"), QKeySequence(Qt::CTRL + Qt::Key_S));
    QAction *saveAs
        = addPlanAction(QStringLiteral("actionSavePlanAs"), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S));
    m_menu->addSeparator();
    QAction *report = addPlanAction(QStringLiteral("actionReport"), QKeySequence(Qt::CTRL + Qt::Key_P));
    QAction *csv = addPlanAction(QStringLiteral("actionExportCsv"), QKeySequence());

    newPlan->setText(tr("New Plan"));
    open->setText(tr("Open…"));
    save->setText(tr("Save"));
    saveAs->setText(tr("Save As…"));
    report->setText(tr("Report…"));
    csv->setText(tr("Export CSV…"));

    connect(newPlan, &QAction::triggered, m_planSession, &PlanSession::newPlan);
    connect(open, &QAction::triggered, m_planSession, &PlanSession::open);
    connect(save, &QAction::triggered, m_planSession, &PlanSession::save);
    connect(saveAs, &QAction::triggered, m_planSession, &PlanSession::saveAs);
    connect(report, &QAction::triggered, this, &OrvaneMainPage::showReport);
    connect(csv, &QAction::triggered, m_planSession, &PlanSession::exportCsv);
}

QAction *OrvaneMainPage::addPlanAction(const QString &objectName, const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window too, so the shortcut works while the menu is closed.
    addAction(action);
    m_menu->addAction(action);
    return action;
}

void OrvaneMainPage::openPlanRequested(const QString &path)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (m_planSession->maySetAside())
        m_planSession->openFile(path);
}

void OrvaneMainPage::editGroup(long long id)
{
    const Plan &plan = m_pCapacityCalculation->getDeviceAddPage()->plan();
    if (!plan.contains(id))
        return;
    m_pDeviceEditor->beginEdit(id, plan.group(id).record());
}

void OrvaneMainPage::replaceGroup(long long id, const StructDeviceItem &group)
{
    m_pCapacityCalculation->getDeviceAddPage()->replaceGroup(id, group);
}

void OrvaneMainPage::showReport()
{
    m_menu->close();
    enableCover();
    PlanReportPreview::show(this, m_planSession->document(), m_planSession->filePath());
    disableCover();
}

void OrvaneMainPage::updateTitle(const QString &title)
{
    m_windowTitle->setTitle(title);
    setWindowTitle(title);
}
