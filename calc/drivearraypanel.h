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
//
// The panel shows a plan's inputs and reports the user's edits; it keeps
// neither: the plan's array, headroom and need come in through showPlan().
class DriveArrayPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DriveArrayPanel(QWidget *parent = nullptr);
    ~DriveArrayPanel() override;

    // The array as the fields show it, enabled or not.
    DriveArray array() const;
    // Shows the plan's array and headroom (in whole percent), and on the
    // "Calculate Size" side the drives that needGB takes. Reports nothing.
    void showPlan(const PlanInputs &inputs, double needGB);

signals:
    // The user changed a field of the array, or checked the box.
    void arrayEdited(const DriveArray &array);
    // The user changed the headroom.
    void headroomEdited(int percent);
    // A value the user typed is complete, or a choice was clicked.
    void editFinished();

private:
    void showLines(const DriveArray &array, double needGB, bool sizeSide);

    std::unique_ptr<Ui::DriveArrayPanel> ui;
};
