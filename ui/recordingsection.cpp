/*
 * A foldable editor section that shows one GroupRecording and turns the user's edits back into
 * one. The constructor builds a header, a checkable tool button beside a wrapping summary label,
 * over a grid of label and field rows, then fills the defaults and folds. setRecording fills the
 * fields with m_filling set, so nothing is emitted. User edits go through fieldChanged, which
 * keeps the greyed share in step and emits recordingChanged, and recording() reads the fields
 * back. Folding and every change refresh the header summary, and a language change retranslates
 * the texts and refits the spin widths.
 */
#include "ui/recordingsection.h"

#include "catalogue/ratelimits.h"
#include "virad/wrappinglabel.h"
#include "virad/lineeditdecimal.h"
#include "virad/lineeditinterger.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Minimum height of every field, and also the height of the probe rectangle that spinWidthFor
// measures with.
constexpr int FieldHeight = 28;

QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QSpinBox *newSpin(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *spin = new virad::LineEditInterger(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setMinimumSize(QSize(0, FieldHeight));
    spin->setRange(minimum, maximum);
    return spin;
}

// The width a spin box needs to show the longest of these texts whole. The
// style sheet pads the box around its field, which the box's own size hint
// leaves out.
int spinWidthFor(QAbstractSpinBox *spin, const QStringList &texts)
{
    // Polished first so the style sheet's padding is in force before the style is asked for the
    // edit field's rectangle.
    spin->ensurePolished();
    constexpr int Probe = 200;
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = QRect(0, 0, Probe, FieldHeight);
    option.frame = spin->hasFrame();
    option.buttonSymbols = spin->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
        | QStyle::SC_SpinBoxDown;
    const QRect field
        = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
    // What the style keeps outside the edit field (frame, buttons, padding) is the probe width
    // less the field width. For example, a field 150 wide in the 200-wide probe leaves 50, so a
    // widest text of 40 pixels gives 50 + 40 + 4 = 94.
    const int chrome = Probe - field.width();
    int text = 0;
    for (const QString &each : texts)
        text = qMax(text, spin->fontMetrics().horizontalAdvance(each));
    // Qt keeps two pixels each side of the text.
    return chrome + text + 4;
}

} // namespace

RecordingSection::RecordingSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("m_recordingSection"));
    m_vlayoutRecording = new QVBoxLayout(this);
    m_vlayoutRecording->setObjectName(QStringLiteral("m_vlayoutRecording"));
    m_vlayoutRecording->setContentsMargins(0, 0, 0, 0);
    m_vlayoutRecording->setSpacing(4);

    m_btnRecording = new QToolButton(this);
    m_btnRecording->setObjectName(QStringLiteral("m_btnRecording"));
    m_btnRecording->setCheckable(true);
    m_btnRecording->setAutoRaise(true);
    m_btnRecording->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_btnRecording->setArrowType(Qt::RightArrow);
    // The header: the button, and beside it what the folded fields hold
    // when it is not the defaults, wrapped rather than cut.
    m_hlayoutRecordingHeader = new QHBoxLayout();
    m_hlayoutRecordingHeader->setObjectName(QStringLiteral("m_hlayoutRecordingHeader"));
    m_hlayoutRecordingHeader->setSpacing(0);
    m_hlayoutRecordingHeader->addWidget(m_btnRecording, 0, Qt::AlignLeft | Qt::AlignTop);
    m_labelRecordingSummary = new virad::WrappingLabel(this);
    m_labelRecordingSummary->setObjectName(QStringLiteral("m_labelRecordingSummary"));
    m_labelRecordingSummary->hide();
    m_hlayoutRecordingHeader->addWidget(m_labelRecordingSummary, 1);
    m_vlayoutRecording->addLayout(m_hlayoutRecordingHeader);

    // The fields sit in a widget of their own so that setOpen can show or hide them all at once.
    m_widgetRecordingFields = new QWidget(this);
    m_widgetRecordingFields->setObjectName(QStringLiteral("m_widgetRecordingFields"));
    m_gridRecording = new QGridLayout(m_widgetRecordingFields);
    m_gridRecording->setObjectName(QStringLiteral("m_gridRecording"));
    m_gridRecording->setContentsMargins(0, 0, 0, 0);
    m_gridRecording->setHorizontalSpacing(6);
    m_gridRecording->setVerticalSpacing(3);

    // One field a row, label and field: the installer's terms are long in
    // both languages and the editor is narrow.
    m_labelRecordingMode = newLabel(m_widgetRecordingFields, "m_labelRecordingMode");
    m_gridRecording->addWidget(m_labelRecordingMode, 0, 0);
    m_comboRecordingMode = new QComboBox(m_widgetRecordingFields);
    m_comboRecordingMode->setObjectName(QStringLiteral("m_comboRecordingMode"));
    m_comboRecordingMode->setMinimumSize(QSize(0, FieldHeight));
    // Two items with empty text until retranslateUi names them. Index 0 means continuous and index
    // 1 motion, the mapping that recording() and setRecording rely on.
    m_comboRecordingMode->addItem(QString());
    m_comboRecordingMode->addItem(QString());
    m_gridRecording->addWidget(m_comboRecordingMode, 0, 1);

    m_labelActivity = newLabel(m_widgetRecordingFields, "m_labelActivity");
    m_gridRecording->addWidget(m_labelActivity, 1, 0);
    // The share runs from 1 to ActivityLimit. Hours and retention below start at 0, where the spin
    // shows its special value text instead of a number.
    m_spinActivity = newSpin(m_widgetRecordingFields, "m_spinActivity", 1, GroupRecording::ActivityLimit);
    m_gridRecording->addWidget(m_spinActivity, 1, 1);
    m_labelGroupHours = newLabel(m_widgetRecordingFields, "m_labelGroupHours");
    m_gridRecording->addWidget(m_labelGroupHours, 2, 0);
    m_spinGroupHours = newSpin(m_widgetRecordingFields, "m_spinGroupHours", 0, GroupRecording::HoursLimit);
    m_gridRecording->addWidget(m_spinGroupHours, 2, 1);

    m_labelGroupRetention = newLabel(m_widgetRecordingFields, "m_labelGroupRetention");
    m_gridRecording->addWidget(m_labelGroupRetention, 3, 0);
    m_spinGroupRetention
        = newSpin(m_widgetRecordingFields, "m_spinGroupRetention", 0, GroupRecording::RetentionLimit);
    m_gridRecording->addWidget(m_spinGroupRetention, 3, 1);
    m_labelAudio = newLabel(m_widgetRecordingFields, "m_labelAudio");
    m_gridRecording->addWidget(m_labelAudio, 4, 0);
    // A decimal field held to whole kbps by zero decimals, from 0 to AudioLimitKbps.
    m_spinAudio = new virad::LineEditDecimal(m_widgetRecordingFields);
    m_spinAudio->setObjectName(QStringLiteral("m_spinAudio"));
    m_spinAudio->setMinimumSize(QSize(0, FieldHeight));
    m_spinAudio->setDecimals(0);
    m_spinAudio->setRange(0.0, GroupRecording::AudioLimitKbps);
    m_gridRecording->addWidget(m_spinAudio, 4, 1);
    m_gridRecording->setColumnStretch(1, 1);
    m_vlayoutRecording->addWidget(m_widgetRecordingFields);

    retranslateUi();

    // A click on the header arrives here through toggled; setOpen's own setChecked then finds the
    // state already matching and does not toggle again.
    connect(m_btnRecording, &QToolButton::toggled, this, &RecordingSection::setOpen);
    connect(m_comboRecordingMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &RecordingSection::fieldChanged);
    connect(m_spinActivity, qOverload<int>(&QSpinBox::valueChanged), this, &RecordingSection::fieldChanged);
    connect(m_spinGroupHours, qOverload<int>(&QSpinBox::valueChanged), this, &RecordingSection::fieldChanged);
    connect(
        m_spinGroupRetention, qOverload<int>(&QSpinBox::valueChanged), this, &RecordingSection::fieldChanged);
    connect(m_spinAudio, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &RecordingSection::fieldChanged);

    // Fills the defaults and folds. m_filling keeps fieldChanged quiet, so construction emits no
    // recordingChanged.
    setRecording(GroupRecording());
    setOpen(false);
}

GroupRecording RecordingSection::recording() const
{
    GroupRecording recording;
    const bool motion = m_comboRecordingMode->currentIndex() == 1;
    recording.mode = motion ? GroupRecording::Mode::Motion : GroupRecording::Mode::Continuous;
    // In continuous mode the share reported is ActivityLimit, whatever the greyed spin holds.
    recording.activityPercent = motion ? m_spinActivity->value() : GroupRecording::ActivityLimit;
    recording.hoursPerDay = m_spinGroupHours->value();
    recording.retentionDays = m_spinGroupRetention->value();
    recording.audioKbps = m_spinAudio->value();
    return recording;
}

void RecordingSection::setRecording(const GroupRecording &recording)
{
    m_filling = true;
    const bool motion = recording.mode == GroupRecording::Mode::Motion;
    m_comboRecordingMode->setCurrentIndex(motion ? 1 : 0);
    // Remembered so that switching the mode to continuous and back to motion restores the typed
    // share.
    m_motionShare = motion ? recording.activityPercent : GroupRecording::ActivityLimit;
    m_spinActivity->setValue(m_motionShare);
    m_spinActivity->setEnabled(motion);
    m_spinGroupHours->setValue(recording.hoursPerDay);
    m_spinGroupRetention->setValue(recording.retentionDays);
    m_spinAudio->setValue(recording.audioKbps);
    m_filling = false;
    updateHeader();
}

bool RecordingSection::isOpen() const
{
    return m_btnRecording->isChecked();
}

void RecordingSection::setOpen(bool open)
{
    // When the button's state differs, setChecked emits toggled and runs setOpen again inside this
    // call. Example, folded then setOpen(true): the inner call finds the fields hidden, shows them
    // and emits openChanged(true). Back out here the fields are already visible, so was equals
    // open and nothing is emitted a second time.
    m_btnRecording->setChecked(open);
    m_btnRecording->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    // Widths are fitted before the fields show, so they appear at their final width.
    if (open)
        fitFields();
    const bool was = m_widgetRecordingFields->isVisibleTo(this);
    m_widgetRecordingFields->setVisible(open);
    updateHeader();
    if (was != open)
        emit openChanged(open);
}

void RecordingSection::fitFields()
{
    auto fit = [](QAbstractSpinBox *spin, const QStringList &texts) {
        spin->setMinimumWidth(spinWidthFor(spin, texts));
    };
    auto whole = [](QSpinBox *spin, int value) -> QString { return QString::number(value) + spin->suffix(); };
    fit(m_spinActivity, { whole(m_spinActivity, m_spinActivity->maximum()) });
    // Hours and retention also measure their special value text, which the spin shows at 0 and
    // which may be wider than the largest number plus suffix.
    fit(m_spinGroupHours, { m_spinGroupHours->specialValueText(), whole(m_spinGroupHours, m_spinGroupHours->maximum()) });
    fit(m_spinGroupRetention,
        { m_spinGroupRetention->specialValueText(), whole(m_spinGroupRetention, m_spinGroupRetention->maximum()) });
    // The audio maximum is formatted with the spin's own decimals, so zero decimals gives a whole
    // number before the suffix.
    fit(m_spinAudio, { QString::number(m_spinAudio->maximum(), 'f', m_spinAudio->decimals()) + m_spinAudio->suffix() });
}

QString RecordingSection::summary(const GroupRecording &recording)
{
    // Each part is added only on its own condition: motion mode, own hours, own retention, or
    // audio above zero. With none of them the result is empty, and the parts join as in "motion 30
    // %, 12 h".
    QStringList parts;
    if (recording.mode == GroupRecording::Mode::Motion)
        parts << tr("motion %1 %").arg(recording.activityPercent);
    if (recording.hasOwnHours())
        parts << tr("%1 h").arg(recording.hoursPerDay);
    if (recording.hasOwnRetention())
        parts << tr("%1 d").arg(recording.retentionDays);
    if (recording.audioKbps > 0.0)
        parts << tr("audio %1 kbps").arg(RateLimits::kbpsText(recording.audioKbps));
    return parts.join(tr(", "));
}

void RecordingSection::updateHeader()
{
    // While the section is open the fields speak for themselves, so the summary is empty. Folded
    // with a non-empty summary, the button reads "Recording:" and the label shows beside it.
    const QString text = isOpen() ? QString() : summary(recording());
    m_btnRecording->setText(text.isEmpty() ? tr("Recording") : tr("Recording:"));
    m_labelRecordingSummary->setText(text);
    m_labelRecordingSummary->setVisible(!text.isEmpty());
}

void RecordingSection::fieldChanged()
{
    if (m_filling)
        return;
    // A greyed share shows the share that applies: all of the hours.
    const bool motion = m_comboRecordingMode->currentIndex() == 1;
    // Only a mode change passes this test, since the spin is enabled exactly in motion mode.
    // Example: with a share of 30, switching to continuous keeps 30 in m_motionShare and shows
    // ActivityLimit greyed; switching back shows 30 again.
    if (motion != m_spinActivity->isEnabled()) {
        // Set so the spin's own valueChanged does not re-enter this method in the middle of the
        // swap.
        m_filling = true;
        if (!motion)
            m_motionShare = m_spinActivity->value();
        m_spinActivity->setValue(motion ? m_motionShare : GroupRecording::ActivityLimit);
        m_spinActivity->setEnabled(motion);
        m_filling = false;
    }
    updateHeader();
    emit recordingChanged();
}

void RecordingSection::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RecordingSection::retranslateUi()
{
    updateHeader();
    m_labelRecordingMode->setText(tr("Records :"));
    m_comboRecordingMode->setItemText(0, tr("Continuously"));
    m_comboRecordingMode->setItemText(1, tr("On motion"));
    m_labelActivity->setText(tr("Share :"));
    m_labelActivity->setToolTip(tr("The share of its hours a group on motion records"));
    m_spinActivity->setSuffix(tr(" %"));
    m_labelGroupHours->setText(tr("Hours :"));
    m_spinGroupHours->setSpecialValueText(tr("Page's"));
    m_spinGroupHours->setSuffix(tr(" h"));
    m_labelGroupRetention->setText(tr("Kept :"));
    m_spinGroupRetention->setSpecialValueText(tr("Page's"));
    m_spinGroupRetention->setSuffix(tr(" d"));
    m_labelGroupRetention->setToolTip(tr("Days the group's recordings are kept"));
    m_labelAudio->setText(tr("Audio :"));
    m_spinAudio->setSuffix(tr(" kbps"));
    // Refitted last, once the new suffixes and special texts are in place, since their lengths
    // differ between languages.
    fitFields();
}
