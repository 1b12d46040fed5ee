#pragma once

#include "plan/drivearray.h"
#include "plan/planinputs.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DriveArrayPanel;
}

// The optional drive array under the calculator: a "Drive array" check box
// that, once checked, opens the RAID level, drive size, drive count and hot
// spares, with the usable capacity, what is wrong with the array and one
// line of advice. On the "Calculate Size" side it also shows how many drives
// the needed capacity takes. Unchecked it is one row and changes nothing.
// The same row keeps the plan's headroom: the share of storage kept free.
class DriveArrayPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DriveArrayPanel(QWidget *parent = nullptr);
    ~DriveArrayPanel() override;

    // The array as the fields show it, enabled or not.
    DriveArray array() const;
    // Shows an array (from a plan); emits arrayChanged once if it differs.
    void setArray(const DriveArray &array);
    // The headroom as the plan holds it; the field shows it in whole percent
    // and a plan's own fraction stays until the user changes the field.
    double headroomPercent() const { return m_headroomPercent; }
    void setHeadroomPercent(double percent);

public slots:
    // The exact capacity the "Calculate Size" side needs, in GB.
    void setNeedGB(double exactGB);
    // Which side of the calculator is shown: the drives needed belong to
    // the "Calculate Size" side only.
    void setSizeSideShown(bool shown);

signals:
    void arrayChanged();
    // The user changed the headroom.
    void headroomChanged();

private:
    void onFieldChanged();
    void refresh();

    std::unique_ptr<Ui::DriveArrayPanel> ui;
    double m_needGB = 0.0;
    double m_headroomPercent = 0.0;
    bool m_sizeSideShown = false;
    // Set while setArray fills the fields, so that one change is reported.
    bool m_filling = false;
};
