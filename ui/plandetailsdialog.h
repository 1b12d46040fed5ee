#pragma once

#include "plan/plandetails.h"
#include "virad/basedialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Plan Details…": customer, site, installer and notes of the plan, each
// optional. exec() returns QDialog::Accepted through "Confirm"; details()
// then holds the plan's texts, with those the user changed trimmed. A text
// that reads as it did comes back exactly as it came in, so confirming
// without an edit changes nothing. The notes refuse an edit beyond PlanDetails's
// limits and say so beneath them.
class PlanDetailsDialog : public virad::BaseDialog
{
    Q_OBJECT
public:
    explicit PlanDetailsDialog(const PlanDetails &details, QWidget *parent = nullptr);
    ~PlanDetailsDialog() override;

    PlanDetails details() const;

private:
    void retranslateUi();
    void keepNotesWithinLimits();

    PlanDetails m_original;
    // The notes as the editor first showed them, and as they last were
    // within the limits.
    QString m_notesShown;
    QString m_notesWithinLimits;

    QWidget *m_form = nullptr;
    QLineEdit *m_lineEditCustomer = nullptr;
    QLineEdit *m_lineEditSite = nullptr;
    QLineEdit *m_lineEditInstaller = nullptr;
    QPlainTextEdit *m_textEditNotes = nullptr;
    QLabel *m_labelCustomer = nullptr;
    QLabel *m_labelSite = nullptr;
    QLabel *m_labelInstaller = nullptr;
    QLabel *m_labelNotes = nullptr;
    QLabel *m_labelNotesHint = nullptr;
};
