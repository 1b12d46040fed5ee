/*
 * A decimal spin box whose key presses go through a FieldNote that accepts one decimal point.
 */
#include "virad/lineeditdecimal.h"

#include "virad/fieldnote.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace virad {

LineEditDecimal::LineEditDecimal(QWidget *parent)
    : QDoubleSpinBox(parent)
    , m_note(new FieldNote(this, lineEdit()))
{
    m_note->setDecimals(true);
}

LineEditDecimal::~LineEditDecimal() = default;

QString LineEditDecimal::note() const
{
    return m_note->text();
}

void LineEditDecimal::keyPressEvent(QKeyEvent *event)
{
    // Rebuilt on each key, so changes to the range or suffix show: maximum 99.5 with suffix ' mm'
    // reads 'At most 99.5 mm'.
    m_note->setLimitText(tr("At most %1").arg(locale().toString(maximum(), 'g', 10) + suffix()));
    m_note->keyPress(event, [this, event] { QDoubleSpinBox::keyPressEvent(event); });
}

} // namespace virad
