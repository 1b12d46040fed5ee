#include "plan/plancsv.h"

#include "plan/plantable.h"

#include <QSaveFile>

namespace {

QString line(const QStringList &cells)
{
    QStringList quoted;
    quoted.reserve(cells.size());
    for (const QString &cell : cells)
        quoted.append(PlanCsv::field(cell));
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

} // namespace

QString PlanCsv::field(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QByteArray PlanCsv::write(const PlanDocument &document)
{
    QString text = line(PlanTable::headers());
    const QVector<QStringList> rows = PlanTable::rows(document);
    for (const QStringList &row : rows)
        text += line(row);
    text += line(PlanTable::totalRow(document));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool PlanCsv::save(const QString &path, const PlanDocument &document, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = write(document);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
