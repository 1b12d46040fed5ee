#include "catalogue/boundedfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

BoundedFile::Result BoundedFile::read(const QString &path, qint64 limit, QByteArray *data)
{
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR || errno == EACCES ? Result::Missing : Result::Failed;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return Result::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result::NotRegular;
    }
    if (info.st_size > limit) {
        ::close(fd);
        return Result::TooLarge;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Result::Failed;
    }
#else
    const QFileInfo info(path);
    if (!info.exists())
        return Result::Missing;
    if (!info.isFile())
        return Result::NotRegular;
    if (info.size() > limit)
        return Result::TooLarge;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::Missing;
#endif
    if (!data)
        return Result::Ok;
    // One byte past the limit tells a file that grew since it was checked.
    *data = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return Result::Failed;
    return data->size() > limit ? Result::TooLarge : Result::Ok;
}

bool BoundedFile::writeWhole(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(data) != data.size() || !file.flush())
        return false;
#ifdef Q_OS_UNIX
    // A full disk can show only when the data reach it.
    if (::fsync(file.handle()) != 0)
        return false;
#endif
    file.close();
    return file.error() == QFileDevice::NoError;
}

bool BoundedFile::move(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    if (QFileInfo::exists(to))
        return false;
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    return QFile::rename(from, to);
#endif
}
