/*
 * Keeps the device editor's view of the catalogue and hands out channel group numbers. The
 * constructor reads the IPC and DVR resolution lists and the scene names from the reader once and
 * keeps them. Picture, recommended-rate and frame-rate queries go to the reader at each call.
 * Group numbers live in a list of used numbers plus a start point: allocation scans upward from
 * the start, taking a number marks it used and moves the start past used ones, and releasing a
 * number frees it and may lower the start.
 */
#include "catalogue/deviceinfomanager.h"

#include "catalogue/deviceconfigreader.h"

DeviceInfoManager::DeviceInfoManager(QObject *parent)
    : QObject(parent)
    , m_iNextChannelGroupNumber(1)
{
    m_pDeviceConfigReader = std::make_unique<DeviceConfigReader>();

    m_lstDeviceTypeNames << tr("IPC") << tr("DVR");

    // The reader's current tables are the "H.264" ones; the lists stay so
    // whatever encoding the editor picks later.
    QStringList ipcResolutions;
    m_pDeviceConfigReader->getResolutionNames(ipcResolutions, 1);
    QStringList dvrResolutions;
    m_pDeviceConfigReader->getResolutionNames(dvrResolutions, 2);
    // Two entries result, IPC at index 0 and DVR at index 1, which getResolutionNames() reaches as
    // table minus one.
    m_lstResolutionNames << ipcResolutions << dvrResolutions;

    m_pDeviceConfigReader->readScenceNames(m_vecScenceNames);
}

DeviceInfoManager::~DeviceInfoManager() = default;

QStringList DeviceInfoManager::getDeviceTypeNames() const
{
    return m_lstDeviceTypeNames;
}

QStringList DeviceInfoManager::getResolutionNames(int table) const
{
    Q_ASSERT(table == 1 || table == 2);
    if (table != 1 && table != 2)
        return QStringList();
    return m_lstResolutionNames.at(table - 1);
}

QVector<QString> DeviceInfoManager::getScenceNames() const
{
    return m_vecScenceNames;
}

QString DeviceInfoManager::getScenceName(int index) const
{
    Q_ASSERT(index >= 0 && index < m_vecScenceNames.size());
    // With assertions off, value() gives an empty text for an index out of range.
    return m_vecScenceNames.value(index);
}

QString DeviceInfoManager::getScencePicture(
    const QString &scence, const QString &encoding, const QString &resolution) const
{
    return m_pDeviceConfigReader->getScencePicture(scence, encoding, resolution);
}

int DeviceInfoManager::getScenceRecommandRate(
    const QString &scence, const QString &encoding, const QString &resolution) const
{
    return m_pDeviceConfigReader->getScenceRecommandRate(scence, encoding, resolution);
}

QStringList DeviceInfoManager::getFrameRates(int standard) const
{
    QStringList frameRates;
    m_pDeviceConfigReader->getFrameRates(frameRates, standard);
    return frameRates;
}

int DeviceInfoManager::allocateChannelGroupNumber()
{
    // Example: with numbers 1, 2 and 4 used and the start at 3, this returns 3 and moves the start
    // to 4. The next call skips 4 and returns 5.
    int number = m_iNextChannelGroupNumber;
    while (m_vecUsedChannelGroupNumbers.contains(number))
        ++number;
    m_vecUsedChannelGroupNumbers.append(number);
    m_iNextChannelGroupNumber = number + 1;
    return number;
}

void DeviceInfoManager::takeChannelGroupNumber(int number)
{
    Q_ASSERT(number > 0);
    if (number <= 0 || m_vecUsedChannelGroupNumbers.contains(number))
        return;
    m_vecUsedChannelGroupNumbers.append(number);
    // Example: with 1 and 2 used and the start at 3, taking 3 moves the start to 4.
    while (m_vecUsedChannelGroupNumbers.contains(m_iNextChannelGroupNumber))
        ++m_iNextChannelGroupNumber;
}

void DeviceInfoManager::releaseChannelGroupNumber(int number)
{
    if (number == 0) {
        // After this, the next allocation returns 1.
        m_vecUsedChannelGroupNumbers.clear();
        m_iNextChannelGroupNumber = 1;
        return;
    }
    // Numbers are positive; taking a negative one as the next start would
    // hand it out.
    Q_ASSERT(number > 0);
    if (number < 0)
        return;
    m_vecUsedChannelGroupNumbers.removeOne(number);
    // Lowering the start keeps the numbers handed out the smallest free ones.
    if (number <= m_iNextChannelGroupNumber)
        m_iNextChannelGroupNumber = number;
}
