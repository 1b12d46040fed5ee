/*
 * Builds a read-only table of per-group figures from a PlanModel, choosing its header labels and
 * row filler by the page the model's inputs show. The constructor makes one row per id in
 * model.ids(), writes each group's name into the first column and then hands the row to
 * fillSizeRow or fillTimeRow. Those read the model's figures for that id and format every number
 * with the GUI locale.
 */
#include "ui/breakdowndialog.h"

#include "plan/planfigures.h"
#include "plan/planmodel.h"
#include "toolkit/core/guienvironment.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// Right-aligned by default for numbers and always vertically centred; the flags leave out
// ItemIsEditable, so a cell can be selected but not changed.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// Shown where the time page has no figure for a group.
const QString NoFigure = QStringLiteral("—");

} // namespace

BreakdownDialog::BreakdownDialog(const PlanModel &model, QWidget *parent)
    : virad::BaseDialog(false, false, false, false, true, false, true, parent)
{
    setObjectName(QStringLiteral("BreakdownDialog"));
    setTitle(tr("Per Group"));
    setCancelButtonText(tr("Close"));

    // Any page other than Time gets the size layout.
    const bool timePage = model.inputs().shownPage == PlanInputs::Page::Time;
    const QVector<long long> ids = model.ids();
    // ColumnCount gives four columns; the time page reuses the last two indices through DiskShare
    // and DaysKept, so both layouts share one table shape.
    m_table = new QTableWidget(ids.size(), ColumnCount);
    m_table->setObjectName(QStringLiteral("m_tableBreakdown"));
    if (timePage)
        m_table->setHorizontalHeaderLabels({ tr("Group"), tr("GB a day"), tr("Share of disk"), tr("Days kept") });
    else
        m_table->setHorizontalHeaderLabels({ tr("Group"), tr("GB a day"), tr("Retention"), tr("Need") });
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its content except the group name, which takes whatever width is left.
    m_table->horizontalHeader()->setSectionResizeMode(Group, QHeaderView::Stretch);
    for (int row = 0; row < ids.size(); ++row) {
        // Rows follow the order of model.ids(), so row n always shows the group with the n-th id.
        const DeviceGroup group = model.plan().group(ids.at(row));
        // Named as its card is, with its number; a table cell is plain text.
        m_table->setItem(row, Group,
            cell(PlanDocument::channelName(PlanDocument::baseName(group.record()), group.record().iChannelGroupNumber),
                Qt::AlignLeft));
        if (timePage)
            fillTimeRow(row, model, ids.at(row));
        else
            fillSizeRow(row, model, ids.at(row));
    }
    setContentWidget(m_table);
    resize(560, 420);
}

BreakdownDialog::~BreakdownDialog() = default;

void BreakdownDialog::fillSizeRow(int row, const PlanModel &model, long long id)
{
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    const GroupFigures figures = model.groupFigures(id);
    m_table->setItem(row, DailyGB, cell(StorageResults::exactText(figures.dailyGB, locale)));
    // %n hands the count to tr, which lets a translation pick the plural form for it.
    m_table->setItem(row, Retention, cell(tr("%n day(s)", nullptr, figures.retentionDays)));
    m_table->setItem(row, Need, cell(tr("%1 GB").arg(StorageResults::exactText(figures.needGB, locale))));
}

void BreakdownDialog::fillTimeRow(int row, const PlanModel &model, long long id)
{
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    const GroupTimeFigures figures = model.groupTimeFigures(id);
    m_table->setItem(row, DailyGB, cell(StorageResults::exactText(figures.dailyGB, locale)));
    // When the model has no share or no days for a group, the cell shows the NoFigure dash instead
    // of a number.
    m_table->setItem(row, DiskShare,
        cell(figures.hasShare ? tr("%1%").arg(StorageResults::exactText(figures.diskPercent, locale)) : NoFigure));
    m_table->setItem(row, DaysKept,
        cell(figures.hasDays ? tr("%1 days").arg(StorageResults::exactText(figures.days, locale)) : NoFigure));
}
