/*
 * An integer spin box whose key presses go through a FieldNote that takes digits only.
 */
#include "virad/lineeditinterger.h"

#include "virad/fieldnote.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace virad {

LineEditInterger::LineEditInterger(QWidget *parent)
    : QSpinBox(parent)
    , m_note(new FieldNote(this, lineEdit()))
{
}

LineEditInterger::~LineEditInterger() = default;

void LineEditInterger::setLimitNote(const QString &text)
{
    // Once this is set, key presses stop rebuilding the default text.
    m_ownLimitNote = true;
    m_note->setLimitText(text);
}

QString LineEditInterger::note() const
{
    return m_note->text();
}

void LineEditInterger::keyPressEvent(QKeyEvent *event)
{
    // Maximum 24 with no suffix gives 'At most 24'.
    if (!m_ownLimitNote)
        m_note->setLimitText(tr("At most %1").arg(QString::number(maximum()) + suffix()));
    m_note->keyPress(event, [this, event] { QSpinBox::keyPressEvent(event); });
}

} // namespace virad
