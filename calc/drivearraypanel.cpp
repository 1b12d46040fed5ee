/*
 * Builds and runs the drive array panel. It has a checkbox that turns the array on, a headroom
 * field, RAID level, drive size, drive count and spare count fields, and lines for usable
 * capacity, problems, advice and drives needed. Data flows both ways. showPlan writes a plan's
 * inputs into the fields with signals blocked, then showLines sets the lines' texts and
 * visibility. User edits go out as arrayEdited, carrying the array read back by array(); as
 * headroomEdited, carrying the percent; and as editFinished when a click or a typed value is
 * complete. LevelOrder fixes the combo's items and their names.
 */
#include "calc/drivearraypanel.h"

#include "virad/lineeditdecimal.h"
#include "virad/lineeditinterger.h"
#include "virad/wrappinglabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace {

// Sets the order of the RAID combo's items. setupUi adds one item per entry with the level as its
// data, and retranslateUi names item i from LevelOrder[i], so the two must stay in step.
const RaidLevel LevelOrder[] = { RaidLevel::None, RaidLevel::Raid0, RaidLevel::Raid1, RaidLevel::Raid5,
    RaidLevel::Raid6, RaidLevel::Raid10 };

// Shows a drive size as typed ("8", "2.4"), not with fixed decimals.
class DriveSizeSpinBox : public virad::LineEditDecimal
{
public:
    using virad::LineEditDecimal::LineEditDecimal;

protected:
    // The 'g' format with 10 significant digits drops trailing zeros in the widget's locale, so 8
    // shows as 8 and 2.4 as 2.4, not 8.00 or 2.40.
    QString textFromValue(double value) const override { return locale().toString(value, 'g', 10); }
};

// The panel opens between the inputs and the results; its rows stay a
// little tighter than the inputs' so the results keep their place on low
// screens.
constexpr int FieldHeight = 28;
// The vertical gap between the two rows of array fields and the message rows below them.
constexpr int RowSpacing = 4;

// A bare label named for lookup; retranslateUi gives it its text.
QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Problems, advice and the drives needed can take two lines.
virad::WrappingLabel *newWrappingLabel(QWidget *parent, const char *name)
{
    auto *label = new virad::WrappingLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// An integer field that accepts only minimum to maximum and is FieldHeight high; values outside
// the range are clamped by the spin box.
QSpinBox *newCount(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *spin = new virad::LineEditInterger(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setMinimumSize(QSize(0, FieldHeight));
    // Spin boxes take their full hint as their least width by default.
    spin->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return spin;
}

} // namespace

namespace Ui {

// The panel's widget tree, built in code: a header row, a headroom row, a fields widget holding a
// four-column grid, then the drives-needed line outside that grid.
class DriveArrayPanel
{
public:
    QVBoxLayout *m_vlayoutDriveArray;
    QHBoxLayout *m_hlayoutDriveArrayHeader;
    QCheckBox *m_checkBoxDriveArray;
    QHBoxLayout *m_hlayoutHeadroom;
    QLabel *m_labelHeadroom;
    QSpinBox *m_spinHeadroom;
    QLabel *m_labelUsableCapacity;
    QWidget *m_widgetDriveArrayFields;
    QGridLayout *m_gridDriveArray;
    QLabel *m_labelRaidLevel;
    QComboBox *m_comboRaidLevel;
    QLabel *m_labelDriveSize;
    QDoubleSpinBox *m_spinDriveSize;
    QLabel *m_labelDrives;
    QSpinBox *m_spinDrives;
    QLabel *m_labelHotSpares;
    QSpinBox *m_spinHotSpares;
    virad::WrappingLabel *m_labelDriveArrayProblem;
    virad::WrappingLabel *m_labelDriveArrayAdvice;
    virad::WrappingLabel *m_labelDrivesNeeded;

    void setupUi(QWidget *panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("DriveArrayPanel"));

        m_vlayoutDriveArray = new QVBoxLayout(panel);
        m_vlayoutDriveArray->setSpacing(2);
        m_vlayoutDriveArray->setObjectName(QStringLiteral("m_vlayoutDriveArray"));
        m_vlayoutDriveArray->setContentsMargins(0, 0, 0, 0);

        m_hlayoutDriveArrayHeader = new QHBoxLayout();
        m_hlayoutDriveArrayHeader->setSpacing(6);
        m_hlayoutDriveArrayHeader->setObjectName(QStringLiteral("m_hlayoutDriveArrayHeader"));
        m_checkBoxDriveArray = new QCheckBox(panel);
        m_checkBoxDriveArray->setObjectName(QStringLiteral("m_checkBoxDriveArray"));
        m_hlayoutDriveArrayHeader->addWidget(m_checkBoxDriveArray);
        // The stretch pushes the usable-capacity label to the right end of the header row.
        m_hlayoutDriveArrayHeader->addStretch(1);
        m_labelUsableCapacity = newLabel(panel, "m_labelUsableCapacity");
        m_hlayoutDriveArrayHeader->addWidget(m_labelUsableCapacity);
        m_vlayoutDriveArray->addLayout(m_hlayoutDriveArrayHeader);

        // A row of its own, so the calculator keeps its narrowest width.
        m_hlayoutHeadroom = new QHBoxLayout();
        m_hlayoutHeadroom->setSpacing(6);
        m_hlayoutHeadroom->setObjectName(QStringLiteral("m_hlayoutHeadroom"));
        m_labelHeadroom = newLabel(panel, "m_labelHeadroom");
        m_hlayoutHeadroom->addWidget(m_labelHeadroom);
        m_spinHeadroom = new virad::LineEditInterger(panel);
        m_spinHeadroom->setObjectName(QStringLiteral("m_spinHeadroom"));
        // The field holds whole percents, so PlanInputs::HeadroomLimit is cast to int for its
        // upper bound.
        m_spinHeadroom->setRange(0, static_cast<int>(PlanInputs::HeadroomLimit));
        m_hlayoutHeadroom->addWidget(m_spinHeadroom);
        m_hlayoutHeadroom->addStretch(1);
        m_vlayoutDriveArray->addLayout(m_hlayoutHeadroom);

        // The fields sit in a widget of their own so that showLines can hide them all at once when
        // the array is off. The header, headroom row and drives-needed line stay visible outside
        // it.
        m_widgetDriveArrayFields = new QWidget(panel);
        m_widgetDriveArrayFields->setObjectName(QStringLiteral("m_widgetDriveArrayFields"));
        m_gridDriveArray = new QGridLayout(m_widgetDriveArrayFields);
        m_gridDriveArray->setObjectName(QStringLiteral("m_gridDriveArray"));
        m_gridDriveArray->setHorizontalSpacing(2);
        m_gridDriveArray->setVerticalSpacing(RowSpacing);
        m_gridDriveArray->setContentsMargins(0, 0, 0, 0);

        m_labelRaidLevel = newLabel(m_widgetDriveArrayFields, "m_labelRaidLevel");
        m_gridDriveArray->addWidget(m_labelRaidLevel, 0, 0);
        m_comboRaidLevel = new QComboBox(m_widgetDriveArrayFields);
        m_comboRaidLevel->setObjectName(QStringLiteral("m_comboRaidLevel"));
        m_comboRaidLevel->setMinimumSize(QSize(0, FieldHeight));
        // Items start with empty text and retranslateUi names them. The data is the level as an
        // int; array() reads it back and showPlan finds it with findData.
        for (RaidLevel level : LevelOrder)
            m_comboRaidLevel->addItem(QString(), static_cast<int>(level));
        m_gridDriveArray->addWidget(m_comboRaidLevel, 0, 1);
        m_labelDriveSize = newLabel(m_widgetDriveArrayFields, "m_labelDriveSize");
        m_gridDriveArray->addWidget(m_labelDriveSize, 0, 2);
        m_spinDriveSize = new DriveSizeSpinBox(m_widgetDriveArrayFields);
        m_spinDriveSize->setObjectName(QStringLiteral("m_spinDriveSize"));
        m_spinDriveSize->setMinimumSize(QSize(0, FieldHeight));
        m_spinDriveSize->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The value is kept to two decimals, while DriveSizeSpinBox still shows it without
        // trailing zeros.
        m_spinDriveSize->setDecimals(2);
        // The range and step come from DriveArray, so the field shares DriveArray's bounds for a
        // drive's size.
        m_spinDriveSize->setRange(::DriveArray::MinDriveTB, ::DriveArray::MaxDriveTB);
        m_spinDriveSize->setSingleStep(::DriveArray::DriveTBStep);
        m_gridDriveArray->addWidget(m_spinDriveSize, 0, 3);

        m_labelDrives = newLabel(m_widgetDriveArrayFields, "m_labelDrives");
        m_gridDriveArray->addWidget(m_labelDrives, 1, 0);
        m_spinDrives = newCount(
            m_widgetDriveArrayFields, "m_spinDrives", ::DriveArray::MinDrives, ::DriveArray::MaxDrives);
        m_gridDriveArray->addWidget(m_spinDrives, 1, 1);
        m_labelHotSpares = newLabel(m_widgetDriveArrayFields, "m_labelHotSpares");
        m_gridDriveArray->addWidget(m_labelHotSpares, 1, 2);
        m_spinHotSpares
            = newCount(m_widgetDriveArrayFields, "m_spinHotSpares", 0, ::DriveArray::MaxHotSpares);
        m_gridDriveArray->addWidget(m_spinHotSpares, 1, 3);

        // What is wrong with the counts sits right under them.
        m_labelDriveArrayProblem = newWrappingLabel(m_widgetDriveArrayFields, "m_labelDriveArrayProblem");
        // Problem and advice each span all four columns, in rows 2 and 3 under the counts.
        m_gridDriveArray->addWidget(m_labelDriveArrayProblem, 2, 0, 1, 4);
        m_labelDriveArrayAdvice = newWrappingLabel(m_widgetDriveArrayFields, "m_labelDriveArrayAdvice");
        m_gridDriveArray->addWidget(m_labelDriveArrayAdvice, 3, 0, 1, 4);
        // Only the field columns 1 and 3 stretch; the labels in columns 0 and 2 keep their width.
        m_gridDriveArray->setColumnStretch(1, 1);
        m_gridDriveArray->setColumnStretch(3, 1);
        m_vlayoutDriveArray->addWidget(m_widgetDriveArrayFields);

        // Added outside the fields widget; showLines shows it only on the Size side.
        m_labelDrivesNeeded = newWrappingLabel(panel, "m_labelDrivesNeeded");
        m_vlayoutDriveArray->addWidget(m_labelDrivesNeeded);

        // Tab order runs checkbox, headroom, level, size, drives, spares: header, then the first
        // grid row, then the second.
        QWidget::setTabOrder(m_checkBoxDriveArray, m_spinHeadroom);
        QWidget::setTabOrder(m_spinHeadroom, m_comboRaidLevel);
        QWidget::setTabOrder(m_comboRaidLevel, m_spinDriveSize);
        QWidget::setTabOrder(m_spinDriveSize, m_spinDrives);
        QWidget::setTabOrder(m_spinDrives, m_spinHotSpares);

        retranslateUi(panel);
    }

    // Besides the texts, this renames the combo's items and sets its least width, because both
    // depend on the language shown.
    void retranslateUi(QWidget *panel)
    {
        panel->setWindowTitle(QCoreApplication::translate("DriveArrayPanel", "DriveArrayPanel"));
        m_checkBoxDriveArray->setText(QCoreApplication::translate("DriveArrayPanel", "Drive array"));
        m_labelHeadroom->setText(QCoreApplication::translate("DriveArrayPanel", "Keep free :"));
        m_labelHeadroom->setToolTip(
            QCoreApplication::translate("DriveArrayPanel", "Share of the storage kept free as headroom"));
        m_spinHeadroom->setSuffix(QCoreApplication::translate("DriveArrayPanel", " %"));
        m_labelRaidLevel->setText(QCoreApplication::translate("DriveArrayPanel", "RAID :"));
        m_labelDriveSize->setText(QCoreApplication::translate("DriveArrayPanel", "Size :"));
        m_spinDriveSize->setSuffix(QCoreApplication::translate("DriveArrayPanel", " TB"));
        m_labelDrives->setText(QCoreApplication::translate("DriveArrayPanel", "Drives :"));
        m_labelHotSpares->setText(QCoreApplication::translate("DriveArrayPanel", "Spares :"));
        m_labelRaidLevel->setToolTip(QCoreApplication::translate("DriveArrayPanel", "RAID level"));
        m_labelDriveSize->setToolTip(QCoreApplication::translate("DriveArrayPanel", "Size of one drive"));
        m_labelDrives->setToolTip(
            QCoreApplication::translate("DriveArrayPanel", "All drives, hot spares included"));
        m_labelHotSpares->setToolTip(
            QCoreApplication::translate("DriveArrayPanel", "Hot spares, which hold nothing"));
        // Room for the longest level's name ("None/JBOD") and the arrow, in
        // the language shown, so that no name is cut.
        int widest = 0;
        for (int i = 0; i < m_comboRaidLevel->count(); ++i) {
            // Item i is named from LevelOrder[i], which holds only while the items were added in
            // LevelOrder's order.
            m_comboRaidLevel->setItemText(i, ::DriveArray::levelName(LevelOrder[i]));
            widest = qMax(widest, m_comboRaidLevel->fontMetrics().horizontalAdvance(m_comboRaidLevel->itemText(i)));
        }
        // The text, the arrow and the frame: the style's own drop-down width.
        QStyleOptionComboBox option;
        option.initFrom(m_comboRaidLevel);
        option.editable = false;
        const int arrow = m_comboRaidLevel->style()
                              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_comboRaidLevel)
                              .width();
        // The least width is the widest name, plus the style's arrow width (at least 16), plus 5.
        // For example, a 70-pixel name with a 20-pixel arrow gives 95.
        m_comboRaidLevel->setMinimumWidth(widest + qMax(arrow, 16) + 5);
    }
};

} // namespace Ui

// showPlan runs with default inputs and a need of zero before any connection exists, so filling
// the fields here emits nothing.
DriveArrayPanel::DriveArrayPanel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DriveArrayPanel)
{
    ui->setupUi(this);
    showPlan(PlanInputs(), 0.0);

    // Each of the five array controls reports the whole array as read back through array(), not
    // only the value that changed.
    const auto edited = [this] { emit arrayEdited(array()); };
    connect(ui->m_checkBoxDriveArray, &QCheckBox::toggled, this, edited);
    connect(ui->m_comboRaidLevel, qOverload<int>(&QComboBox::currentIndexChanged), this, edited);
    connect(ui->m_spinDriveSize, qOverload<double>(&QDoubleSpinBox::valueChanged), this, edited);
    connect(ui->m_spinDrives, qOverload<int>(&QSpinBox::valueChanged), this, edited);
    connect(ui->m_spinHotSpares, qOverload<int>(&QSpinBox::valueChanged), this, edited);
    // Headroom is not part of DriveArray, so it has a signal of its own that carries the new
    // percent.
    connect(ui->m_spinHeadroom, qOverload<int>(&QSpinBox::valueChanged), this, &DriveArrayPanel::headroomEdited);

    // Clicked choices are whole at once; typed values when the field is left.
    connect(ui->m_checkBoxDriveArray, &QCheckBox::clicked, this, &DriveArrayPanel::editFinished);
    // activated fires only when the user picks an item, unlike currentIndexChanged, so showPlan's
    // index change never ends an edit.
    connect(ui->m_comboRaidLevel, qOverload<int>(&QComboBox::activated), this, &DriveArrayPanel::editFinished);
    // For the spin fields, editingFinished fires when the field loses focus or Return is pressed.
    for (QAbstractSpinBox *spin : { static_cast<QAbstractSpinBox *>(ui->m_spinDriveSize),
             static_cast<QAbstractSpinBox *>(ui->m_spinDrives), static_cast<QAbstractSpinBox *>(ui->m_spinHotSpares),
             static_cast<QAbstractSpinBox *>(ui->m_spinHeadroom) })
        connect(spin, &QAbstractSpinBox::editingFinished, this, &DriveArrayPanel::editFinished);
}

DriveArrayPanel::~DriveArrayPanel() = default;

// Builds the array from what the fields show now. The level comes from the combo's item data, not
// from its index.
DriveArray DriveArrayPanel::array() const
{
    const auto level = static_cast<RaidLevel>(ui->m_comboRaidLevel->currentData().toInt());
    return DriveArray(level, ui->m_spinDriveSize->value(), ui->m_spinDrives->value(),
        ui->m_spinHotSpares->value(), ui->m_checkBoxDriveArray->isChecked());
}

namespace {

// Sets a field quietly, and only when it shows something else: a field the
// user is typing in keeps its text and cursor.
template <typename Field, typename Value> void showValue(Field *field, const Value &value)
{
    if (field->value() == value)
        return;
    // Blocking stops valueChanged from reaching the arrayEdited lambda, so showing a plan never
    // reads back as a user edit. Signals resume when the blocker goes out of scope.
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

} // namespace

// Writes the inputs into every field without emitting edits, then refreshes the lines; needGB is
// passed on to showLines for the drives-needed line.
void DriveArrayPanel::showPlan(const PlanInputs &inputs, double needGB)
{
    const DriveArray &array = inputs.driveArray;
    // findData returns -1 for a level that is not in the combo, and setting index -1 leaves the
    // combo with no current item.
    const int level = ui->m_comboRaidLevel->findData(static_cast<int>(array.level()));
    if (level != ui->m_comboRaidLevel->currentIndex()) {
        const QSignalBlocker quiet(ui->m_comboRaidLevel);
        ui->m_comboRaidLevel->setCurrentIndex(level);
    }
    showValue(ui->m_spinDriveSize, array.driveTB());
    showValue(ui->m_spinDrives, array.drives());
    showValue(ui->m_spinHotSpares, array.hotSpares());
    // Headroom is rounded to a whole percent for the field; for example, 12.5 shows as 13.
    showValue(ui->m_spinHeadroom, qRound(inputs.headroomPercent));
    // Set only when it differs, and with signals blocked, so toggled does not emit arrayEdited.
    if (ui->m_checkBoxDriveArray->isChecked() != array.isEnabled()) {
        const QSignalBlocker quiet(ui->m_checkBoxDriveArray);
        ui->m_checkBoxDriveArray->setChecked(array.isEnabled());
    }
    // The drives-needed line belongs to the Size side only, so the shown page decides whether it
    // appears.
    showLines(array, needGB, inputs.shownPage == PlanInputs::Page::Size);
}

// Visibility follows from whether the array is on, whether each text is empty, and which side is
// shown. Texts are set even on hidden labels, so they are already current when the labels appear.
void DriveArrayPanel::showLines(const DriveArray &array, double needGB, bool sizeSide)
{
    const bool on = array.isEnabled();
    ui->m_widgetDriveArrayFields->setVisible(on);

    // Shown only for an enabled, valid array, though its text is written with 10 significant
    // digits in every case.
    ui->m_labelUsableCapacity->setVisible(on && array.isValid());
    ui->m_labelUsableCapacity->setText(tr("%1 TB usable").arg(QString::number(array.usableTB(), 'g', 10)));

    const QString problem = array.problemText();
    ui->m_labelDriveArrayProblem->setVisible(on && !problem.isEmpty());
    ui->m_labelDriveArrayProblem->setText(problem);
    const QString advice = array.adviceText();
    ui->m_labelDriveArrayAdvice->setVisible(on && !advice.isEmpty());
    ui->m_labelDriveArrayAdvice->setText(advice);

    // The count from drivesNeeded(needGB), together with the spare count, becomes the line's text.
    // An empty text keeps the line hidden.
    const QString needed = DriveArray::drivesNeededText(array.drivesNeeded(needGB), array.hotSpares());
    ui->m_labelDrivesNeeded->setVisible(on && sizeSide && !needed.isEmpty());
    ui->m_labelDrivesNeeded->setText(needed);
}
