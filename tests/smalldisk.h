#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/statvfs.h>
#include <unistd.h>

// A tmpfs of a few kilobytes mounted over a folder for the length of a test,
// to meet a full disk for real rather than a simulated one. Only root can
// mount; elsewhere isMounted() is false and why() says so.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, int kilobytes)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        if (::geteuid() != 0) {
            m_why = QStringLiteral("mounting a small tmpfs needs root");
            return;
        }
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                        { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                            QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), folder })
            == 0;
        if (!m_mounted)
            m_why = QStringLiteral("mount refused a tmpfs here");
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), { m_folder });
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }

    // Fills the disk with the file `name` until `freeBytes` are left (a
    // tmpfs counts whole pages of 4 KB).
    bool fillLeaving(const QString &name, qint64 freeBytes) const
    {
        struct statvfs info;
        if (::statvfs(QFile::encodeName(m_folder).constData(), &info) != 0)
            return false;
        const qint64 available = qint64(info.f_bavail) * qint64(info.f_frsize);
        QFile filler(QDir(m_folder).filePath(name));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const qint64 size = available - freeBytes;
        return size <= 0 || (filler.write(QByteArray(size, 'f')) == size && filler.flush());
    }

private:
    QString m_folder;
    QString m_why;
    bool m_mounted = false;
};
