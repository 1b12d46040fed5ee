#pragma once

#include "toolkit/clineedit.h"

class QContextMenuEvent;
class QKeyEvent;

namespace virad {

class FieldNote;

// The kit's number field: a line edit whose validator keeps it to a number
// in range, and which says beside it what it refused (FieldNote). With a
// CDecimalValidator it takes a decimal point, otherwise digits only.
class NumberEdit : public MovraGUIToolkit::CLineEdit
{
    Q_OBJECT
public:
    explicit NumberEdit(QWidget *parent = nullptr);
    ~NumberEdit() override;

    // What a value past the limit says; "At most N" from the validator's
    // maximum when not set.
    void setLimitNote(const QString &text);
    // The note shown now, empty when there is none.
    QString note() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void followValidator();

    FieldNote *m_note;
    bool m_ownLimitNote = false;
};

} // namespace virad
