/*
 * Builds the device editor's widget tree on a QWidget the caller supplies. setupUi creates every
 * layout and widget, stores each in a public member and sets the tab order, then calls
 * retranslateUi to fill in the visible texts. The two DeviceEditorForm helpers make the repeated
 * label-over-field columns, and newColumn hands its label back through a reference so the member
 * is set too. The form is a bordered column holding a field grid, the recording section, a
 * stretching spacer and the add button, with a thin strip and a shadow column holding a check box
 * beside it. setupUi must run once before any member is read or retranslateUi is called.
 */
#pragma once

// The device editor's form, built the way the form compiler would build it.

#include "toolkit/ccombobox.h"
#include "toolkit/clineedit.h"
#include "toolkit/cpushbutton.h"
#include "toolkit/cradiobutton.h"
#include "ui/recordingsection.h"
#include "ui/scenceselector.h"
#include "virad/numberedit.h"
#include "virad/switch.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

namespace DeviceEditorForm {

// A column of the form: its label, with the field added under it.
inline QVBoxLayout *newColumn(QWidget *parent, const char *name, const char *labelName, QLabel *&label)
{
    // The column is created without a parent; each one is added to a cell of gridLayout_4 or
    // gridLayout_5, which then owns it.
    auto *column = new QVBoxLayout();
    column->setSpacing(8);
    column->setObjectName(QLatin1String(name));
    // label is a reference, so this assignment writes straight into the caller's member, such as
    // m_labelChannelName. The label goes in first, so any field added afterwards sits below it.
    label = new QLabel(parent);
    label->setObjectName(QLatin1String(labelName));
    column->addWidget(label);
    return column;
}

// The field of a column: 30 pixels high at least, with its focus policy.
template <typename Field>
Field *newField(QWidget *parent, QVBoxLayout *column, const char *name, Qt::FocusPolicy focus)
{
    // Field must be constructible from a QWidget parent and offer the QWidget setters used here;
    // every call in this file passes the border widget. A minimum width of 0 leaves width to the
    // layout, while height never drops below 30.
    auto *field = new Field(parent);
    field->setObjectName(QLatin1String(name));
    field->setMinimumSize(QSize(0, 30));
    field->setFocusPolicy(focus);
    column->addWidget(field);
    return field;
}

} // namespace DeviceEditorForm

// Holds a pointer to every layout, spacer and widget of the form so the owning widget can reach
// them after setupUi. None of the pointers has an initializer, so they hold no usable value until
// setupUi has run.
class DeviceEditor
{
public:
    QGridLayout *gridLayout;
    QGridLayout *m_TopGridLayout;
    QGridLayout *gridLayout_3;
    QWidget *m_verticalWidgetAddBorder;
    QVBoxLayout *verticalLayout_4;
    QGridLayout *gridLayout_4;
    QHBoxLayout *horizontalLayout;
    // A small mark before the title, capped at 3 by 11 pixels; retranslateUi sets its text to
    // empty.
    QLabel *m_labelStrech;
    QSpacerItem *horizontalSpacer_2;
    QLabel *m_label_AddDevice;
    QSpacerItem *horizontalSpacer_3;
    virad::Switch *PalNtscSwitch;
    QVBoxLayout *verticalLayout_11;
    QLabel *m_labelChannelName;
    QHBoxLayout *horizontalLayout_3;
    MovraGUIToolkit::CLineEdit *m_lineEditChannelName;
    QVBoxLayout *verticalLayout_12;
    QLabel *m_labelChannelCounts;
    virad::NumberEdit *m_lineEditChannelCounts;
    QVBoxLayout *verticalLayout_13;
    QLabel *m_lableDeviceType;
    MovraGUIToolkit::CComboBox *m_comboBoxDeviceType;
    QHBoxLayout *horizontalLayout_2;
    // Caption of the rate-mode row, shown as "Encode Section". It keeps the generic name label, so
    // search for that when changing the row.
    QLabel *label;
    MovraGUIToolkit::CRadioButton *m_radioButtonFixedRate;
    MovraGUIToolkit::CRadioButton *m_radioButtonVarRate;
    QSpacerItem *horizontalSpacer;
    QGridLayout *gridLayout_5;
    ::ScenceSelector *m_scenceSelector;
    QVBoxLayout *verticalLayout_5;
    QLabel *m_lableResolution;
    MovraGUIToolkit::CComboBox *m_comboBoxResolution;
    QVBoxLayout *verticalLayout_6;
    QLabel *m_labelFrameRate;
    MovraGUIToolkit::CComboBox *m_comboxFrameRate;
    QVBoxLayout *verticalLayout_7;
    QLabel *m_labelEncodeTypeLabel;
    MovraGUIToolkit::CComboBox *m_comboxEncodingType;
    QVBoxLayout *verticalLayout_10;
    QLabel *m_labelScenceRecommandRate;
    virad::NumberEdit *m_lineEditScenceRecommandRate;
    QSpacerItem *verticalSpacer;
    RecordingSection *m_recordingSection;
    MovraGUIToolkit::CPushButton *m_btnAddDevice;
    QFrame *verticalFrame;
    QVBoxLayout *verticalLayout;
    QWidget *m_widgetShadow;
    QVBoxLayout *verticalLayout_2;
    QSpacerItem *verticalSpacer_2;
    QCheckBox *m_checkBoxSpread;
    QSpacerItem *verticalSpacer_3;

    void setupUi(QWidget *form)
    {
        using namespace DeviceEditorForm;

        // A name the caller set beforehand is kept; only an unnamed form is named DeviceEditor.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("DeviceEditor"));
        // Starting size is 619 by 855; the minimum sizes set below still apply on top of it.
        form->resize(619, 855);
        form->setStyleSheet(QStringLiteral("QWideget#DeviceEditor{\nbackground:Transparent\n}"));

        gridLayout = new QGridLayout(form);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        // Margins run left, top, right, bottom, so only the left and bottom edges get one pixel.
        gridLayout->setContentsMargins(1, 0, 0, 1);

        m_TopGridLayout = new QGridLayout();
        m_TopGridLayout->setSpacing(0);
        m_TopGridLayout->setObjectName(QStringLiteral("m_TopGridLayout"));
        // A margin of -1 leaves that side to the style's default, so here the right side is the
        // only one not forced to zero.
        m_TopGridLayout->setContentsMargins(0, 0, -1, 0);

        gridLayout_3 = new QGridLayout();
        gridLayout_3->setSpacing(0);
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));

        m_verticalWidgetAddBorder = new QWidget(form);
        m_verticalWidgetAddBorder->setObjectName(QStringLiteral("m_verticalWidgetAddBorder"));
        QWidget *border = m_verticalWidgetAddBorder;

        verticalLayout_4 = new QVBoxLayout(border);
        verticalLayout_4->setSpacing(6);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        // Inner padding of the bordered form is 20 left, 15 right and 19 bottom, with the top left
        // to the style.
        verticalLayout_4->setContentsMargins(20, -1, 15, 19);

        gridLayout_4 = new QGridLayout();
        gridLayout_4->setSpacing(6);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        // These two calls override the 6 set just above in each direction: 5 pixels between
        // columns and 14 between rows.
        gridLayout_4->setHorizontalSpacing(5);
        gridLayout_4->setVerticalSpacing(14);
        gridLayout_4->setContentsMargins(-1, 15, -1, -1);

        // Row 0: section mark, title and the PAL/NTSC switch.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        m_labelStrech = new QLabel(border);
        m_labelStrech->setObjectName(QStringLiteral("m_labelStrech"));
        m_labelStrech->setMinimumSize(QSize(0, 0));
        m_labelStrech->setMaximumSize(QSize(3, 11));
        horizontalLayout->addWidget(m_labelStrech);
        // A fixed 6-pixel gap separates the mark from the title. The expanding spacer after the
        // title pushes the switch to the right edge.
        horizontalSpacer_2 = new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);
        m_label_AddDevice = new QLabel(border);
        m_label_AddDevice->setObjectName(QStringLiteral("m_label_AddDevice"));
        horizontalLayout->addWidget(m_label_AddDevice);
        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_3);
        PalNtscSwitch = new virad::Switch(true, border);
        PalNtscSwitch->setObjectName(QStringLiteral("PalNtscSwitch"));
        horizontalLayout->addWidget(PalNtscSwitch);
        // Spans both grid columns, so the title row is as wide as the channel name and count
        // columns together.
        gridLayout_4->addLayout(horizontalLayout, 0, 0, 1, 2);

        // Row 1: channel name and channel count.
        verticalLayout_11 = newColumn(border, "verticalLayout_11", "m_labelChannelName", m_labelChannelName);
        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        // The 14-pixel right margin keeps the name field from touching the count column next to
        // it.
        horizontalLayout_3->setContentsMargins(-1, -1, 14, -1);
        m_lineEditChannelName = new MovraGUIToolkit::CLineEdit(border);
        m_lineEditChannelName->setObjectName(QStringLiteral("m_lineEditChannelName"));
        m_lineEditChannelName->setMinimumSize(QSize(0, 30));
        m_lineEditChannelName->setFocusPolicy(Qt::WheelFocus);
        horizontalLayout_3->addWidget(m_lineEditChannelName);
        verticalLayout_11->addLayout(horizontalLayout_3);
        gridLayout_4->addLayout(verticalLayout_11, 1, 0, 1, 1);

        verticalLayout_12
            = newColumn(border, "verticalLayout_12", "m_labelChannelCounts", m_labelChannelCounts);
        m_lineEditChannelCounts = new virad::NumberEdit(border);
        m_lineEditChannelCounts->setObjectName(QStringLiteral("m_lineEditChannelCounts"));
        // The count field is pinned at 96 by 30: the fixed policy plus equal minimum and maximum
        // sizes stop the grid from stretching it.
        QSizePolicy fixedPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        fixedPolicy.setHorizontalStretch(0);
        fixedPolicy.setVerticalStretch(0);
        // Copies the widget's own height-for-width flag, so replacing the policy leaves that
        // behaviour as it was.
        fixedPolicy.setHeightForWidth(m_lineEditChannelCounts->sizePolicy().hasHeightForWidth());
        m_lineEditChannelCounts->setSizePolicy(fixedPolicy);
        m_lineEditChannelCounts->setMinimumSize(QSize(96, 30));
        m_lineEditChannelCounts->setMaximumSize(QSize(96, 30));
        verticalLayout_12->addWidget(m_lineEditChannelCounts);
        gridLayout_4->addLayout(verticalLayout_12, 1, 1, 1, 1);

        // Row 2: device kind.
        verticalLayout_13 = newColumn(border, "verticalLayout_13", "m_lableDeviceType", m_lableDeviceType);
        m_comboBoxDeviceType = newField<MovraGUIToolkit::CComboBox>(
            border, verticalLayout_13, "m_comboBoxDeviceType", Qt::StrongFocus);
        gridLayout_4->addLayout(verticalLayout_13, 2, 0, 1, 2);

        // Row 4: rate mode.
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        label = new QLabel(border);
        label->setObjectName(QStringLiteral("label"));
        horizontalLayout_2->addWidget(label);
        m_radioButtonFixedRate = new MovraGUIToolkit::CRadioButton(border);
        m_radioButtonFixedRate->setObjectName(QStringLiteral("m_radioButtonFixedRate"));
        m_radioButtonFixedRate->setFocusPolicy(Qt::StrongFocus);
        horizontalLayout_2->addWidget(m_radioButtonFixedRate);
        m_radioButtonVarRate = new MovraGUIToolkit::CRadioButton(border);
        m_radioButtonVarRate->setObjectName(QStringLiteral("m_radioButtonVarRate"));
        m_radioButtonVarRate->setFocusPolicy(Qt::StrongFocus);
        horizontalLayout_2->addWidget(m_radioButtonVarRate);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer);
        // Spans both columns; the trailing spacer keeps the label and both radio buttons packed to
        // the left.
        gridLayout_4->addLayout(horizontalLayout_2, 4, 0, 1, 2);

        // Row 5: scene, resolution, frame rate, encoding and rate.
        gridLayout_5 = new QGridLayout();
        gridLayout_5->setSpacing(6);
        gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
        gridLayout_5->setVerticalSpacing(14);
        // A zero bottom margin lets the last field of this block sit right on what follows it.
        gridLayout_5->setContentsMargins(-1, -1, -1, 0);

        m_scenceSelector = new ::ScenceSelector(border);
        m_scenceSelector->setObjectName(QStringLiteral("m_scenceSelector"));
        // The scene selector gets at least 200 pixels of height. Its row sits above the four
        // label-and-field columns, each of which spans both columns.
        m_scenceSelector->setMinimumSize(QSize(0, 200));
        m_scenceSelector->setFocusPolicy(Qt::StrongFocus);
        gridLayout_5->addWidget(m_scenceSelector, 2, 0, 1, 2);

        verticalLayout_5 = newColumn(border, "verticalLayout_5", "m_lableResolution", m_lableResolution);
        m_comboBoxResolution = newField<MovraGUIToolkit::CComboBox>(
            border, verticalLayout_5, "m_comboBoxResolution", Qt::StrongFocus);
        // A non-editable combo box only offers its own items. The frame is switched off here but
        // switched on for the encoding box below.
        m_comboBoxResolution->setEditable(false);
        m_comboBoxResolution->setDuplicatesEnabled(false);
        m_comboBoxResolution->setFrame(false);
        gridLayout_5->addLayout(verticalLayout_5, 3, 0, 1, 2);

        verticalLayout_6 = newColumn(border, "verticalLayout_6", "m_labelFrameRate", m_labelFrameRate);
        m_comboxFrameRate = newField<MovraGUIToolkit::CComboBox>(
            border, verticalLayout_6, "m_comboxFrameRate", Qt::StrongFocus);
        gridLayout_5->addLayout(verticalLayout_6, 4, 0, 1, 2);

        verticalLayout_7
            = newColumn(border, "verticalLayout_7", "m_labelEncodeTypeLabel", m_labelEncodeTypeLabel);
        m_comboxEncodingType = newField<MovraGUIToolkit::CComboBox>(
            border, verticalLayout_7, "m_comboxEncodingType", Qt::StrongFocus);
        m_comboxEncodingType->setFrame(true);
        gridLayout_5->addLayout(verticalLayout_7, 5, 0, 1, 2);

        verticalLayout_10 = newColumn(
            border, "verticalLayout_10", "m_labelScenceRecommandRate", m_labelScenceRecommandRate);
        m_lineEditScenceRecommandRate = newField<virad::NumberEdit>(
            border, verticalLayout_10, "m_lineEditScenceRecommandRate", Qt::WheelFocus);
        gridLayout_5->addLayout(verticalLayout_10, 6, 0, 1, 2);

        // The whole block goes into row 5 of the outer grid across both columns. Its 14-pixel row
        // spacing matches the outer grid's.
        gridLayout_4->addLayout(gridLayout_5, 5, 0, 1, 2);

        // The order in verticalLayout_4 is the field grid, the recording section, the stretching
        // spacer and then the add button, so the button stays at the bottom of the border widget.
        verticalLayout_4->addLayout(gridLayout_4);

        // Folded, it is one row taken out of the free space under the form.
        m_recordingSection = new RecordingSection(border);
        verticalLayout_4->addWidget(m_recordingSection);

        // Preferred at 540 by 175 but expanding vertically, this spacer absorbs spare height,
        // keeping the fields at the top and the add button at the bottom.
        verticalSpacer = new QSpacerItem(540, 175, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_4->addItem(verticalSpacer);

        m_btnAddDevice = new MovraGUIToolkit::CPushButton(border);
        m_btnAddDevice->setObjectName(QStringLiteral("m_btnAddDevice"));
        // At least 36 pixels high, taller than the 30-pixel fields.
        m_btnAddDevice->setMinimumSize(QSize(0, 36));
        m_btnAddDevice->setFocusPolicy(Qt::WheelFocus);
        verticalLayout_4->addWidget(m_btnAddDevice);

        // The bordered form takes column 0 of gridLayout_3, and the strip added next takes column
        // 1.
        gridLayout_3->addWidget(m_verticalWidgetAddBorder, 0, 0, 1, 1);

        // The strip shown instead of the form while it is collapsed.
        verticalFrame = new QFrame(form);
        verticalFrame->setObjectName(QStringLiteral("verticalFrame"));
        // At least 10 pixels wide and frameless, with a zero-margin layout that starts empty.
        // Anything placed in the strip goes in through verticalLayout.
        verticalFrame->setMinimumSize(QSize(10, 0));
        verticalFrame->setFrameShape(QFrame::NoFrame);
        verticalLayout = new QVBoxLayout(verticalFrame);
        verticalLayout->setSpacing(0);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout_3->addWidget(verticalFrame, 0, 1, 1, 1);

        m_TopGridLayout->addLayout(gridLayout_3, 0, 0, 1, 1);

        m_widgetShadow = new QWidget(form);
        m_widgetShadow->setObjectName(QStringLiteral("m_widgetShadow"));
        verticalLayout_2 = new QVBoxLayout(m_widgetShadow);
        verticalLayout_2->setSpacing(6);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, -1, -1, -1);
        // A fixed 100-pixel gap puts the check box that far down the shadow column. The expanding
        // spacer under it keeps the box from sliding down when the form grows.
        verticalSpacer_2 = new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout_2->addItem(verticalSpacer_2);
        m_checkBoxSpread = new QCheckBox(m_widgetShadow);
        m_checkBoxSpread->setObjectName(QStringLiteral("m_checkBoxSpread"));
        // NoFocus keeps the check box out of keyboard focus, and it starts unchecked. The
        // setTabOrder calls below do not place it either.
        m_checkBoxSpread->setFocusPolicy(Qt::NoFocus);
        m_checkBoxSpread->setChecked(false);
        verticalLayout_2->addWidget(m_checkBoxSpread);
        verticalSpacer_3 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_2->addItem(verticalSpacer_3);
        m_TopGridLayout->addWidget(m_widgetShadow, 0, 1, 1, 1);

        gridLayout->addLayout(m_TopGridLayout, 0, 0, 1, 1);

        // Tab moves through the fields in screen order, from channel name down to the add button.
        // The switch, the recording section and the check box are not placed by these calls.
        QWidget::setTabOrder(m_lineEditChannelName, m_lineEditChannelCounts);
        QWidget::setTabOrder(m_lineEditChannelCounts, m_comboBoxDeviceType);
        QWidget::setTabOrder(m_comboBoxDeviceType, m_radioButtonFixedRate);
        QWidget::setTabOrder(m_radioButtonFixedRate, m_radioButtonVarRate);
        QWidget::setTabOrder(m_radioButtonVarRate, m_scenceSelector);
        QWidget::setTabOrder(m_scenceSelector, m_comboBoxResolution);
        QWidget::setTabOrder(m_comboBoxResolution, m_comboxFrameRate);
        QWidget::setTabOrder(m_comboxFrameRate, m_comboxEncodingType);
        QWidget::setTabOrder(m_comboxEncodingType, m_lineEditScenceRecommandRate);
        QWidget::setTabOrder(m_lineEditScenceRecommandRate, m_btnAddDevice);

        // Runs last because it writes text into widgets created above. Call it again after a
        // language change to refresh every text.
        retranslateUi(form);
    }

    // Each source text is looked up in the DeviceEditor translation context. The strings are the
    // keys, so their trailing spaces must match a translation exactly, or the source text is
    // shown.
    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("DeviceEditor", "DeviceEditor"));
        // The check box and the title mark get empty text on every call.
        m_checkBoxSpread->setText(QString());
        m_labelStrech->setText(QString());
        m_labelChannelCounts->setText(QCoreApplication::translate("DeviceEditor", "Channel Counts :"));
        m_label_AddDevice->setText(QCoreApplication::translate("DeviceEditor", "Add Device"));
        m_labelFrameRate->setText(QCoreApplication::translate("DeviceEditor", "Frame Rate :     "));
        m_labelScenceRecommandRate->setText(QCoreApplication::translate("DeviceEditor", "Recommend Rate :"));
        m_lableResolution->setText(QCoreApplication::translate("DeviceEditor", "Device Resolution :"));
        m_labelEncodeTypeLabel->setText(QCoreApplication::translate("DeviceEditor", "Encoding Type :"));
        label->setText(QCoreApplication::translate("DeviceEditor", "Encode Section :        "));
        m_radioButtonFixedRate->setText(QCoreApplication::translate("DeviceEditor", "Fixed Rate"));
        m_radioButtonVarRate->setText(QCoreApplication::translate("DeviceEditor", "VarRate"));
        m_labelChannelName->setText(QCoreApplication::translate("DeviceEditor", "Channel Name :"));
        m_lableDeviceType->setText(QCoreApplication::translate("DeviceEditor", "Device Type :"));
        m_btnAddDevice->setText(QCoreApplication::translate("DeviceEditor", "+ Add"));
    }
};

} // namespace Ui
