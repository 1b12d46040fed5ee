#include "virad/plaintooltip.h"

#include <QTextDocument>

namespace virad {

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Spaces and line breaks kept, and one line as a plain tool tip has.
    return QLatin1String("<p style='white-space:pre'>") + text.toHtmlEscaped() + QLatin1String("</p>");
}

} // namespace virad
