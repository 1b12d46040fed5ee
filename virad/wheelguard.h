#pragma once

#include <QObject>

class QWidget;

namespace virad {

// Inputs change only when the user means it: a spin box, combo box or
// slider takes the mouse wheel only while it has the focus. Unfocused, the
// wheel goes on to what holds the field (the page scrolls), and the wheel
// never gives such a field the focus. One guard serves the whole
// application, every window and dialog.
class WheelGuard : public QObject
{
    Q_OBJECT
public:
    // Installs the guard on the application once; later calls do nothing.
    static void install();
    // Whether the wheel over this widget waits for its focus.
    static bool guards(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace virad
