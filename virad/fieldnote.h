#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace virad {

// The one line beside a number field that says why the field refused what
// was typed or pasted ("Only digits here", "At most 24"). A field keeps its
// limits; it never takes part of a paste or quietly drops a character: the
// note stays until the field takes an edit, loses focus or goes.
class FieldNote : public QObject
{
    Q_OBJECT
public:
    // `field` is the widget the note belongs to, `edit` the line it types in
    // (the field itself, or a spin box's editor).
    FieldNote(QWidget *field, QLineEdit *edit);
    ~FieldNote() override;

    // Decimal fields take one decimal point besides the digits.
    void setDecimals(bool decimals) { m_decimals = decimals; }
    // What a value past the field's limit says.
    void setLimitText(const QString &text) { m_limitText = text; }
    QString limitText() const { return m_limitText; }

    // The note shown now, empty when there is none.
    QString text() const;

    // Runs the field's own handling of a key press and says what it refused.
    // A paste is judged whole first: text that is not a number, or longer
    // than the field takes, is refused whole and never becomes a number.
    void keyPress(QKeyEvent *event, const std::function<void()> &handle);
    // The clipboard into the field by the same rules (the context menu).
    void paste();

    void refuse(const QString &why);
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isNumber(const QString &text) const;
    QString notANumber() const;
    QString withTyped(const QString &typed) const;

    QWidget *m_field;
    QLineEdit *m_edit;
    QPointer<QLabel> m_label;
    QString m_limitText;
    bool m_decimals = false;
};

} // namespace virad
