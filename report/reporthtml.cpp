/*
 * Builds report HTML from small pieces, each of which escapes its text before wrapping it in tags.
 * Callers put a page together by joining the returned strings. typed() additionally keeps the
 * text's layout, paragraph() joins escaped lines with line breaks, and block() sets a bold title
 * above such a paragraph.
 */
#include "report/reporthtml.h"

namespace ReportHtml {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString typed(const QString &text)
{
    // With pre-wrap, runs of spaces and newlines in the text show as typed while long lines still
    // wrap.
    return QLatin1String("<span style=\"white-space: pre-wrap;\">") + escaped(text)
        + QLatin1String("</span>");
}

QString paragraph(const QStringList &lines)
{
    QStringList escapedLines;
    escapedLines.reserve(lines.size());
    for (const QString &line : lines)
        escapedLines.append(escaped(line));
    return QLatin1String("<p>") + escapedLines.join(QLatin1String("<br/>")) + QLatin1String("</p>");
}

QString heading(const char *tag, const QString &text)
{
    // Only the text is escaped; the tag is inserted as given.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), escaped(text));
}

QString block(const QString &title, const QStringList &lines)
{
    return QLatin1String("<p><b>") + escaped(title) + QLatin1String("</b></p>") + paragraph(lines);
}

} // namespace ReportHtml
