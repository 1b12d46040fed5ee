/*
 * Edits a plan's customer, site, installer and notes in a form dialog built entirely in code. The
 * constructor fills the fields from the given details and keeps them as the original, and
 * details() later compares the fields with that original so untouched texts come back exactly as
 * they came in. The notes field is watched on each text change: an edit that breaks PlanDetails's
 * limits is taken back and a hint appears under the field. m_notesWithinLimits holds the last
 * notes that fitted and is what details() returns for them.
 */
#include "ui/plandetailsdialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

// Makes one single-line row, limited to PlanDetails::LineLimit characters, and adds it to the form
// under the given label.
QLineEdit *newLine(QWidget *parent, QFormLayout *form, QLabel *label, const char *objectName, const QString &text)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setMaxLength(PlanDetails::LineLimit);
    edit->setMinimumHeight(30);
    edit->setText(text);
    form->addRow(label, edit);
    return edit;
}

// The label stays empty here; retranslateUi sets its text.
QLabel *newLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

} // namespace

// The original details are kept whole so details() can hand back untouched texts unchanged.
PlanDetailsDialog::PlanDetailsDialog(const PlanDetails &details, QWidget *parent)
    : virad::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_original(details)
{
    setObjectName(QStringLiteral("PlanDetailsDialog"));
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("m_widgetPlanDetails"));
    auto *form = new QFormLayout(m_form);
    form->setObjectName(QStringLiteral("m_formLayoutPlanDetails"));
    form->setContentsMargins(20, 16, 20, 8);
    form->setVerticalSpacing(10);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_labelCustomer = newLabel(m_form, "m_labelCustomer");
    m_labelSite = newLabel(m_form, "m_labelSite");
    m_labelInstaller = newLabel(m_form, "m_labelInstaller");
    m_labelNotes = newLabel(m_form, "m_labelNotes");
    m_lineEditCustomer = newLine(m_form, form, m_labelCustomer, "m_lineEditCustomer", details.customer);
    m_lineEditSite = newLine(m_form, form, m_labelSite, "m_lineEditSite", details.site);
    m_lineEditInstaller = newLine(m_form, form, m_labelInstaller, "m_lineEditInstaller", details.installer);
    m_textEditNotes = new QPlainTextEdit(m_form);
    m_textEditNotes->setObjectName(QStringLiteral("m_textEditNotes"));
    m_textEditNotes->setPlainText(details.notes);
    // The editor's own spelling of the notes (it turns no-break spaces into
    // spaces): the notes are changed only when this changes.
    m_notesShown = m_textEditNotes->toPlainText();
    // The notes as first shown are taken as the starting point for the limit check.
    m_notesWithinLimits = m_notesShown;
    m_textEditNotes->setTabChangesFocus(true);
    form->addRow(m_labelNotes, m_textEditNotes);
    m_labelNotesHint = newLabel(m_form, "m_labelNotesHint");
    m_labelNotesHint->setWordWrap(true);
    m_labelNotesHint->hide();
    // The hint takes a new last row in the field column, under the notes, and stays hidden until
    // an edit is refused.
    form->setWidget(form->rowCount(), QFormLayout::FieldRole, m_labelNotesHint);
    setContentWidget(m_form);

    retranslateUi();
    // Connected after the notes are filled, so loading them does not run the limit check.
    connect(m_textEditNotes, &QPlainTextEdit::textChanged, this, &PlanDetailsDialog::keepNotesWithinLimits);
    resize(460, 380);
    m_lineEditCustomer->setFocus();
}

PlanDetailsDialog::~PlanDetailsDialog() = default;

// Texts equal to what came in return the original as it was, untrimmed; changed texts come back
// trimmed. Original "  North site " left alone stays "  North site "; edited to " North site 2 "
// it becomes "North site 2".
PlanDetails PlanDetailsDialog::details() const
{
    const auto line = [](const QLineEdit *edit, const QString &original) {
        return edit->text() == original ? original : edit->text().trimmed();
    };
    PlanDetails details;
    details.customer = line(m_lineEditCustomer, m_original.customer);
    details.site = line(m_lineEditSite, m_original.site);
    details.installer = line(m_lineEditInstaller, m_original.installer);
    // Notes still as first shown return the original string, which may differ from the editor's
    // spelling.
    details.notes = m_notesWithinLimits == m_notesShown ? m_original.notes : m_notesWithinLimits.trimmed();
    return details;
}

// Runs on every change of the notes. Text that fits becomes the new fallback; text that does not
// is replaced by the last fitting text.
void PlanDetailsDialog::keepNotesWithinLimits()
{
    const QString text = m_textEditNotes->toPlainText();
    if (PlanDetails::notesFit(text)) {
        m_notesWithinLimits = text;
        m_labelNotesHint->hide();
        return;
    }
    // The keystroke or paste that went past a limit is taken back, the
    // cursor where it was, and the limits are said beneath the field.
    const int position
        = m_textEditNotes->textCursor().position() - (text.size() - m_notesWithinLimits.size());
    {
        // The blocker keeps the restore from calling this method again through textChanged.
        const QSignalBlocker blocker(m_textEditNotes);
        m_textEditNotes->setPlainText(m_notesWithinLimits);
    }
    QTextCursor cursor = m_textEditNotes->textCursor();
    // The position is clamped to the restored text, so it cannot fall outside it.
    cursor.setPosition(qBound(0, position, m_notesWithinLimits.size()));
    m_textEditNotes->setTextCursor(cursor);
    m_labelNotesHint->setText(tr("Notes hold at most %1 characters and %2 lines.")
                                  .arg(PlanDetails::NotesLimit)
                                  .arg(PlanDetails::NotesLineLimit));
    m_labelNotesHint->show();
}

// Sets every visible text in one place, including the dialog title and both button texts.
void PlanDetailsDialog::retranslateUi()
{
    setTitle(tr("Plan Details"));
    m_labelCustomer->setText(tr("Customer:"));
    m_labelSite->setText(tr("Site:"));
    m_labelInstaller->setText(tr("Installer:"));
    m_labelNotes->setText(tr("Notes:"));
    setConfirmButtonText(tr("Confirm"));
    setCancelButtonText(tr("Cancel"));
}
