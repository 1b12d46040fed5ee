#pragma once

#include "virad/basedialog.h"

class PlanModel;
class QTableWidget;

// "Per Group…": each group's share of the storage on the page it was opened
// from. On the size page: its GB a day, the retention it keeps and what that
// retention needs, as the report and the CSV give it. On the time page: its
// GB a day, what it takes of the disk and the days it keeps there.
class BreakdownDialog : public virad::BaseDialog
{
    Q_OBJECT
public:
    explicit BreakdownDialog(const PlanModel &model, QWidget *parent = nullptr);
    ~BreakdownDialog() override;

    // Size page: GB a day, retention, need. Time page: GB a day, share of
    // the disk, days kept.
    enum Column { Group, DailyGB, Retention, Need, ColumnCount };
    enum TimeColumn { DiskShare = Retention, DaysKept = Need };

private:
    void fillSizeRow(int row, const PlanModel &model, long long id);
    void fillTimeRow(int row, const PlanModel &model, long long id);

    QTableWidget *m_table = nullptr;
};
