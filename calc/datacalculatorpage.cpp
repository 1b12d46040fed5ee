#include "calc/datacalculatorpage.h"
#include "calc/ui_datacalculatorpage.h"

#include "calc/drivearraypanel.h"
#include "catalogue/devicerecords.h"
#include "history/planhistory.h"
#include "plan/planmodel.h"
#include "plan/storageresults.h"
#include "toolkit/cintvalidator.h"
#include "virad/switch.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVector>

namespace {

const char *const IconFolder = ":/CommonSkin/Orvane/Images/Orvane/CalculatorPage/";
constexpr int IconSize = 24;

constexpr int TimePage = 0;
constexpr int SizePage = 1;

constexpr int DiskSizeMaxLength = 5;

Q_LOGGING_CATEGORY(lcCalculator, "orvane.calculator")

} // namespace

DataCalculatorPage::DataCalculatorPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DataCalculatorPage)
{
    ui->setupUi(this);

    // The time figures' exact line comes out of the fixed gap above them, so
    // the page is as tall as before.
    const int exactLine = DataDisplayPage::ExactLineHeight;
    ui->m_displayPageTime->setFixedHeight(ui->m_displayPageTime->maximumHeight() + exactLine);
    m_iTimePageHeight = ui->m_displayPageTime->maximumHeight();
    m_iSizePageHeight = ui->m_displayPageSize->maximumHeight();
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
    connect(m_pDriveArray, &DriveArrayPanel::arrayEdited, this, [this](const DriveArray &array) {
        PlanInputs wanted = model()->inputs();
        wanted.driveArray = array;
        m_history->setInputs(wanted);
    });
    connect(m_pDriveArray, &DriveArrayPanel::headroomEdited, this, [this](int percent) {
        PlanInputs wanted = model()->inputs();
        wanted.headroomPercent = percent;
        m_history->setInputs(wanted);
    });

    // One value typed, or one choice clicked, is one step to undo.
    const auto finished = [this] { m_history->finishInputEdit(); };
    connect(m_pDriveArray, &DriveArrayPanel::editFinished, this, finished);
    for (QLineEdit *field : { static_cast<QLineEdit *>(ui->m_lineEditGT), static_cast<QLineEdit *>(ui->m_lineEditSaveTime) })
        connect(field, &QLineEdit::editingFinished, this, finished);
    for (QSpinBox *field : { static_cast<QSpinBox *>(ui->m_spinBoxTime), static_cast<QSpinBox *>(ui->m_spinBoxDailyTime) })
        connect(field, &QAbstractSpinBox::editingFinished, this, finished);
    for (QSlider *slider : { static_cast<QSlider *>(ui->m_horizontalSliderTime), static_cast<QSlider *>(ui->m_hSliderDailyTime) })
        connect(slider, &QSlider::sliderReleased, this, finished);
    for (QAbstractButton *choice : { static_cast<QAbstractButton *>(ui->m_radioBtnTB),
             static_cast<QAbstractButton *>(ui->m_radioBtnGB), static_cast<QAbstractButton *>(ui->m_radioBtnDay),
             static_cast<QAbstractButton *>(ui->m_radioBtnWeek), static_cast<QAbstractButton *>(ui->m_radioMonth) })
        connect(choice, &QAbstractButton::clicked, this, finished);

    auto *model = new PlanModel(this);
    m_ownHistory = new PlanHistory(model, this);
    setPlan(m_ownHistory);
}

DataCalculatorPage::~DataCalculatorPage() = default;

PlanModel *DataCalculatorPage::model() const
{
    return m_history->model();
}

void DataCalculatorPage::setPlan(PlanHistory *history)
{
    if (!history) {
        qCWarning(lcCalculator, "A calculator page was given no plan; it keeps the one it shows.");
        return;
    }
    if (history == m_history)
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_history = history;
    m_modelConnections = {
        connect(model(), &PlanModel::inputsChanged, this, &DataCalculatorPage::showInputs),
        connect(model(), &PlanModel::resultsChanged, this, &DataCalculatorPage::showResults),
    };
    showInputs();
    // A plan with groups has results to show; an empty one leaves the pages
    // as they start.
    if (!model()->isEmpty())
        showResults();
}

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
    // The window's plan has its total from its groups; only the page's own
    // plan is told one.
    if (m_history != m_ownHistory) {
        if (dTotalBitrate != model()->totalKbps())
            qCWarning(lcCalculator, "A total of %g kbps was handed to a page that shows a plan of %g kbps; "
                                    "the plan's own total stands.",
                dTotalBitrate, model()->totalKbps());
        return;
    }
    // The total as one group of one channel: a plan of groups that keep the
    // defaults has the figures of its total to the bit.
    PlanModel *own = model();
    if (StorageResults::isNoDevices(dTotalBitrate)) {
        own->clearGroups();
        return;
    }
    StructDeviceItem total;
    total.iChannelCounts = 1;
    total.dBitrate = dTotalBitrate;
    if (own->isEmpty())
        own->addGroup(total);
    else
        own->replaceGroup(own->ids().constFirst(), total);
}

void DataCalculatorPage::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
}

void DataCalculatorPage::OnCalculateTypeSelectedChanged(int index)
{
    const PlanInputs::Page side = index == SizePage ? PlanInputs::Page::Size : PlanInputs::Page::Time;
    if (model()->inputs().shownPage == side) {
        showSide(side);
        return;
    }
    // The model reports the new page and its results.
    m_history->setShownPage(side);
}

void DataCalculatorPage::OnCalculateTimeDataChanged()
{
    PlanInputs wanted = model()->inputs();
    // While the array is on, the field shows its capacity, not the user's size.
    if (!wanted.driveArray.isEnabled()) {
        wanted.diskSize = ui->m_lineEditGT->text().toInt(nullptr, 10);
        wanted.diskUnit = ui->m_radioBtnTB->isChecked() ? CapacityUnit::TB : CapacityUnit::GB;
    }
    wanted.timeDailyHours = ui->m_spinBoxTime->value();
    commit(wanted, PlanInputs::Page::Time);
}

void DataCalculatorPage::OnCalculateDiskSizeDataChanged()
{
    PlanInputs wanted = model()->inputs();
    wanted.retention = ui->m_lineEditSaveTime->text().toInt(nullptr, 10);
    wanted.retentionUnit = ui->m_radioBtnDay->isChecked() ? RetentionUnit::Day
        : ui->m_radioBtnWeek->isChecked()                 ? RetentionUnit::Week
                                                          : RetentionUnit::Month;
    wanted.sizeDailyHours = ui->m_spinBoxDailyTime->value();
    commit(wanted, PlanInputs::Page::Size);
}

void DataCalculatorPage::commit(const PlanInputs &wanted, PlanInputs::Page side)
{
    if (wanted == model()->inputs()) {
        showSide(side);
        return;
    }
    // The model reports the change and its results back to the page.
    m_history->setInputs(wanted);
}

TimeResult DataCalculatorPage::timeResult() const
{
    return model()->timeResult();
}

SizeResult DataCalculatorPage::sizeResult() const
{
    return model()->sizeResult();
}

PlanInputs DataCalculatorPage::inputs() const
{
    return model()->inputs();
}

void DataCalculatorPage::setInputs(const PlanInputs &inputs)
{
    m_history->finishInputEdit();
    m_history->setInputs(inputs);
    m_history->finishInputEdit();
    m_history->setShownPage(inputs.shownPage);
}

namespace {

// Sets a field quietly, and only when it shows another value: a field the
// user is typing in keeps its text and cursor ("" and "0" are both 0).
void showNumber(QLineEdit *field, const QString &text)
{
    if (field->text() == text || (field->text().toInt(nullptr, 10) == text.toInt(nullptr, 10) && !text.isEmpty()))
        return;
    const QSignalBlocker quiet(field);
    field->setText(text);
}

void showNumber(QSpinBox *field, QSlider *slider, int value)
{
    if (field->value() != value) {
        const QSignalBlocker quiet(field);
        field->setValue(value);
    }
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

// Checks one choice of a row; the row's choices are all kept quiet, since
// the one that goes off reports it too.
void showChoice(const QList<MovraGUIToolkit::CRadioButton *> &choices, int index)
{
    if (choices.at(index)->isChecked())
        return;
    QVector<bool> wasBlocked;
    for (MovraGUIToolkit::CRadioButton *choice : choices)
        wasBlocked.append(choice->blockSignals(true));
    choices.at(index)->setChecked(true);
    for (int i = 0; i < choices.size(); ++i)
        choices.at(i)->blockSignals(wasBlocked.at(i));
}

} // namespace

void DataCalculatorPage::showInputs()
{
    const PlanInputs &inputs = model()->inputs();
    const bool arrayOn = inputs.driveArray.isEnabled();
    // While the array is on, the field shows its usable capacity (nothing
    // for an array that is not possible) and cannot be edited.
    const QString diskSize = !arrayOn ? QString::number(inputs.diskSize)
        : inputs.driveArray.isValid() ? QString::number(inputs.shownDiskSize())
                                      : QString();
    if (arrayOn || ui->m_lineEditGT->maxLength() != DiskSizeMaxLength) {
        // The largest arrays hold more GB than the five digits a typed size
        // has; the field shows the array's figure or, after it, the plan's.
        const QSignalBlocker quiet(ui->m_lineEditGT);
        ui->m_lineEditGT->setMaxLength(arrayOn ? 32767 : DiskSizeMaxLength);
        ui->m_lineEditGT->setText(diskSize);
    } else {
        showNumber(ui->m_lineEditGT, diskSize);
    }
    ui->diskSize.widget->setEnabled(!arrayOn);
    const bool inTB = inputs.shownDiskUnit() == CapacityUnit::TB;
    showChoice(ui->diskSize.choices, inTB ? 0 : 1);
    ui->m_lineEditGT->setLimitNote(tr("Largest disk: %1 %2")
                                       .arg(PlanInputs::DiskSizeLimit)
                                       .arg(inTB ? QStringLiteral("TB") : QStringLiteral("GB")));
    showNumber(ui->m_spinBoxTime, ui->m_horizontalSliderTime, inputs.timeDailyHours);

    showNumber(ui->m_lineEditSaveTime, QString::number(inputs.retention));
    showChoice(ui->saveTime.choices, static_cast<int>(inputs.retentionUnit));
    showNumber(ui->m_spinBoxDailyTime, ui->m_hSliderDailyTime, inputs.sizeDailyHours);

    showPage(inputs.shownPage == PlanInputs::Page::Size ? SizePage : TimePage);
    m_pDriveArray->showPlan(inputs, model()->sizeResult().exactGB);
    fitDriveArrayGap();
}

void DataCalculatorPage::showPage(int index)
{
    if (ui->m_tabWidgetSections->currentIndex() != index) {
        const QSignalBlocker quiet(ui->m_tabWidgetSections);
        ui->m_tabWidgetSections->setCurrentIndex(index);
    }
    {
        const QSignalBlocker quiet(ui->m_topTabBar);
        ui->m_topTabBar->setSwitch(index == TimePage);
    }
    if (index == TimePage)
        setSwitchIcons(QStringLiteral("timecal_sel.png"), QStringLiteral("diskspace.png"));
    else
        setSwitchIcons(QStringLiteral("timecal.png"), QStringLiteral("diskspace_sel.png"));
    placeDriveArray(index);
}

void DataCalculatorPage::showResults()
{
    const PlanInputs &inputs = model()->inputs();
    m_pDriveArray->showPlan(inputs, model()->sizeResult().exactGB);
    // Only the side shown; the other is shown when it comes up.
    showSide(inputs.shownPage);
}

void DataCalculatorPage::showSide(PlanInputs::Page side)
{
    if (side == PlanInputs::Page::Time) {
        const TimeResult result = model()->timeResult();
        ui->m_displayPageTime->displayTimeResult(result);
        emit setTime(result.day, result.week, result.month);
    } else {
        const SizeResult result = model()->sizeResult();
        ui->m_displayPageSize->displaySizeResult(result);
        emit setDiskSize(result.size, result.unit);
    }
}

void DataCalculatorPage::setSwitchIcons(const QString &onIcon, const QString &offIcon)
{
    const QString folder = QLatin1String(IconFolder);
    ui->m_topTabBar->setOnIcon(QIcon(folder + onIcon), IconSize);
    ui->m_topTabBar->setOffIcon(QIcon(folder + offIcon), IconSize);
}

void DataCalculatorPage::placeDriveArray(int side)
{
    QVBoxLayout *const from = side == TimePage ? ui->verticalLayout_2 : ui->verticalLayout;
    QVBoxLayout *const to = side == TimePage ? ui->verticalLayout : ui->verticalLayout_2;
    QSpacerItem *const afterInputs = side == TimePage ? ui->verticalSpacer_6 : ui->verticalSpacer_3;
    if (to->indexOf(m_pDriveArray) >= 0)
        return;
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
    // Open, the fields stand above the results, which close up under them.
    const bool open = m_pDriveArray->array().isEnabled();
    const int timeHeight = m_iTimePageHeight - (open ? DataDisplayPage::CompactSaving : 0);
    if (ui->m_displayPageTime->height() != timeHeight || ui->m_displayPageTime->minimumHeight() != timeHeight) {
        ui->m_displayPageTime->setCompact(open);
        ui->m_displayPageTime->setFixedHeight(timeHeight);
        ui->m_displayPageSize->setCompact(open);
        ui->m_displayPageSize->setFixedHeight(m_iSizePageHeight - (open ? SizeDisplayPage::CompactSaving : 0));
    }
    ui->verticalLayout->invalidate();
    ui->verticalLayout_2->invalidate();
}
