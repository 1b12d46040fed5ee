// The device editor's part in plans: an opened plan's frame standard and
// group numbers, and editing one group in place.
#include "ui/deviceeditor.h"
#include "ui/ui_deviceeditor.h"

#include "catalogue/deviceinfomanager.h"
#include "plan/plandocument.h"

#include <QBoxLayout>
#include <QPushButton>

void DeviceEditor::setFrameStandardQuietly(FrameStandard standard)
{
    const int index = PlanTypes::frameStandardIndex(standard);
    ui->PalNtscSwitch->setSwitch(standard == FrameStandard::Pal);
    OnSetFrameByStandard(index);
}

void DeviceEditor::reserveGroupNumbers(int count)
{
    m_pDeviceInfoManager->releaseChannelGroupNumber(0);
    for (int number = 0; number < count; ++number)
        m_pDeviceInfoManager->allocateChannelGroupNumber();
}

FrameStandard DeviceEditor::shownFrameStandard() const
{
    return ui->PalNtscSwitch->property("checked").toString() == QLatin1String("OFF") ? FrameStandard::Ntsc
                                                                                     : FrameStandard::Pal;
}

void DeviceEditor::followGroupNumbers(const QVector<int> &numbers)
{
    m_pDeviceInfoManager->releaseChannelGroupNumber(0);
    for (const int number : numbers)
        takeGroupNumber(number);
}

void DeviceEditor::takeGroupNumber(int number)
{
    if (number > 0)
        m_pDeviceInfoManager->takeChannelGroupNumber(number);
}

void DeviceEditor::selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void DeviceEditor::beginEdit(long long id, const StructDeviceItem &group)
{
    ui->m_lineEditChannelName->setText(PlanDocument::baseName(group));
    ui->m_lineEditChannelCounts->setText(QString::number(group.iChannelCounts));
    selectText(ui->m_comboBoxDeviceType, group.strDeviceType);
    if (group.strScenceName.isEmpty()) {
        ui->m_radioButtonFixedRate->click();
        selectText(ui->m_comboBoxResolution, group.strResolution);
        selectText(ui->m_comboxFrameRate, group.strFrameRate);
        selectText(ui->m_comboxEncodingType, group.strEncodeType);
    } else if (!ui->m_radioButtonVarRate->isHidden()) {
        ui->m_radioButtonVarRate->click();
        const int scence = m_pDeviceInfoManager->getScenceNames().indexOf(group.strScenceName);
        if (scence >= 0)
            ui->m_scenceSelector->OnScenceSelected(scence);
        selectText(ui->m_comboBoxResolution, group.strResolution);
        selectText(ui->m_comboxEncodingType, group.strEncodeType);
    }
    // The rate as the group carries it, typed or computed.
    setScenceRecommandRateText(QString::number(group.dBitrate, 'g', 10));

    m_editId = id;
    m_editGroupNumber = group.iChannelGroupNumber;
    ui->m_btnAddDevice->setText(tr("Save Changes"));
    if (!m_btnCancelEdit) {
        m_btnCancelEdit = new QPushButton(ui->m_btnAddDevice->parentWidget());
        m_btnCancelEdit->setObjectName(QStringLiteral("m_btnCancelEdit"));
        m_btnCancelEdit->setMinimumSize(QSize(0, 30));
        auto *layout = qobject_cast<QBoxLayout *>(ui->m_btnAddDevice->parentWidget()->layout());
        if (layout)
            layout->insertWidget(layout->indexOf(ui->m_btnAddDevice) + 1, m_btnCancelEdit);
        connect(m_btnCancelEdit, &QPushButton::clicked, this, &DeviceEditor::cancelEdit);
    }
    m_btnCancelEdit->setText(tr("Cancel Editing"));
    m_btnCancelEdit->show();
    ui->m_lineEditChannelName->setFocus();
}

void DeviceEditor::cancelEdit()
{
    m_editId = 0;
    m_editGroupNumber = 0;
    ui->m_btnAddDevice->setText(tr("+ Add"));
    if (m_btnCancelEdit)
        m_btnCancelEdit->hide();
}

StructDeviceItem DeviceEditor::formRecord(int groupNumber) const
{
    StructDeviceItem item;
    item.dBitrate = ui->m_lineEditScenceRecommandRate->text().toDouble();
    item.iChannelCounts = ui->m_lineEditChannelCounts->text().toInt(nullptr, 10);
    item.strEncodeType = ui->m_comboxEncodingType->currentText();
    item.strChannelName = PlanDocument::channelName(ui->m_lineEditChannelName->text(), groupNumber);
    item.strResolution = ui->m_comboBoxResolution->currentText();
    if (isFixedRateMode())
        item.strFrameRate = ui->m_comboxFrameRate->currentText();
    else
        item.strScenceName = m_pDeviceInfoManager->getScenceName(m_iCurrentScence);
    item.strDeviceType = ui->m_comboBoxDeviceType->currentText();
    item.iChannelGroupNumber = groupNumber;
    return item;
}

void DeviceEditor::saveEdit()
{
    const long long id = m_editId;
    const StructDeviceItem item = formRecord(m_editGroupNumber);
    cancelEdit();
    emit signalReplaceDevice(id, item);
}
