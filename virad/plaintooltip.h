#pragma once

#include <QString>

namespace virad {

// A tool tip that shows text exactly as given. Qt takes a tool tip that
// looks like markup for rich text, so a name such as "<img src=…>" would
// load a picture; such a text is escaped and wrapped as rich text instead.
// Any other text is returned unchanged.
QString plainToolTip(const QString &text);

} // namespace virad
