#pragma once

#include "virad/basedialog.h"

class PlanModel;
class QTableWidget;

// "Per Group…": each group's share of the storage on the page shown — its
// GB a day, the retention it keeps and what that retention needs — as the
// report and the CSV give it.
class BreakdownDialog : public virad::BaseDialog
{
    Q_OBJECT
public:
    explicit BreakdownDialog(const PlanModel &model, QWidget *parent = nullptr);
    ~BreakdownDialog() override;

    enum Column { Group, DailyGB, Retention, Need, ColumnCount };

private:
    QTableWidget *m_table = nullptr;
};
