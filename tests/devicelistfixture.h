/*
 * Builds StructDeviceItem records with fixed defaults, logs a DeviceAddPage's four signals as
 * short text lines, and finds the page's QListWidget by object name and the DeviceItemWidget set
 * on one row. Tests read a card's label texts through figure().
 */
#pragma once

// What the device list's tests share: a group record, the signals of the
// page in order, and its list and cards by row.

#include "catalogue/devicerecords.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceitemwidget.h"

#include <QLabel>
#include <QListWidget>
#include <QMetaType>
#include <QStringList>

// Registers the record with Qt's meta-type system so a QVariant can hold it.
Q_DECLARE_METATYPE(StructDeviceItem)

namespace DeviceListFixture {

// The number feeds both the name and the group number: group("IPC", 4, 2048, 3) gives "Channel
// Name(3)" with iChannelGroupNumber 3, at 1080P.
inline StructDeviceItem group(const QString &type, int channels, double bitrate, int number,
    const QString &frameRate = QStringLiteral("25"), const QString &encoding = QStringLiteral("H.264"),
    const QString &scene = QString())
{
    StructDeviceItem item;
    item.strDeviceType = type;
    item.strChannelName = QStringLiteral("Channel Name(%1)").arg(number);
    item.strScenceName = scene;
    item.strEncodeType = encoding;
    item.iChannelCounts = channels;
    item.strResolution = QStringLiteral("1080P");
    item.strFrameRate = frameRate;
    item.dBitrate = bitrate;
    item.iChannelGroupNumber = number;
    return item;
}

// Every signal of the page, in the order it came.
struct Recorder
{
    QStringList log;
    explicit Recorder(DeviceAddPage &page)
    {
        // Each lambda runs in the page's context and appends one line; SignalDeviceChanged(14.5)
        // logs "total 14.5".
        QObject::connect(&page, &DeviceAddPage::SignalDeviceChanged, &page,
            [this](double total) { log << QStringLiteral("total %1").arg(total); });
        QObject::connect(&page, &DeviceAddPage::SianalDeviceDelete, &page,
            [this](int number) { log << QStringLiteral("delete %1").arg(number); });
        QObject::connect(
            &page, &DeviceAddPage::signalCover, &page, [this] { log << QStringLiteral("cover"); });
        QObject::connect(
            &page, &DeviceAddPage::signalDisvocer, &page, [this] { log << QStringLiteral("uncover"); });
    }
};

inline QListWidget *listOf(DeviceAddPage &page)
{
    return page.findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData"));
}

inline NM_Orvane::DeviceItemWidget *cardAt(DeviceAddPage &page, int row)
{
    QListWidget *list = listOf(page);
    // Null when the row's widget is not a DeviceItemWidget.
    return qobject_cast<NM_Orvane::DeviceItemWidget *>(list->itemWidget(list->item(row)));
}

inline QString figure(QWidget *card, const char *name)
{
    // Looks the label up by object name among the card's children.
    return card->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace DeviceListFixture
