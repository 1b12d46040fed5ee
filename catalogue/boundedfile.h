#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// File operations for files that come from elsewhere or that a change swaps
// in: none of them can hang on a FIFO or a device, read without end, or
// leave a half-written file in place of a whole one.
class BoundedFile
{
    Q_DECLARE_TR_FUNCTIONS(BoundedFile)
public:
    enum class Result { Ok, Missing, NotRegular, TooLarge, Failed };

    // Reads a regular file of at most `limit` bytes, or with no `data` only
    // checks that it is one. Anything else (a FIFO, a device, a socket, a
    // folder) is refused before it is opened, and checked again once open, so
    // nothing waits for a writer and the read is bounded. Missing is also a
    // file the user may not read. `reason`, when given, receives what was
    // wrong as a short phrase ("it is a folder", "Permission denied").
    static Result read(const QString &path, qint64 limit, QByteArray *data, QString *reason = nullptr);
    // Writes `data` as the whole file and makes sure it reached the disk.
    static bool writeWhole(const QString &path, const QByteArray &data);
    // A plain rename inside one folder: never a copy, never over an existing
    // file.
    static bool move(const QString &from, const QString &to);

    // What a failed file operation's error number means, in the user's
    // language for the common ones (the system's own words otherwise).
    static QString errorPhrase(int error);
    // What a path that is no regular file names, from its st_mode, as a
    // short phrase ("it is a named pipe (FIFO)").
    static QString kindPhrase(unsigned int mode);
};
