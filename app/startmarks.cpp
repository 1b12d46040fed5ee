/*
 * Times start-up when ORVANE_START_MARKS is set: begin() starts one shared clock, and each mark
 * prints its name and the milliseconds since then to stderr. markFirstPaint hangs a one-shot
 * filter on a window. Marks made before begin(), or without the variable, print nothing.
 */
#include "app/startmarks.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace apt {

namespace {

QElapsedTimer &clock()
{
    static QElapsedTimer timer;
    return timer;
}

bool enabled()
{
    // Read once: the environment is asked before any Qt object exists.
    static const bool on = std::getenv("ORVANE_START_MARKS") != nullptr;
    return on;
}

class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            StartMarks::mark("first-paint");
            // The filter leaves after the first paint so "first-paint" prints once; deleteLater
            // because it is still inside its own call.
            watched->removeEventFilter(this);
            deleteLater();
        }
        // Returning false lets the paint go on.
        return false;
    }
};

} // namespace

void StartMarks::begin()
{
    if (enabled())
        clock().start();
}

void StartMarks::mark(const char *name)
{
    if (!enabled() || !clock().isValid())
        return;
    // For example, 12 345 678 ns elapsed prints "mark shown 12.3".
    std::fprintf(stderr, "mark %s %.1f\n", name, clock().nsecsElapsed() / 1e6);
}

void StartMarks::markFirstPaint(QWidget *window)
{
    if (enabled())
        window->installEventFilter(new FirstPaintWatcher(window));
}

} // namespace apt
