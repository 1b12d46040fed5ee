#include "virad/wrappinglabel.h"

#include <QResizeEvent>

namespace virad {

WrappingLabel::WrappingLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

WrappingLabel::~WrappingLabel() = default;

bool WrappingLabel::hasHeightForWidth() const
{
    return false;
}

void WrappingLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitHeight();
}

void WrappingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The height depends on the width only, so this settles at once.
    if (event->size().width() != event->oldSize().width())
        fitHeight();
}

void WrappingLabel::fitHeight()
{
    // Measured here: QLabel's own height for width never goes below the
    // minimum height, which this sets.
    const QMargins margins = contentsMargins();
    const int frame = 2 * (frameWidth() + margin());
    const int room = qMax(1, width() - margins.left() - margins.right() - frame);
    const QRect text = fontMetrics().boundingRect(
        QRect(0, 0, room, QWIDGETSIZE_MAX), int(alignment()) | Qt::TextWordWrap, QLabel::text());
    const int needed = text.isEmpty() ? 0 : text.height() + margins.top() + margins.bottom() + frame;
    if (needed != minimumHeight())
        setMinimumHeight(needed);
}

} // namespace virad
