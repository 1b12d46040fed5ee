/*
 * Builds the question asked before unsaved changes are lost, and leaves out the name for a plan
 * never saved. Save and Cancel are the base tip dialog's buttons. The added Discard button ends
 * the dialog with Discard (2), so callers can tell it apart from both.
 */
#include "dialogs/savechangesdialog.h"

#include <QPushButton>

namespace NM_Orvane {

SaveChangesDialog::SaveChangesDialog(const QString &planName, QWidget *parent)
    : TipDialog(parent)
{
    setObjectName(QStringLiteral("SaveChangesDialog"));
    resize(400, 220);
    setTitle(tr("Unsaved Changes"));
    setTipText(planName.isEmpty() ? tr("The plan has unsaved changes.\nSave them first?")
                                  : tr("The plan %1 has unsaved changes.\nSave them first?").arg(planName));
    setConfirmButtonText(tr("Save"));
    setCancelButtonText(tr("Cancel"));

    m_btnDiscard = new QPushButton(tr("Discard"));
    m_btnDiscard->setObjectName(QStringLiteral("btnDiscard"));
    m_btnDiscard->setMinimumSize(QSize(72, 30));
    addBottomWidget(m_btnDiscard);
    connect(m_btnDiscard, &QPushButton::clicked, this, [this] { done(Discard); });
}

SaveChangesDialog::~SaveChangesDialog() = default;

} // namespace NM_Orvane
