#pragma once

#include "dialogs/tipdialog.h"

#include <QString>

class QPushButton;
class QWidget;

namespace NM_Orvane {

// The question before unsaved changes would be lost: "Save", "Discard" or
// "Cancel". exec() returns one of the Answer values; the close button is
// Cancel.
class SaveChangesDialog : public TipDialog
{
    Q_OBJECT
public:
    enum Answer { Cancel = QDialog::Rejected, Save = QDialog::Accepted, Discard = 2 };

    // planName: the file name, or empty for a plan never saved.
    explicit SaveChangesDialog(const QString &planName, QWidget *parent = nullptr);
    ~SaveChangesDialog() override;

private:
    QPushButton *m_btnDiscard = nullptr;
};

} // namespace NM_Orvane
