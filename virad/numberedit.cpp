/*
 * A line edit that sends key presses and the context menu's paste through a FieldNote, whose rules
 * follow whichever validator is set at that moment.
 */
#include "virad/numberedit.h"

#include "toolkit/cdecimalvalidator.h"
#include "toolkit/cintvalidator.h"
#include "virad/fieldnote.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

namespace virad {

NumberEdit::NumberEdit(QWidget *parent)
    : MovraGUIToolkit::CLineEdit(parent)
    , m_note(new FieldNote(this, this))
{
}

NumberEdit::~NumberEdit() = default;

void NumberEdit::setLimitNote(const QString &text)
{
    m_ownLimitNote = true;
    m_note->setLimitText(text);
}

QString NumberEdit::note() const
{
    return m_note->text();
}

// A decimal validator allows one point; the limit text comes from the decimal or integer
// validator's maximum, such as 'At most 24', or reads 'Too long' with neither. A text given to
// setLimitNote is kept as it is.
void NumberEdit::followValidator()
{
    // The validator may be set at any time; it is read when it is needed.
    const auto *decimal = qobject_cast<const MovraGUIToolkit::CDecimalValidator *>(validator());
    m_note->setDecimals(decimal != nullptr);
    if (m_ownLimitNote)
        return;
    QString maximum;
    if (decimal)
        maximum = locale().toString(decimal->maximum(), 'g', 10);
    else if (const auto *whole = qobject_cast<const MovraGUIToolkit::CIntValidator *>(validator()))
        maximum = QString::number(whole->maximum());
    m_note->setLimitText(maximum.isEmpty() ? tr("Too long") : tr("At most %1").arg(maximum));
}

void NumberEdit::keyPressEvent(QKeyEvent *event)
{
    followValidator();
    m_note->keyPress(event, [this, event] { MovraGUIToolkit::CLineEdit::keyPressEvent(event); });
}

void NumberEdit::contextMenuEvent(QContextMenuEvent *event)
{
    followValidator();
    // Owned here, so the menu is deleted once exec returns.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's paste goes through the same judgement as Ctrl+V.
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        // The action's existing connections are dropped, so only FieldNote::paste handles it.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, m_note, &FieldNote::paste);
    }
    menu->exec(event->globalPos());
}

} // namespace virad
