#pragma once

#include <QMargins>
#include <QWidget>

#include <memory>

class DataCalculatorPage;
class PlanModel;
class DeviceAddPage;
class QHBoxLayout;
class QLabel;
class QObject;
class WidgetDeviceListBorder;

namespace Ui {
class CapacityCalculation;
}

// The right-hand panel of the main window: the device list and the
// calculator page side by side under a title with a "Clear" button, or a
// placeholder until the first device group is added.
class CapacityCalculation : public QWidget
{
    Q_OBJECT
public:
    explicit CapacityCalculation(QWidget *parent = nullptr);
    ~CapacityCalculation() override;

    // The plan whose totals the panel shows.
    void setPlan(const PlanModel *model);

    DeviceAddPage *getDeviceAddPage();
    DataCalculatorPage *getDataCalculatorPage();
    QObject *getDataDisplayPageSize();
    QObject *getDataDisplayPageTime();

    // Narrow: the calculator page goes under the device list instead of
    // beside it, so the panel needs no more width than the calculator page;
    // the window scrolls the taller panel vertically. Wide is the usual
    // side-by-side arrangement.
    void setNarrow(bool narrow);
    bool isNarrow() const { return m_narrow; }
    // Compact: the gaps above and below the list and the calculator close
    // up, for windows too low for the results otherwise. compactSaving() is
    // the height that saves.
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }
    int compactSaving() const;
    // The list and calculator are shown (a group was added), not the placeholder.
    bool showsDevices() const { return !m_pNormalPage->isHidden(); }
    // The least width of the side-by-side arrangement, and the width it
    // needs for the cards to show their figures whole (a list at least 460
    // wide, where a card's figures have their wide widths).
    static constexpr int WideMinimumWidth = 800;
    static constexpr int WideComfortableWidth = 880;

signals:
    void signalClear();
    // "Per Group…": the user wants each group's share of the storage.
    void signalBreakdown();

public slots:
    void showNullPage();
    void showNormalPage();
    // The totals line: channel count and total bitrate of the plan.
    void updateTotals();

private:
    void clearBorder();

    std::unique_ptr<Ui::CapacityCalculation> ui;
    QWidget *m_pNormalPage = nullptr;
    WidgetDeviceListBorder *m_pNullPage = nullptr;
    QLabel *m_labelTotals = nullptr;
    const PlanModel *m_model = nullptr;
    QMetaObject::Connection m_modelConnection;
    class QPushButton *m_btnBreakdown = nullptr;
    // Under the title: the totals and "Per Group…" while the panel is
    // narrow, where the title row has no room for them.
    QHBoxLayout *m_totalsRow = nullptr;
    bool m_narrow = false;
    bool m_compact = false;
    // The gaps as the form sets them, kept to go back from compact.
    QMargins m_panelMargins;
    QMargins m_capacityMargins;
    QMargins m_listMargins;
};
