#include "calc/datacalculatorpage.h"
#include "calc/ui_datacalculatorpage.h"

#include "calc/drivearraypanel.h"
#include "catalogue/bitratecalculator.h"
#include "history/planhistory.h"
#include "plan/planmodel.h"
#include "plan/storageresults.h"
#include "toolkit/cintvalidator.h"
#include "virad/switch.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

const char *const IconFolder = ":/CommonSkin/Orvane/Images/Orvane/CalculatorPage/";
constexpr int IconSize = 24;

constexpr int TimePage = 0;
constexpr int SizePage = 1;

constexpr int DiskSizeMaxLength = 5;

} // namespace

DataCalculatorPage::DataCalculatorPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DataCalculatorPage)
{
    ui->setupUi(this);
    m_pCalculator.reset(new BitrateCalculator);
    m_dTotalBitrate = 0.0;

    // The time figures' exact line comes out of the fixed gap above them, so
    // the page is as tall as before.
    const int exactLine = DataDisplayPage::ExactLineHeight;
    ui->m_displayPageTime->setFixedHeight(ui->m_displayPageTime->maximumHeight() + exactLine);
    ui->verticalSpacer_6->changeSize(20, 60 - exactLine, QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui->verticalLayout->invalidate();

    ui->m_lineEditGT->setText(QStringLiteral("4"));
    ui->m_radioBtnTB->setChecked(true);
    ui->m_spinBoxTime->setValue(24);
    ui->m_horizontalSliderTime->setValue(24);
    ui->m_radioBtnWeek->setChecked(true);
    ui->m_lineEditSaveTime->setText(QStringLiteral("1"));
    ui->m_hSliderDailyTime->setValue(24);
    ui->m_spinBoxDailyTime->setValue(24);

    ui->m_topTabBar->setFixedHeight(35);
    setSwitchIcons(QStringLiteral("timecal_sel.png"), QStringLiteral("diskspace.png"));
    ui->m_topTabBar->setOnText(tr("Calculate Time"));
    ui->m_topTabBar->setOffText(tr("Calculate Size"));

    // Connected only now, so that setting the defaults above computes nothing.
    connect(ui->m_tabWidgetSections, &QStackedWidget::currentChanged, this,
        &DataCalculatorPage::OnCalculateTypeSelectedChanged);
    connect(ui->m_horizontalSliderTime, &QSlider::valueChanged, ui->m_spinBoxTime, &QSpinBox::setValue);
    connect(ui->m_hSliderDailyTime, &QSlider::valueChanged, ui->m_spinBoxDailyTime, &QSpinBox::setValue);
    connect(ui->m_spinBoxTime, qOverload<int>(&QSpinBox::valueChanged), ui->m_horizontalSliderTime,
        &QSlider::setValue);
    connect(ui->m_spinBoxDailyTime, qOverload<int>(&QSpinBox::valueChanged), ui->m_hSliderDailyTime,
        &QSlider::setValue);

    // The results must be on screen before the user's action returns.
    connect(ui->m_lineEditGT, &QLineEdit::textChanged, this, &DataCalculatorPage::OnCalculateTimeDataChanged,
        Qt::DirectConnection);
    connect(ui->m_radioBtnTB, &QAbstractButton::toggled, this,
        &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);
    connect(ui->m_radioBtnGB, &QAbstractButton::toggled, this,
        &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);
    connect(ui->m_spinBoxTime, qOverload<int>(&QSpinBox::valueChanged), this,
        &DataCalculatorPage::OnCalculateTimeDataChanged, Qt::DirectConnection);
    connect(ui->m_lineEditSaveTime, &QLineEdit::textChanged, this,
        &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(ui->m_radioBtnDay, &QAbstractButton::toggled, this,
        &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(ui->m_radioBtnWeek, &QAbstractButton::toggled, this,
        &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(ui->m_radioMonth, &QAbstractButton::toggled, this,
        &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(ui->m_spinBoxDailyTime, qOverload<int>(&QSpinBox::valueChanged), this,
        &DataCalculatorPage::OnCalculateDiskSizeDataChanged, Qt::DirectConnection);
    connect(ui->m_topTabBar, &virad::Switch::signalSwitch, this, &DataCalculatorPage::OnSwitchBarChanged);

    ui->m_lineEditGT->setValidator(new MovraGUIToolkit::CIntValidator(0, 50000, ui->m_lineEditGT));
    ui->m_lineEditGT->setMaxLength(DiskSizeMaxLength);
    ui->m_lineEditSaveTime->setValidator(new MovraGUIToolkit::CIntValidator(0, 365, ui->m_lineEditSaveTime));

    // The drive array, off until the user checks it, under the inputs of
    // the side shown.
    m_pDriveArray = new DriveArrayPanel(this);
    m_pDriveArray->setObjectName(QStringLiteral("m_driveArrayPanel"));
    m_iResultGap = ui->verticalSpacer_6->sizeHint().height();
    placeDriveArray(TimePage);
    connect(m_pDriveArray, &DriveArrayPanel::arrayChanged, this, &DataCalculatorPage::OnDriveArrayChanged);
    // Both sides count the headroom: the shown one recomputes.
    connect(m_pDriveArray, &DriveArrayPanel::headroomChanged, this, [this] {
        if (ui->m_tabWidgetSections->currentIndex() == TimePage)
            OnCalculateTimeDataChanged();
        else
            OnCalculateDiskSizeDataChanged();
    });
    connect(this, &DataCalculatorPage::setDiskSize, m_pDriveArray,
        [this] { m_pDriveArray->setNeedGB(sizeResult().exactGB); });
    connect(ui->m_tabWidgetSections, &QStackedWidget::currentChanged, m_pDriveArray, [this](int index) {
        placeDriveArray(index);
        m_pDriveArray->setSizeSideShown(index == SizePage);
    });

    auto *model = new PlanModel(this);
    setPlan(model, new PlanHistory(model, this));
}

void DataCalculatorPage::setPlan(PlanModel *model, PlanHistory *history)
{
    Q_ASSERT(model && history && history->model() == model);
    if (!model || !history || model == m_model)
        return;
    disconnect(m_modelConnection);
    m_model = model;
    m_history = history;
    m_modelConnection
        = connect(model, &PlanModel::inputsChanged, this, &DataCalculatorPage::onModelInputsChanged);
    onModelInputsChanged();
}

void DataCalculatorPage::writeInputs()
{
    if (m_bShowingModel || !m_history)
        return;
    m_bWriting = true;
    m_history->setInputs(inputs());
    m_bWriting = false;
}

void DataCalculatorPage::onModelInputsChanged()
{
    if (m_bWriting || m_model->inputs() == inputs())
        return;
    // Each field set below recomputes its page; none of it is a change of
    // the user's to write back.
    m_bShowingModel = true;
    setInputs(m_model->inputs());
    m_bShowingModel = false;
}

DataCalculatorPage::~DataCalculatorPage() = default;

QObject *DataCalculatorPage::getDataDisplayPageSize()
{
    return ui->m_displayPageSize;
}

QObject *DataCalculatorPage::getDataDisplayPageTime()
{
    return ui->m_displayPageTime;
}

void DataCalculatorPage::OnSwitchBarChanged(bool state)
{
    const int index = state ? TimePage : SizePage;
    ui->m_tabWidgetSections->setCurrentIndex(index);
    // The selected side shows the "_sel" picture.
    if (index == TimePage)
        setSwitchIcons(QStringLiteral("timecal_sel.png"), QStringLiteral("diskspace.png"));
    else
        setSwitchIcons(QStringLiteral("timecal.png"), QStringLiteral("diskspace_sel.png"));
}

void DataCalculatorPage::OnDeviceChanged(double dTotalBitrate)
{
    m_dTotalBitrate = dTotalBitrate;
    const bool sizePageShown = ui->m_tabWidgetSections->currentIndex() == SizePage;
    if (StorageResults::isNoDevices(dTotalBitrate)) {
        // The empty results: zeros and nothing computed.
        if (sizePageShown)
            emitDiskSize(SizeResult());
        else
            emitTime(TimeResult());
        return;
    }
    // The hidden page is brought up to date when it is shown.
    if (sizePageShown)
        OnCalculateDiskSizeDataChanged();
    else
        OnCalculateTimeDataChanged();
}

void DataCalculatorPage::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
}

void DataCalculatorPage::OnCalculateTypeSelectedChanged(int index)
{
    if (index == TimePage)
        OnCalculateTimeDataChanged();
    else if (index == SizePage)
        OnCalculateDiskSizeDataChanged();
}

void DataCalculatorPage::OnCalculateTimeDataChanged()
{
    writeInputs();
    emitTime(timeResult());
    emit inputsChanged();
}

void DataCalculatorPage::OnCalculateDiskSizeDataChanged()
{
    writeInputs();
    emitDiskSize(sizeResult());
    emit inputsChanged();
}

void DataCalculatorPage::emitTime(const TimeResult &result)
{
    emit setTime(result.day, result.week, result.month);
    emit timeResultChanged(result);
}

void DataCalculatorPage::emitDiskSize(const SizeResult &result)
{
    emit setDiskSize(result.size, result.unit);
    emit sizeResultChanged(result);
}

TimeResult DataCalculatorPage::timeResult() const
{
    // The plan's inputs are the ones on screen: every change of a field is
    // written to the plan before a page recomputes.
    // Groups that record in their own way are counted group by group by the
    // plan; the total received is then only the sum of their rates.
    if (m_model->hasRecordingSettings())
        return m_model->timeResult();
    return m_model->inputs().timeResult(m_dTotalBitrate);
}

SizeResult DataCalculatorPage::sizeResult() const
{
    if (m_model->hasRecordingSettings())
        return m_model->sizeResult();
    return m_model->inputs().sizeResult(m_dTotalBitrate);
}

PlanInputs DataCalculatorPage::inputs() const
{
    PlanInputs inputs;
    // While the array fills the disk-size field, the user's own size is kept aside.
    inputs.diskSize = (m_bDiskSizeFromArray ? m_strOwnDiskSize : ui->m_lineEditGT->text()).toInt(nullptr, 10);
    const bool inTB = m_bDiskSizeFromArray ? m_bOwnDiskSizeTB : ui->m_radioBtnTB->isChecked();
    inputs.diskUnit = inTB ? CapacityUnit::TB : CapacityUnit::GB;
    inputs.driveArray = m_pDriveArray->array();
    inputs.headroomPercent = m_pDriveArray->headroomPercent();
    inputs.timeDailyHours = ui->m_spinBoxTime->value();
    inputs.retention = ui->m_lineEditSaveTime->text().toInt(nullptr, 10);
    inputs.retentionUnit = ui->m_radioBtnDay->isChecked() ? RetentionUnit::Day
        : ui->m_radioBtnWeek->isChecked()                 ? RetentionUnit::Week
                                                          : RetentionUnit::Month;
    inputs.sizeDailyHours = ui->m_spinBoxDailyTime->value();
    inputs.shownPage = ui->m_tabWidgetSections->currentIndex() == SizePage ? PlanInputs::Page::Size
                                                                           : PlanInputs::Page::Time;
    return inputs;
}

void DataCalculatorPage::setInputs(const PlanInputs &inputs)
{
    // First, so that every field set below writes the plan's headroom back.
    m_pDriveArray->setHeadroomPercent(inputs.headroomPercent);
    // The disk-size field holds the user's own size before an array takes it.
    m_pDriveArray->setArray(DriveArray());
    ui->m_lineEditGT->setText(QString::number(inputs.diskSize));
    (inputs.diskUnit == CapacityUnit::TB ? ui->m_radioBtnTB : ui->m_radioBtnGB)->setChecked(true);
    ui->m_spinBoxTime->setValue(inputs.timeDailyHours);
    ui->m_lineEditSaveTime->setText(QString::number(inputs.retention));
    MovraGUIToolkit::CRadioButton *unit = inputs.retentionUnit == RetentionUnit::Day ? ui->m_radioBtnDay
        : inputs.retentionUnit == RetentionUnit::Week                                ? ui->m_radioBtnWeek
                                                                                     : ui->m_radioMonth;
    unit->setChecked(true);
    ui->m_spinBoxDailyTime->setValue(inputs.sizeDailyHours);
    m_pDriveArray->setArray(inputs.driveArray);
    const bool timeShown = inputs.shownPage == PlanInputs::Page::Time;
    ui->m_topTabBar->setSwitch(timeShown);
    OnSwitchBarChanged(timeShown);
}

void DataCalculatorPage::setSwitchIcons(const QString &onIcon, const QString &offIcon)
{
    const QString folder = QLatin1String(IconFolder);
    ui->m_topTabBar->setOnIcon(QIcon(folder + onIcon), IconSize);
    ui->m_topTabBar->setOffIcon(QIcon(folder + offIcon), IconSize);
}

void DataCalculatorPage::OnDriveArrayChanged()
{
    fitDriveArrayGap();
    showDriveArrayCapacity();
    // The size side's figure does not depend on the array; the panel itself
    // shows the drives that figure needs.
    if (ui->m_tabWidgetSections->currentIndex() == TimePage) {
        OnCalculateTimeDataChanged();
    } else {
        writeInputs();
        emit inputsChanged();
    }
}

void DataCalculatorPage::showDriveArrayCapacity()
{
    const DriveArray array = m_pDriveArray->array();
    const bool arrayOn = array.isEnabled();
    if (!arrayOn && !m_bDiskSizeFromArray)
        return;
    if (arrayOn && !m_bDiskSizeFromArray) {
        m_strOwnDiskSize = ui->m_lineEditGT->text();
        m_bOwnDiskSizeTB = ui->m_radioBtnTB->isChecked();
    }

    QString text = m_strOwnDiskSize;
    bool inTB = m_bOwnDiskSizeTB;
    if (arrayOn) {
        inTB = PlanInputs::arrayDiskUnit(array) == CapacityUnit::TB;
        text = array.isValid() ? QString::number(PlanInputs::arrayDiskSize(array)) : QString();
    }
    m_bDiskSizeFromArray = arrayOn;

    // The field only shows the figure: the caller recomputes once.
    const QSignalBlocker blockField(ui->m_lineEditGT);
    const QSignalBlocker blockTB(ui->m_radioBtnTB);
    const QSignalBlocker blockGB(ui->m_radioBtnGB);
    // The largest arrays hold more GB than the five digits a typed size has.
    ui->m_lineEditGT->setMaxLength(arrayOn ? 32767 : DiskSizeMaxLength);
    ui->m_lineEditGT->setText(text);
    (inTB ? ui->m_radioBtnTB : ui->m_radioBtnGB)->setChecked(true);
    ui->diskSize.widget->setEnabled(!arrayOn);
}

void DataCalculatorPage::placeDriveArray(int side)
{
    QVBoxLayout *const from = side == TimePage ? ui->verticalLayout_2 : ui->verticalLayout;
    QVBoxLayout *const to = side == TimePage ? ui->verticalLayout : ui->verticalLayout_2;
    QSpacerItem *const afterInputs = side == TimePage ? ui->verticalSpacer_6 : ui->verticalSpacer_3;
    from->removeWidget(m_pDriveArray);
    to->insertWidget(to->indexOf(afterInputs), m_pDriveArray);
    m_pDriveArray->show();
    fitDriveArrayGap();
}

void DataCalculatorPage::fitDriveArrayGap()
{
    // Unchecked, the panel's one row takes its height out of the fixed gap
    // above the results of its side, so the results stay where they were;
    // open, it takes the whole gap.
    const bool onTimeSide = ui->verticalLayout->indexOf(m_pDriveArray) >= 0;
    const int taken = m_pDriveArray->array().isEnabled()
        ? m_iResultGap
        : m_pDriveArray->sizeHint().height() + ui->verticalLayout->spacing();
    const int shrunk = qMax(0, m_iResultGap - taken);
    ui->verticalSpacer_6->changeSize(
        20, onTimeSide ? shrunk : m_iResultGap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui->verticalSpacer_7->changeSize(
        20, onTimeSide ? m_iResultGap : shrunk, QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui->verticalLayout->invalidate();
    ui->verticalLayout_2->invalidate();
}
