#include "ui/breakdowndialog.h"

#include "plan/planfigures.h"
#include "plan/planmodel.h"
#include "toolkit/core/guienvironment.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

BreakdownDialog::BreakdownDialog(const PlanModel &model, QWidget *parent)
    : virad::BaseDialog(false, false, false, false, true, false, true, parent)
{
    setObjectName(QStringLiteral("BreakdownDialog"));
    setTitle(tr("Per Group"));
    setCancelButtonText(tr("Close"));

    const QLocale locale = MovraGUIToolkit::GuiLocale();
    const QVector<long long> ids = model.ids();
    m_table = new QTableWidget(ids.size(), ColumnCount);
    m_table->setObjectName(QStringLiteral("m_tableBreakdown"));
    m_table->setHorizontalHeaderLabels(
        { tr("Group"), tr("GB a day"), tr("Retention"), tr("Need") });
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(Group, QHeaderView::Stretch);
    const Qt::Alignment numbers = Qt::AlignRight;
    int row = 0;
    for (const long long id : ids) {
        const DeviceGroup group = model.plan().group(id);
        const GroupFigures figures = PlanFigures::groupFigures(group, model.inputs());
        // Names are shown as typed: a table cell is plain text.
        m_table->setItem(row, Group, cell(PlanDocument::baseName(group.record()), Qt::AlignLeft));
        m_table->setItem(row, DailyGB, cell(StorageResults::exactText(figures.dailyGB, locale), numbers));
        m_table->setItem(row, Retention, cell(tr("%n day(s)", nullptr, figures.retentionDays), numbers));
        m_table->setItem(row, Need, cell(tr("%1 GB").arg(StorageResults::exactText(figures.needGB, locale)), numbers));
        ++row;
    }
    setContentWidget(m_table);
    resize(560, 420);
}

BreakdownDialog::~BreakdownDialog() = default;
