#pragma once

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"

#include <QKeySequence>
#include <QMainWindow>

#include <memory>

class AboutDialog;
class CapacityCalculation;
class DeviceEditor;
class PlanHandOver;
class PlanHistory;
class PlanModel;
class PlanSession;
class QAction;
class QCloseEvent;
class QHBoxLayout;
class QKeyEvent;
class QResizeEvent;

namespace Ui {
class OrvaneMainPage;
}

namespace virad {
class CoverWidget;
class Menu;
class WindowTitle;
} // namespace virad

// The program's only window: frameless, with its own title bar over a content
// row that holds the device editor and the capacity panel. While a modal
// dialog of the window or its pages runs, a translucent cover lies over it.
class OrvaneMainPage : public QMainWindow
{
    Q_OBJECT
public:
    explicit OrvaneMainPage(QWidget *parent = nullptr);
    ~OrvaneMainPage() override;

    // Wires the pages to each other; called once after construction.
    void initConnections();

    PlanSession *planSession() const { return m_planSession; }
    // The plan on screen and its history; every page is a view of them.
    PlanModel *planModel() const { return m_planModel; }
    PlanHistory *planHistory() const { return m_planHistory; }

signals:
    void signalGetHelp();

public slots:
    // A plan handed over at start or by a second start: the window comes to
    // the front and opens it after the unsaved-changes question, once no
    // dialog of the window is open (see PlanHandOver).
    void openPlanRequested(const QString &path);
    const QObject *getDataDisplayPageSize();
    const QObject *getDataDisplayPageTime();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Follows the editor's width as it folds and unfolds.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    void OnBtnSystemMenu();
    void OnMenuHelpClicked();
    void OnMenuUpdateClicked();
    void editGroup(long long id);
    void replaceGroup(long long id, const StructDeviceItem &group, const GroupRecording &recording);
    void showReport();
    void updateTitle(const QString &title);
    void editPlanDetails();
    void updateUndoActions();
    void fillRecentMenu();

private:
    void initWidgets();
    void initPlanActions();
    // The pages follow the plan whatever changed it: a file, New, an undo.
    void followPlan();
    QAction *addPlanAction(const QString &objectName, const QKeySequence &shortcut);
    // The usual road for a plan handed over, once the window is free.
    void takeHandedOverPlan(const QString &path);
    // Below the width of the editor and the side-by-side capacity panel,
    // the panel puts its calculator under the list: nothing ever needs
    // scrolling sideways.
    void updateNarrowLayout();

    std::unique_ptr<Ui::OrvaneMainPage> ui;
    QHBoxLayout *m_contentLayout = nullptr;
    virad::WindowTitle *m_windowTitle = nullptr;
    DeviceEditor *m_pDeviceEditor = nullptr;
    CapacityCalculation *m_pCapacityCalculation = nullptr;
    // The window folded the editor to make room for the results; it opens
    // it again once the window is wide enough, unless the user did first.
    bool m_editorFoldedForRoom = false;
    bool m_editorOpenedByUser = false;
    bool m_updatingLayout = false;
    // The about panel is a menu action without a parent; it goes before the
    // menu that shows it, which Qt allows.
    std::unique_ptr<AboutDialog> m_aboutDialog;
    virad::Menu *m_menu = nullptr;
    virad::CoverWidget *m_cover = nullptr;
    bool m_covered = false;
    PlanSession *m_planSession = nullptr;
    PlanHandOver *m_handOver = nullptr;
    PlanModel *m_planModel = nullptr;
    PlanHistory *m_planHistory = nullptr;
    QAction *m_actionUndo = nullptr;
    QAction *m_actionRedo = nullptr;
    virad::Menu *m_recentMenu = nullptr;
};
