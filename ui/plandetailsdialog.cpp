#include "ui/plandetailsdialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QLineEdit *newLine(QWidget *parent, QFormLayout *form, QLabel *label, const char *objectName, const QString &text)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setMaxLength(PlanDetailsDialog::LineLimit);
    edit->setMinimumHeight(30);
    edit->setText(text);
    form->addRow(label, edit);
    return edit;
}

QLabel *newLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

} // namespace

PlanDetailsDialog::PlanDetailsDialog(const PlanDetails &details, QWidget *parent)
    : virad::BaseDialog(false, false, false, false, true, true, true, parent)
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
    m_textEditNotes->setTabChangesFocus(true);
    form->addRow(m_labelNotes, m_textEditNotes);
    setContentWidget(m_form);

    retranslateUi();
    resize(460, 380);
    m_lineEditCustomer->setFocus();
}

PlanDetailsDialog::~PlanDetailsDialog() = default;

PlanDetails PlanDetailsDialog::details() const
{
    PlanDetails details;
    details.customer = m_lineEditCustomer->text().trimmed();
    details.site = m_lineEditSite->text().trimmed();
    details.installer = m_lineEditInstaller->text().trimmed();
    details.notes = m_textEditNotes->toPlainText().left(NotesLimit).trimmed();
    return details;
}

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
