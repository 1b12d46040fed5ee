#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

// One notch of the mouse wheel over the middle of a widget, delivered as the
// window system delivers it: to the innermost widget under the pointer, and
// on to its parents while nobody takes it.
inline void wheelOver(QWidget *widget, int notches = -1)
{
    const QPoint middle = widget->rect().center();
    QWidget *target = widget->childAt(middle);
    if (!target)
        target = widget;
    const QPoint local = target->mapFrom(widget, middle);
    QWheelEvent event(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}
