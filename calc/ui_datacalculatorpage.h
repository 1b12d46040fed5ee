/*
 * Builds the calculator page's widgets: a virad::Switch in the top row and, under it, a
 * QStackedWidget holding two side pages. Side 0 takes a disk size with TB/GB and daily hours, and
 * ends in a DataDisplayPage. Side 1 takes a save time with DAY/WEEK/MONTH and daily hours, and
 * ends in a SizeDisplayPage. The helpers in DataCalculatorPageForm each create one piece, name it,
 * append it to the layout they are given and return it, so the order of calls in setupUi is the
 * order on screen. The flat member pointers are copied out of the row structs only at the end of
 * setupUi, and retranslateUi reads them, so it must run after that.
 */
#pragma once

// The calculator page's form, built the way the form compiler would build
// it: two sides of the same shape, each a value with its unit choices, the
// daily recording hours, and a result page.

#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"
#include "toolkit/clineedit.h"
#include "toolkit/cradiobutton.h"
#include "toolkit/cslider.h"
#include "virad/lineeditinterger.h"
#include "virad/numberedit.h"
#include "virad/switch.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace Ui {

namespace DataCalculatorPageForm {

// A row of a side: a value field followed by its unit choices ("4" TB GB).
struct ChoiceRow
{
    QWidget *widget;
    QHBoxLayout *layout;
    virad::NumberEdit *edit;
    // Kept in the order of the names passed to newChoiceRow; setupUi relies on that order to pick,
    // say, index 0 as TB and index 2 as MONTH.
    QList<MovraGUIToolkit::CRadioButton *> choices;
};

// A row of daily recording hours: slider, field and the "h" label.
struct HoursRow
{
    QWidget *widget;
    QHBoxLayout *layout;
    MovraGUIToolkit::CSlider *slider;
    virad::LineEditInterger *spinBox;
    // Has no flat member in DataCalculatorPage; retranslateUi reaches it through the row struct to
    // set its "h".
    QLabel *unit;
};

// Zero margins keep the row's fields flush with the labels above it, inside the side layout's own
// margins; passing row to the constructor installs the layout on it.
inline QHBoxLayout *newRowLayout(QWidget *row, const char *name)
{
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(6);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

inline QLabel *newLabel(QWidget *parent, QVBoxLayout *layout, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

// Every field and choice is parented to row.widget, and row.widget to side, so Qt deletes them
// together. Example: names {"m_radioBtnTB", "m_radioBtnGB"} give choices [TB, GB], laid out after
// the edit in that order.
inline ChoiceRow newChoiceRow(QWidget *side, QVBoxLayout *sideLayout, const char *name,
    const char *layoutName, const char *editName, std::initializer_list<const char *> choiceNames)
{
    ChoiceRow row;
    row.widget = new QWidget(side);
    row.widget->setObjectName(QLatin1String(name));
    row.layout = newRowLayout(row.widget, layoutName);
    row.edit = new virad::NumberEdit(row.widget);
    row.edit->setObjectName(QLatin1String(editName));
    row.edit->setMinimumSize(QSize(0, 30));
    row.layout->addWidget(row.edit);
    for (const char *choiceName : choiceNames) {
        auto *choice = new MovraGUIToolkit::CRadioButton(row.widget);
        choice->setObjectName(QLatin1String(choiceName));
        choice->setMinimumSize(QSize(0, 30));
        // True only while the list is still empty, so only the first choice gets an explicit
        // left-to-right direction.
        if (row.choices.isEmpty())
            choice->setLayoutDirection(Qt::LeftToRight);
        row.layout->addWidget(choice);
        row.choices.append(choice);
    }
    sideLayout->addWidget(row.widget);
    return row;
}

// The slider and the field both stop at 24 hours, but nothing here links them; keeping their
// values in step is left to other code.
inline HoursRow newHoursRow(QWidget *side, QVBoxLayout *sideLayout, const char *name, const char *layoutName,
    const char *sliderName, const char *spinBoxName, const char *unitName)
{
    HoursRow row;
    row.widget = new QWidget(side);
    row.widget->setObjectName(QLatin1String(name));
    row.layout = newRowLayout(row.widget, layoutName);
    row.slider = new MovraGUIToolkit::CSlider(row.widget);
    row.slider->setObjectName(QLatin1String(sliderName));
    row.slider->setMaximum(24);
    row.slider->setPageStep(2);
    row.slider->setOrientation(Qt::Horizontal);
    row.layout->addWidget(row.slider);
    row.spinBox = new virad::LineEditInterger(row.widget);
    row.spinBox->setObjectName(QLatin1String(spinBoxName));
    row.spinBox->setMinimumSize(QSize(0, 30));
    row.spinBox->setMaximum(24);
    row.layout->addWidget(row.spinBox);
    row.unit = new QLabel(row.widget);
    row.unit->setObjectName(QLatin1String(unitName));
    row.layout->addWidget(row.unit);
    // Stretch 4 and 2 split the row's extra width two thirds to the slider and one third to the
    // field, while the "h" label at index 2 keeps its size hint.
    row.layout->setStretch(0, 4);
    row.layout->setStretch(1, 2);
    sideLayout->addWidget(row.widget);
    return row;
}

inline QVBoxLayout *newSideLayout(QWidget *side, const char *name)
{
    auto *layout = new QVBoxLayout(side);
    layout->setSpacing(6);
    layout->setObjectName(QLatin1String(name));
    // A -1 margin is taken from the style, so only the left and right margins are fixed at 20.
    layout->setContentsMargins(20, -1, 20, -1);
    return layout;
}

inline QSpacerItem *newVerticalSpacer(int width, int height, QSizePolicy::Policy policy)
{
    // The horizontal policy is always Minimum; only the vertical one varies, so these spacers
    // differ only in how they take up height.
    return new QSpacerItem(width, height, QSizePolicy::Minimum, policy);
}

// Page must take a QWidget parent in its constructor. Equal minimum and maximum heights pin the
// page at 360 high, while 16777215, Qt's largest widget size, leaves the width free above 320.
template <typename Page> Page *newResultPage(QWidget *side, QVBoxLayout *sideLayout, const char *name)
{
    auto *page = new Page(side);
    page->setObjectName(QLatin1String(name));
    page->setMinimumSize(QSize(320, 360));
    page->setMaximumSize(QSize(16777215, 360));
    sideLayout->addWidget(page);
    return page;
}

} // namespace DataCalculatorPageForm

class DataCalculatorPage
{
public:
    QGridLayout *gridLayout;
    virad::Switch *m_topTabBar;
    QStackedWidget *m_tabWidgetSections;

    // "Calculate Time": disk size in, days, weeks and months out.
    QWidget *m_tabWidgetSectionsPage1;
    QVBoxLayout *verticalLayout;
    QLabel *m_labelDiskSize;
    DataCalculatorPageForm::ChoiceRow diskSize;
    // This and the other flat field pointers below stay unset until the end of setupUi, where they
    // are copied from diskSize, recordTime, saveTime and dailyRecordTime.
    virad::NumberEdit *m_lineEditGT;
    MovraGUIToolkit::CRadioButton *m_radioBtnTB;
    MovraGUIToolkit::CRadioButton *m_radioBtnGB;
    QSpacerItem *verticalSpacer_4;
    QLabel *m_labelRecordTim;
    DataCalculatorPageForm::HoursRow recordTime;
    MovraGUIToolkit::CSlider *m_horizontalSliderTime;
    virad::LineEditInterger *m_spinBoxTime;
    QSpacerItem *verticalSpacer_6;
    QSpacerItem *verticalSpacer;
    ::DataDisplayPage *m_displayPageTime;
    QSpacerItem *verticalSpacer_2;

    // "Calculate Size": retention time in, disk capacity out.
    QWidget *m_tabWidgetSectionsPage2;
    QVBoxLayout *verticalLayout_2;
    QLabel *m_labelSaveTime;
    DataCalculatorPageForm::ChoiceRow saveTime;
    virad::NumberEdit *m_lineEditSaveTime;
    MovraGUIToolkit::CRadioButton *m_radioBtnDay;
    MovraGUIToolkit::CRadioButton *m_radioBtnWeek;
    MovraGUIToolkit::CRadioButton *m_radioMonth;
    QSpacerItem *verticalSpacer_5;
    QLabel *m_labelDailyRecordTime;
    DataCalculatorPageForm::HoursRow dailyRecordTime;
    MovraGUIToolkit::CSlider *m_hSliderDailyTime;
    virad::LineEditInterger *m_spinBoxDailyTime;
    QSpacerItem *verticalSpacer_3;
    QSpacerItem *verticalSpacer_7;
    ::SizeDisplayPage *m_displayPageSize;
    QSpacerItem *verticalSpacer_8;

    // Must be called once, on the widget that will own the form, before any member is read.
    void setupUi(QWidget *page)
    {
        using namespace DataCalculatorPageForm;

        // A name already set by the caller is kept.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("DataCalculatorPage"));
        page->resize(399, 608);
        page->setMinimumSize(QSize(320, 0));
        page->setMaximumSize(QSize(406, 16777215));
        page->setAutoFillBackground(false);

        gridLayout = new QGridLayout(page);
        gridLayout->setSpacing(6);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setVerticalSpacing(16);
        // The 16 of vertical spacing is the gap between the switch in row 0 and the stack in row
        // 1; left and right margins are 20 and 12, top and bottom 0.
        gridLayout->setContentsMargins(20, 0, 12, 0);

        // Made without a parent; the layout adopts it.
        m_topTabBar = new virad::Switch(true, nullptr);
        m_topTabBar->setObjectName(QStringLiteral("m_topTabBar"));
        gridLayout->addWidget(m_topTabBar, 0, 0, 1, 1);

        m_tabWidgetSections = new QStackedWidget(page);
        m_tabWidgetSections->setObjectName(QStringLiteral("m_tabWidgetSections"));
        m_tabWidgetSections->setFocusPolicy(Qt::TabFocus);
        m_tabWidgetSections->setLayoutDirection(Qt::LeftToRight);
        m_tabWidgetSections->setAutoFillBackground(false);

        m_tabWidgetSectionsPage1 = new QWidget(m_tabWidgetSections);
        m_tabWidgetSectionsPage1->setObjectName(QStringLiteral("m_tabWidgetSectionsPage1"));
        verticalLayout = newSideLayout(m_tabWidgetSectionsPage1, "verticalLayout");
        m_labelDiskSize = newLabel(m_tabWidgetSectionsPage1, verticalLayout, "m_labelDiskSize");
        diskSize = newChoiceRow(m_tabWidgetSectionsPage1, verticalLayout, "m_widgetDiskSize",
            "m_hlayoutDiskSize", "m_lineEditGT", { "m_radioBtnTB", "m_radioBtnGB" });
        // Each side puts a fixed 12-high gap between its value row and the hours label.
        verticalSpacer_4 = newVerticalSpacer(20, 12, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer_4);
        m_labelRecordTim = newLabel(m_tabWidgetSectionsPage1, verticalLayout, "m_labelRecordTim");
        recordTime = newHoursRow(m_tabWidgetSectionsPage1, verticalLayout, "m_widgetRecordTime",
            "m_hlayoutRecordTime", "m_horizontalSliderTime", "m_spinBoxTime", "m_labelHour");
        // On this side the fixed 60 comes before the expanding spacer; side 1 puts the expanding
        // spacer first.
        verticalSpacer_6 = newVerticalSpacer(20, 60, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer_6);
        verticalSpacer = newVerticalSpacer(20, 40, QSizePolicy::Expanding);
        verticalLayout->addItem(verticalSpacer);
        m_displayPageTime
            = newResultPage<::DataDisplayPage>(m_tabWidgetSectionsPage1, verticalLayout, "m_displayPageTime");
        // Both sides end with a 265-high Preferred spacer below the result page; only its width
        // hint differs from side 1's.
        verticalSpacer_2 = newVerticalSpacer(173, 265, QSizePolicy::Preferred);
        verticalLayout->addItem(verticalSpacer_2);
        // Added first, so this side is index 0 of the stack and the size side, added below, is
        // index 1.
        m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage1);

        m_tabWidgetSectionsPage2 = new QWidget(m_tabWidgetSections);
        m_tabWidgetSectionsPage2->setObjectName(QStringLiteral("m_tabWidgetSectionsPage2"));
        verticalLayout_2 = newSideLayout(m_tabWidgetSectionsPage2, "verticalLayout_2");
        m_labelSaveTime = newLabel(m_tabWidgetSectionsPage2, verticalLayout_2, "m_labelSaveTime");
        saveTime = newChoiceRow(m_tabWidgetSectionsPage2, verticalLayout_2, "m_widgetSaveTime",
            "m_hlayoutSaveTime", "m_lineEditSaveTime", { "m_radioBtnDay", "m_radioBtnWeek", "m_radioMonth" });
        verticalSpacer_5 = newVerticalSpacer(20, 12, QSizePolicy::Fixed);
        verticalLayout_2->addItem(verticalSpacer_5);
        m_labelDailyRecordTime
            = newLabel(m_tabWidgetSectionsPage2, verticalLayout_2, "m_labelDailyRecordTime");
        dailyRecordTime = newHoursRow(m_tabWidgetSectionsPage2, verticalLayout_2, "m_widgetDailyRecordTime",
            "m_hlayoutDailyRecordTime", "m_hSliderDailyTime", "m_spinBoxDailyTime", "m_labelDailyHour");
        verticalSpacer_3 = newVerticalSpacer(20, 40, QSizePolicy::Expanding);
        verticalLayout_2->addItem(verticalSpacer_3);
        verticalSpacer_7 = newVerticalSpacer(20, 60, QSizePolicy::Fixed);
        verticalLayout_2->addItem(verticalSpacer_7);
        m_displayPageSize = newResultPage<::SizeDisplayPage>(
            m_tabWidgetSectionsPage2, verticalLayout_2, "m_displayPageSize");
        verticalSpacer_8 = newVerticalSpacer(20, 265, QSizePolicy::Preferred);
        verticalLayout_2->addItem(verticalSpacer_8);
        m_tabWidgetSections->addWidget(m_tabWidgetSectionsPage2);

        gridLayout->addWidget(m_tabWidgetSections, 1, 0, 1, 1);

        // Works only because the choice name lists above have two and three entries; QList::at
        // with a missing index asserts in a debug build.
        m_lineEditGT = diskSize.edit;
        m_radioBtnTB = diskSize.choices.at(0);
        m_radioBtnGB = diskSize.choices.at(1);
        m_horizontalSliderTime = recordTime.slider;
        m_spinBoxTime = recordTime.spinBox;
        m_lineEditSaveTime = saveTime.edit;
        m_radioBtnDay = saveTime.choices.at(0);
        m_radioBtnWeek = saveTime.choices.at(1);
        m_radioMonth = saveTime.choices.at(2);
        m_hSliderDailyTime = dailyRecordTime.slider;
        m_spinBoxDailyTime = dailyRecordTime.spinBox;

        // One chain runs through both sides: from the stack into side 0's fields, then into side
        // 1's; widgets on the side not shown are hidden and cannot take focus.
        QWidget::setTabOrder(m_tabWidgetSections, m_lineEditGT);
        QWidget::setTabOrder(m_lineEditGT, m_radioBtnTB);
        QWidget::setTabOrder(m_radioBtnTB, m_radioBtnGB);
        QWidget::setTabOrder(m_radioBtnGB, m_horizontalSliderTime);
        QWidget::setTabOrder(m_horizontalSliderTime, m_spinBoxTime);
        QWidget::setTabOrder(m_spinBoxTime, m_lineEditSaveTime);
        QWidget::setTabOrder(m_lineEditSaveTime, m_radioBtnDay);
        QWidget::setTabOrder(m_radioBtnDay, m_radioBtnWeek);
        QWidget::setTabOrder(m_radioBtnWeek, m_radioMonth);
        QWidget::setTabOrder(m_radioMonth, m_hSliderDailyTime);
        QWidget::setTabOrder(m_hSliderDailyTime, m_spinBoxDailyTime);

        // Runs after the pointer copies because it sets texts through m_radioBtnTB and the others.
        retranslateUi(page);

        // Shows the disk-size side first.
        m_tabWidgetSections->setCurrentIndex(0);
    }

    // Sets only texts, all from the "DataCalculatorPage" translation context, so calling it again
    // after the installed translator changes refreshes every label and choice without touching
    // values.
    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QCoreApplication::translate("DataCalculatorPage", "DataCalculatorPage"));
        m_labelDiskSize->setText(QCoreApplication::translate("DataCalculatorPage", "set disk size : "));
        m_radioBtnTB->setText(QCoreApplication::translate("DataCalculatorPage", "TB"));
        m_radioBtnGB->setText(QCoreApplication::translate("DataCalculatorPage", "GB"));
        m_labelRecordTim->setText(QCoreApplication::translate("DataCalculatorPage", "record time :"));
        // Both sides carry their own "h" label, so each is set separately: here and for
        // dailyRecordTime below.
        recordTime.unit->setText(QCoreApplication::translate("DataCalculatorPage", "h"));
        m_labelSaveTime->setText(QCoreApplication::translate("DataCalculatorPage", "set save time:"));
        m_radioBtnDay->setText(QCoreApplication::translate("DataCalculatorPage", "DAY"));
        m_radioBtnWeek->setText(QCoreApplication::translate("DataCalculatorPage", "WEEK"));
        m_radioMonth->setText(QCoreApplication::translate("DataCalculatorPage", "MONTH"));
        m_labelDailyRecordTime->setText(
            QCoreApplication::translate("DataCalculatorPage", "record time each day :"));
        dailyRecordTime.unit->setText(QCoreApplication::translate("DataCalculatorPage", "h"));
    }
};

} // namespace Ui
