// The plan side of the main window: the file and report entries of the system
// menu with their shortcuts, the title, and editing a group.
#include "ui/orvanemainpage.h"

#include "history/planhistory.h"
#include "plan/planmodel.h"
#include "report/planreportpreview.h"
#include "ui/breakdowndialog.h"
#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceeditor.h"
#include "ui/plandetailsdialog.h"
#include "ui/planhandover.h"
#include "ui/plansession.h"
#include "virad/menu.h"
#include "virad/plaintooltip.h"
#include "virad/windowtitle.h"

#include <QAction>
#include <QDir>
#include <QSignalBlocker>
#include <QFileInfo>
#include <QUndoStack>

// Builds the plan half of the system menu after the about entry, so m_menu, m_planSession,
// m_planHistory and m_pCapacityCalculation must already exist. Every entry is made by
// addPlanAction, which also puts it on the window, and the order of the calls below is the order
// of the menu.
void OrvaneMainPage::initPlanActions()
{
    // Beside the about panel, which stays the menu's first entry as it was.
    m_menu->addSeparator();
    QAction *newPlan = addPlanAction(QStringLiteral("actionNewPlan"), QKeySequence(Qt::CTRL + Qt::Key_N));
    QAction *open = addPlanAction(QStringLiteral("actionOpenPlan"), QKeySequence(Qt::CTRL + Qt::Key_O));
    QAction *save = addPlanAction(QStringLiteral("actionSavePlan"), QKeySequence(Qt::CTRL + Qt::Key_S));
    QAction *saveAs
        = addPlanAction(QStringLiteral("actionSavePlanAs"), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S));
    // The submenu starts empty and is rebuilt by fillRecentMenu whenever the session reports a
    // change in its list.
    m_recentMenu = m_menu->addMenu(tr("Recent Plans"));
    m_recentMenu->setObjectName(QStringLiteral("recentPlansMenu"));
    m_recentMenu->menuAction()->setObjectName(QStringLiteral("actionRecentPlans"));
    // Entries with an empty QKeySequence have no shortcut and are reached only through the menu.
    QAction *details = addPlanAction(QStringLiteral("actionPlanDetails"), QKeySequence());
    QAction *breakdown = addPlanAction(QStringLiteral("actionBreakdown"), QKeySequence());
    m_menu->addSeparator();
    m_actionUndo = addPlanAction(QStringLiteral("actionUndo"), QKeySequence(Qt::CTRL + Qt::Key_Z));
    m_actionRedo = addPlanAction(QStringLiteral("actionRedo"), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z));
    m_menu->addSeparator();
    QAction *report = addPlanAction(QStringLiteral("actionReport"), QKeySequence(Qt::CTRL + Qt::Key_P));
    QAction *csv = addPlanAction(QStringLiteral("actionExportCsv"), QKeySequence());

    // The texts are set apart from creation because addPlanAction takes only an object name and a
    // shortcut.
    newPlan->setText(tr("New Plan"));
    open->setText(tr("Open…"));
    save->setText(tr("Save"));
    saveAs->setText(tr("Save As…"));
    report->setText(tr("Report…"));
    csv->setText(tr("Export CSV…"));
    details->setText(tr("Plan Details…"));
    breakdown->setText(tr("Per Group…"));

    connect(newPlan, &QAction::triggered, m_planSession, &PlanSession::newPlan);
    connect(open, &QAction::triggered, m_planSession, &PlanSession::open);
    connect(save, &QAction::triggered, m_planSession, &PlanSession::save);
    connect(saveAs, &QAction::triggered, m_planSession, &PlanSession::saveAs);
    connect(report, &QAction::triggered, this, &OrvaneMainPage::showReport);
    connect(csv, &QAction::triggered, m_planSession, &PlanSession::exportCsv);
    connect(details, &QAction::triggered, this, &OrvaneMainPage::editPlanDetails);
    // The menu entry only re-emits the panel's own breakdown signal, so the panel's request and
    // the menu take the single road handled by the lambda below.
    connect(breakdown, &QAction::triggered, m_pCapacityCalculation, &CapacityCalculation::signalBreakdown);
    // Closes the menu first, then runs the dialog with no parent, centred over the window and
    // under the cover for exactly as long as exec() runs.
    connect(m_pCapacityCalculation, &CapacityCalculation::signalBreakdown, this, [this] {
        m_menu->close();
        BreakdownDialog dialog(*m_planModel, nullptr);
        dialog.centreOver(this);
        enableCover();
        dialog.exec();
        disableCover();
    });

    // Undo and redo act on the history's stack directly; its index and clean-state changes keep
    // the two entries' texts and enabled states current.
    QUndoStack *stack = m_planHistory->stack();
    connect(m_actionUndo, &QAction::triggered, stack, &QUndoStack::undo);
    connect(m_actionRedo, &QAction::triggered, stack, &QUndoStack::redo);
    connect(stack, &QUndoStack::indexChanged, this, &OrvaneMainPage::updateUndoActions);
    connect(stack, &QUndoStack::cleanChanged, this, &OrvaneMainPage::updateUndoActions);
    // Called once by hand, because the stack emits nothing for the state it already has.
    updateUndoActions();

    connect(m_planSession, &PlanSession::recentPlansChanged, this, &OrvaneMainPage::fillRecentMenu);
    fillRecentMenu();

    // The hand-over gets the window to watch, the session to ask about saving and busy dialogs,
    // and takeHandedOverPlan as its way to open a plan; it is owned by the window.
    m_handOver = new PlanHandOver(
        this, m_planSession, [this](const QString &path) { takeHandedOverPlan(path); }, this);
    connect(m_handOver, &PlanHandOver::signalCover, this, &OrvaneMainPage::enableCover);
    connect(m_handOver, &PlanHandOver::signalDiscover, this, &OrvaneMainPage::disableCover);
}

// Ties the editor and the capacity panel to model signals, so a change from a file, New Plan or an
// undo reaches the pages by one road.
void OrvaneMainPage::followPlan()
{
    DeviceEditor *editor = m_pDeviceEditor;
    PlanModel *model = m_planModel;
    CapacityCalculation *panel = m_pCapacityCalculation;

    // The editor's PAL/NTSC switch and group numbers follow the plan.
    connect(model, &PlanModel::frameStandardChanged, editor, [editor](FrameStandard standard) {
        // The switch reports every position it is put in; this one is the
        // plan's already, not a request to convert it.
        if (editor->shownFrameStandard() != standard) {
            // The blocker keeps the editor from reporting the switch position it is given back as
            // a user request.
            const QSignalBlocker quiet(editor);
            editor->setFrameStandardQuietly(standard);
        }
    });
    // After a reset any edited id may be gone, so an open edit is dropped; the editor then gets
    // the group numbers in the plan's order, for example {1, 2, 5} for three groups.
    connect(model, &PlanModel::groupsReset, editor, [editor, model] {
        if (editor->isEditing())
            editor->cancelEdit();
        QVector<int> numbers;
        numbers.reserve(model->count());
        for (const DeviceGroup &group : model->plan().groups())
            numbers.append(group.groupNumber());
        editor->followGroupNumbers(numbers);
    });
    // A new group's number is passed on so the editor keeps its list of numbers in step without a
    // full reset.
    connect(model, &PlanModel::groupAdded, editor,
        [editor, model](long long id) { editor->takeGroupNumber(model->group(id).iChannelGroupNumber); });
    // A change to the very group being edited cancels the edit, so the editor never writes its
    // older values back over the change.
    connect(model, &PlanModel::groupChanged, editor, [editor, model](long long id) {
        if (editor->isEditing() && editor->editedId() == id)
            editor->cancelEdit();
    });

    // The list with its results once there is a group, the empty-list
    // picture when there is none.
    connect(model, &PlanModel::groupAdded, panel, [panel] {
        // Only switches when the panel is not already on its list page, so adding to a shown list
        // leaves it as it is.
        if (!panel->showsDevices())
            panel->showNormalPage();
    });
    // A reset can empty the plan or fill it, so the page is chosen from the model each time.
    connect(model, &PlanModel::groupsReset, this, [this, panel, model] {
        if (model->isEmpty())
            panel->showNullPage();
        else
            panel->showNormalPage();
        // The page just shown changes what the content row needs, so the narrow layout is worked
        // out again afterwards.
        updateNarrowLayout();
    });
}

// With an undo step named "Add group" on the stack the entry reads "Undo Add group"; with nothing
// to undo it reads "Undo" and is disabled.
void OrvaneMainPage::updateUndoActions()
{
    const QUndoStack *stack = m_planHistory->stack();
    m_actionUndo->setEnabled(stack->canUndo());
    m_actionRedo->setEnabled(stack->canRedo());
    m_actionUndo->setText(stack->canUndo() ? tr("Undo %1").arg(stack->undoText()) : tr("Undo"));
    m_actionRedo->setText(stack->canRedo() ? tr("Redo %1").arg(stack->redoText()) : tr("Redo"));
}

// Rebuilds the submenu from scratch, one entry per recent plan, in the session's order with its
// labels.
void OrvaneMainPage::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList plans = m_planSession->recentPlans();
    const QStringList labels = PlanSession::recentLabels(plans);
    for (int i = 0; i < plans.size(); ++i) {
        const QString path = plans.at(i);
        // "&" would be read as a mnemonic.
        QString text = labels.at(i);
        // A label such as "A&B.orvane" becomes "A&&B.orvane", which the menu shows as typed.
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *action = m_recentMenu->addAction(text);
        action->setToolTip(virad::plainToolTip(QDir::toNativeSeparators(path)));
        // The path is captured by value, so each entry opens its own plan even after the list is
        // rebuilt.
        connect(action, &QAction::triggered, this, [this, path] {
            m_menu->close();
            m_planSession->openRecent(path);
        });
    }
    // An empty list leaves the submenu visible but disabled.
    m_recentMenu->menuAction()->setEnabled(!plans.isEmpty());
}

// Only a confirmed dialog touches the plan, and the change goes through the plan history rather
// than straight into the model.
void OrvaneMainPage::editPlanDetails()
{
    m_menu->close();
    PlanDetailsDialog dialog(m_planModel->details(), nullptr);
    dialog.centreOver(this);
    enableCover();
    if (dialog.exec() == QDialog::Accepted)
        m_planHistory->setDetails(dialog.details());
    disableCover();
}

// Each action is owned by the window and is added both to the window and to the menu.
QAction *OrvaneMainPage::addPlanAction(const QString &objectName, const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    // WindowShortcut makes the key sequence fire anywhere in this window, not only in the menu.
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window too, so the shortcut works while the menu is closed.
    addAction(action);
    m_menu->addAction(action);
    return action;
}

void OrvaneMainPage::openPlanRequested(const QString &path)
{
    // To the front at once, so the user sees what the plan waits for.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // When the plan is actually opened is up to the hand-over, which waits while a dialog or popup
    // is open.
    m_handOver->request(path);
}

// Called by the hand-over, possibly after a wait, so the window is brought forward again before
// the unsaved-changes question.
void OrvaneMainPage::takeHandedOverPlan(const QString &path)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (m_planSession->maySetAside())
        m_planSession->openFile(path);
}

// An id the model no longer holds is ignored, so a late request for a removed group does nothing.
void OrvaneMainPage::editGroup(long long id)
{
    if (!m_planModel->contains(id))
        return;
    // A window too narrow for the editor beside the results folds it; an
    // edit needs it open (the results then go under the list).
    if (m_pDeviceEditor->isFolded())
        m_pDeviceEditor->setFolded(false);
    // The editor gets the group and its recording as they are in the model now.
    m_pDeviceEditor->beginEdit(id, m_planModel->group(id), m_planModel->recording(id));
}

void OrvaneMainPage::replaceGroup(long long id, const StructDeviceItem &group, const GroupRecording &recording)
{
    // The replacement goes through the history rather than straight into the model.
    m_planHistory->replaceGroup(id, group, recording);
}

// The preview works on the session's current document and file path, with the cover around it.
void OrvaneMainPage::showReport()
{
    m_menu->close();
    enableCover();
    PlanReportPreview::show(this, m_planSession->document(), m_planSession->filePath());
    disableCover();
}

void OrvaneMainPage::updateTitle(const QString &title)
{
    // Repeating the current title is skipped, so a signal that changes nothing repaints neither
    // title bar.
    if (title == windowTitle())
        return;
    m_windowTitle->setTitle(title);
    // The custom title bar and the native window title are set together so they always agree.
    setWindowTitle(title);
}
