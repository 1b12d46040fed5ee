#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// The one way Orvane writes a file a user keeps: the plan, the CSV table, the
// PDF report, the scene template and the catalogue tables. The bytes go to a
// temporary in the target's folder (unnamed where the file system allows it),
// are written, flushed to the disk and closed, each step checked, and only
// then take the target's name. Whatever fails, the old file stays as it was,
// byte for byte, and the caller gets the reason in the user's language ("No
// space left on device"). A target that exists and is not a regular file (a
// FIFO, a device, a folder) is refused, never replaced; a symbolic link is
// followed, so the file it names is replaced and the link stays. While a
// named temporary exists, SIGINT and SIGTERM remove it before the program
// ends, so an interrupted write leaves nothing behind on any file system.
class CheckedWriter
{
    Q_DECLARE_TR_FUNCTIONS(CheckedWriter)
public:
    // Writes `bytes` as the whole file at `path`; false with the reason in
    // *error when anything failed, the old file then untouched.
    static bool write(const QString &path, const QByteArray &bytes, QString *error);

    // The steps of a write, in order; Link is taken only by an unnamed
    // temporary, which gets a name just before the commit.
    enum class Step { Create, Write, Sync, Link, Close, Commit };
    // Called before each step with the temporary's name (empty while it has
    // none). A non-zero error number makes the step fail as if the system had
    // given it, so a test can fail the final rename or stop a write halfway;
    // an empty hook ends it.
    using StepHook = std::function<int(Step step, const QString &temporary)>;
    static void setStepHookForTest(const StepHook &hook);
    // Whether the unnamed temporary (O_TMPFILE) is tried first. Tests turn it
    // off to take the road of file systems without it (vfat, SMB, NFSv3).
    static void setUnnamedTemporaryForTest(bool allowed);
};
