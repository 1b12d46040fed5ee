#include "plan/plancsv.h"

#include "catalogue/checkedwriter.h"
#include "plan/planmodel.h"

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

bool parseDecimal(const QString &text, Decimal *decimal)
{
    const int point = text.indexOf(QLatin1Char('.'));
    decimal->decimals = point < 0 ? 0 : text.size() - point - 1;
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
        digits.prepend(QChar(static_cast<ushort>('0' + static_cast<int>(units % 10))));
        units /= 10;
    } while (units > 0);
    if (decimals == 0)
        return digits;
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
    QString text = digits.left(digits.size() - decimals) + QLatin1Char('.') + digits.right(decimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString shortest(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Whole kbps as Mbps with three decimals.
QString mbpsText(qint64 kbps)
{
    return QString::number(kbps / 1000) + QLatin1Char('.')
        + QStringLiteral("%1").arg(kbps % 1000, 3, 10, QLatin1Char('0'));
}

// The numbers of the table as text: per group, and the totals.
struct Figures
{
    QStringList kbps;
    QStringList groupKbps;
    QStringList groupMbps;
    QString totalKbps;
    QString totalMbps;
};

// Exact products and sums of the stored decimals; the group Mbps is the group
// kbps rounded to a whole kbps (half away from zero), and the total Mbps sums
// those, so the rows add up to it as printed.
bool exactFigures(const PlanDocument &document, Figures *figures)
{
    QVector<Decimal> rates;
    rates.reserve(document.groups.size());
    int decimals = 0;
    for (const StructDeviceItem &group : document.groups) {
        Decimal rate;
        if (!(group.dBitrate >= 0.0) || !parseDecimal(shortest(group.dBitrate), &rate))
            return false;
        rates.append(rate);
        decimals = qMax(decimals, rate.decimals);
    }
    const Wide scale = powerOfTen(decimals);
    Wide total = 0;
    qint64 totalWholeKbps = 0;
    for (int index = 0; index < rates.size(); ++index) {
        const StructDeviceItem &group = document.groups.at(index);
        const Decimal &rate = rates.at(index);
        const Wide units = rate.units * powerOfTen(decimals - rate.decimals) * qMax(group.iChannelCounts, 0);
        const qint64 wholeKbps = static_cast<qint64>((units + scale / 2) / scale);
        total += units;
        totalWholeKbps += wholeKbps;
        figures->kbps.append(decimalText(rate.units, rate.decimals));
        figures->groupKbps.append(decimalText(units, decimals));
        figures->groupMbps.append(mbpsText(wholeKbps));
    }
    figures->totalKbps = decimalText(total, decimals);
    figures->totalMbps = mbpsText(totalWholeKbps);
    return true;
}

// For rates too small to count exactly: the doubles' own shortest texts.
Figures doubleFigures(const PlanDocument &document)
{
    Figures figures;
    qint64 totalWholeKbps = 0;
    for (const StructDeviceItem &group : document.groups) {
        const double groupKbps = static_cast<double>(group.iChannelCounts) * group.dBitrate;
        const qint64 wholeKbps = qRound64(groupKbps);
        totalWholeKbps += wholeKbps;
        figures.kbps.append(shortest(group.dBitrate));
        figures.groupKbps.append(shortest(groupKbps));
        figures.groupMbps.append(mbpsText(wholeKbps));
    }
    figures.totalKbps = shortest(document.totalKbps());
    figures.totalMbps = mbpsText(totalWholeKbps);
    return figures;
}

QStringList emptyRow()
{
    QStringList row;
    for (int column = 0; column < PlanCsv::ColumnCount; ++column)
        row.append(QString());
    return row;
}

// A row whose cells are already fields.
QString line(const QStringList &fields)
{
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
    QStringList row = emptyRow();
    row[0] = label;
    row[1] = value;
    row[2] = unit;
    return ownLine(row);
}

QString gigabytes(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

QString PlanCsv::recordingText(const GroupRecording &recording)
{
    return recording.mode == GroupRecording::Mode::Motion ? tr("Motion %1 %").arg(recording.activityPercent)
                                                          : tr("Continuous");
}

QString PlanCsv::breakdown(const PlanModel &model)
{
    const PlanInputs &inputs = model.inputs();
    QString text;
    text += labelledLine(tr("Headroom"), QString::number(inputs.headroomPercent), QStringLiteral("%"));
    if (inputs.shownPage == PlanInputs::Page::Time) {
        const TimeResult time = model.timeResult();
        if (time.hasReserve()) {
            text += labelledLine(tr("Usable"), gigabytes(time.usableGB), QStringLiteral("GB"));
            text += labelledLine(tr("Reserved"), gigabytes(time.reservedGB), QStringLiteral("GB"));
            text += labelledLine(tr("Left"), gigabytes(time.leftGB()), QStringLiteral("GB"));
        }
    }
    QStringList head = emptyRow();
    const QStringList titles { tr("No."), tr("Name"), tr("Recording"), tr("Hours a day"), tr("Retention (days)"),
        tr("GB a day"), tr("Need (GB)") };
    for (int column = 0; column < titles.size(); ++column)
        head[column] = titles.at(column);
    text += ownLine(head);
    for (const DeviceGroup &group : model.plan().groups()) {
        const GroupFigures figures = PlanFigures::groupFigures(group, inputs);
        QStringList row = emptyRow();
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
    if (!text.isEmpty() && starts.contains(text.at(0)))
        return field(QLatin1Char('\'') + text);
    return field(text);
}

QByteArray PlanCsv::write(const PlanDocument &document)
{
    Figures figures;
    if (!exactFigures(document, &figures))
        figures = doubleFigures(document);

    QString text = ownLine({ tr("No."), tr("Name"), tr("Type"), tr("Channels"), tr("Bitrate type"),
        tr("Resolution"), tr("Frame rate"), tr("Encoding"), tr("Scene"), tr("kbps per channel"),
        tr("Group kbps"), tr("Group Mbps") });
    for (int index = 0; index < document.groups.size(); ++index) {
        const StructDeviceItem &group = document.groups.at(index);
        const bool variable = !group.strScenceName.isEmpty();
        QStringList fields = emptyRow();
        fields[Number] = QString::number(group.iChannelGroupNumber);
        fields[Name] = textField(PlanDocument::baseName(group));
        fields[Type] = textField(group.strDeviceType);
        fields[Channels] = QString::number(group.iChannelCounts);
        fields[BitrateType] = field(variable ? tr("Variable Rate") : tr("Fixed Rate"));
        fields[Resolution] = textField(group.strResolution);
        fields[FrameRate] = textField(group.strFrameRate);
        fields[Encoding] = textField(group.strEncodeType);
        fields[Scene] = textField(group.strScenceName);
        fields[Kbps] = figures.kbps.at(index);
        fields[GroupKbps] = figures.groupKbps.at(index);
        fields[GroupMbps] = figures.groupMbps.at(index);
        text += line(fields);
    }

    QStringList total = emptyRow();
    total[Number] = tr("Total");
    total[Channels] = QString::number(document.totalChannels());
    total[GroupKbps] = figures.totalKbps;
    total[GroupMbps] = figures.totalMbps;
    text += ownLine(total);

    // The result of the page the plan shows, for this total, as the window
    // shows it ("> 3650" where the figure is beyond what it shows).
    const PlanModel model(document);
    const PlanInputs &inputs = model.inputs();
    text += labelledLine(tr("Total kbps"), figures.totalKbps);
    if (inputs.shownPage == PlanInputs::Page::Time) {
        const TimeResult time = model.timeResult();
        const auto figure = [&time](const QString &shown, int limit) {
            return time.outOfRange ? QStringLiteral("> %1").arg(limit) : shown;
        };
        text += labelledLine(tr("Days"), figure(time.day, StorageResults::DayDisplayLimit));
        text += labelledLine(tr("Weeks"), figure(time.week, StorageResults::DayDisplayLimit / 7));
        text += labelledLine(tr("Months"), figure(time.month, StorageResults::DayDisplayLimit / 30));
    } else {
        const SizeResult size = model.sizeResult();
        if (size.outOfRange)
            text += labelledLine(tr("Disk size"),
                QStringLiteral("> %1").arg(StorageResults::TerabyteDisplayLimit), QStringLiteral("TB"));
        else
            text += labelledLine(tr("Disk size"), size.size, size.unit);
    }
    // Plans whose groups all record alike keep the table as it always was.
    if (model.hasRecordingSettings() || inputs.headroomPercent != 0.0)
        text += breakdown(model);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool PlanCsv::save(const QString &path, const PlanDocument &document, QString *error)
{
    return CheckedWriter::write(path, write(document), error);
}
