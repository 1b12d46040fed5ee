#pragma once

#include <QDoubleSpinBox>

class QKeyEvent;

namespace virad {

class FieldNote;

// The kit's decimal entry: a double spin box that says beside it a key or
// paste it refuses (past its range, not a number).
class LineEditDecimal : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit LineEditDecimal(QWidget *parent = nullptr);
    ~LineEditDecimal() override;

    QString note() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    FieldNote *m_note;
};

} // namespace virad
