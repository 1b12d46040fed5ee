#pragma once

#include "catalogue/devicerecords.h"
#include "plan/plan.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class BitrateCalculator;
class OrvaneMainPage;
class QResizeEvent;

namespace NM_Orvane {
class DeviceItemWidget;
}

namespace Ui {
class DeviceAddPage;
}

// The list of added device groups, one card per group. After every change it
// reports the total bitrate of all groups (sum of channels x per-channel
// kbps), which the calculator page turns into capacity or time. Groups are
// keyed by an id that only grows, so a card always names one group.
class DeviceAddPage : public QWidget
{
    Q_OBJECT
    // The main window wires the private slots to the device editor.
    friend class OrvaneMainPage;

public:
    explicit DeviceAddPage(QWidget *parent = nullptr);
    ~DeviceAddPage() override;

    // The groups on the cards, as data.
    const Plan &plan() const { return m_plan; }

    // Replaces the whole list with these groups, without asking, and reports
    // the new total once. The groups' rates belong to standard.
    void loadGroups(const QVector<StructDeviceItem> &groups, FrameStandard standard);
    // Replaces one group in place: its card, id and position stay.
    bool replaceGroup(long long id, const StructDeviceItem &group);
    // The id of the selected card, or 0.
    long long selectedId() const;

signals:
    void SignalDeviceChanged(double dTotalBitrate);
    void SianalDeviceDelete(int iChannelGroupNumber);
    void SignalFramerateStandard(int index);
    void signalCover();
    void signalDisvocer();
    // A card was double-clicked or activated: the user wants to edit it.
    void signalEditRequested(long long id);

public slots:
    void addDeviceTypeItem(const StructDeviceItem &deviceTypeItem, bool isAddOnce);
    void addDeviceTypeItem(const StructDeviceItem &deviceTypeItem);
    void setDeviceTypeData(QVector<StructDeviceItem> vectData);
    void OnDeleteDeviceItem(long long id, int iChannelGroupNumber);
    void onClearDeviceItems();
    QMap<long long, StructDeviceItem> getDeviceData();

private slots:
    void OnGetFramerateStandard();
    void OnFrametareStandardChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double getTotalBitrate();
    void updateCardToolTip(long long id);
    void clearDeviceItems();
    void convertFrameRateToPal();
    void convertFrameRateToNtsc();
    void convertFrameRates(FrameStandard standard);

    std::unique_ptr<Ui::DeviceAddPage> ui;
    std::unique_ptr<BitrateCalculator> m_pCalculator;
    QMap<long long, NM_Orvane::DeviceItemWidget *> m_deviceCards;
    Plan m_plan;
    QMutex m_mutex;
};
