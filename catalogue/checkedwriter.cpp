#include "catalogue/checkedwriter.h"

#include "catalogue/boundedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QMutex writing;
CheckedWriter::StepHook stepHook;
bool unnamedAllowed = true;

// The error number a test makes the step fail with, or 0.
int injected(CheckedWriter::Step step, const QByteArray &temporary)
{
    return stepHook ? stepHook(step, QFile::decodeName(temporary)) : 0;
}

bool fail(int error, QString *message)
{
    if (message)
        *message = BoundedFile::errorPhrase(error);
    return false;
}

#ifdef Q_OS_UNIX

// The named temporary a signal must remove. It is set while the signals are
// blocked and read by the handler alone, so it needs nothing that is not
// async-signal-safe.
char pendingName[PATH_MAX];
volatile sig_atomic_t hasPending = 0;
const int CaughtSignals[] = { SIGINT, SIGTERM };
struct sigaction previousActions[2];

extern "C" void removePendingAndResend(int signalNumber)
{
    if (hasPending) {
        ::unlink(pendingName);
        hasPending = 0;
    }
    for (int index = 0; index < 2; ++index) {
        if (CaughtSignals[index] == signalNumber)
            ::sigaction(signalNumber, &previousActions[index], nullptr);
    }
    // Delivered again once this handler returns, to whatever the program
    // had: by default it ends the program as the signal would have.
    ::raise(signalNumber);
}

// The handler for the time one write runs; the program's own ones after.
class SignalGuard
{
public:
    SignalGuard()
    {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = removePendingAndResend;
        sigemptyset(&action.sa_mask);
        for (int index = 0; index < 2; ++index)
            ::sigaction(CaughtSignals[index], &action, &previousActions[index]);
    }
    ~SignalGuard()
    {
        hasPending = 0;
        for (int index = 0; index < 2; ++index)
            ::sigaction(CaughtSignals[index], &previousActions[index], nullptr);
    }
    SignalGuard(const SignalGuard &) = delete;
    SignalGuard &operator=(const SignalGuard &) = delete;

    // Makes `create` (which gives a name or an empty one) and the note of
    // what it named one step for a signal.
    template <typename Create> QByteArray named(Create create)
    {
        sigset_t blocked;
        sigset_t before;
        sigemptyset(&blocked);
        for (const int signalNumber : CaughtSignals)
            sigaddset(&blocked, signalNumber);
        pthread_sigmask(SIG_BLOCK, &blocked, &before);
        const QByteArray name = create();
        const int error = errno;
        if (!name.isEmpty() && name.size() < PATH_MAX) {
            std::memcpy(pendingName, name.constData(), static_cast<size_t>(name.size()) + 1);
            hasPending = 1;
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        errno = error;
        return name;
    }
    void forget() { hasPending = 0; }
};

QByteArray randomSuffix()
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int index = 0; index < 6; ++index)
        suffix.append(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return suffix;
}

// A new file beside the target, "<target>.XXXXXX", made by `make` (which
// returns 0 or an error number); the name, or empty with errno set.
template <typename Make> QByteArray besideTarget(const QByteArray &target, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = target + randomSuffix();
        const int error = make(name);
        if (error == 0)
            return name;
        if (error != EEXIST) {
            errno = error;
            return QByteArray();
        }
    }
    errno = EEXIST;
    return QByteArray();
}

// The folder a file is made in, for the unnamed temporary.
QByteArray folderOf(const QByteArray &target)
{
    const int slash = target.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : target.left(slash);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const size_t chunk = static_cast<size_t>(qMin<qint64>(bytes.size() - done, 1 << 30));
        const ssize_t written = ::write(fd, bytes.constData() + done, chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

bool writeUnix(const QString &path, const QByteArray &bytes, QString *error)
{
    QByteArray target = QFile::encodeName(path);
    struct stat info;
    const bool replacing = ::stat(target.constData(), &info) == 0;
    if (replacing && !S_ISREG(info.st_mode)) {
        if (error)
            *error = CheckedWriter::tr("Not a regular file: %1").arg(BoundedFile::kindPhrase(info.st_mode));
        return false;
    }
    if (!replacing && errno != ENOENT)
        return fail(errno, error);
    if (replacing) {
        if (char *real = ::realpath(target.constData(), nullptr)) {
            target = real;
            std::free(real);
        }
    }

    SignalGuard guard;
    QByteArray temporary;
    int fd = -1;
    const auto abandon = [&](int reason) {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        guard.forget();
        return fail(reason, error);
    };
    // One step: the hook's error number if it gives one, else what the step
    // itself says (0 when it went well).
    const auto step = [&](CheckedWriter::Step which, const std::function<bool()> &run) {
        if (const int reason = injected(which, temporary))
            return reason;
        errno = 0;
        return run() ? 0 : (errno != 0 ? errno : EIO);
    };

#ifdef O_TMPFILE
    // Unnamed until it is whole, so even a kill leaves nothing; the name it
    // gets later comes through /proc.
    if (unnamedAllowed && ::access("/proc/self/fd", X_OK) == 0)
        fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    const bool unnamed = fd >= 0;
    if (const int reason = step(CheckedWriter::Step::Create, [&] {
            if (!unnamed) {
                temporary = guard.named([&] {
                    return besideTarget(target, [&fd](const QByteArray &name) {
                        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                        return fd >= 0 ? 0 : errno;
                    });
                });
            }
            return fd >= 0;
        }))
        return abandon(reason);
    // A replaced file keeps its permissions; where the file system has none
    // to give (vfat), the default stays.
    if (replacing)
        ::fchmod(fd, info.st_mode & 07777);

    if (const int reason = step(CheckedWriter::Step::Write, [&] { return writeAll(fd, bytes); }))
        return abandon(reason);
    // A full disk, a quota or a network file system may say so only here.
    if (const int reason
        = step(CheckedWriter::Step::Sync, [&] { return ::fsync(fd) == 0 || errno == EINVAL; }))
        return abandon(reason);
    if (unnamed) {
        if (const int reason = step(CheckedWriter::Step::Link, [&] {
                const QByteArray handle = "/proc/self/fd/" + QByteArray::number(fd);
                temporary = guard.named([&] {
                    return besideTarget(target, [&handle](const QByteArray &name) {
                        return ::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, name.constData(),
                                   AT_SYMLINK_FOLLOW)
                                == 0
                            ? 0
                            : errno;
                    });
                });
                return !temporary.isEmpty();
            }))
            return abandon(reason);
    }
    if (const int reason = step(CheckedWriter::Step::Close, [&] {
            const int closed = ::close(fd);
            fd = -1;
            return closed == 0 || errno == EINTR;
        }))
        return abandon(reason);
    if (const int reason = step(CheckedWriter::Step::Commit,
            [&] { return ::rename(temporary.constData(), target.constData()) == 0; }))
        return abandon(reason);
    guard.forget();

    // The new name itself reaches the disk; a folder that cannot say so
    // still holds the whole file.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

#else

bool writeOther(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = CheckedWriter::tr("Not a regular file: %1")
                         .arg(info.isDir() ? BoundedFile::tr("it is a folder") : BoundedFile::kindPhrase(0));
        return false;
    }
    QSaveFile file(path);
    const auto checked
        = [&](CheckedWriter::Step which, bool done) { return injected(which, QByteArray()) == 0 && done; };
    if (!checked(CheckedWriter::Step::Create, file.open(QIODevice::WriteOnly))
        || !checked(CheckedWriter::Step::Write, file.write(bytes) == bytes.size())
        || !checked(CheckedWriter::Step::Sync, file.flush())) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!checked(CheckedWriter::Step::Commit, file.commit())) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

#endif

} // namespace

bool CheckedWriter::write(const QString &path, const QByteArray &bytes, QString *error)
{
    // One at a time: the signal handler knows one temporary.
    QMutexLocker lock(&writing);
    errno = 0;
#ifdef Q_OS_UNIX
    return writeUnix(path, bytes, error);
#else
    return writeOther(path, bytes, error);
#endif
}

void CheckedWriter::setStepHookForTest(const StepHook &hook)
{
    QMutexLocker lock(&writing);
    stepHook = hook;
}

void CheckedWriter::setUnnamedTemporaryForTest(bool allowed)
{
    QMutexLocker lock(&writing);
    unnamedAllowed = allowed;
}
