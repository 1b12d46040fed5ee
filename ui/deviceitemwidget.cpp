/*
 * Builds and fills one card of the device list. setupUi lays out a title row (type icon, group
 * name, recording note, delete button) above two figure rows, and the widget writes the group's
 * figures into five labels separated by thin vertical lines. adjustLayout moves those labels
 * between the upper and the lower figure row and sets their fixed widths from the card's width; it
 * runs on every resize and at the end of each setItemData. updateFrameRate rewrites only the rate
 * label and the frame-rate label, in the fixed-rate arrangement that setItemData uses. The delete
 * button reports the stored item id and group number by signal.
 */
#include "ui/deviceitemwidget.h"

#include "catalogue/ratelimits.h"
#include "catalogue/cataloguenames.h"
#include "plan/plantypes.h"
#include "toolkit/core/guienvironment.h"
#include "virad/label.h"
#include "virad/plaintooltip.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace NM_Orvane {

namespace Ui {

// Hand-built form for the card. setupUi creates every pointer here and parents each widget to the
// form and each layout and spacer to a layout, so the form's destruction frees them all.
class DeviceItemWidget
{
public:
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;
    QSpacerItem *verticalSpacer;
    QHBoxLayout *horizontalLayout;
    QHBoxLayout *m_hlayoutTitle;
    QLabel *m_labelDeviceTypeIconDVR;
    QLabel *m_labelDeviceTypeIconIPC;
    QLabel *m_labelChannelGroupName;
    QLabel *m_labelRecording;
    QSpacerItem *horizontalSpacer;
    QToolButton *m_btnDelete;
    // Upper figure row. It is empty after setupUi, and adjustLayout fills its inner m_hlayout2
    // only while the card is narrower than OneRowMinWidth.
    QHBoxLayout *m_hlayoutxx;
    QHBoxLayout *m_hlayout2;
    QSpacerItem *horizontalSpacer_2;
    // Lower figure row, indented 10 pixels on the left. On wide cards it holds all five figures.
    QHBoxLayout *m_itemContainer;
    QHBoxLayout *m_hlayout3;
    virad::Label *m_labelDeviceCounts;
    QFrame *line1;
    virad::Label *m_labelDeviceBitRate;
    QFrame *line2;
    virad::Label *m_labelDeviceResolution;
    QFrame *line3;
    virad::Label *m_labelEncodeType;
    QFrame *line4;
    virad::Label *m_labelScenceName;
    QSpacerItem *horizontalSpacer_3;
    QSpacerItem *verticalSpacer_2;
    QFrame *line5;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("DeviceItemWidget"));
        // Starting size only. The list resizes the card later, and each resize reaches
        // adjustLayout through resizeEvent.
        form->resize(325, 122);

        gridLayout = new QGridLayout(form);
        gridLayout->setSpacing(0);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(4);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        // A margin of -1 keeps the style's default for that side, so only the left and right
        // margins are pinned to 0.
        verticalLayout->setContentsMargins(0, -1, 0, -1);

        verticalSpacer = new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(5, 0, -1, -1);

        m_hlayoutTitle = new QHBoxLayout();
        m_hlayoutTitle->setSpacing(6);
        m_hlayoutTitle->setObjectName(QStringLiteral("m_hlayoutTitle"));

        // Both type icons are built here, and setTitle shows exactly one of them.
        m_labelDeviceTypeIconDVR = new QLabel(form);
        m_labelDeviceTypeIconDVR->setObjectName(QStringLiteral("m_labelDeviceTypeIconDVR"));
        m_labelDeviceTypeIconDVR->setMinimumSize(QSize(26, 26));
        m_labelDeviceTypeIconDVR->setMaximumSize(QSize(26, 26));
        m_hlayoutTitle->addWidget(m_labelDeviceTypeIconDVR);

        m_labelDeviceTypeIconIPC = new QLabel(form);
        m_labelDeviceTypeIconIPC->setObjectName(QStringLiteral("m_labelDeviceTypeIconIPC"));
        m_labelDeviceTypeIconIPC->setMinimumSize(QSize(28, 28));
        m_labelDeviceTypeIconIPC->setMaximumSize(QSize(28, 28));
        m_hlayoutTitle->addWidget(m_labelDeviceTypeIconIPC);

        m_labelChannelGroupName = new QLabel(form);
        m_labelChannelGroupName->setObjectName(QStringLiteral("m_labelChannelGroupName"));
        m_labelChannelGroupName->setMinimumSize(QSize(0, 28));
        // Names come from users and plan files: shown as typed, never as markup.
        m_labelChannelGroupName->setTextFormat(Qt::PlainText);
        m_hlayoutTitle->addWidget(m_labelChannelGroupName);
        // How the group records, only when it differs from the defaults.
        m_labelRecording = new QLabel(form);
        m_labelRecording->setObjectName(QStringLiteral("m_labelRecording"));
        m_labelRecording->setTextFormat(Qt::PlainText);
        m_labelRecording->setStyleSheet(QStringLiteral("color: #6b7785;"));
        // Stays hidden until setRecording has at least one part to show.
        m_labelRecording->hide();
        m_hlayoutTitle->addWidget(m_labelRecording);

        horizontalLayout->addLayout(m_hlayoutTitle);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);

        m_btnDelete = new QToolButton(form);
        m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
        m_btnDelete->setMinimumSize(QSize(24, 24));
        m_btnDelete->setMaximumSize(QSize(24, 24));
        horizontalLayout->addWidget(m_btnDelete);

        verticalLayout->addLayout(horizontalLayout);

        m_hlayoutxx = new QHBoxLayout();
        m_hlayoutxx->setSpacing(0);
        m_hlayoutxx->setObjectName(QStringLiteral("m_hlayoutxx"));
        m_hlayoutxx->setContentsMargins(10, -1, -1, -1);

        m_hlayout2 = new QHBoxLayout();
        m_hlayout2->setSpacing(6);
        m_hlayout2->setObjectName(QStringLiteral("m_hlayout2"));
        m_hlayout2->setSizeConstraint(QLayout::SetMinimumSize);
        m_hlayoutxx->addLayout(m_hlayout2);

        horizontalSpacer_2 = new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        m_hlayoutxx->addItem(horizontalSpacer_2);

        verticalLayout->addLayout(m_hlayoutxx);

        m_itemContainer = new QHBoxLayout();
        m_itemContainer->setSpacing(0);
        m_itemContainer->setObjectName(QStringLiteral("m_itemContainer"));
        m_itemContainer->setContentsMargins(10, -1, -1, -1);

        m_hlayout3 = new QHBoxLayout();
        m_hlayout3->setSpacing(6);
        m_hlayout3->setObjectName(QStringLiteral("m_hlayout3"));

        // This order (counts, rate, resolution, encoding, scene, with line1 to line4 between them)
        // is the order that adjustLayout restores on wide cards.
        m_labelDeviceCounts = newFigure(form, QStringLiteral("m_labelDeviceCounts"));
        m_hlayout3->addWidget(m_labelDeviceCounts);
        line1 = newLine(form, QStringLiteral("line1"));
        m_hlayout3->addWidget(line1);
        m_labelDeviceBitRate = newFigure(form, QStringLiteral("m_labelDeviceBitRate"));
        m_hlayout3->addWidget(m_labelDeviceBitRate);
        line2 = newLine(form, QStringLiteral("line2"));
        m_hlayout3->addWidget(line2);
        m_labelDeviceResolution = newFigure(form, QStringLiteral("m_labelDeviceResolution"));
        m_hlayout3->addWidget(m_labelDeviceResolution);
        line3 = newLine(form, QStringLiteral("line3"));
        m_hlayout3->addWidget(line3);
        m_labelEncodeType = newFigure(form, QStringLiteral("m_labelEncodeType"));
        m_hlayout3->addWidget(m_labelEncodeType);
        line4 = newLine(form, QStringLiteral("line4"));
        m_hlayout3->addWidget(line4);
        m_labelScenceName = newFigure(form, QStringLiteral("m_labelScenceName"));
        m_hlayout3->addWidget(m_labelScenceName);

        m_itemContainer->addLayout(m_hlayout3);

        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        m_itemContainer->addItem(horizontalSpacer_3);

        verticalLayout->addLayout(m_itemContainer);

        verticalSpacer_2 = new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed);
        verticalLayout->addItem(verticalSpacer_2);

        line5 = new QFrame(form);
        line5->setObjectName(QStringLiteral("line5"));
        line5->setFrameShadow(QFrame::Plain);
        line5->setFrameShape(QFrame::HLine);
        verticalLayout->addWidget(line5);

        gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);

        retranslateUi(form);
    }

    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("DeviceItemWidget", "DeviceItemWidget"));
        m_labelDeviceTypeIconDVR->setText(QString());
        m_labelDeviceTypeIconIPC->setText(QString());
        m_labelChannelGroupName->setText(QString());
        m_btnDelete->setText(QString());
        // Placeholder captions. setItemData overwrites all five labels.
        m_labelDeviceCounts->setText(QCoreApplication::translate("DeviceItemWidget", "Counts :"));
        m_labelDeviceBitRate->setText(QCoreApplication::translate("DeviceItemWidget", "Bit Rate :"));
        m_labelDeviceResolution->setText(QCoreApplication::translate("DeviceItemWidget", "Resolution :"));
        m_labelEncodeType->setText(QCoreApplication::translate("DeviceItemWidget", "Encode Type:"));
        m_labelScenceName->setText(QCoreApplication::translate("DeviceItemWidget", "Scence Name:"));
    }

private:
    // The fixed horizontal policy lets setFixedWidth, called from the constructor and from
    // adjustLayout, decide each figure's width. The minimum of 10 matches SceneFigureMinWidth.
    static virad::Label *newFigure(QWidget *form, const QString &name)
    {
        auto *label = new virad::Label(form);
        label->setObjectName(name);
        QSizePolicy sizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        sizePolicy.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
        label->setSizePolicy(sizePolicy);
        label->setMinimumSize(QSize(10, 0));
        // Resolution, encoding and scene texts may come from a plan file.
        label->setTextFormat(Qt::PlainText);
        return label;
    }

    static QFrame *newLine(QWidget *form, const QString &name)
    {
        auto *line = new QFrame(form);
        line->setObjectName(name);
        // 16777215 is Qt's largest widget size, so the line has no practical width cap while its
        // height stops at 16.
        line->setMaximumSize(QSize(16777215, 16));
        line->setFrameShadow(QFrame::Plain);
        line->setFrameShape(QFrame::VLine);
        return line;
    }
};

} // namespace Ui

namespace {

// Widths at which the figures change arrangement.
constexpr int OneRowMinWidth = 640;
// From this width a one-row card widens the rate and encoding labels to 200. WideTwoRowMinWidth
// does the same for the encoding label on a two-row card.
constexpr int WideOneRowMinWidth = 741;
constexpr int WideTwoRowMinWidth = 460;
// The rate as the plan holds it, the same after opening a plan as after a
// frame-rate standard change, and as the editor shows it.
QString rateText(double bitrate)
{
    // Both setItemData and updateFrameRate format the rate through this function, so the two texts
    // cannot disagree.
    return RateLimits::kbpsText(bitrate);
}

// Below these card widths the scene figure would get no room at all; it
// keeps a sliver so the layout never sees a negative width.
constexpr int SceneFigureMinWidth = 10;

} // namespace

// Every figure starts 120 wide. The first resize, or setItemData, then applies adjustLayout's
// widths.
DeviceItemWidget::DeviceItemWidget(QWidget *parent, QString deviceType, QString channelName)
    : QWidget(parent)
    , ui(new Ui::DeviceItemWidget)
{
    ui->setupUi(this);
    connect(ui->m_btnDelete, &QToolButton::clicked, this, &DeviceItemWidget::OnDeleteButtonClicked);

    m_strDeviceType = deviceType;
    m_strChannelName = channelName;
    setTitle(deviceType, channelName);

    ui->m_labelDeviceCounts->setFixedWidth(120);
    ui->m_labelDeviceBitRate->setFixedWidth(120);
    ui->m_labelDeviceResolution->setFixedWidth(120);
    ui->m_labelEncodeType->setFixedWidth(120);
    ui->m_labelScenceName->setFixedWidth(120);
}

DeviceItemWidget::~DeviceItemWidget() = default;

void DeviceItemWidget::setTitle(const QString &deviceType, const QString &channelName)
{
    m_strDeviceType = deviceType;
    m_strChannelName = channelName;
    // The type is compared in upper case, so "dvr" and "Dvr" also count as DVR. Any other type,
    // including an empty one, shows the IPC icon.
    const bool isDvr = deviceType.toUpper() == QLatin1String("DVR");
    ui->m_labelDeviceTypeIconDVR->setVisible(isDvr);
    ui->m_labelDeviceTypeIconIPC->setVisible(!isDvr);
    ui->m_labelChannelGroupName->setText(channelName);
    // The whole name, also where a narrow card cuts it.
    ui->m_labelChannelGroupName->setToolTip(virad::plainToolTip(channelName));
}

void DeviceItemWidget::setRecording(const GroupRecording &recording)
{
    // A part is added only where the group differs from the defaults. Example: Motion at 30 with
    // its own 12 hours and no audio gives "Motion 30 % · 12 h". With nothing set, the text is
    // empty and the label is hidden.
    QStringList parts;
    if (recording.mode == GroupRecording::Mode::Motion)
        parts << QCoreApplication::translate("DeviceItemWidget", "Motion %1 %").arg(recording.activityPercent);
    if (recording.hasOwnHours())
        parts << QCoreApplication::translate("DeviceItemWidget", "%1 h").arg(recording.hoursPerDay);
    if (recording.hasOwnRetention())
        parts << QCoreApplication::translate("DeviceItemWidget", "%1 d").arg(recording.retentionDays);
    if (recording.audioKbps > 0.0)
        parts << QCoreApplication::translate("DeviceItemWidget", "audio %1 kbps").arg(QString::number(recording.audioKbps, 'g', 10));
    ui->m_labelRecording->setText(parts.join(QStringLiteral(" \u00b7 ")));
    ui->m_labelRecording->setVisible(!parts.isEmpty());
}

void DeviceItemWidget::setItemData(int count, QString resolution, QString frameRate, double bitrate,
    int itemId, int channelGroupNumber, QString encodeType, QString sceneType)
{
    // The count is always written in base 10, whatever the locale.
    const QString countText
        = QCoreApplication::translate("DeviceItemWidget", "Counts : %1").arg(QString::number(count, 10));
    // The rate number is the same for both branches below; only its caption differs.
    const QString bitrateNumber = rateText(bitrate);
    // One encoding has a name per language; the card uses the window's.
    encodeType = PlanTypes::encodingForLanguage(encodeType, MovraGUIToolkit::GuiLanguage());

    QString bitrateText;
    QString resolutionText;
    QString encodeText;
    QString sceneText;
    // The five labels are filled by position, not by their names. With an empty sceneType (fixed
    // rate) they read count, fixed rate, frame rate, resolution and encoding. Otherwise they read
    // count, variable rate, resolution, encoding and scene name.
    if (sceneType.isEmpty()) {
        bitrateText
            = QCoreApplication::translate("DeviceItemWidget", "Fixted Rate : %1 kbps").arg(bitrateNumber);
        resolutionText = QCoreApplication::translate("DeviceItemWidget", "Frame Rate : %1").arg(frameRate);
        encodeText = QCoreApplication::translate("DeviceItemWidget", "Resolution : %1").arg(resolution);
        sceneText = QCoreApplication::translate("DeviceItemWidget", "Encode Type : %1").arg(encodeType);
    } else {
        bitrateText
            = QCoreApplication::translate("DeviceItemWidget", "Variable Rate : %1 kbps").arg(bitrateNumber);
        resolutionText = QCoreApplication::translate("DeviceItemWidget", "Resolution : %1").arg(resolution);
        encodeText = QCoreApplication::translate("DeviceItemWidget", "Encode Type : %1").arg(encodeType);
        // The scene label shows the name that CatalogueNames gives for the scene type, not the raw
        // type string.
        sceneText = QCoreApplication::translate("DeviceItemWidget", "Scene Type : %1").arg(CatalogueNames::sceneName(sceneType));
    }

    ui->m_labelDeviceCounts->setText(countText);
    ui->m_labelDeviceCounts->setToolTip(virad::plainToolTip(countText));
    ui->m_labelDeviceBitRate->setText(bitrateText);
    ui->m_labelDeviceBitRate->setToolTip(virad::plainToolTip(bitrateText));
    ui->m_labelDeviceResolution->setText(resolutionText);
    // Only the fixed-rate frame-rate text gets a tool tip in this position. For variable-rate
    // groups the label's tool tip is cleared.
    ui->m_labelDeviceResolution->setToolTip(sceneType.isEmpty() ? virad::plainToolTip(resolutionText) : QString());
    ui->m_labelEncodeType->setText(encodeText);
    ui->m_labelEncodeType->setToolTip(virad::plainToolTip(encodeText));
    ui->m_labelScenceName->setText(sceneText);
    ui->m_labelScenceName->setToolTip(virad::plainToolTip(sceneText));

    // The scene label and line4 are shown again on every fill, whatever state they were left in.
    ui->m_labelScenceName->setVisible(true);
    ui->line4->setVisible(true);
    m_iItemId = itemId;
    m_iChannelGroupNumber = channelGroupNumber;
    // Re-arranging at the current width gives the newly written labels the widths of whichever
    // layout applies.
    adjustLayout(width());
}

void DeviceItemWidget::updateFrameRate(QString frameRate, double bitrate)
{
    // Written as setItemData writes it, tool tips included, so a converted
    // group reads as it will once the plan is opened again.
    const QString frameText
        = QCoreApplication::translate("DeviceItemWidget", "Frame Rate : %1").arg(frameRate);
    // The source text must match setItemData's exactly, since translate looks the string up by
    // that text.
    const QString bitrateText
        = QCoreApplication::translate("DeviceItemWidget", "Fixted Rate : %1 kbps").arg(rateText(bitrate));
    // In the fixed-rate arrangement the resolution label holds the frame rate. Count, encoding and
    // the last label keep what setItemData wrote.
    ui->m_labelDeviceResolution->setText(frameText);
    ui->m_labelDeviceResolution->setToolTip(virad::plainToolTip(frameText));
    ui->m_labelDeviceBitRate->setText(bitrateText);
    ui->m_labelDeviceBitRate->setToolTip(virad::plainToolTip(bitrateText));
}

int DeviceItemWidget::getItemId()
{
    return m_iItemId;
}

void DeviceItemWidget::adjustLayout(int width)
{
    // Adding a widget to a layout takes it out of the layout that held it and
    // appends it, so re-adding in order rebuilds a row.
    if (width < OneRowMinWidth) {
        // Narrow card: counts and rate move to the upper row, and line2 is hidden because nothing
        // follows the rate there. Resolution, encoding and scene stay below. Example: width 500
        // (at least 460) gives encoding 200 and scene 500−346=154. Width 400 gives encoding 120
        // and scene 134. Width 200 would give −66, so the scene label gets 10.
        ui->m_hlayout2->addWidget(ui->m_labelDeviceCounts);
        ui->m_hlayout2->addWidget(ui->line1);
        ui->m_hlayout2->addWidget(ui->m_labelDeviceBitRate);
        ui->m_hlayout2->addWidget(ui->line2);
        ui->line1->setVisible(true);
        ui->line2->setVisible(false);

        ui->m_labelDeviceBitRate->setFixedWidth(200);
        if (width >= WideTwoRowMinWidth) {
            ui->m_labelEncodeType->setFixedWidth(200);
            ui->m_labelScenceName->setFixedWidth(qMax(SceneFigureMinWidth, width - 346));
        } else {
            ui->m_labelEncodeType->setFixedWidth(120);
            ui->m_labelScenceName->setFixedWidth(qMax(SceneFigureMinWidth, width - 266));
        }
        return;
    }

    // Wide card: re-adding all nine widgets in order rebuilds the one-row sequence and leaves the
    // upper row empty.
    ui->m_hlayout3->addWidget(ui->m_labelDeviceCounts);
    ui->m_hlayout3->addWidget(ui->line1);
    ui->m_hlayout3->addWidget(ui->m_labelDeviceBitRate);
    ui->m_hlayout3->addWidget(ui->line2);
    ui->m_hlayout3->addWidget(ui->m_labelDeviceResolution);
    ui->m_hlayout3->addWidget(ui->line3);
    ui->m_hlayout3->addWidget(ui->m_labelEncodeType);
    ui->m_hlayout3->addWidget(ui->line4);
    ui->m_hlayout3->addWidget(ui->m_labelScenceName);
    ui->line1->setVisible(true);
    ui->line2->setVisible(true);

    // Example: width 800 gives rate and encoding 200 each and scene 800−426=374. Width 700 gives
    // rate and encoding 120 each and scene 700−266=434.
    if (width >= WideOneRowMinWidth) {
        ui->m_labelEncodeType->setFixedWidth(200);
        ui->m_labelDeviceBitRate->setFixedWidth(200);
        ui->m_labelScenceName->setFixedWidth(qMax(SceneFigureMinWidth, width - 426));
    } else {
        ui->m_labelEncodeType->setFixedWidth(120);
        ui->m_labelDeviceBitRate->setFixedWidth(120);
        ui->m_labelScenceName->setFixedWidth(qMax(SceneFigureMinWidth, width - 266));
    }
}

void DeviceItemWidget::resizeEvent(QResizeEvent *event)
{
    // Every resize re-runs adjustLayout with the event's new width before the base handler.
    adjustLayout(event->size().width());
    QWidget::resizeEvent(event);
}

void DeviceItemWidget::OnDeleteButtonClicked()
{
    // Focus moves to the card before the signal is emitted. The int id is widened to long long to
    // match the signal.
    setFocus(Qt::ActiveWindowFocusReason);
    emit signalDeleteClicked(static_cast<long long>(m_iItemId), m_iChannelGroupNumber);
}

} // namespace NM_Orvane
