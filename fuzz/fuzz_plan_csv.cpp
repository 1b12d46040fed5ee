// The CSV of a plan (PlanCsv::write): whatever the groups' texts hold, no
// cell a spreadsheet reads can start a formula, and every group's row parses
// back (RFC 4180) to the group's own fields, in order. The input is spent on
// a plan of up to 8 groups: texts as UTF-8, counts and rates in range.

#include "fuzz/fuzzfolder.h"
#include "plan/plancsv.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

QString text(FuzzedDataProvider &input)
{
    return QString::fromStdString(input.ConsumeRandomLengthString(80));
}

bool numeric(const QString &cell)
{
    bool ok = false;
    cell.toDouble(&ok);
    return ok;
}

// A spreadsheet takes a cell starting with one of these for a formula.
bool startsFormula(const QString &cell)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !cell.isEmpty() && starts.contains(cell.at(0));
}

// RFC 4180 with CRLF line ends; nothing when the text breaks its rules.
std::optional<QVector<QStringList>> parse(const QString &text)
{
    QVector<QStringList> rows;
    QStringList row;
    QString cell;
    int i = 0;
    const int size = text.size();
    while (i < size) {
        if (text.at(i) == QLatin1Char('"')) {
            if (!cell.isEmpty())
                return std::nullopt;
            ++i;
            for (;;) {
                if (i >= size)
                    return std::nullopt;
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text.at(i++);
            }
            if (i < size && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\r'))
                return std::nullopt;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char(',')) {
            row.append(cell);
            cell.clear();
            ++i;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= size || text.at(i + 1) != QLatin1Char('\n'))
                return std::nullopt;
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            i += 2;
        } else if (c == QLatin1Char('\n')) {
            return std::nullopt;
        } else {
            cell += c;
            ++i;
        }
    }
    if (!row.isEmpty() || !cell.isEmpty())
        return std::nullopt;
    return rows;
}

// Whether `cell` shows `field`: as it is, or behind the apostrophe that keeps
// a formula start inert (a number may be shown either way).
bool shows(const QString &cell, const QString &field)
{
    const bool guarded = cell == QLatin1Char('\'') + field;
    if (!startsFormula(field))
        return cell == field;
    return guarded || (numeric(field) && cell == field);
}

// The fields appear in the row in this order, other cells between them.
bool rowHolds(const QStringList &row, const QStringList &fields)
{
    int next = 0;
    for (const QString &cell : row) {
        if (next < fields.size() && shows(cell, fields.at(next)))
            ++next;
    }
    return next == fields.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    PlanDocument document;
    document.frameStandard = input.ConsumeBool() ? FrameStandard::Pal : FrameStandard::Ntsc;
    const int count = input.ConsumeIntegralInRange(1, 8);
    for (int number = 1; number <= count; ++number) {
        StructDeviceItem group;
        group.iChannelGroupNumber = number;
        group.strChannelName = PlanDocument::channelName(text(input), number);
        group.strDeviceType = input.ConsumeBool() ? QStringLiteral("IPC") : QStringLiteral("DVR");
        group.iChannelCounts = input.ConsumeIntegralInRange(1, 1024);
        group.dBitrate = input.ConsumeFloatingPointInRange(0.001, 10000000.0);
        group.strResolution = text(input);
        group.strEncodeType = text(input);
        if (input.ConsumeBool())
            group.strScenceName = text(input);
        else
            group.strFrameRate = text(input);
        document.groups.append(group);
    }

    QByteArray bytes = PlanCsv::write(document);
    fuzzCheck(bytes.startsWith("\xEF\xBB\xBF"), "the CSV starts with a byte-order mark");
    // With its size: QString::fromUtf8(QByteArray) would stop at a zero byte.
    const auto rows = parse(QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3));
    if (!rows)
        std::fprintf(stderr, "%s\n", bytes.toHex().constData());
    fuzzCheck(rows.has_value(), "the CSV parses");
    fuzzCheck(rows->size() >= document.groups.size() + 1, "a header and a row per group");
    for (const QStringList &row : *rows) {
        for (const QString &cell : row)
            fuzzCheck(!startsFormula(cell) || numeric(cell), "no cell starts a formula");
    }
    for (int i = 0; i < document.groups.size(); ++i) {
        const StructDeviceItem &group = document.groups.at(i);
        const QStringList fields { QString::number(group.iChannelGroupNumber), PlanDocument::baseName(group),
            group.strDeviceType, QString::number(group.iChannelCounts), group.strResolution,
            group.strFrameRate, group.strEncodeType, group.strScenceName };
        fuzzCheck(rowHolds(rows->at(i + 1), fields), "a group's row parses back to its fields");
    }
    return 0;
}
