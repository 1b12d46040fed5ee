/*
 * Builds the report's groups table from the plan table's rows and writes it out as HTML. of()
 * drops the scene column when no row has a scene, translates each row's scene name, and puts
 * NotApplicable in any empty group cell. It also records which kept columns are numeric and where
 * the name column lands. html() then writes the header and total rows as th cells and the group
 * rows as td cells. Only the name cell of a group row keeps its text as typed; every other cell is
 * plain escaped text.
 */
#include "report/reportgroupstable.h"

#include "catalogue/cataloguenames.h"
#include "plan/plantable.h"
#include "report/reporthtml.h"

namespace {

const QChar NotApplicable(0x2014);

// Every cell is escaped. Only the cell at nameColumn also keeps its spaces and line breaks, and a
// nameColumn of -1 keeps none.
void appendRow(QString *text, const QStringList &cells, int nameColumn, const char *tag)
{
    text->append(QLatin1String("<tr>"));
    for (int column = 0; column < cells.size(); ++column) {
        text->append(QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'));
        text->append(column == nameColumn ? ReportHtml::typed(cells.at(column))
                                          : ReportHtml::escaped(cells.at(column)));
        text->append(QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>'));
    }
    text->append(QLatin1String("</tr>"));
}

} // namespace

ReportGroupsTable ReportGroupsTable::of(const Plan &plan, const QLocale &locale)
{
    const QVector<QStringList> rows = PlanTable::rows(plan, locale);
    // The scene column stays if even one row names a scene; a plan whose rows all have empty
    // scenes loses the column.
    bool anyScene = false;
    for (const QStringList &row : rows)
        anyScene = anyScene || !row.at(PlanTable::Scene).isEmpty();
    QVector<int> columns;
    for (int column = 0; column < PlanTable::ColumnCount; ++column) {
        if (column != PlanTable::Scene || anyScene)
            columns.append(column);
    }
    // Copies only the kept columns, in order. fill is false for the headers and the total, so
    // their empty cells stay empty and only group rows show NotApplicable.
    const auto kept = [&columns](const QStringList &cells, bool fill) {
        QStringList text;
        text.reserve(columns.size());
        for (const int column : qAsConst(columns)) {
            const QString &cell = cells.at(column);
            text.append(fill && cell.isEmpty() ? QString(NotApplicable) : cell);
        }
        return text;
    };

    ReportGroupsTable table;
    table.headers = kept(PlanTable::headers(), false);
    table.rows.reserve(rows.size());
    // The row is a copy, so renaming its scene leaves the plan table's rows untouched.
    for (QStringList row : rows) {
        // The customer reads a shipped scene in the report's language.
        row[PlanTable::Scene] = CatalogueNames::sceneName(row.at(PlanTable::Scene));
        table.rows.append(kept(row, true));
    }
    table.total = kept(PlanTable::totalRow(plan, locale), false);
    // There is one flag per kept column, so the flags line up with the cells of every row.
    for (const int column : qAsConst(columns)) {
        table.numeric.append(column == PlanTable::Number || column == PlanTable::Channels
            || column == PlanTable::Kbps || column == PlanTable::GroupKbps || column == PlanTable::GroupMbps);
    }
    // Only the scene column is ever dropped, so Name is always found. The index shifts down by one
    // when the scene column before it has gone.
    table.nameColumn = columns.indexOf(PlanTable::Name);
    return table;
}

QString ReportGroupsTable::html() const
{
    QString text;
    // A rough size guess that saves regrowing the string for large tables.
    text.reserve(300 + rows.size() * 400);
    text += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead>");
    appendRow(&text, headers, -1, "th");
    text += QLatin1String("</thead>");
    for (const QStringList &row : rows)
        appendRow(&text, row, nameColumn, "td");
    // The total row goes out as header cells with no name column, so none of its texts is kept as
    // typed.
    appendRow(&text, total, -1, "th");
    return text + QLatin1String("</table>");
}
