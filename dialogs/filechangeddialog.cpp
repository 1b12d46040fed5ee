/*
 * Builds the three-way question asked when the plan on disk changed under the user. The base tip
 * dialog supplies the Overwrite and Cancel buttons. A Save As button added to its bottom bar ends
 * the dialog with SaveAs (2), a code that neither accepts nor rejects.
 */
#include "dialogs/filechangeddialog.h"

#include <QPushButton>

namespace NM_Orvane {

FileChangedDialog::FileChangedDialog(const QString &planName, QWidget *parent)
    : TipDialog(parent)
{
    setObjectName(QStringLiteral("FileChangedDialog"));
    resize(440, 240);
    setTitle(tr("Plan Changed on Disk"));
    setTipText(tr("The plan %1 was changed by someone else since you opened it.\n"
                  "Overwrite their changes, save yours as a new file, or cancel?")
                   .arg(planName));
    setConfirmButtonText(tr("Overwrite"));
    setCancelButtonText(tr("Cancel"));

    m_btnSaveAs = new QPushButton(tr("Save As…"));
    m_btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    m_btnSaveAs->setMinimumSize(QSize(72, 30));
    addBottomWidget(m_btnSaveAs);
    connect(m_btnSaveAs, &QPushButton::clicked, this, [this] { done(SaveAs); });
}

FileChangedDialog::~FileChangedDialog() = default;

} // namespace NM_Orvane
