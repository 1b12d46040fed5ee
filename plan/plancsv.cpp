/*
 * Writes a plan as CSV text: a header row, one row per group, a total row, then labelled lines
 * with the shown page's result and, when groups record differently or headroom is set, a breakdown
 * per group. Rate figures are summed exactly as decimals scaled to a common number of places,
 * falling back to the doubles' own texts when a rate cannot be read that way. Rows end in CRLF,
 * and fields holding commas, quotes or line breaks are quoted. Text cells that start with a
 * formula-like character get an apostrophe in front. The result is UTF-8 behind a byte order mark.
 */
#include "plan/plancsv.h"

#include "catalogue/checkedwriter.h"
#include "plan/planformat.h"
#include "plan/planmodel.h"
#include "plan/plantable.h"
#include "plan/storageresults.h"

#include <QLocale>
#include <QVector>

namespace {

// A rate as the decimal the plan file holds: the shortest text that reads
// back as the same double, taken as an exact count of 10^-decimals.
using Wide = __int128;

// Beyond this many decimals (rates below about 1e-6 kbps) the sums could
// outgrow the wide integer; such a plan is written from the doubles instead.
constexpr int MaxDecimals = 18;

struct Decimal
{
    Wide units = 0;
    int decimals = 0;
};

// Reads digits and skips the point, as shortest() writes a non-negative double; a sign or any
// other character returns false. Example: "12.5" gives units 125 and decimals 1.
bool parseDecimal(const QString &text, Decimal *decimal)
{
    const int point = text.indexOf(QLatin1Char('.'));
    decimal->decimals = point < 0 ? 0 : text.size() - point - 1;
    // Checked before any digit is read, so a text with too many places is refused at once.
    if (decimal->decimals > MaxDecimals)
        return false;
    decimal->units = 0;
    for (const QChar character : text) {
        if (character == QLatin1Char('.'))
            continue;
        if (!character.isDigit())
            return false;
        decimal->units = decimal->units * 10 + character.digitValue();
    }
    return true;
}

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    for (int step = 0; step < exponent; ++step)
        power *= 10;
    return power;
}

// The decimal text of units / 10^decimals without trailing zeros.
QString decimalText(Wide units, int decimals)
{
    QString digits;
    do {
        // Builds the digits from the lowest up; the do-while gives "0" for zero units.
        digits.prepend(QChar(static_cast<ushort>('0' + static_cast<int>(units % 10))));
        units /= 10;
    } while (units > 0);
    if (decimals == 0)
        return digits;
    // Pads with leading zeros so that a digit stays before the point: units 5 at 3 decimals
    // becomes "0005", then "0.005".
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
    QString text = digits.left(digits.size() - decimals) + QLatin1Char('.') + digits.right(decimals);
    // Trailing zeros and a bare point are dropped: 1250 at 2 decimals gives "12.50", then "12.5",
    // and 0 at 2 decimals gives "0".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString shortest(double value)
{
    // Fixed notation at the shortest precision gives the fewest digits that read back as the same
    // double, with no exponent for parseDecimal() to meet.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// The numbers of the table as text: per group, and the totals.
struct Figures
{
    QStringList kbps;
    QStringList groupKbps;
    QString totalKbps;
};

// Exact sums and products of the stored decimals: a channel's rate and its
// audio, the group's channels times that, and the total of the groups.
bool exactFigures(const Plan &plan, Figures *figures)
{
    QVector<Decimal> rates;
    QVector<Decimal> audios;
    rates.reserve(plan.count());
    audios.reserve(plan.count());
    int decimals = 0;
    for (const DeviceGroup &group : plan.groups()) {
        Decimal rate;
        Decimal audio;
        const double audioKbps = group.recording().audioKbps;
        // The negated tests refuse negative and NaN values; one rate whose text does not parse
        // sends the whole plan to doubleFigures().
        if (!(group.kbpsPerChannel() >= 0.0) || !parseDecimal(shortest(group.kbpsPerChannel()), &rate)
            || !(audioKbps >= 0.0) || !parseDecimal(shortest(audioKbps), &audio))
            return false;
        rates.append(rate);
        audios.append(audio);
        // The first pass finds the largest number of places over every rate and audio, so the
        // second pass can scale them all to one unit.
        decimals = qMax(decimals, qMax(rate.decimals, audio.decimals));
    }
    Wide total = 0;
    int index = 0;
    for (const DeviceGroup &group : plan.groups()) {
        const Decimal &rate = rates.at(index);
        const Decimal &audio = audios.at(index);
        ++index;
        // Example: rate 1024.5 and audio 64 at one decimal give 10245 + 640 = 10885 units, written
        // "1088.5"; 4 channels give 43540, written "4354".
        const Wide perChannel = rate.units * powerOfTen(decimals - rate.decimals)
            + audio.units * powerOfTen(decimals - audio.decimals);
        // A negative channel count counts as 0.
        const Wide units = perChannel * qMax(group.channels(), 0);
        total += units;
        figures->kbps.append(decimalText(perChannel, decimals));
        figures->groupKbps.append(decimalText(units, decimals));
    }
    figures->totalKbps = decimalText(total, decimals);
    return true;
}

// For rates too small to count exactly: the doubles' own shortest texts.
Figures doubleFigures(const Plan &plan)
{
    Figures figures;
    for (const DeviceGroup &group : plan.groups()) {
        // Used only when exact sums fail; each figure is formatted from its own double.
        figures.kbps.append(shortest(group.streamKbpsPerChannel()));
        figures.groupKbps.append(shortest(group.totalKbps()));
    }
    figures.totalKbps = shortest(plan.totalBitrate());
    return figures;
}

// A row whose cells are already fields.
QString line(const QStringList &fields)
{
    // Fields are joined as they come, so each must already be escaped.
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

// A row of the table's own words and figures.
QString ownLine(QStringList cells)
{
    for (QString &cell : cells)
        cell = PlanCsv::field(cell);
    return line(cells);
}

QString labelledLine(const QString &label, const QString &value, const QString &unit = QString())
{
    QStringList row = PlanTable::emptyRow();
    row[0] = label;
    row[1] = value;
    row[2] = unit;
    // Every cell, the label included, goes through field() in ownLine().
    return ownLine(row);
}

QString gigabytes(double value)
{
    return StorageResults::exactText(value, PlanFormat::plainLocale());
}

} // namespace

QString PlanCsv::recordingText(const GroupRecording &recording)
{
    return recording.mode == GroupRecording::Mode::Motion ? tr("Motion %1 %").arg(recording.activityPercent)
                                                          : tr("Continuous recording");
}

QString PlanCsv::breakdown(const PlanModel &model)
{
    const PlanInputs &inputs = model.inputs();
    QString text;
    text += labelledLine(tr("Keep free (%)"), QString::number(inputs.headroomPercent));
    // The reserve lines appear only on the time page, and only when its result has a reserve.
    if (inputs.shownPage == PlanInputs::Page::Time) {
        const TimeResult time = model.timeResult();
        if (time.hasReserve()) {
            text += labelledLine(tr("Usable"), gigabytes(time.usableGB), QStringLiteral("GB"));
            text += labelledLine(tr("Reserved"), gigabytes(time.reservedGB), QStringLiteral("GB"));
            text += labelledLine(tr("Left"), gigabytes(time.leftGB()), QStringLiteral("GB"));
        }
    }
    QStringList head = PlanTable::emptyRow();
    const QStringList titles { tr("No."), tr("Name"), tr("Recording"), tr("Hours a day"),
        tr("Retention (days)"), tr("GB a day"), tr("Need (GB)") };
    for (int column = 0; column < titles.size(); ++column)
        head[column] = titles.at(column);
    text += ownLine(head);
    // Cells are escaped one by one here, and the numbers need none, so the row goes through line()
    // rather than ownLine().
    for (const DeviceGroup &group : model.plan().groups()) {
        const GroupFigures figures = PlanFigures::groupFigures(group, inputs);
        QStringList row = PlanTable::emptyRow();
        row[0] = QString::number(group.groupNumber());
        row[1] = textField(PlanDocument::baseName(group.record()));
        row[2] = field(recordingText(group.recording()));
        row[3] = QString::number(figures.hoursPerDay);
        row[4] = QString::number(figures.retentionDays);
        row[5] = gigabytes(figures.dailyGB);
        row[6] = gigabytes(figures.needGB);
        text += line(row);
    }
    return text;
}

QString PlanCsv::field(const QString &text)
{
    // Quotes only when a comma, quote or line break could break the row. Inner quotes are doubled,
    // so a"b,c becomes "a""b,c".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString PlanCsv::textField(const QString &text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    // A leading =, +, -, @, tab or carriage return gets an apostrophe so that a spreadsheet keeps
    // the cell as text: "=SUM" is written '=SUM. An empty text passes as it is.
    if (!text.isEmpty() && starts.contains(text.at(0)))
        return field(QLatin1Char('\'') + text);
    return field(text);
}

QByteArray PlanCsv::write(const PlanDocument &document)
{
    const PlanModel model(document);
    const Plan &plan = model.plan();
    const QLocale plain = PlanFormat::plainLocale();
    Figures figures;
    // Exact figures are tried first; when they cannot be made, doubleFigures() fills all three.
    if (!exactFigures(plan, &figures))
        figures = doubleFigures(plan);

    QString text = ownLine(PlanTable::headers());
    int index = 0;
    // index walks the groups in the same map order exactFigures() used, so each group takes its
    // own figures.
    for (const DeviceGroup &group : plan.groups()) {
        const StructDeviceItem &record = group.record();
        QStringList fields = PlanTable::emptyRow();
        fields[PlanTable::Number] = QString::number(group.groupNumber());
        fields[PlanTable::Name] = textField(PlanDocument::baseName(record));
        fields[PlanTable::Type] = textField(record.strDeviceType);
        fields[PlanTable::Channels] = QString::number(group.channels());
        fields[PlanTable::BitrateType] = field(PlanTable::bitrateTypeText(group));
        fields[PlanTable::Resolution] = textField(record.strResolution);
        fields[PlanTable::FrameRate] = textField(record.strFrameRate);
        fields[PlanTable::Encoding] = textField(record.strEncodeType);
        fields[PlanTable::Scene] = textField(record.strScenceName);
        fields[PlanTable::Kbps] = figures.kbps.at(index);
        fields[PlanTable::GroupKbps] = figures.groupKbps.at(index);
        // The Mbps column comes from the double total through PlanFormat, not from the exact kbps
        // text.
        fields[PlanTable::GroupMbps] = PlanFormat::mbpsText(group.totalKbps(), plain);
        text += line(fields);
        ++index;
    }

    QStringList total = PlanTable::emptyRow();
    total[PlanTable::Number] = tr("Total");
    total[PlanTable::Channels] = QString::number(plan.totalChannels());
    total[PlanTable::GroupKbps] = figures.totalKbps;
    total[PlanTable::GroupMbps] = PlanFormat::totalMbpsText(plan, plain);
    text += ownLine(total);

    // The result of the page the plan shows, for this total, as the window
    // shows it ("> 3650" where the figure is beyond what it shows).
    const PlanInputs &inputs = model.inputs();
    text += labelledLine(tr("Total kbps"), figures.totalKbps);
    if (inputs.shownPage == PlanInputs::Page::Time) {
        const TimeResult time = model.timeResult();
        // On an out-of-range result, all three lines show the beyond text for their own display
        // limit instead of the figure.
        const auto figure = [&time, &plain](const QString &shown, int limit) {
            return time.outOfRange ? PlanFormat::beyondText(limit, plain) : shown;
        };
        text += labelledLine(tr("Days"), figure(time.day, StorageResults::DayDisplayLimit));
        text += labelledLine(tr("Weeks"), figure(time.week, StorageResults::WeekDisplayLimit));
        text += labelledLine(tr("Months"), figure(time.month, StorageResults::MonthDisplayLimit));
    } else {
        const SizeResult size = model.sizeResult();
        if (size.outOfRange)
            text += labelledLine(tr("Disk size"),
                PlanFormat::beyondText(StorageResults::TerabyteDisplayLimit, plain), QStringLiteral("TB"));
        else
            text += labelledLine(tr("Disk size"), size.size, size.unit);
    }
    // Plans whose groups all record alike keep the table as it always was.
    if (model.hasRecordingSettings() || inputs.headroomPercent != 0.0)
        text += breakdown(model);
    // The UTF-8 byte order mark placed before the text marks the file's encoding.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool PlanCsv::save(const QString &path, const PlanDocument &document, QString *error)
{
    // The whole text is built in memory first, then handed to CheckedWriter with the path and the
    // error slot.
    return CheckedWriter::write(path, write(document), error);
}
