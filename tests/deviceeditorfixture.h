#pragma once

// What the device editor's tests share: a small catalogue, the editor's
// signals in order, and its fields by object name.

#include "tests/fixturefiles.h"
#include "ui/deviceeditor.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVector>

namespace DeviceEditorFixture {

inline const QByteArray SceneHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
inline const QByteArray Scenes = SceneHeader
    + "Office,H.264,1080P,1856,office.png\n"
      "Office,H.265,1080P,900,office.png\n"
      "Office,H.264,D1,500,office.png\n"
      "Street,H.265,720P,777,street.png\n";

// Everything the editor tells the outside, in order.
struct Recorder
{
    QStringList log;
    QVector<StructDeviceItem> added;
    explicit Recorder(DeviceEditor &editor)
    {
        QObject::connect(&editor, &DeviceEditor::signalAppStart, &editor, [this] { log << "start"; });
        QObject::connect(
            &editor, &DeviceEditor::signalAddDevice, &editor, [this](const StructDeviceItem &item) {
                log << QStringLiteral("add %1").arg(item.strChannelName);
                added << item;
            });
        QObject::connect(&editor, &DeviceEditor::signalCurrentFrameStandard, &editor,
            [this](int index) { log << QStringLiteral("standard %1").arg(index); });
    }
};

template <typename T> T *child(QWidget &editor, const char *name)
{
    T *widget = editor.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// The names the items stand for: a list that shows other texts (the
// resolutions) keeps the catalogue's name in each item.
inline QStringList itemsOf(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant kept = box->itemData(i);
        items << (kept.type() == QVariant::String ? kept.toString() : box->itemText(i));
    }
    return items;
}

inline QString rateOf(QWidget &editor)
{
    return child<QLineEdit>(editor, "m_lineEditScenceRecommandRate")->text();
}

inline void clickAdd(QWidget &editor)
{
    child<QPushButton>(editor, "m_btnAddDevice")->click();
}

inline QPushButton *sceneButton(QWidget &editor, int row)
{
    auto *list = child<QListWidget>(editor, "m_listWidgetScences");
    return qobject_cast<QPushButton *>(list->itemWidget(list->item(row)));
}

// Bitrate tables, frame-rate lists and the XML tables of a small catalogue
// whose figures are easy to follow by hand.
inline void writeEditorCatalogue(const QString &folder)
{
    const QString root = folder + QLatin1Char('/');
    const QByteArray table = "<?xml version=\"1.0\"?>\n<ConfigList><ConfigItem><Resolution>D1</Resolution>"
                             "<Bitrate>40</Bitrate></ConfigItem></ConfigList>\n";
    writeFile(root + "IPCBitrateConfig.xml", table);
    writeFile(root + "DVRBitrateConfig.xml", table);
    const QByteArray rates = "<Item>25</Item><Item>24</Item><Item>22</Item><Item>20</Item><Item>18</Item>"
                             "<Item>16</Item><Item>15</Item><Item>14</Item><Item>12</Item><Item>10</Item>"
                             "<Item>8</Item><Item>6</Item><Item>5</Item><Item>4</Item><Item>3</Item>"
                             "<Item>2</Item><Item>1</Item><Item>1/2</Item><Item>1/4</Item><Item>1/8</Item>"
                             "<Item>1/16</Item>";
    writeFile(root + "Frame.xml",
        "<?xml version=\"1.0\"?>\n<FrameRates><PAL><Item>50</Item>" + rates + "</PAL><NTSC><Item>60</Item>"
            + QByteArray(rates).replace("<Item>25</Item>", "<Item>30</Item>") + "</NTSC></FrameRates>\n");
    // Values at 25 frames per second.
    writeFile(root + "IPCBitrate/H.264.csv", "D1,40\n1080P,100\n");
    writeFile(root + "IPCBitrate/H.265.csv", "D1,20\n1080P,50\n");
    writeFile(root + "IPCBitrate/Zenvo.csv", "D1,12\n1080P,30\n");
    writeFile(root + "IPCBitrate/Lumaro.csv", "D1,12\n1080P,30\n");
    writeFile(root + "DVRBitrate/H.264.csv", "D1,1000\nCIF,10\n");
    writeFile(root + "DVRBitrate/H.265.csv", "D1,500\nCIF,5\n");
}

} // namespace DeviceEditorFixture
