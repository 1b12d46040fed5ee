#pragma once

#include "plan/plandetails.h"
#include "virad/basedialog.h"

class QLineEdit;
class QPlainTextEdit;

// "Plan Details…": customer, site, installer and notes of the plan, each
// optional. exec() returns QDialog::Accepted through "Confirm"; details()
// then holds what the user typed.
class PlanDetailsDialog : public virad::BaseDialog
{
    Q_OBJECT
public:
    explicit PlanDetailsDialog(const PlanDetails &details, QWidget *parent = nullptr);
    ~PlanDetailsDialog() override;

    PlanDetails details() const;

    // Lengths a detail may have: a line, and the notes.
    static constexpr int LineLimit = 120;
    static constexpr int NotesLimit = 2000;

private:
    void retranslateUi();

    QWidget *m_form = nullptr;
    QLineEdit *m_lineEditCustomer = nullptr;
    QLineEdit *m_lineEditSite = nullptr;
    QLineEdit *m_lineEditInstaller = nullptr;
    QPlainTextEdit *m_textEditNotes = nullptr;
    class QLabel *m_labelCustomer = nullptr;
    class QLabel *m_labelSite = nullptr;
    class QLabel *m_labelInstaller = nullptr;
    class QLabel *m_labelNotes = nullptr;
};
