#pragma once

#include "plan/planinputs.h"
#include "plan/storageresults.h"

#include <QString>
#include <QWidget>

#include <memory>

class BitrateCalculator;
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
// disk capacity). The page keeps the last total bitrate of all device groups
// and recomputes only the visible page whenever that bitrate or one of its
// inputs changes; results leave as text through setTime and setDiskSize,
// where every out-of-range or degenerate case is zeros, and right after as
// the whole result (out-of-range flag, exact value) through
// timeResultChanged and sizeResultChanged.
class DataCalculatorPage : public QWidget
{
    Q_OBJECT
public:
    explicit DataCalculatorPage(QWidget *parent = nullptr);
    ~DataCalculatorPage() override;

    // The results of the current inputs and total, whichever page is shown.
    TimeResult timeResult() const;
    SizeResult sizeResult() const;
    // The drive array under the calculator; while it is on, its usable
    // capacity is the disk size of "Calculate Time".
    DriveArrayPanel *driveArrayPanel() const { return m_pDriveArray; }

    // The inputs of both pages and the page shown, as a plan keeps them.
    PlanInputs inputs() const;
    void setInputs(const PlanInputs &inputs);

    // The plan whose inputs the page shows and sets (through its history,
    // so they can be undone); a page made on its own has one of its own.
    // The figures come from the plan's inputs at the total last received.
    void setPlan(PlanModel *model, PlanHistory *history);

signals:
    void setDiskSize(const QString &size, const QString &unit);
    void setTime(const QString &day, const QString &week, const QString &month);
    // After a page recomputed for a new input, page or total.
    void inputsChanged();
    // Each follows its text signal at once, with the result behind the text:
    // the out-of-range flag and the exact value.
    void sizeResultChanged(const SizeResult &result);
    void timeResultChanged(const TimeResult &result);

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
    void emitTime(const TimeResult &result);
    void emitDiskSize(const SizeResult &result);
    void setSwitchIcons(const QString &onIcon, const QString &offIcon);
    void OnDriveArrayChanged();
    void showDriveArrayCapacity();
    void placeDriveArray(int side);
    void fitDriveArrayGap();
    // The inputs on screen into the plan, unless they came from it.
    void writeInputs();
    void onModelInputsChanged();

    std::unique_ptr<Ui::DataCalculatorPage> ui;
    std::unique_ptr<BitrateCalculator> m_pCalculator;
    double m_dTotalBitrate = 0.0;
    DriveArrayPanel *m_pDriveArray = nullptr;
    int m_iResultGap = 0;
    // The user's own disk size, put back when the drive array goes off.
    bool m_bDiskSizeFromArray = false;
    QString m_strOwnDiskSize;
    bool m_bOwnDiskSizeTB = true;
    PlanModel *m_model = nullptr;
    PlanHistory *m_history = nullptr;
    QMetaObject::Connection m_modelConnection;
    bool m_bShowingModel = false;
    bool m_bWriting = false;
};
