/*
 * Builds the page that shows how long video can be kept, and fills it from a TimeResult. setupUi
 * lays out a heading, a large day block, a horizontal line, then week and month blocks side by
 * side with a vertical line between them, and a closing line. Each block comes from
 * newFigureBlock, driven by a FigureBlockShape table. The constructor then appends an exact line
 * of fixed height under everything. displayTimeResult writes the three figures through
 * displayTime's templates and replaces them with "> limit" markup when the result is out of range;
 * it then fills or clears the exact line. setCompact changes only spacing and the day block's
 * height.
 */
#include "calc/datadisplaypage.h"

#include "toolkit/core/guienvironment.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The names and shape of one figure block: a heading ("By Day") over the
// figure, a unit label ("Day(s)") under it.
struct FigureBlockShape
{
    // Each name below becomes the objectName of the matching widget or layout that newFigureBlock
    // creates.
    const char *widget;
    const char *grid;
    const char *column;
    const char *headingRow;
    const char *heading;
    const char *figure;
    const char *unitRow;
    const char *unit;
    // Used as both the least and the greatest size of the block widget, so the block has a fixed
    // size. setCompact later overrides only the day block's height.
    QSize size;
    // A margin of -1 leaves that side at the layout's default.
    QMargins columnMargins;
    QMargins headingMargins;
    // The heading label's least and greatest heights are both set to this value, so its height is
    // fixed.
    int headingHeight;
    Qt::Alignment headingAlignment;
    // The greatest width of the unit label; its least width is always 52.
    int unitMaxWidth;
};

// The widgets, layouts and spacers that newFigureBlock made for one block, kept so that setCompact
// and the text setters can reach them. They belong to Qt's parent and layout chains, not to this
// struct.
struct FigureBlock
{
    QWidget *widget;
    QGridLayout *grid;
    QVBoxLayout *column;
    QHBoxLayout *headingRow;
    QLabel *heading;
    QSpacerItem *headingSpacer;
    QLabel *figure;
    QHBoxLayout *unitRow;
    QSpacerItem *unitLeft;
    QLabel *unit;
    QSpacerItem *unitRight;
};

// A horizontal spacer that takes the spare width. On both sides of a label it centres the label;
// after a label it pushes the label to the left.
QSpacerItem *newStretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Nests a column inside a grid; the column holds the heading row, the figure and the unit row. The
// heading row puts a stretch after the heading, so the heading sits at the left. The unit row has
// stretches on both sides, so the unit is centred.
FigureBlock newFigureBlock(QWidget *page, const FigureBlockShape &shape)
{
    FigureBlock b;
    b.widget = new QWidget(page);
    b.widget->setObjectName(QLatin1String(shape.widget));
    b.widget->setMinimumSize(shape.size);
    b.widget->setMaximumSize(shape.size);
    b.grid = new QGridLayout(b.widget);
    b.grid->setSpacing(0);
    b.grid->setObjectName(QLatin1String(shape.grid));
    b.grid->setContentsMargins(0, 0, 0, 0);
    b.column = new QVBoxLayout();
    b.column->setSpacing(0);
    b.column->setObjectName(QLatin1String(shape.column));
    b.column->setContentsMargins(shape.columnMargins);

    b.headingRow = new QHBoxLayout();
    b.headingRow->setSpacing(6);
    b.headingRow->setObjectName(QLatin1String(shape.headingRow));
    b.headingRow->setContentsMargins(shape.headingMargins);
    b.heading = new QLabel(b.widget);
    b.heading->setObjectName(QLatin1String(shape.heading));
    b.heading->setMinimumSize(QSize(52, shape.headingHeight));
    b.heading->setMaximumSize(QSize(1000, shape.headingHeight));
    b.heading->setAlignment(shape.headingAlignment);
    b.headingRow->addWidget(b.heading);
    b.headingSpacer = newStretch();
    b.headingRow->addItem(b.headingSpacer);
    b.column->addLayout(b.headingRow);

    b.figure = new QLabel(b.widget);
    b.figure->setObjectName(QLatin1String(shape.figure));
    b.figure->setAlignment(Qt::AlignCenter);
    b.column->addWidget(b.figure);

    b.unitRow = new QHBoxLayout();
    b.unitRow->setSpacing(6);
    b.unitRow->setObjectName(QLatin1String(shape.unitRow));
    b.unitLeft = newStretch();
    b.unitRow->addItem(b.unitLeft);
    b.unit = new QLabel(b.widget);
    b.unit->setObjectName(QLatin1String(shape.unit));
    b.unit->setMinimumSize(QSize(52, 22));
    b.unit->setMaximumSize(QSize(shape.unitMaxWidth, 22));
    b.unit->setAlignment(Qt::AlignCenter);
    b.unitRow->addWidget(b.unit);
    b.unitRight = newStretch();
    b.unitRow->addItem(b.unitRight);
    b.column->addLayout(b.unitRow);
    // Index 1 is the figure. The heading row and unit row keep their size hints, and the figure
    // takes the rest of the block's fixed height.
    b.column->setStretch(1, 1);
    b.grid->addLayout(b.column, 0, 0, 1, 1);
    return b;
}

// A plain separator; shape selects horizontal (HLine) or vertical (VLine).
QFrame *newLine(QWidget *page, const char *name, QFrame::Shape shape)
{
    auto *line = new QFrame(page);
    line->setObjectName(QLatin1String(name));
    line->setFrameShadow(QFrame::Plain);
    line->setFrameShape(shape);
    return line;
}

// The large block is 316 by 181, with a 21-pixel bottom margin under its unit. setCompact takes 31
// off the height, giving 150, and sets that margin to 0.
const FigureBlockShape DayBlock { "m_widgetDiskplayByDay", "gridLayout", "verticalLayout",
    "horizontalLayout_6", "m_labelDiskplayDayMethod", "m_labelByDay", "horizontalLayout_3",
    "m_labelDiskplayDayTip", QSize(316, 181), QMargins(-1, 0, -1, 21), QMargins(10, 5, -1, -1), 25,
    Qt::AlignCenter, 52 };
// Week and month share a 150 by 106 size and a top-aligned 22-pixel heading. They differ only in
// object names and in the unit label's greatest width.
const FigureBlockShape WeekBlock { "m_widgetDiskplayByWeek", "gridLayout_2", "verticalLayout_3",
    "horizontalLayout_7", "m_labelDiskplayWeekTipMethod", "m_labelByWeek", "horizontalLayout_4",
    "m_labelDiskplayWeekTip", QSize(150, 106), QMargins(-1, 0, -1, 0), QMargins(5, -1, -1, -1), 22,
    Qt::AlignHCenter | Qt::AlignTop, 1000 };
const FigureBlockShape MonthBlock { "m_widgetDiskplayByMonth", "gridLayout_4", "verticalLayout_4",
    "horizontalLayout_8", "m_labelDiskplayMonthMethod", "m_labelByMonth", "horizontalLayout_5",
    "m_labelDiskplayMonthTip", QSize(150, 106), QMargins(-1, 0, -1, 0), QMargins(5, -1, -1, -1), 22,
    Qt::AlignHCenter | Qt::AlignTop, 10000 };

} // namespace

namespace Ui {

// The page's widget tree, built in code. The page holds this object through its unique_ptr, while
// the widgets themselves are children of the page.
class DataDisplayPage
{
public:
    QGridLayout *gridLayout_3;
    QVBoxLayout *verticalLayout_2;
    QLabel *m_labelDiskplayTimeNeed;
    QSpacerItem *verticalSpacer;
    FigureBlock day;
    QSpacerItem *verticalSpacer_2;
    QFrame *diskplayLine2;
    QHBoxLayout *horizontalLayout_2;
    FigureBlock week;
    QFrame *diskplayLine3;
    FigureBlock month;
    QFrame *diskplayLine1;
    // The figures and their units, by the names the page uses.
    QLabel *m_labelByDay;
    QLabel *m_labelByWeek;
    QLabel *m_labelByMonth;

    // The layout is filled from top to bottom, so the exact line that the constructor adds
    // afterwards lands below diskplayLine1. The figure aliases are taken only after the blocks
    // exist, and before retranslateUi writes to them.
    void setupUi(QWidget *page)
    {
        // An object name that the caller has already set is kept.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("DataDisplayPage"));
        page->resize(319, 387);

        gridLayout_3 = new QGridLayout(page);
        gridLayout_3->setSpacing(0);
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout_3->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

        m_labelDiskplayTimeNeed = new QLabel(page);
        m_labelDiskplayTimeNeed->setObjectName(QStringLiteral("m_labelDiskplayTimeNeed"));
        m_labelDiskplayTimeNeed->setMinimumSize(QSize(52, 22));
        m_labelDiskplayTimeNeed->setMaximumSize(QSize(100000, 22));
        m_labelDiskplayTimeNeed->setSizeIncrement(QSize(52, 22));
        verticalLayout_2->addWidget(m_labelDiskplayTimeNeed);

        // Starts 20 pixels high. setCompact later sets it to 12, or to 4 when compact.
        verticalSpacer = new QSpacerItem(12, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout_2->addItem(verticalSpacer);

        day = newFigureBlock(page, DayBlock);
        verticalLayout_2->addWidget(day.widget);

        verticalSpacer_2 = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout_2->addItem(verticalSpacer_2);
        diskplayLine2 = newLine(page, "diskplayLine2", QFrame::HLine);
        verticalLayout_2->addWidget(diskplayLine2);

        // Week and month side by side, a vertical line between them.
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        // Puts 10 pixels above and below the week and month pair; setCompact changes these to 4
        // when compact.
        horizontalLayout_2->setContentsMargins(-1, 10, -1, 10);
        week = newFigureBlock(page, WeekBlock);
        horizontalLayout_2->addWidget(week.widget);
        diskplayLine3 = newLine(page, "diskplayLine3", QFrame::VLine);
        horizontalLayout_2->addWidget(diskplayLine3);
        month = newFigureBlock(page, MonthBlock);
        horizontalLayout_2->addWidget(month.widget);
        verticalLayout_2->addLayout(horizontalLayout_2);

        diskplayLine1 = newLine(page, "diskplayLine1", QFrame::HLine);
        verticalLayout_2->addWidget(diskplayLine1);

        gridLayout_3->addLayout(verticalLayout_2, 0, 0, 1, 1);

        // displayTime and displayTimeResult write through these aliases.
        m_labelByDay = day.figure;
        m_labelByWeek = week.figure;
        m_labelByMonth = month.figure;

        // Sets all texts, including placeholder figures of 0 that stay until the first result is
        // shown.
        retranslateUi(page);
    }

    // Writes every text under the DataDisplayPage translation context. Calling it again also puts
    // the zero placeholders back into the figures.
    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QCoreApplication::translate("DataDisplayPage", "DataDisplayPage"));
        m_labelDiskplayTimeNeed->setText(
            QCoreApplication::translate("DataDisplayPage", "Video can be saved:"));
        day.heading->setText(QCoreApplication::translate("DataDisplayPage", "By Day"));
        m_labelByDay->setText(QCoreApplication::translate("DataDisplayPage",
            "<html><head/><body><p align=\"center\"><span style=\" font-size:60pt; color:#467dd3;\">0</span>"
            "<span style=\" font-size:14pt; color:#467dd3;\">天</span></p></body></html>"));
        day.unit->setText(QCoreApplication::translate("DataDisplayPage", "Day(s)"));
        week.heading->setText(QCoreApplication::translate("DataDisplayPage", "By Week"));
        m_labelByWeek->setText(QCoreApplication::translate("DataDisplayPage",
            "<html><head/><body><p align=\"center\"><span style=\" font-size:36pt; color:#467dd3;\">0</span>"
            "<span style=\" font-size:14pt; color:#467dd3;\">周</span></p></body></html>"));
        week.unit->setText(QCoreApplication::translate("DataDisplayPage", "Week(s)"));
        month.heading->setText(QCoreApplication::translate("DataDisplayPage", "By Month"));
        m_labelByMonth->setText(QCoreApplication::translate("DataDisplayPage",
            "<html><head/><body><p align=\"center\"><span style=\" font-size:36pt; color:#467dd3;\">0</span>"
            "<span style=\" font-size:14pt; color:#467dd3;\">月</span></p></body></html>"));
        month.unit->setText(QCoreApplication::translate("DataDisplayPage", "Month(s)"));
    }
};

} // namespace Ui

namespace {

// The figure templates carry no unit: the unit labels under the figures do.
// They are fixed markup, not translated.
QString figureTemplate(const char *fontSize)
{
    // The tabs in the markup are whitespace to the rich-text parser. The %1 is filled by
    // QString::arg, so a figure such as 12 becomes the whole span's text at the given size.
    return QLatin1String("\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:")
        + QLatin1String(fontSize) + QLatin1String("; color:#467dd3;\">%1</span>\t\t</p>\t</body>\t</html>");
}

// The ">" is set at a third of the figure's size, so that "> 521" fits the
// week and month blocks at 36 pt.
QString beyondMarkup(const char *signSize, const char *figureSize, int limit)
{
    // The > sign is escaped as &gt;. The limit is written with QString::number, which uses no
    // grouping from the GUI locale.
    return QLatin1String("\t<html>\t<head/>\t<body>\t\t<p align=\"center\">\t\t\t<span style=\" font-size:")
        + QLatin1String(signSize) + QLatin1String("; color:#467dd3;\">&gt; </span><span style=\" font-size:")
        + QLatin1String(figureSize) + QLatin1String("; color:#467dd3;\">") + QString::number(limit)
        + QLatin1String("</span>\t\t</p>\t</body>\t</html>");
}

} // namespace

// Builds both templates once; displayTime reuses them for every result.
DataDisplayPage::DataDisplayPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DataDisplayPage)
    , m_strDayTemplate(figureTemplate("60pt"))
    , m_strWeekMonthTemplate(figureTemplate("36pt"))
{
    ui->setupUi(this);

    // Always there, empty when there is nothing to say: the line never moves
    // anything else, even while the device list reports under its lock.
    m_labelExactTime = new QLabel(this);
    m_labelExactTime->setObjectName(QStringLiteral("m_labelExactTime"));
    m_labelExactTime->setAlignment(Qt::AlignCenter);
    m_labelExactTime->setFixedHeight(ExactLineHeight);
    // Added after setupUi, so it is the last item of verticalLayout_2, below the bottom line.
    ui->verticalLayout_2->addWidget(m_labelExactTime);
}

DataDisplayPage::~DataDisplayPage() = default;

// Each call sets every value from scratch, so switching back and forth always returns to the same
// layout. The fonts of the figures are not touched.
void DataDisplayPage::setCompact(bool compact)
{
    // 8 above the day block, 31 of its room under the unit, 12 around the
    // week and month.
    ui->verticalSpacer->changeSize(12, compact ? 4 : 12, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // For example, the height is 181 normally and 181 - 31 = 150 when compact.
    const int dayHeight = DayBlock.size.height() - (compact ? 31 : 0);
    ui->day.widget->setFixedHeight(dayHeight);
    QMargins dayMargins = ui->day.column->contentsMargins();
    // Only the bottom margin changes: it goes back to DayBlock's 21 when not compact and becomes 0
    // when compact. The other sides keep their current values.
    dayMargins.setBottom(compact ? 0 : DayBlock.columnMargins.bottom());
    ui->day.column->setContentsMargins(dayMargins);
    ui->horizontalLayout_2->setContentsMargins(-1, compact ? 4 : 10, -1, compact ? 4 : 10);
    // The layout must be invalidated after changeSize on the spacer; otherwise the new spacer
    // height is not picked up.
    ui->verticalLayout_2->invalidate();
}

// The strings are placed as given, with no formatting or checks; an empty string leaves an empty
// figure span.
void DataDisplayPage::displayTime(const QString &day, const QString &week, const QString &month)
{
    ui->m_labelByDay->setText(m_strDayTemplate.arg(day));
    ui->m_labelByWeek->setText(m_strWeekMonthTemplate.arg(week));
    ui->m_labelByMonth->setText(m_strWeekMonthTemplate.arg(month));
}

// The order matters. The figures are written first and overwritten when out of range. The exact
// line is decided last, in one of three ways: a reserve message, an empty line, or the exact days
// and hours.
void DataDisplayPage::displayTimeResult(const TimeResult &result)
{
    displayTime(result.day, result.week, result.month);
    // Replaces all three figures together with "> limit", whatever the day, week and month strings
    // held.
    if (result.outOfRange) {
        ui->m_labelByDay->setText(beyondMarkup("20pt", "60pt", StorageResults::DayDisplayLimit));
        ui->m_labelByWeek->setText(beyondMarkup("12pt", "36pt", StorageResults::WeekDisplayLimit));
        ui->m_labelByMonth->setText(beyondMarkup("12pt", "36pt", StorageResults::MonthDisplayLimit));
    }

    // Groups that keep their own retention take their need first; when it
    // does not fit, or no other group is left to have days, the line says
    // how the reserve stands instead of a day count.
    if (result.computed && result.hasReserve() && (!result.reserveFits() || result.allReserved())) {
        // For example, a leftGB of 120.4 that fits reads "120 GB left". A leftGB of -12.3 reads
        // ceil(12.3) = 13 GB more, so a shortfall is never shown smaller than it is.
        const QLocale locale = MovraGUIToolkit::GuiLocale();
        m_labelExactTime->setText(result.reserveFits()
                ? tr("Own retention fits: %1 GB left").arg(locale.toString(result.leftGB(), 'f', 0))
                : tr("Own retention needs %1 GB more").arg(locale.toString(std::ceil(-result.leftGB()), 'f', 0)));
        // Returning here keeps the exact day count off the line while the reserve message stands.
        return;
    }
    // Nothing to compute (no devices, no recording hours) shows the zeros alone.
    if (!result.computed || !(result.exactDays >= 0.0)) {
        // The test !(exactDays >= 0.0) is also true for NaN, because every comparison with NaN is
        // false. A NaN or negative count therefore leaves the line empty.
        m_labelExactTime->clear();
        return;
    }
    // Cut like the whole days above it, so 1.96 days under a "1" never reads 2.
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    // Both days and hours go through StorageResults::exactText with the GUI locale, and fill %1
    // and %2 in a single arg call.
    m_labelExactTime->setText(tr("%1 days (%2 hours)")
                                  .arg(StorageResults::exactText(result.exactDays, locale),
                                      StorageResults::exactText(result.exactHours, locale)));
}
