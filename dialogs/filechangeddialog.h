#pragma once

#include "dialogs/tipdialog.h"

#include <QString>

class QPushButton;
class QWidget;

namespace NM_Orvane {

// Asked before a save would overwrite a plan that someone else changed on
// disk since it was opened or saved here: "Overwrite", "Save As…" or
// "Cancel". exec() returns one of the Answer values; the close button is
// Cancel.
class FileChangedDialog : public TipDialog
{
    Q_OBJECT
public:
    enum Answer { Cancel = QDialog::Rejected, Overwrite = QDialog::Accepted, SaveAs = 2 };

    explicit FileChangedDialog(const QString &planName, QWidget *parent = nullptr);
    ~FileChangedDialog() override;

private:
    QPushButton *m_btnSaveAs = nullptr;
};

} // namespace NM_Orvane
