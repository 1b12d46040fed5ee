#pragma once

#include <QString>
#include <QStringList>

// The few pieces of HTML the report is made of. Every text goes in escaped,
// so a plan's texts print as typed, never as markup.
namespace ReportHtml {

QString escaped(const QString &text);
// A text from the plan: its spaces and line breaks kept as typed.
QString typed(const QString &text);
// Lines of one paragraph.
QString paragraph(const QStringList &lines);
QString heading(const char *tag, const QString &text);
// A bold title over a paragraph of lines.
QString block(const QString &title, const QStringList &lines);

} // namespace ReportHtml
