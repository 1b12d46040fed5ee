#include "ui/orvanemainpage.h"

#include "calc/datacalculatorpage.h"
#include "dialogs/tipdialog.h"
#include "dialogs/updatedialog.h"
#include "history/planhistory.h"
#include "plan/planmodel.h"
#include "ui/aboutdialog.h"
#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceeditor.h"
#include "ui/planhandover.h"
#include "ui/plansession.h"
#include "virad/coverwidget.h"
#include "virad/menu.h"
#include "virad/wheelguard.h"
#include "virad/windowtitle.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QUndoStack>
#include <QWidget>

namespace Ui {

class OrvaneMainPage
{
public:
    QWidget *centralWidget = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QVBoxLayout *topLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *m_boardLayout = nullptr;

    void setupUi(QMainWindow *window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QStringLiteral("OrvaneMainPage"));
        window->setWindowModality(Qt::NonModal);
        window->resize(1120, 650);
        window->setMaximumSize(QSize(100000, 100000));

        centralWidget = new QWidget(window);
        centralWidget->setObjectName(QStringLiteral("centralWidget"));
        centralWidget->setMaximumSize(QSize(16777215, 16777215));
        gridLayout_2 = new QGridLayout(centralWidget);
        gridLayout_2->setSpacing(0);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setContentsMargins(0, 0, 0, 0);

        topLayout = new QVBoxLayout();
        topLayout->setSpacing(6);
        topLayout->setObjectName(QStringLiteral("topLayout"));
        gridLayout_2->addLayout(topLayout, 0, 0, 1, 1);

        scrollArea = new QScrollArea(centralWidget);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1118, 646));
        gridLayout = new QGridLayout(scrollAreaWidgetContents);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        m_boardLayout = new QVBoxLayout();
        m_boardLayout->setSpacing(0);
        m_boardLayout->setObjectName(QStringLiteral("m_boardLayout"));
        m_boardLayout->setContentsMargins(-1, 0, -1, -1);
        gridLayout->addLayout(m_boardLayout, 0, 0, 1, 1);
        scrollArea->setWidget(scrollAreaWidgetContents);
        gridLayout_2->addWidget(scrollArea, 1, 0, 1, 1);

        window->setCentralWidget(centralWidget);

        retranslateUi(window);
    }

    void retranslateUi(QMainWindow *window)
    {
        window->setWindowTitle(QCoreApplication::translate("OrvaneMainPage", "OrvaneMainPage"));
    }
};

} // namespace Ui

OrvaneMainPage::OrvaneMainPage(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::OrvaneMainPage>())
{
    ui->setupUi(this);
    initWidgets();
}

OrvaneMainPage::~OrvaneMainPage()
{
    // The history goes with the window's children, after this part of the
    // window is gone, and its stack reports that it was cleared.
    if (m_planHistory)
        disconnect(m_planHistory->stack(), nullptr, this, nullptr);
}

void OrvaneMainPage::initWidgets()
{
    setWindowFlags(Qt::FramelessWindowHint);
    // The application installs it at start; a window made without it (a
    // test, a tool) has it all the same.
    virad::WheelGuard::install();

    m_windowTitle = new virad::WindowTitle(this);
    m_windowTitle->setObjectName(QStringLiteral("m_windowTitle"));
    m_contentLayout = new QHBoxLayout();
    m_contentLayout->setObjectName(QStringLiteral("m_contentLayout"));
    // Born inside the window: an editor built as a window of its own would be
    // styled twice, once more when the layout takes it in.
    m_pDeviceEditor = new DeviceEditor(ui->scrollAreaWidgetContents);
    m_pCapacityCalculation = new CapacityCalculation(ui->scrollAreaWidgetContents);
    m_pCapacityCalculation->setObjectName(QStringLiteral("m_pCapacityCalculation"));

    m_menu = new virad::Menu(this);
    m_aboutDialog = std::make_unique<AboutDialog>(nullptr);
    m_menu->addAction(m_aboutDialog.get());
    m_menu->setObjectName(QStringLiteral("aboutMenu"));
    m_menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setFocusPolicy(Qt::NoFocus);

    ui->topLayout->addWidget(m_windowTitle);
    m_contentLayout->addWidget(m_pDeviceEditor);
    m_contentLayout->addWidget(m_pCapacityCalculation);
    ui->m_boardLayout->addLayout(m_contentLayout);

    m_windowTitle->setTitle(tr("Orvane"));
    setWindowTitle(tr("Orvane"));

    connect(m_aboutDialog.get(), &AboutDialog::siganlBtn1Clicked, this, &OrvaneMainPage::OnMenuHelpClicked);
    connect(m_aboutDialog.get(), &AboutDialog::siganlBtn2Clicked, this, &OrvaneMainPage::OnMenuUpdateClicked);

    m_pDeviceEditor->installEventFilter(this);
    // The content's height changes with the editor's mode, the drive array
    // and the hints, none of which resizes the window.
    ui->scrollAreaWidgetContents->installEventFilter(this);

    m_cover = new virad::CoverWidget(this);
    m_cover->setObjectName(QStringLiteral("m_coverWidget"));
    m_cover->hide();
    m_cover->lower();

    m_planModel = new PlanModel(this);
    m_planHistory = new PlanHistory(m_planModel, this);
    m_pCapacityCalculation->getDeviceAddPage()->setPlan(m_planHistory);
    m_pCapacityCalculation->getDataCalculatorPage()->setPlan(m_planHistory);
    m_pCapacityCalculation->setPlan(m_planModel);
    m_planSession = new PlanSession(this, m_planModel, m_planHistory, m_pDeviceEditor, this);
    initPlanActions();
}

void OrvaneMainPage::initConnections()
{
    DeviceEditor *editor = m_pDeviceEditor;
    DeviceAddPage *deviceList = m_pCapacityCalculation->getDeviceAddPage();

    // Device editor and device list. The group added records as the
    // editor's "Recording" section says: handed over first.
    connect(
        editor, &DeviceEditor::signalAddDevice, deviceList,
        [editor, deviceList] { deviceList->setNewGroupRecording(editor->recording()); }, Qt::DirectConnection);
    connect(editor, &DeviceEditor::signalAddDevice, deviceList,
        qOverload<const StructDeviceItem &>(&DeviceAddPage::addDeviceTypeItem), Qt::DirectConnection);
    connect(editor, &DeviceEditor::signalAppStart, m_pCapacityCalculation,
        &CapacityCalculation::showNormalPage, Qt::DirectConnection);
    // Once the results are shown they need their room.
    connect(editor, &DeviceEditor::signalAppStart, this, &OrvaneMainPage::updateNarrowLayout);
    connect(deviceList, &DeviceAddPage::SianalDeviceDelete, editor, &DeviceEditor::OnDeleteChannelGroupNumber,
        Qt::DirectConnection);
    connect(editor, &DeviceEditor::signalCurrentFrameStandard, deviceList,
        &DeviceAddPage::OnFrametareStandardChanged, Qt::AutoConnection);

    // The calculator page, its result pages and the totals show the plan
    // model's figures (set up with the plan in initWidgets()); the device
    // list's total is not handed on, so no figure has a second road.
    connect(m_pCapacityCalculation, &CapacityCalculation::signalClear, deviceList,
        &DeviceAddPage::onClearDeviceItems, Qt::AutoConnection);
    connect(deviceList, &DeviceAddPage::signalCover, this, &OrvaneMainPage::enableCover, Qt::AutoConnection);
    connect(
        deviceList, &DeviceAddPage::signalDisvocer, this, &OrvaneMainPage::disableCover, Qt::AutoConnection);

    // System menu and user help.
    connect(m_windowTitle, &virad::WindowTitle::signalSystemMenu, this, &OrvaneMainPage::OnBtnSystemMenu,
        Qt::DirectConnection);
    connect(m_aboutDialog.get(), &AboutDialog::signalCover, this, &OrvaneMainPage::enableCover,
        Qt::AutoConnection);
    connect(m_aboutDialog.get(), &AboutDialog::signalDiscover, this, &OrvaneMainPage::disableCover,
        Qt::AutoConnection);
    connect(this, &OrvaneMainPage::signalGetHelp, m_aboutDialog.get(), &AboutDialog::onGetHelp,
        Qt::AutoConnection);

    // Plans: file, title, editing.
    connect(m_planSession, &PlanSession::titleChanged, this, &OrvaneMainPage::updateTitle);
    connect(m_planSession, &PlanSession::signalCover, this, &OrvaneMainPage::enableCover);
    connect(m_planSession, &PlanSession::signalDiscover, this, &OrvaneMainPage::disableCover);
    connect(deviceList, &DeviceAddPage::signalEditRequested, this, &OrvaneMainPage::editGroup);
    connect(editor, &DeviceEditor::signalReplaceDevice, this, &OrvaneMainPage::replaceGroup);
    connect(deviceList, &DeviceAddPage::SignalDeviceChanged, editor, [editor, deviceList] {
        if (editor->isEditing() && !deviceList->plan().contains(editor->editedId()))
            editor->cancelEdit();
    });
    followPlan();
}

const QObject *OrvaneMainPage::getDataDisplayPageSize()
{
    return m_pCapacityCalculation->getDataDisplayPageSize();
}

const QObject *OrvaneMainPage::getDataDisplayPageTime()
{
    return m_pCapacityCalculation->getDataDisplayPageTime();
}

void OrvaneMainPage::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        emit signalGetHelp();
    } else if (e->key() == Qt::Key_Escape && m_pDeviceEditor->isEditing()) {
        // Wherever the focus is, as in the editor itself.
        m_pDeviceEditor->cancelEdit();
    } else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && !m_pDeviceEditor->isAncestorOf(QApplication::focusWidget())) {
        // Enter in the editor's fields adds or saves there; only elsewhere it
        // opens the selected card.
        const long long id = m_pCapacityCalculation->getDeviceAddPage()->selectedId();
        if (id != 0)
            editGroup(id);
    }
}

void OrvaneMainPage::resizeEvent(QResizeEvent *e)
{
    // Kept at the window's size even while hidden, so it covers everything
    // the moment it is shown.
    m_cover->resize(e->size());
    if (m_covered)
        m_cover->move(0, 0);
    QMainWindow::resizeEvent(e);
    updateNarrowLayout();
}

bool OrvaneMainPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_pDeviceEditor && event->type() == QEvent::Resize)
        || (watched == ui->scrollAreaWidgetContents && event->type() == QEvent::LayoutRequest))
        updateNarrowLayout();
    return QMainWindow::eventFilter(watched, event);
}

void OrvaneMainPage::updateNarrowLayout()
{
    // Folding the editor resizes it, which comes back here.
    if (m_updatingLayout)
        return;
    m_updatingLayout = true;

    // The room the content row has: the window less the scroll area's frame
    // and a vertical scroll bar, which a narrow panel's height may bring.
    const QScrollArea *area = ui->scrollArea;
    const int room = width() - 2 * area->frameWidth() - area->verticalScrollBar()->sizeHint().width();
    const QMargins margins = ui->m_boardLayout->contentsMargins();
    const int panelNeed = m_contentLayout->spacing() + CapacityCalculation::WideComfortableWidth
        + margins.left() + margins.right();
    // The editor is 400 wide at start and 390 once opened again.
    constexpr int OpenEditorWidth = 400;
    const bool roomForOpenEditor = room >= OpenEditorWidth + panelNeed;

    // With results to show, a window too narrow for the open editor beside
    // them folds the editor. The user may open it again; the results then
    // go under the list until the window is wide enough.
    if (m_editorFoldedForRoom && !m_pDeviceEditor->isFolded()) {
        m_editorFoldedForRoom = false;
        m_editorOpenedByUser = true;
    }
    if (roomForOpenEditor) {
        if (m_editorFoldedForRoom)
            m_pDeviceEditor->setFolded(false);
        m_editorFoldedForRoom = false;
        m_editorOpenedByUser = false;
    } else if (m_pCapacityCalculation->showsDevices() && !m_pDeviceEditor->isFolded()
        && !m_editorOpenedByUser) {
        m_pDeviceEditor->setFolded(true);
        m_editorFoldedForRoom = true;
    }
    m_pCapacityCalculation->setNarrow(room < m_pDeviceEditor->width() + panelNeed);

    // A window too low for the editor or the results with their usual gaps
    // closes the gaps up, so the main figure and the editor's buttons stay
    // in view. Judged on the heights with the usual gaps, so it never
    // switches back and forth.
    const int height = area->maximumViewportSize().height();
    const QMargins board = ui->m_boardLayout->contentsMargins();
    const int editorNeed = m_pDeviceEditor->minimumSizeHint().height()
        + (m_pDeviceEditor->isCompact() ? m_pDeviceEditor->compactSaving() : 0);
    const int panelNeedHeight = m_pCapacityCalculation->minimumSizeHint().height()
        + (m_pCapacityCalculation->isCompact() ? m_pCapacityCalculation->compactSaving() : 0);
    const bool compact = qMax(editorNeed, panelNeedHeight) + board.top() + board.bottom() > height;
    m_pDeviceEditor->setCompact(compact);
    m_pCapacityCalculation->setCompact(compact);
    m_updatingLayout = false;
}

void OrvaneMainPage::closeEvent(QCloseEvent *e)
{
    if (m_planSession->needsSaveQuestion()) {
        if (m_planSession->maySetAside()) {
            m_handOver->dropAll();
            e->accept();
        } else {
            e->ignore();
        }
        return;
    }

    enableCover();

    NM_Orvane::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle(tr("Exit"));
    dialog.setTipText(tr("Exit the Orvane software?"));
    dialog.centreOver(this);

    if (dialog.exec() == QDialog::Accepted) {
        m_handOver->dropAll();
        e->accept();
    } else {
        disableCover();
        e->ignore();
    }
    disableCover();
}

void OrvaneMainPage::setCover(bool coverIt)
{
    if (coverIt) {
        m_cover->show();
        m_cover->move(0, 0);
        m_cover->raise();
    } else {
        m_cover->hide();
        m_cover->lower();
    }
    m_covered = coverIt;
}

void OrvaneMainPage::enableCover()
{
    setCover(true);
}

void OrvaneMainPage::disableCover()
{
    setCover(false);
}

void OrvaneMainPage::OnBtnSystemMenu()
{
    m_menu->popup(QCursor::pos() - QPoint(189, 0));
}

void OrvaneMainPage::OnMenuHelpClicked()
{
    m_menu->close();
}

void OrvaneMainPage::OnMenuUpdateClicked()
{
    m_menu->close();
    setCover(true);
    UpdateDialog dialog(nullptr);
    dialog.centreOver(this);
    dialog.exec();
    disableCover();
}
