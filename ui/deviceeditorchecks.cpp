// The device editor's checks of a group before it is added or saved: a
// group needs at least one channel and a rate of at least 1 kbps, and the field in
// question says why next to it.
#include "ui/deviceeditor.h"
#include "ui/ui_deviceeditor.h"

#include "plan/devicegroup.h"
#include "virad/wrappinglabel.h"

#include <QLabel>

void DeviceEditor::addFieldHints()
{
    auto newHint = [this](const char *name) {
        auto *hint = new virad::WrappingLabel(ui->m_verticalWidgetAddBorder);
        hint->setObjectName(QLatin1String(name));
        hint->hide();
        return hint;
    };
    m_labelChannelCountsHint = newHint("m_labelChannelCountsHint");
    m_labelChannelCountsHint->setMaximumWidth(ui->m_lineEditChannelCounts->maximumWidth() + 40);
    ui->verticalLayout_12->addWidget(m_labelChannelCountsHint);
    // The name column beside it stays level with the count field.
    ui->gridLayout_4->setAlignment(ui->verticalLayout_11, Qt::AlignTop);
    m_labelRateHint = newHint("m_labelRateHint");
    ui->verticalLayout_10->addWidget(m_labelRateHint);

    // Whatever the user types next is judged at the next "+ Add".
    connect(ui->m_lineEditChannelCounts, &QLineEdit::textEdited, m_labelChannelCountsHint, &QWidget::hide);
    connect(ui->m_lineEditScenceRecommandRate, &QLineEdit::textEdited, this, [this] {
        m_bScenceHasNoRate = false;
        m_labelRateHint->hide();
    });
}

bool DeviceEditor::checkGroupPossible(int channels, double kbps)
{
    const bool enoughChannels = channels >= 1;
    m_labelChannelCountsHint->setText(tr("At least 1 channel."));
    m_labelChannelCountsHint->setVisible(!enoughChannels);

    const bool rateUsable = DeviceGroup::isPossible(1, kbps);
    if (rateUsable)
        m_labelRateHint->hide();
    else if (m_bScenceHasNoRate && !isFixedRateMode())
        showRateHint(tr("This scene has no rate for this resolution and encoding."));
    else
        showRateHint(tr("Enter a rate of at least 1 kbps."));
    return DeviceGroup::isPossible(channels, kbps);
}

void DeviceEditor::showRateHint(const QString &text)
{
    m_labelRateHint->setText(text);
    m_labelRateHint->show();
}
