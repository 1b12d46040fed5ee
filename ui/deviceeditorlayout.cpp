// The device editor's room on screen: folding it to its strip, and closing
// up its gaps for windows too low for it.
#include "ui/deviceeditor.h"
#include "ui/ui_deviceeditor.h"

namespace {

constexpr int ExpandedWidth = 390;
constexpr int CollapsedWidth = 34;

// The form's gaps, as the form sets them and closed up.
constexpr int NormalRowSpacing = 14;
constexpr int CompactRowSpacing = 8;
constexpr int NormalFormTop = 15;
constexpr int CompactFormTop = 8;
constexpr int NormalFormBottom = 19;
constexpr int CompactFormBottom = 10;
// The scene selector's least height; closed up, its list and picture share
// less room.
constexpr int NormalScenceHeight = 200;
constexpr int CompactScenceHeight = 120;
// With the recording fields open on a low window the list keeps two rows.
constexpr int CrowdedScenceHeight = 50;

// Rows of a grid that show something: the grid puts its spacing only
// between those.
int shownRows(const QGridLayout *grid)
{
    int rows = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QLayoutItem *item = grid->itemAtPosition(row, column);
            if (item && !item->isEmpty()) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

bool DeviceEditor::isFolded() const
{
    return ui->m_checkBoxSpread->isChecked();
}

void DeviceEditor::setFolded(bool folded)
{
    ui->m_checkBoxSpread->setChecked(folded);
}

void DeviceEditor::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    const int spacing = compact ? CompactRowSpacing : NormalRowSpacing;
    ui->gridLayout_4->setVerticalSpacing(spacing);
    ui->gridLayout_5->setVerticalSpacing(spacing);
    QMargins form = ui->gridLayout_4->contentsMargins();
    form.setTop(compact ? CompactFormTop : NormalFormTop);
    ui->gridLayout_4->setContentsMargins(form);
    QMargins border = ui->verticalLayout_4->contentsMargins();
    border.setBottom(compact ? CompactFormBottom : NormalFormBottom);
    ui->verticalLayout_4->setContentsMargins(border);
    fitScenceSelector();
}

void DeviceEditor::fitScenceSelector()
{
    int height = NormalScenceHeight;
    if (m_compact)
        height = ui->m_recordingSection->isOpen() ? CrowdedScenceHeight : CompactScenceHeight;
    ui->m_scenceSelector->setMinimumHeight(height);
}

int DeviceEditor::compactSaving() const
{
    const int gaps = qMax(0, shownRows(ui->gridLayout_4) - 1) + qMax(0, shownRows(ui->gridLayout_5) - 1);
    const int scence = ui->m_scenceSelector->isHidden() ? 0 : NormalScenceHeight - CompactScenceHeight;
    return gaps * (NormalRowSpacing - CompactRowSpacing) + (NormalFormTop - CompactFormTop)
        + (NormalFormBottom - CompactFormBottom) + scence;
}

void DeviceEditor::OnSpreadChanged(bool spread)
{
    ui->m_verticalWidgetAddBorder->setVisible(!spread);
    ui->verticalFrame->setVisible(spread);
    setFixedWidth(spread ? CollapsedWidth : ExpandedWidth);
}
