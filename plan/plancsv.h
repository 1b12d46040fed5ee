#pragma once

#include "plan/plandocument.h"

#include <QByteArray>
#include <QString>

// The groups table as CSV (RFC 4180: comma separated, CRLF line ends, fields
// with a comma, quote or line break in double quotes with quotes doubled),
// UTF-8 with a byte-order mark so spreadsheet programs read Chinese names.
class PlanCsv
{
public:
    static QByteArray write(const PlanDocument &document);
    static QString field(const QString &text);
    // False with the reason when the file could not be written whole.
    static bool save(const QString &path, const PlanDocument &document, QString *error);
};
