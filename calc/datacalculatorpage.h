#pragma once

#include "plan/planinputs.h"
#include "plan/storageresults.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class DriveArrayPanel;
class PlanHistory;
class PlanModel;
class QObject;
class QResizeEvent;

namespace Ui {
class DataCalculatorPage;
}

// The storage calculator: a switch chooses between "Calculate Time" (disk
// size to days, weeks and months) and "Calculate Size" (retention time to
// disk capacity). The page is a view of a plan: its fields show the plan's
// inputs, a change the user makes goes to the plan through its history, and
// whenever the plan's results change the page shows the result of the side
// shown, on its result page and through setTime or setDiskSize. It keeps no
// total, figure or input of its own.
//
// A page made on its own has a plan of its own, told its total through
// OnDeviceChanged; in the window the page shows the window's plan, whose
// total comes from its groups.
class DataCalculatorPage : public QWidget
{
    Q_OBJECT
public:
    explicit DataCalculatorPage(QWidget *parent = nullptr);
    ~DataCalculatorPage() override;

    // The plan's results, whichever page is shown.
    TimeResult timeResult() const;
    SizeResult sizeResult() const;
    // The drive array under the calculator; while it is on, its usable
    // capacity is the disk size of "Calculate Time".
    DriveArrayPanel *driveArrayPanel() const { return m_pDriveArray; }

    // The plan's inputs; setInputs() sets them as one step and shows the
    // page they name.
    PlanInputs inputs() const;
    void setInputs(const PlanInputs &inputs);

    // The plan the page shows and changes through this history.
    void setPlan(PlanHistory *history);

signals:
    void setDiskSize(const QString &size, const QString &unit);
    void setTime(const QString &day, const QString &week, const QString &month);

public slots:
    QObject *getDataDisplayPageSize();
    QObject *getDataDisplayPageTime();
    void OnSwitchBarChanged(bool state);
    void OnDeviceChanged(double dTotalBitrate);

protected:
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void OnCalculateTypeSelectedChanged(int index);
    void OnCalculateTimeDataChanged();
    void OnCalculateDiskSizeDataChanged();

private:
    PlanModel *model() const;
    // The user's change to the plan; when it changes nothing, the side it
    // belongs to is shown again all the same.
    void commit(const PlanInputs &wanted, PlanInputs::Page side);
    void showInputs();
    void showResults();
    void showSide(PlanInputs::Page side);
    void showPage(int index);
    void setSwitchIcons(const QString &onIcon, const QString &offIcon);
    void placeDriveArray(int side);
    void fitDriveArrayGap();

    std::unique_ptr<Ui::DataCalculatorPage> ui;
    DriveArrayPanel *m_pDriveArray = nullptr;
    int m_iResultGap = 0;
    // The result pages' heights with the drive array closed.
    int m_iTimePageHeight = 0;
    int m_iSizePageHeight = 0;
    PlanHistory *m_history = nullptr;
    // The plan a page made on its own shows; OnDeviceChanged feeds only it.
    PlanHistory *m_ownHistory = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
};
