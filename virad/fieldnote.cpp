/*
 * Tells the user why a number field refused a key or a paste, in a label placed on the field's
 * window. The field hands each key press to keyPress, which records the text, runs the field's own
 * handling and compares the result. If the text is unchanged after a printable key, that is a
 * refusal, and refuse explains it under the field. Any accepted edit, loss of focus or the field
 * hiding hides the note again.
 */
#include "virad/fieldnote.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace virad {

// Parented to the field, so the note goes when the field does; a spin box's editor is filtered
// too, because focus and hide events arrive there.
FieldNote::FieldNote(QWidget *field, QLineEdit *edit)
    : QObject(field)
    , m_field(field)
    , m_edit(edit)
{
    field->installEventFilter(this);
    if (edit != field)
        edit->installEventFilter(this);
}

FieldNote::~FieldNote()
{
    // The note lives in the field's window, which may outlast the field.
    delete m_label;
}

QString FieldNote::text() const
{
    return m_label && m_label->isVisible() ? m_label->text() : QString();
}

// Digits, plus for decimal fields one point, either '.' or the locale's. For example, '1.5'
// passes, while '1.5.2' fails at the second point, where points reaches 2.
bool FieldNote::isNumber(const QString &text) const
{
    if (text.isEmpty())
        return false;
    const QChar point = m_field->locale().decimalPoint();
    int points = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (m_decimals && (c == QLatin1Char('.') || c == point) && ++points == 1)
            continue;
        return false;
    }
    return true;
}

// Gives the text the edit would hold if it took typed whole. With '12' and the cursor at 1, typing
// '3' gives '132'; a selection is replaced instead.
QString FieldNote::withTyped(const QString &typed) const
{
    QString text = m_edit->text();
    if (m_edit->hasSelectedText())
        text.replace(m_edit->selectionStart(), m_edit->selectedText().size(), typed);
    else
        text.insert(m_edit->cursorPosition(), typed);
    return text;
}

void FieldNote::keyPress(QKeyEvent *event, const std::function<void()> &handle)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint();
    const QString before = m_edit->text();
    const QString wanted = withTyped(typed);
    handle();
    if (m_edit->text() != before) {
        clear();
        return;
    }
    // Nothing printable was typed, or the key would change nothing, so there is nothing to
    // explain.
    if (!typing || wanted == before)
        return;
    // A text that is not a number gets the field's kind of refusal. A refused non-digit that is a
    // number can only be a point. A refused digit is put down to the limit.
    if (!isNumber(typed))
        refuse(notANumber());
    else if (m_decimals && !typed.at(0).isDigit())
        refuse(tr("Only one decimal point"));
    else
        refuse(m_limitText);
}

QString FieldNote::notANumber() const
{
    return m_decimals ? tr("Only a number here") : tr("Only digits here");
}

void FieldNote::paste()
{
    // Space around a copied number is not part of it.
    const QString number = QGuiApplication::clipboard()->text().trimmed();
    if (number.isEmpty())
        return;
    if (!isNumber(number)) {
        refuse(notANumber());
        return;
    }
    const QString before = m_edit->text();
    const QString wanted = withTyped(number);
    // A line edit cuts a paste to its length: refused whole instead.
    if (wanted.size() > m_edit->maxLength()) {
        refuse(m_limitText);
        return;
    }
    m_edit->insert(number);
    // The text is unchanged where a change was wanted, so the edit refused the paste.
    if (m_edit->text() == before && wanted != before)
        refuse(m_limitText);
    else
        clear();
}

void FieldNote::refuse(const QString &why)
{
    QWidget *window = m_field->window();
    // The label is made again when it was deleted or when the field now sits in another window.
    if (!m_label || m_label->parentWidget() != window) {
        delete m_label;
        m_label = new QLabel(window);
        m_label->setObjectName(QStringLiteral("m_labelFieldNote"));
        // Over whatever lies under the field: its own background and frame.
        m_label->setAutoFillBackground(true);
        m_label->setFrameShape(QFrame::StyledPanel);
        m_label->setMargin(2);
    }
    m_label->setText(why);
    m_label->adjustSize();
    // Under the field, or over it where the window ends.
    QPoint at = m_field->mapTo(window, QPoint(0, m_field->height()));
    // If the note would pass the window's bottom, it moves up by the field's and the note's
    // height, ending just above the field.
    if (at.y() + m_label->height() > window->height())
        at.ry() -= m_field->height() + m_label->height();
    // Clamped into the window: with a window 300 wide, a note 80 wide and the field at x 250, the
    // note goes to 220. A note wider than the window starts at 0.
    at.setX(qMax(0, qMin(at.x(), window->width() - m_label->width())));
    m_label->move(at);
    m_label->raise();
    m_label->show();
}

void FieldNote::clear()
{
    if (m_label)
        m_label->hide();
}

bool FieldNote::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_field || watched == m_edit) && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        clear();
    // Events are only watched here and always passed on.
    return QObject::eventFilter(watched, event);
}

} // namespace virad
