#pragma once

#include "plan/plandocument.h"
#include "plan/grouprecording.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The groups table as CSV (RFC 4180: comma separated, CRLF line ends, fields
// with a comma, quote or line break in double quotes with quotes doubled),
// UTF-8 with a byte-order mark so spreadsheet programs read Chinese names.
//
// The columns are those of PlanTable. The numbers are as exact as the plan
// holds them: kbps per channel as the stored rate and audio add up, group
// kbps as their exact product with the channels, so the Total row's kbps is
// the exact sum of the rows; Mbps as every view writes them. Numbers are
// bare (no grouping), as a spreadsheet reads them. After the table come
// labelled rows with the exact total kbps and the shown calculator page's
// result.
//
// A plan whose groups record in their own ways, or that keeps headroom, ends
// with the headroom, the time page's reserve, and a breakdown: each group's
// recording, hours, retention, GB a day and need.
//
// A spreadsheet takes a cell that starts with "=", "+", "-", "@", a tab or a
// carriage return for a formula, so a text cell starting so is written with a
// leading apostrophe; the numbers the table computes are written bare.
class PlanModel;

class PlanCsv
{
    Q_DECLARE_TR_FUNCTIONS(PlanCsv)
public:
    static QByteArray write(const PlanDocument &document);
    // A cell holding text from the plan: inert, then quoted as needed.
    static QString textField(const QString &text);
    // Quoting alone, for cells the table makes itself.
    static QString field(const QString &text);
    // False with the reason when the file could not be written whole.
    static bool save(const QString &path, const PlanDocument &document, QString *error);

    // "Continuous recording" or "Motion 30 %", in the user's language.
    static QString recordingText(const GroupRecording &recording);

private:
    static QString breakdown(const PlanModel &model);
};
