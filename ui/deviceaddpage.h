#pragma once

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"
#include "plan/plan.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class DeviceCardDelegate;
class OrvaneMainPage;
class PlanHistory;
class PlanModel;
class QListWidgetItem;
class QResizeEvent;

namespace NM_Orvane {
class DeviceItemWidget;
}

namespace Ui {
class DeviceAddPage;
}

// The list of added device groups, one card per group: a view of the plan
// model. The page's slots change the plan through its history (so every
// change can be undone), and the cards follow the model's signals, whatever
// changed it (the editor, a file, an undo). After every change it reports
// the total bitrate of all groups (sum of channels x per-channel kbps),
// which the calculator page turns into capacity or time. Groups are keyed by
// an id that only grows, so a card always names the group of its row. A
// large plan has cards only for the rows near view; as the list scrolls, the
// cards of rows that leave go on to the rows that come.
class DeviceAddPage : public QWidget
{
    Q_OBJECT
    // The main window wires the private slots to the device editor.
    friend class OrvaneMainPage;

public:
    explicit DeviceAddPage(QWidget *parent = nullptr);
    ~DeviceAddPage() override;

    // The plan this list shows and changes; a page made on its own has one
    // of its own until the window hands it the window's.
    void setPlan(PlanHistory *history);
    PlanModel *model() const { return m_model; }
    PlanHistory *history() const { return m_history; }
    // The groups on the cards, as data.
    const Plan &plan() const;

    // The id of the selected card, or 0.
    long long selectedId() const;

signals:
    void SignalDeviceChanged(double dTotalBitrate);
    void SianalDeviceDelete(int iChannelGroupNumber);
    void signalCover();
    void signalDisvocer();
    // A card was double-clicked or activated: the user wants to edit it.
    void signalEditRequested(long long id);

public slots:
    void addDeviceTypeItem(const StructDeviceItem &deviceTypeItem, bool isAddOnce);
    void addDeviceTypeItem(const StructDeviceItem &deviceTypeItem);
    // How the groups added from now on record.
    void setNewGroupRecording(const GroupRecording &recording) { m_newGroupRecording = recording; }
    void setDeviceTypeData(QVector<StructDeviceItem> vectData);
    void OnDeleteDeviceItem(long long id, int iChannelGroupNumber);
    void onClearDeviceItems();
    QMap<long long, StructDeviceItem> getDeviceData();

private slots:
    void OnFrametareStandardChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    GroupRecording m_newGroupRecording;
    void onGroupAdded(long long id);
    void onGroupChanged(long long id);
    void onGroupRemoved(long long id, const StructDeviceItem &record);
    void onGroupsReset();
    void onTotalChanged(double total);
    // A row for the group; its card comes once the row comes near view.
    void addRow(long long id, int row);
    // A card for the row: a spare one, filled for its group, or a new one.
    NM_Orvane::DeviceItemWidget *placeCard(QListWidgetItem *item);
    // Takes the card off its row and keeps it as a spare.
    void spareCard(long long id);
    // Cards for every row of a small plan; for a large one, for the rows in
    // view and a screenful around them, the others handing theirs on: a
    // plan of thousands of groups holds rows, not thousands of widgets.
    void makeCardsInView();
    void fillCard(NM_Orvane::DeviceItemWidget *card, long long id);
    void removeAllCards();
    double getTotalBitrate();
    void updateCardToolTip(long long id);
    void clearDeviceItems();
    void convertFrameRateToPal();
    void convertFrameRateToNtsc();

    std::unique_ptr<Ui::DeviceAddPage> ui;
    QMap<long long, NM_Orvane::DeviceItemWidget *> m_deviceCards;
    // Cards off any row, hidden, for the rows that come into view.
    QVector<NM_Orvane::DeviceItemWidget *> m_spareCards;
    QHash<long long, QListWidgetItem *> m_rows;
    DeviceCardDelegate *m_cardDelegate = nullptr;
    PlanModel *m_model = nullptr;
    PlanHistory *m_history = nullptr;
    QMetaObject::Connection m_modelConnections[5];
    // Groups added one by one as a batch report their total once, at the end.
    bool m_quietTotal = false;
};
