#pragma once

#include <QSpinBox>

class QKeyEvent;

namespace virad {

class FieldNote;

// The kit's integer entry: a spin box the style sheet can address by class.
// A key or paste it refuses (past its range, not a digit) is said beside it.
class LineEditInterger : public QSpinBox
{
    Q_OBJECT
public:
    explicit LineEditInterger(QWidget *parent = nullptr);
    ~LineEditInterger() override;

    // What a value past the range says; "At most N" with the suffix when
    // not set.
    void setLimitNote(const QString &text);
    QString note() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    FieldNote *m_note;
    bool m_ownLimitNote = false;
};

} // namespace virad
