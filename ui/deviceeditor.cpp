/*
 * Builds the device form and keeps its recommended rate in step with the user's choices. In
 * fixed-rate mode, changes of kind, resolution, frame rate or encoding run refreshFixedRate, which
 * asks the BitrateCalculator for a figure and writes it to the rate field. In variable-rate mode,
 * a scene choice refills the resolution and encoding lists and applyScence takes the picture and
 * rate from the scene table; m_iCurrentScence remembers the scene for later refreshes and for the
 * record. The list refills disconnect their slots around clear() to control which changes
 * recompute the rate. "+ Add" checks the form, then either saves the edited group or builds a new
 * record under a freshly allocated group number.
 */
#include "ui/deviceeditor.h"
#include "ui/ui_deviceeditor.h"

#include "catalogue/bitratecalculator.h"
#include "catalogue/deviceconfigreader.h"
#include "catalogue/deviceinfomanager.h"
#include "catalogue/ratelimits.h"
#include "plan/devicegroup.h"
#include "toolkit/cdecimalvalidator.h"
#include "toolkit/cintvalidator.h"
#include "toolkit/core/guienvironment.h"
#include "virad/wrappinglabel.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace {

// Frame-rate list positions whose rate is fixed instead of parsed: the
// catalogue shows them as fractions such as "1/2".
constexpr int FirstFractionalFramePosition = 18;
// Positions 18 to 21 of the frame list map to these in order: position 19, for instance, gives
// index 1, so 0.25.
constexpr double FractionalFrameRates[] = { 0.5, 0.25, 0.125, 0.0625 };
// Taken from the array's size, so adding a rate here widens the positions refreshFixedRate
// accepts.
constexpr int FractionalFrameRateCount = int(sizeof(FractionalFrameRates) / sizeof(FractionalFrameRates[0]));

} // namespace

// The order matters: the catalogue helpers must exist before initControls queries them, and
// addFieldHints must create m_labelRateHint before initControls reaches refreshFixedRate, which
// hides that label.
DeviceEditor::DeviceEditor(QWidget *parent)
    : QWidget(parent)
{
    // Parented to the editor, so Qt frees it; the reader and the calculator are owned through
    // unique_ptr instead.
    m_pDeviceInfoManager = new DeviceInfoManager(this);
    m_pDeviceConfigReader = std::make_unique<DeviceConfigReader>();
    m_pBitrateCalculator = std::make_unique<BitrateCalculator>();

    ui = std::make_unique<Ui::DeviceEditor>();
    ui->setupUi(this);

    // initControls runs before initConnections, so the initial fills of the frame-rate and
    // encoding lists run no slots.
    addFieldHints();
    initControls();
    initConnections();

    setFixedWidth(400);
    ui->m_lineEditScenceRecommandRate->setValidator(
        new MovraGUIToolkit::CDecimalValidator(204800, RateLimits::KbpsDecimals, this));
    ui->m_lineEditChannelCounts->setValidator(new MovraGUIToolkit::CIntValidator(0, 1024, this));
    // The group number in parentheses is appended at "+ Add", so a stored name can be longer than
    // this.
    ui->m_lineEditChannelName->setMaxLength(20);
}

DeviceEditor::~DeviceEditor() = default;

void DeviceEditor::initControls()
{
    ui->m_lineEditChannelName->setText(tr("Channel Name"));
    ui->m_lineEditChannelCounts->setText(QStringLiteral("1"));

    ui->m_comboBoxDeviceType->addItems(m_pDeviceInfoManager->getDeviceTypeNames());

    // Checked before enterFixedRateMode and refreshFixedRate run, because both depend on
    // isFixedRateMode.
    ui->m_radioButtonFixedRate->setChecked(true);

    const QVector<QString> scenceNames = m_pDeviceInfoManager->getScenceNames();
    QVector<SCENCE_ITEM> scences;
    // A scene's type is its position in the name list; OnScenceChanged passes that position back
    // to getScenceName.
    for (int i = 0; i < scenceNames.size(); ++i) {
        SCENCE_ITEM scence;
        scence.iScenceType = i;
        scence.strScenceName = scenceNames.at(i);
        scences.append(scence);
    }
    ui->m_scenceSelector->setScenceData(scences);
    // With no scenes, variable rate cannot be offered; beginEdit checks this hidden state before
    // loading a scene group.
    if (scences.isEmpty())
        ui->m_radioButtonVarRate->hide();

    ui->PalNtscSwitch->setFixedSize(84, 24);
    ui->PalNtscSwitch->setOnText(tr("PAL"));
    ui->PalNtscSwitch->setOffText(tr("NTSC"));

    // refillResolutionsNotifying inside enterFixedRateMode already runs refreshFixedRate while the
    // frame list is still empty (position -1, so rate 0). The final refreshFixedRate, after the
    // PAL list is in, gives the real starting figure.
    enterFixedRateMode();
    OnSetFrameByStandard(0);
    refreshFixedRate();
}

void DeviceEditor::initConnections()
{
    connect(ui->m_btnAddDevice, &QPushButton::clicked, this, &DeviceEditor::OnBtnAddDeviceClicked);
    connect(ui->m_recordingSection, &RecordingSection::openChanged, this, &DeviceEditor::fitScenceSelector);
    // Enter in a field adds the group (or saves the one being edited).
    for (QLineEdit *field : std::initializer_list<QLineEdit *> {
             ui->m_lineEditChannelName, ui->m_lineEditChannelCounts, ui->m_lineEditScenceRecommandRate })
        connect(field, &QLineEdit::returnPressed, ui->m_btnAddDevice, &QPushButton::click);
    connect(ui->m_radioButtonFixedRate, &QRadioButton::clicked, this, &DeviceEditor::OnRateSelected);
    connect(ui->m_radioButtonVarRate, &QRadioButton::clicked, this, &DeviceEditor::OnRateSelected);
    connect(ui->m_comboBoxDeviceType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnDeviceTypeChanged);
    // initControls has already made this connection; the unique flag keeps it single.
    connectResolutionList();
    connect(ui->m_comboxFrameRate, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnFixedRateFrameRateChanged);
    connectEncodingList();
    connect(ui->m_scenceSelector, &ScenceSelector::signalScenceChanged, this, &DeviceEditor::OnScenceChanged);

    connect(ui->m_checkBoxSpread, &QCheckBox::toggled, this, &DeviceEditor::OnSpreadChanged);
    // ON is PAL (index 0) and OFF is NTSC (index 1), matching shownFrameStandard, which reads
    // "OFF" as NTSC.
    connect(ui->PalNtscSwitch, &virad::Switch::signalON, this, &DeviceEditor::OnFrametareStandardPAL);
    connect(ui->PalNtscSwitch, &virad::Switch::signalOFF, this, &DeviceEditor::OnFrametareStandardNTSC);
}

// clear() moves the current index to -1, which OnDeviceTypeChanged ignores. The first item added
// becomes current at position 0, which, in fixed mode, refills the resolutions.
void DeviceEditor::setDeviceTypes(QVector<StructDeviceType> deviceTypes)
{
    ui->m_comboBoxDeviceType->clear();
    for (const StructDeviceType &deviceType : qAsConst(deviceTypes)) {
        ui->m_comboBoxDeviceType->addItem(deviceType.strDeviceTypeName);
        ui->m_comboBoxDeviceType->setItemData(
            ui->m_comboBoxDeviceType->count() - 1, deviceType.iDeviceType, Qt::UserRole);
    }
}

// A QMap iterates in ascending key order, so the list follows the keys. Each key is stored as the
// item's data, which currentResolution returns as text.
void DeviceEditor::setDeviceResolutions(QMap<int, QString> deviceTypes)
{
    ui->m_comboBoxResolution->clear();
    for (auto it = deviceTypes.constBegin(); it != deviceTypes.constEnd(); ++it) {
        ui->m_comboBoxResolution->addItem(it.value());
        ui->m_comboBoxResolution->setItemData(ui->m_comboBoxResolution->count() - 1, it.key(), Qt::UserRole);
    }
}

void DeviceEditor::setScenceRecommandRateText(QString rate)
{
    ui->m_lineEditScenceRecommandRate->setText(rate);
}

// A direct call has no sender, so it takes the variable-rate path.
void DeviceEditor::OnRateSelected()
{
    if (sender() == ui->m_radioButtonFixedRate) {
        enterFixedRateMode();
        refreshFixedRate();
        return;
    }

    ui->m_scenceSelector->show();
    ui->m_labelFrameRate->hide();
    ui->m_comboxFrameRate->hide();
    ui->m_labelEncodeTypeLabel->show();
    ui->m_comboxEncodingType->show();
    // Always scene 0, whatever button the selector shows checked.
    OnScenceChanged(0);
}

QObject *DeviceEditor::getScenceSelector()
{
    return ui->m_scenceSelector;
}

void DeviceEditor::OnFrametareStandardPAL()
{
    OnSetFrameByStandard(0);
    // Emitted after the refill, so listeners already find the new frame list in place.
    emit signalCurrentFrameStandard(0);
}

void DeviceEditor::OnFrametareStandardNTSC()
{
    OnSetFrameByStandard(1);
    emit signalCurrentFrameStandard(1);
}

// Only the first two kinds have resolution tables: position 0 reads table 1 and position 1 reads
// table 2. Any other position, or -1 after a clear, changes nothing.
void DeviceEditor::OnDeviceTypeChanged(int index)
{
    if (!isFixedRateMode() || (index != 0 && index != 1))
        return;
    // A resolution the new kind lists too stays chosen.
    const QString resolution = ui->m_comboBoxResolution->currentText();
    // Adding the first item runs refreshFixedRate, and selectText may run it again. The explicit
    // call below covers the case where the old resolution is still the first item, so no index
    // change fires.
    refillResolutionsNotifying(m_pDeviceInfoManager->getResolutionNames(index + 1));
    selectText(ui->m_comboBoxResolution, resolution);
    refreshFixedRate();
}

void DeviceEditor::OnResolutionChanged(int index)
{
    // The slots read the lists' current state rather than the index they receive.
    Q_UNUSED(index)
    if (isFixedRateMode())
        refreshFixedRate();
    else
        refreshVarRateEncodings();
}

void DeviceEditor::OnFixedRateFrameRateChanged(int index)
{
    Q_UNUSED(index)
    refreshFixedRate();
}

void DeviceEditor::OnEncodingTypeChanged(int index)
{
    Q_UNUSED(index)
    if (isFixedRateMode()) {
        // The calculator keeps the encoding itself, so it must be updated before the figure is
        // recomputed.
        m_pBitrateCalculator->setEncoding(ui->m_comboxEncodingType->currentText());
        refreshFixedRate();
    } else {
        refreshVarRateRecommendation();
    }
}

// Fills the lists quietly, then makes one applyScence call with the first resolution and that
// resolution's first encoding. This avoids a recomputation for every item added.
void DeviceEditor::OnScenceChanged(int scenceType)
{
    const QString scence = m_pDeviceInfoManager->getScenceName(scenceType);

    QStringList resolutions;
    m_pDeviceConfigReader->getScenceResolutions(scence, resolutions);
    refillResolutionsQuietly(resolutions);
    const QString resolution = currentResolution();

    QStringList encodings;
    m_pDeviceConfigReader->getScenceEncodings(scence, resolution, encodings);
    refillEncodingsQuietly(encodings);
    const QString encoding = ui->m_comboxEncodingType->currentText();

    applyScence(scence, encoding, resolution);
    // Stored last; applyScence takes its values as arguments and does not read this field.
    m_iCurrentScence = scenceType;
}

void DeviceEditor::OnBtnAddDeviceClicked()
{
    StructDeviceItem item;
    // Text that is not a number reads as 0 here, which checkGroupPossible refuses as below 1 kbps.
    item.dBitrate = ui->m_lineEditScenceRecommandRate->text().toDouble();
    item.iChannelCounts = ui->m_lineEditChannelCounts->text().toInt(nullptr, 10);
    // A refused group (added or saved) takes no number and tells no one.
    if (!checkGroupPossible(item.iChannelCounts, item.dBitrate))
        return;
    // The checks above run first, so an invalid edit is refused just like an invalid add.
    if (isEditing()) {
        saveEdit();
        return;
    }
    item.strEncodeType = ui->m_comboxEncodingType->currentText();
    item.bReserved = false;
    // Allocated only after the checks pass, so a refused add uses up no number. For name "Cam" and
    // number 3, the name becomes "Cam(3)".
    const int groupNumber = m_pDeviceInfoManager->allocateChannelGroupNumber();
    item.strChannelName = ui->m_lineEditChannelName->text() + QLatin1Char('(')
        + QString::number(groupNumber, 10) + QLatin1Char(')');
    item.strReserved = QString();
    item.strResolution = currentResolution();
    if (isFixedRateMode()) {
        item.strScenceName = QString();
        item.strFrameRate = ui->m_comboxFrameRate->currentText();
    } else {
        item.strScenceName = m_pDeviceInfoManager->getScenceName(m_iCurrentScence);
        item.strFrameRate = QString();
    }
    item.strDeviceType = ui->m_comboBoxDeviceType->currentText();
    item.iChannelGroupNumber = groupNumber;

    // Emitted once per editor, just before the first group is added.
    if (!m_bAppStarted) {
        emit signalAppStart();
        m_bAppStarted = true;
    }
    emit signalAddDevice(item);
}

void DeviceEditor::OnDeleteChannelGroupNumber(int iChannelGroupNumber)
{
    // Hands the number back to the manager once its group is deleted.
    m_pDeviceInfoManager->releaseChannelGroupNumber(iChannelGroupNumber);
}

void DeviceEditor::OnSetFrameByStandard(int index)
{
    // Connected after construction, so each step recomputes the rate and the
    // final selection decides it.
    ui->m_comboxFrameRate->clear();
    ui->m_comboxFrameRate->addItems(m_pDeviceInfoManager->getFrameRates(index));
    ui->m_comboxFrameRate->setCurrentIndex(1);
}

// The encodings are sorted, and any whose name for the window's language differs from itself is
// dropped. Once connections exist, the refill fires OnEncodingTypeChanged for the first item,
// which passes that encoding to the calculator.
void DeviceEditor::enterFixedRateMode()
{
    ui->m_scenceSelector->hide();
    ui->m_labelFrameRate->show();
    ui->m_comboxFrameRate->show();
    ui->m_labelEncodeTypeLabel->show();
    ui->m_comboxEncodingType->show();
    ui->m_labelScenceRecommandRate->setText(tr("Recommend Rate :"));

    // One encoding has a name per language; the list shows the window's.
    QStringList encodings = m_pDeviceConfigReader->getEncodingTypes();
    encodings.sort();
    const int language = MovraGUIToolkit::GuiLanguage();
    encodings.erase(std::remove_if(encodings.begin(), encodings.end(),
                        [language](const QString &encoding) {
                            return PlanTypes::encodingForLanguage(encoding, language) != encoding;
                        }),
        encodings.end());
    ui->m_comboxEncodingType->clear();
    ui->m_comboxEncodingType->addItems(encodings);

    // Position 0 reads table 1 and any other position reads table 2; for positions 0 and 1 this
    // agrees with OnDeviceTypeChanged's index + 1.
    const int table = ui->m_comboBoxDeviceType->currentIndex() == 0 ? 1 : 2;
    refillResolutionsNotifying(m_pDeviceInfoManager->getResolutionNames(table));
}

void DeviceEditor::refreshFixedRate()
{
    if (!isFixedRateMode())
        return;

    // Kind 1 only for the second position; every other position, including -1, counts as kind 0.
    const int kind = ui->m_comboBoxDeviceType->currentIndex() == 1 ? 1 : 0;
    const QString resolution = currentResolution();

    // An empty frame list (or one longer than the catalogue's 22 entries)
    // has no defined rate; 0 gives the table's lowest figure.
    double frameRate = 0.0;
    const int position = ui->m_comboxFrameRate->currentIndex();
    // Positions 0 to 17 are parsed from their text; positions 18 to 21 take the fixed rates, so
    // position 20 gives 0.125.
    if (position >= 0 && position < FirstFractionalFramePosition)
        frameRate = RateLimits::parsedFrameRate(ui->m_comboxFrameRate->currentText());
    else if (position >= FirstFractionalFramePosition
        && position < FirstFractionalFramePosition + FractionalFrameRateCount)
        frameRate = FractionalFrameRates[position - FirstFractionalFramePosition];

    const double bitrate = m_pBitrateCalculator->calculateChannelBitrate(kind, resolution, frameRate);
    // Shown as the cards show a rate, so a group reads the same in both.
    ui->m_lineEditScenceRecommandRate->setText(RateLimits::kbpsText(bitrate));
    // A computed figure replaces any "no such row" answer, so the flag and its hint are cleared.
    m_bScenceHasNoRate = false;
    m_labelRateHint->hide();
}

// After a resolution change in variable mode, the encoding list is refilled for the new pair and
// its first entry drives the picture and rate.
void DeviceEditor::refreshVarRateEncodings()
{
    const QString scence = m_pDeviceInfoManager->getScenceName(m_iCurrentScence);
    const QString resolution = currentResolution();

    QStringList encodings;
    m_pDeviceConfigReader->getScenceEncodings(scence, resolution, encodings);
    refillEncodingsQuietly(encodings);

    applyScence(scence, ui->m_comboxEncodingType->currentText(), resolution);
}

void DeviceEditor::refreshVarRateRecommendation()
{
    applyScence(m_pDeviceInfoManager->getScenceName(m_iCurrentScence),
        ui->m_comboxEncodingType->currentText(), currentResolution());
}

void DeviceEditor::applyScence(const QString &scence, const QString &encoding, const QString &resolution)
{
    ui->m_scenceSelector->setScencePicture(
        m_pDeviceInfoManager->getScencePicture(scence, encoding, resolution));
    // -1 (no such row) is shown as it is, with the reason beside it: the
    // table has no rate for this scene here (for instance, an import
    // replaced the table after the scene list was read).
    const int rate = m_pDeviceInfoManager->getScenceRecommandRate(scence, encoding, resolution);
    // Written as a plain integer, not through kbpsText as fixed rates are. checkGroupPossible
    // later reads the flag to explain a refused -1.
    setScenceRecommandRateText(QString::number(rate, 10));
    m_bScenceHasNoRate = rate < 0;
    if (m_bScenceHasNoRate)
        showRateHint(tr("This scene has no rate for this resolution and encoding."));
    else
        m_labelRateHint->hide();
}

bool DeviceEditor::isFixedRateMode() const
{
    return ui->m_radioButtonFixedRate->isChecked();
}

void DeviceEditor::refillResolutionsNotifying(const QStringList &resolutions)
{
    // Disconnected first, so the -1 index that clear() produces reaches no slot.
    disconnect(ui->m_comboBoxResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnResolutionChanged);
    ui->m_comboBoxResolution->clear();
    // Reconnected before the items go in, so the first item's move to index 0 runs
    // OnResolutionChanged once.
    connectResolutionList();
    addResolutions(resolutions);
}

// Runs no slot for any change; the caller recomputes afterwards.
void DeviceEditor::refillResolutionsQuietly(const QStringList &resolutions)
{
    disconnect(ui->m_comboBoxResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnResolutionChanged);
    ui->m_comboBoxResolution->clear();
    addResolutions(resolutions);
    connectResolutionList();
}

// Same pattern as the resolution refill: the slot is reconnected only after the encodings are in.
void DeviceEditor::refillEncodingsQuietly(const QStringList &encodings)
{
    disconnect(ui->m_comboxEncodingType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnEncodingTypeChanged);
    ui->m_comboxEncodingType->clear();
    ui->m_comboxEncodingType->addItems(encodings);
    connectEncodingList();
}

// Unique: the first refill at start connects the list before the
// constructor's own connections run, and a second connection would run the
// slot twice per change.
void DeviceEditor::connectResolutionList()
{
    connect(ui->m_comboBoxResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnResolutionChanged, Qt::UniqueConnection);
}

// Unique for the same reason as the resolution list: a repeated call still leaves only one
// connection.
void DeviceEditor::connectEncodingList()
{
    connect(ui->m_comboxEncodingType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DeviceEditor::OnEncodingTypeChanged, Qt::UniqueConnection);
}
