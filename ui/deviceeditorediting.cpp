// The device editor's part in plans: an opened plan's frame standard and
// group numbers, and editing one group in place.
#include "ui/deviceeditor.h"
#include "ui/ui_deviceeditor.h"

#include "catalogue/cataloguenames.h"
#include "catalogue/deviceinfomanager.h"
#include "catalogue/ratelimits.h"
#include "plan/plandocument.h"
#include "plan/plantypes.h"
#include "toolkit/core/guienvironment.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

// Refills the frame list directly and emits no signalCurrentFrameStandard, unlike the switch's own
// slots. The frame list returns to position 1, and the rate is recomputed through the frame-rate
// slot.
void DeviceEditor::setFrameStandardQuietly(FrameStandard standard)
{
    const int index = PlanTypes::frameStandardIndex(standard);
    ui->PalNtscSwitch->setSwitch(standard == FrameStandard::Pal);
    OnSetFrameByStandard(index);
}

FrameStandard DeviceEditor::shownFrameStandard() const
{
    // Any value other than "OFF" counts as PAL.
    return ui->PalNtscSwitch->property("checked").toString() == QLatin1String("OFF") ? FrameStandard::Ntsc
                                                                                     : FrameStandard::Pal;
}

void DeviceEditor::followGroupNumbers(const QVector<int> &numbers)
{
    // The release call comes before the takes; numbers that are not positive are then skipped by
    // takeGroupNumber.
    m_pDeviceInfoManager->releaseChannelGroupNumber(0);
    for (const int number : numbers)
        takeGroupNumber(number);
}

void DeviceEditor::takeGroupNumber(int number)
{
    // 0 and negative numbers are ignored.
    if (number > 0)
        m_pDeviceInfoManager->takeChannelGroupNumber(number);
}

void DeviceEditor::addResolutions(const QStringList &resolutions)
{
    // The display name is the item's text and the catalogue name is its data; currentResolution
    // and selectText use the data.
    for (const QString &resolution : resolutions)
        ui->m_comboBoxResolution->addItem(CatalogueNames::resolutionName(resolution), resolution);
}

QString DeviceEditor::currentResolution() const
{
    // Returns an empty string when the list is empty or nothing is selected.
    return ui->m_comboBoxResolution->currentData().toString();
}

// By the name an item keeps, where the list shows another.
void DeviceEditor::selectText(QComboBox *box, const QString &text)
{
    // Tries the data first, then the text; if neither is found, the selection stays as it was. A
    // change of index runs any slot connected to the list.
    int index = box->findData(text);
    if (index < 0)
        index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void DeviceEditor::selectEncoding(QComboBox *box, const QString &encoding)
{
    // The list shows an encoding under the window language's name, which
    // may not be the name the group was saved with.
    int index = box->findText(encoding);
    if (index < 0)
        index = box->findText(PlanTypes::encodingForLanguage(encoding, MovraGUIToolkit::GuiLanguage()));
    if (index >= 0)
        box->setCurrentIndex(index);
}

void DeviceEditor::beginEdit(long long id, const StructDeviceItem &group, const GroupRecording &recording)
{
    // Saved only when the form is not already editing, so going straight from one edit to another
    // still restores the recording that new groups had.
    if (!isEditing())
        m_newGroupRecording = ui->m_recordingSection->recording();
    ui->m_recordingSection->setRecording(recording);
    ui->m_lineEditChannelName->setText(PlanDocument::baseName(group));
    ui->m_lineEditChannelCounts->setText(QString::number(group.iChannelCounts));
    selectText(ui->m_comboBoxDeviceType, group.strDeviceType);
    if (group.strScenceName.isEmpty()) {
        // click() emits clicked, so OnRateSelected rebuilds the fixed-rate lists before the
        // group's values are chosen from them.
        ui->m_radioButtonFixedRate->click();
        selectText(ui->m_comboBoxResolution, group.strResolution);
        selectText(ui->m_comboxFrameRate, group.strFrameRate);
        selectEncoding(ui->m_comboxEncodingType, group.strEncodeType);
    } else if (!ui->m_radioButtonVarRate->isHidden()) {
        ui->m_radioButtonVarRate->click();
        const int scence = m_pDeviceInfoManager->getScenceNames().indexOf(group.strScenceName);
        if (scence >= 0)
            ui->m_scenceSelector->OnScenceSelected(scence);
        selectText(ui->m_comboBoxResolution, group.strResolution);
        selectEncoding(ui->m_comboxEncodingType, group.strEncodeType);
    }
    // The rate as the group carries it, typed or computed, shown as its card
    // shows it.
    setScenceRecommandRateText(RateLimits::kbpsText(group.dBitrate));

    m_editId = id;
    m_editGroupNumber = group.iChannelGroupNumber;
    m_editOriginal = group;
    // Read after the form is filled, as the form shows the group. If the group's resolution is not
    // listed, this holds the item that is shown; leaving it unchanged lets editedRecord restore
    // the original.
    m_editLoaded = formRecord(m_editGroupNumber);
    ui->m_label_AddDevice->setText(tr("Edit Group"));
    ui->m_btnAddDevice->setText(tr("Save Changes"));
    // Created once, on the first edit, then only shown and hidden. It goes right after the add
    // button when that button's parent has a box layout.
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

GroupRecording DeviceEditor::recording() const
{
    return ui->m_recordingSection->recording();
}

void DeviceEditor::setRecording(const GroupRecording &recording)
{
    ui->m_recordingSection->setRecording(recording);
}

void DeviceEditor::cancelEdit()
{
    // Only an edit in progress restores the new-group recording; otherwise only the labels and
    // edit state are reset.
    if (isEditing())
        ui->m_recordingSection->setRecording(m_newGroupRecording);
    m_editId = 0;
    m_editGroupNumber = 0;
    m_editOriginal = StructDeviceItem();
    m_editLoaded = StructDeviceItem();
    ui->m_label_AddDevice->setText(tr("Add Device"));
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
    item.strResolution = currentResolution();
    // A fixed group gets no scene name and a variable group gets no frame rate. beginEdit reads an
    // empty scene name as fixed rate.
    if (isFixedRateMode())
        item.strFrameRate = ui->m_comboxFrameRate->currentText();
    else
        item.strScenceName = m_pDeviceInfoManager->getScenceName(m_iCurrentScence);
    item.strDeviceType = ui->m_comboBoxDeviceType->currentText();
    item.iChannelGroupNumber = groupNumber;
    return item;
}

StructDeviceItem DeviceEditor::editedRecord() const
{
    // A field the user left as the form loaded it keeps the group's own
    // value: the form may not list that value (a name the catalogue spells
    // otherwise, a resolution it lacks) or may round it.
    StructDeviceItem item = formRecord(m_editGroupNumber);
    const StructDeviceItem &loaded = m_editLoaded;
    const StructDeviceItem &original = m_editOriginal;
    // For example, if the shown rate reads back as 2048 for a group carrying 2047.6 and the user
    // leaves it, the record keeps 2047.6.
    auto keep = [](auto &field, const auto &loadedField, const auto &originalField) {
        if (field == loadedField)
            field = originalField;
    };
    keep(item.strChannelName, loaded.strChannelName, original.strChannelName);
    keep(item.iChannelCounts, loaded.iChannelCounts, original.iChannelCounts);
    keep(item.dBitrate, loaded.dBitrate, original.dBitrate);
    keep(item.strDeviceType, loaded.strDeviceType, original.strDeviceType);
    keep(item.strResolution, loaded.strResolution, original.strResolution);
    keep(item.strFrameRate, loaded.strFrameRate, original.strFrameRate);
    keep(item.strScenceName, loaded.strScenceName, original.strScenceName);
    // The encoding keeps the name the plan has it under, whichever language
    // shows it now.
    if (item.strEncodeType == loaded.strEncodeType
        || PlanTypes::sameEncoding(item.strEncodeType, original.strEncodeType))
        item.strEncodeType = original.strEncodeType;
    return item;
}

void DeviceEditor::saveEdit()
{
    // Read before cancelEdit, which clears the edit state and puts the new-group recording back
    // into the section.
    const long long id = m_editId;
    const StructDeviceItem item = editedRecord();
    const GroupRecording recording = ui->m_recordingSection->recording();
    cancelEdit();
    // Emitted after the form has returned to add mode.
    emit signalReplaceDevice(id, item, recording);
}

void DeviceEditor::keyPressEvent(QKeyEvent *event)
{
    // Esc is consumed only while editing; otherwise the key goes to QWidget's handling.
    if (event->key() == Qt::Key_Escape && isEditing()) {
        cancelEdit();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
