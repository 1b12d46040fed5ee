#include "catalogue/boundedfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

BoundedFile::Result refuse(BoundedFile::Result result, const QString &phrase, QString *reason)
{
    if (reason)
        *reason = phrase;
    return result;
}

QString tooLargePhrase(qint64 limit)
{
    return BoundedFile::tr("it is larger than %1 MB").arg(limit / (1024 * 1024));
}

} // namespace

BoundedFile::Result BoundedFile::read(const QString &path, qint64 limit, QByteArray *data, QString *reason)
{
    QFile file;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const auto failure = [reason](int error) {
        const Result result
            = error == ENOENT || error == ENOTDIR || error == EACCES ? Result::Missing : Result::Failed;
        return refuse(result, errorPhrase(error), reason);
    };
    // Looked at before opening: opening a device can act on it, and opening
    // a FIFO or socket is not reading a file.
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return failure(errno);
    if (!S_ISREG(info.st_mode))
        return refuse(Result::NotRegular, kindPhrase(info.st_mode), reason);
    if (info.st_size > limit)
        return refuse(Result::TooLarge, tooLargePhrase(limit), reason);
    // Non-blocking and checked again once open: the name may have been
    // pointed at something else in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A socket put in place since the check.
        if (error == ENXIO)
            return refuse(Result::NotRegular, tr("it is a socket"), reason);
        return failure(error);
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(Result::NotRegular, kindPhrase(info.st_mode), reason);
    }
    if (info.st_size > limit) {
        ::close(fd);
        return refuse(Result::TooLarge, tooLargePhrase(limit), reason);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(Result::Failed, file.errorString(), reason);
    }
#else
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(Result::Missing, tr("it does not exist"), reason);
    if (info.isDir())
        return refuse(Result::NotRegular, tr("it is a folder"), reason);
    if (!info.isFile())
        return refuse(Result::NotRegular, tr("it is not a regular file"), reason);
    if (info.size() > limit)
        return refuse(Result::TooLarge, tooLargePhrase(limit), reason);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(Result::Missing, file.errorString(), reason);
#endif
    if (!data)
        return Result::Ok;
    // Sized to the file: a read of `limit` bytes would set that much memory
    // aside for every small file. A file that grew since it was checked is
    // read on, one byte past the limit at most, to tell.
    const qint64 expected = qMin(file.size(), limit);
    *data = file.read(expected + 1);
    if (data->size() > expected && file.error() == QFileDevice::NoError)
        data->append(file.read(limit + 1 - data->size()));
    if (file.error() != QFileDevice::NoError)
        return refuse(Result::Failed, file.errorString(), reason);
    if (data->size() > limit) {
        data->clear();
        return refuse(Result::TooLarge, tooLargePhrase(limit), reason);
    }
    return Result::Ok;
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

QString BoundedFile::errorPhrase(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return tr("No such file or folder");
    case EACCES:
    case EPERM:
        return tr("Permission denied");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return tr("No space left on device");
    case EROFS:
        return tr("Read-only file system");
    case EISDIR:
        return tr("it is a folder");
    default:
        return qt_error_string(error);
    }
}

QString BoundedFile::kindPhrase(unsigned int mode)
{
#ifdef Q_OS_UNIX
    if (S_ISDIR(mode))
        return tr("it is a folder");
    if (S_ISFIFO(mode))
        return tr("it is a named pipe (FIFO)");
    if (S_ISSOCK(mode))
        return tr("it is a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("it is a device");
#else
    Q_UNUSED(mode);
#endif
    return tr("it is not a regular file");
}
