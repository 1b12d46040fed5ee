#pragma once

class QWidget;

namespace apt {

// Where start-up spends its time. With ORVANE_START_MARKS set in the
// environment every mark prints "mark <name> <ms>" to the error output, the
// milliseconds counted from begin(); without it a mark costs one test.
class StartMarks
{
public:
    static void begin();
    static void mark(const char *name);
    // Marks "first-paint" once, when the window first paints itself.
    static void markFirstPaint(QWidget *window);
};

} // namespace apt
