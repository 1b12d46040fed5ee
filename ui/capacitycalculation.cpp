/*
 * Builds the capacity panel: a title row with a clear button, a totals label and a per-group
 * button, over a row holding the device list and the calculator page, with an empty-state page
 * swapped in its place. The Ui class lays out the widget tree once; the constructor then inserts
 * the totals widgets, records the resolved margins and starts on the empty page. setPlan ties the
 * totals label to a PlanModel's resultsChanged signal. setNarrow and setCompact rearrange or
 * tighten the same layouts, ignore repeated calls with the current value, and compactSaving
 * reports the pixels the compact state removes.
 */
#include "ui/capacitycalculation.h"

#include "calc/datacalculatorpage.h"
#include "plan/planmodel.h"
#include "plan/planformat.h"
#include "toolkit/core/guienvironment.h"
#include "ui/deviceaddpage.h"
#include "ui/widgetdevicelistborder.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

// Holds the form's widgets and layouts; every pointer is only set inside setupUi, so it must run
// before any member is used, and it calls retranslateUi at its end.
class CapacityCalculation
{
public:
    QHBoxLayout *horizontalLayout_3;
    QVBoxLayout *m_borderLayout;
    QWidget *m_CapacityWidget;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *m_labelCapacityCalculationSection;
    QSpacerItem *horizontalSpacer_2;
    QLabel *m_labelCapacityCalculationTitle;
    QSpacerItem *horizontalSpacer;
    QPushButton *m_btnClear;
    QSpacerItem *verticalSpacer;
    QFrame *m_boardHline;
    QWidget *m_widgetDeviceList;
    QHBoxLayout *horizontalLayout_2;
    ::DeviceAddPage *m_deviceAddPage;
    QFrame *m_boardVline;
    ::DataCalculatorPage *m_dataCalculatorPage;

    void setupUi(QWidget *form)
    {
        // A name already given to the form is kept; only an unnamed form gets the default.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("CapacityCalculation"));
        form->resize(840, 650);
        form->setMinimumSize(QSize(800, 650));
        form->setMaximumSize(QSize(100000, 16777215));

        horizontalLayout_3 = new QHBoxLayout(form);
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        // The bottom of -1 is left to the style, as it is for the two inner layouts below.
        horizontalLayout_3->setContentsMargins(0, 0, 0, -1);

        m_borderLayout = new QVBoxLayout();
        m_borderLayout->setSpacing(6);
        m_borderLayout->setObjectName(QStringLiteral("m_borderLayout"));

        m_CapacityWidget = new QWidget(form);
        m_CapacityWidget->setObjectName(QStringLiteral("m_CapacityWidget"));

        verticalLayout = new QVBoxLayout(m_CapacityWidget);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 22, 20, -1);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

        m_labelCapacityCalculationSection = new QLabel(m_CapacityWidget);
        m_labelCapacityCalculationSection->setObjectName(QStringLiteral("m_labelCapacityCalculationSection"));
        // The section mark is capped at 3 by 11 pixels and its text is set empty in retranslateUi.
        m_labelCapacityCalculationSection->setMaximumSize(QSize(3, 11));
        horizontalLayout->addWidget(m_labelCapacityCalculationSection);

        horizontalSpacer_2 = new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);

        m_labelCapacityCalculationTitle = new QLabel(m_CapacityWidget);
        m_labelCapacityCalculationTitle->setObjectName(QStringLiteral("m_labelCapacityCalculationTitle"));
        horizontalLayout->addWidget(m_labelCapacityCalculationTitle);

        // The expanding spacer pushes the clear button to the right end of the title row; the
        // constructor inserts the totals widgets before it.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);

        m_btnClear = new QPushButton(m_CapacityWidget);
        m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
        m_btnClear->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(m_btnClear);

        verticalLayout->addLayout(horizontalLayout);

        // Fixed at 8 pixels under the title row; setCompact resizes it to 4 and back.
        verticalSpacer = new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer);

        m_boardHline = new QFrame(m_CapacityWidget);
        m_boardHline->setObjectName(QStringLiteral("m_boardHline"));
        m_boardHline->setFrameShadow(QFrame::Plain);
        m_boardHline->setFrameShape(QFrame::HLine);
        verticalLayout->addWidget(m_boardHline);

        m_widgetDeviceList = new QWidget(m_CapacityWidget);
        m_widgetDeviceList->setObjectName(QStringLiteral("m_widgetDeviceList"));

        horizontalLayout_2 = new QHBoxLayout(m_widgetDeviceList);
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setContentsMargins(0, 20, 0, -1);

        // The list and the calculator sit side by side in this row; setNarrow turns it
        // top-to-bottom and makes the dividing line horizontal.
        m_deviceAddPage = new ::DeviceAddPage(m_widgetDeviceList);
        m_deviceAddPage->setObjectName(QStringLiteral("m_deviceAddPage"));
        m_deviceAddPage->setMinimumSize(QSize(400, 0));
        horizontalLayout_2->addWidget(m_deviceAddPage);

        m_boardVline = new QFrame(m_widgetDeviceList);
        m_boardVline->setObjectName(QStringLiteral("m_boardVline"));
        m_boardVline->setFrameShadow(QFrame::Plain);
        m_boardVline->setFrameShape(QFrame::VLine);
        horizontalLayout_2->addWidget(m_boardVline);

        m_dataCalculatorPage = new ::DataCalculatorPage(m_widgetDeviceList);
        m_dataCalculatorPage->setObjectName(QStringLiteral("m_dataCalculatorPage"));
        m_dataCalculatorPage->setMaximumSize(QSize(380, 16777215));
        horizontalLayout_2->addWidget(m_dataCalculatorPage);

        verticalLayout->addWidget(m_widgetDeviceList);

        // The content widget is the border layout's first item; the constructor clears it and puts
        // back one page at a time through showNullPage and showNormalPage.
        m_borderLayout->addWidget(m_CapacityWidget);

        horizontalLayout_3->addLayout(m_borderLayout);

        retranslateUi(form);
    }

    void retranslateUi(QWidget *form)
    {
        // Only the form title, the title label and the clear button get texts; the section mark
        // gets an empty text.
        form->setWindowTitle(QCoreApplication::translate("CapacityCalculation", "CapacityCalculation"));
        m_labelCapacityCalculationSection->setText(QString());
        m_labelCapacityCalculationTitle->setText(
            QCoreApplication::translate("CapacityCalculation", "Capacity Calculation :"));
        m_btnClear->setText(QCoreApplication::translate("CapacityCalculation", "Clear"));
    }
};

} // namespace Ui

CapacityCalculation::CapacityCalculation(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CapacityCalculation)
{
    ui->setupUi(this);
    // As tall as its content needs, not less: below that, the window scrolls
    // the panel instead of cutting the results short. Its content is never
    // lower than 650 with groups shown.
    setMinimumHeight(0);
    // The normal page is the form's content widget itself; the empty page is a
    // WidgetDeviceListBorder kept hidden until showNullPage adds it to the border layout.
    m_pNormalPage = ui->m_CapacityWidget;
    m_pNullPage = new WidgetDeviceListBorder(this);
    m_pNullPage->hide();

    // The click is passed on unchanged as signalClear; this panel clears nothing itself.
    connect(ui->m_btnClear, &QPushButton::clicked, this, &CapacityCalculation::signalClear);

    // Right after the title, so it stays in view beside the "Clear" button.
    m_labelTotals = new QLabel(ui->m_CapacityWidget);
    m_labelTotals->setObjectName(QStringLiteral("m_labelPlanTotals"));
    // The title is the third item of its row (mark, 6-pixel spacer, title), so the 12-pixel gap
    // goes at index 3 and the totals at index 4, ahead of the expanding spacer and the clear
    // button.
    ui->horizontalLayout->insertSpacing(
        ui->horizontalLayout->indexOf(ui->m_labelCapacityCalculationTitle) + 1, 12);
    ui->horizontalLayout->insertWidget(
        ui->horizontalLayout->indexOf(ui->m_labelCapacityCalculationTitle) + 2, m_labelTotals);
    // Beside the totals: each group's share of them.
    m_btnBreakdown = new QPushButton(ui->m_CapacityWidget);
    m_btnBreakdown->setObjectName(QStringLiteral("m_btnBreakdown"));
    m_btnBreakdown->setText(tr("Per Group…"));
    m_btnBreakdown->setCursor(Qt::PointingHandCursor);
    // Placed right after the totals, so the row reads title, gap, totals, per-group button,
    // stretch, clear.
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(m_labelTotals) + 1, m_btnBreakdown);
    // The click is passed on unchanged as signalBreakdown.
    connect(m_btnBreakdown, &QPushButton::clicked, this, &CapacityCalculation::signalBreakdown);
    m_totalsRow = new QHBoxLayout();
    m_totalsRow->setObjectName(QStringLiteral("m_totalsRow"));
    m_totalsRow->setSpacing(0);
    // Level with the title's text, past its mark; while the row is empty the
    // layout takes no room at all.
    m_totalsRow->setContentsMargins(9, 6, 0, 0);
    // The trailing stretch keeps the totals and the button packed to the left when setNarrow moves
    // them into this row at indexes 0 and 1.
    m_totalsRow->addStretch(1);
    // The row sits directly under the title row, ahead of the 8-pixel spacer.
    ui->verticalLayout->insertLayout(ui->verticalLayout->indexOf(ui->horizontalLayout) + 1, m_totalsRow);
    // Ties the totals to the list page's model so they are filled in from the start.
    setPlan(ui->m_deviceAddPage->model());

    // As the style resolves them (the form leaves some to it).
    m_panelMargins = ui->horizontalLayout_3->contentsMargins();
    m_capacityMargins = ui->verticalLayout->contentsMargins();
    m_listMargins = ui->horizontalLayout_2->contentsMargins();

    // The panel starts on the empty page.
    showNullPage();
}

CapacityCalculation::~CapacityCalculation() = default;

void CapacityCalculation::setPlan(const PlanModel *model)
{
    // A null model or the one already held is ignored, so no second connection is ever made to the
    // same model.
    if (!model || model == m_model)
        return;
    // Dropping the old connection first means only the newest model's resultsChanged refreshes the
    // label.
    disconnect(m_modelConnection);
    m_model = model;
    m_modelConnection = connect(model, &PlanModel::resultsChanged, this, &CapacityCalculation::updateTotals);
    // Refreshed at once, because resultsChanged only fires on a later change.
    updateTotals();
}

DeviceAddPage *CapacityCalculation::getDeviceAddPage()
{
    return ui->m_deviceAddPage;
}

DataCalculatorPage *CapacityCalculation::getDataCalculatorPage()
{
    return ui->m_dataCalculatorPage;
}

QObject *CapacityCalculation::getDataDisplayPageSize()
{
    return ui->m_dataCalculatorPage->getDataDisplayPageSize();
}

QObject *CapacityCalculation::getDataDisplayPageTime()
{
    return ui->m_dataCalculatorPage->getDataDisplayPageTime();
}

void CapacityCalculation::setNarrow(bool narrow)
{
    // A repeated call is ignored, so the widgets are not moved twice.
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    // The narrow panel's title row has no room for the totals and the link:
    // they go to a row of their own under it.
    for (QWidget *widget : { static_cast<QWidget *>(m_labelTotals), static_cast<QWidget *>(m_btnBreakdown) }) {
        // Each widget is taken out of both rows; only one holds it and removing it from the other
        // does nothing, so the inserts below work whichever row held it.
        ui->horizontalLayout->removeWidget(widget);
        m_totalsRow->removeWidget(widget);
    }
    if (narrow) {
        m_totalsRow->insertWidget(0, m_labelTotals);
        m_totalsRow->insertWidget(1, m_btnBreakdown);
    } else {
        // Plus two skips the 12-pixel gap after the title, the same positions the constructor
        // used.
        const int afterTitle = ui->horizontalLayout->indexOf(ui->m_labelCapacityCalculationTitle) + 2;
        ui->horizontalLayout->insertWidget(afterTitle, m_labelTotals);
        ui->horizontalLayout->insertWidget(afterTitle + 1, m_btnBreakdown);
    }
    // The list keeps room for two cards above the calculator page.
    constexpr int NarrowListHeight = 2 * 84 + 4;
    // Narrow drops the minimum width so the panel can shrink; wide restores WideMinimumWidth.
    setMinimumWidth(narrow ? 0 : WideMinimumWidth);
    // TopToBottom stacks the list above the calculator, and the dividing line turns horizontal to
    // match.
    ui->horizontalLayout_2->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    ui->m_boardVline->setFrameShape(narrow ? QFrame::HLine : QFrame::VLine);
    // Narrow, the list needs 172 pixels of height (2 × 84 + 4) and no width; wide, it gets back
    // its 400-pixel minimum width and no height.
    ui->m_deviceAddPage->setMinimumSize(narrow ? QSize(0, NarrowListHeight) : QSize(400, 0));
    // Narrow, the calculator, capped at 380 pixels wide, is centred in the column; wide, it keeps
    // the default alignment.
    ui->horizontalLayout_2->setAlignment(
        ui->m_dataCalculatorPage, narrow ? Qt::AlignHCenter : Qt::Alignment());
}

namespace {

// The compact gaps: above the title, above the list and under everything.
constexpr int CompactTitleTop = 8;
constexpr int CompactListTop = 4;
// The calculator page's gap under its switch.
constexpr int NormalCalculatorSpacing = 16;
constexpr int CompactCalculatorSpacing = 6;
constexpr int CompactSpacerHeight = 4;
// The gap under the title row in each state; the differences between each normal and compact pair
// are what compactSaving adds up.
constexpr int NormalSpacerHeight = 8;

// Keeps left and right, sets the top to the given value and zeroes the bottom.
QMargins compactTop(QMargins margins, int top)
{
    margins.setTop(top);
    margins.setBottom(0);
    return margins;
}

} // namespace

void CapacityCalculation::setCompact(bool compact)
{
    // A repeated call is ignored.
    if (compact == m_compact)
        return;
    m_compact = compact;
    // The outer layout keeps its own top and only loses its bottom margin.
    ui->horizontalLayout_3->setContentsMargins(
        compact ? compactTop(m_panelMargins, m_panelMargins.top()) : m_panelMargins);
    ui->verticalLayout->setContentsMargins(
        compact ? compactTop(m_capacityMargins, CompactTitleTop) : m_capacityMargins);
    ui->horizontalLayout_2->setContentsMargins(
        compact ? compactTop(m_listMargins, CompactListTop) : m_listMargins);
    ui->verticalSpacer->changeSize(
        20, compact ? CompactSpacerHeight : NormalSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The calculator's row spacing changes only when its layout is a grid; any other layout is
    // left as it is.
    if (auto *calculator = qobject_cast<QGridLayout *>(ui->m_dataCalculatorPage->layout()))
        calculator->setVerticalSpacing(compact ? CompactCalculatorSpacing : NormalCalculatorSpacing);
    // Invalidating makes the layout work out its sizes again with the new margins, spacer and
    // spacing.
    ui->verticalLayout->invalidate();
}

int CapacityCalculation::compactSaving() const
{
    // Adds up exactly what setCompact removes, so the two must change together: three bottom
    // margins, two lowered tops, the spacer and the calculator spacing. With the form's tops of 22
    // and 20 that is 14 + 16, plus 4 for the spacer and 10 for the spacing, 44 pixels, plus the
    // three bottoms the style resolved. It reads the saved normal margins, so it answers the same
    // in either state.
    return m_panelMargins.bottom() + (m_capacityMargins.top() - CompactTitleTop) + m_capacityMargins.bottom()
        + (m_listMargins.top() - CompactListTop) + m_listMargins.bottom()
        + (NormalSpacerHeight - CompactSpacerHeight) + (NormalCalculatorSpacing - CompactCalculatorSpacing);
}

void CapacityCalculation::showNullPage()
{
    // Emptying the border layout first keeps exactly one page in it; the hidden page stays a child
    // of the panel.
    clearBorder();
    m_pNormalPage->hide();
    m_pNullPage->show();
    ui->m_borderLayout->addWidget(m_pNullPage);
}

void CapacityCalculation::showNormalPage()
{
    // Same swap as showNullPage the other way round: clear, show the content widget, hide the
    // empty page, add the content widget.
    clearBorder();
    m_pNormalPage->show();
    m_pNullPage->hide();
    ui->m_borderLayout->addWidget(m_pNormalPage);
}

void CapacityCalculation::updateTotals()
{
    // The channel count comes from the model and the total bitrate from PlanFormat in the GUI
    // locale; m_model is set by the constructor's setPlan call before this first runs.
    m_labelTotals->setText(tr("Channels: %1    Total bitrate: %2 Mbps")
                               .arg(m_model->totalChannels())
                               .arg(PlanFormat::totalMbpsText(m_model->plan(), MovraGUIToolkit::GuiLocale())));
}

// takeAt(0) returns null once the layout is empty, which ends the loop.
void CapacityCalculation::clearBorder()
{
    // Only the layout items go; the widgets stay with the panel.
    while (QLayoutItem *item = ui->m_borderLayout->takeAt(0))
        delete item;
}
