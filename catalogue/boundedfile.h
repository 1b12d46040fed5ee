#pragma once

#include <QByteArray>
#include <QString>

// File operations for files that come from elsewhere or that a change swaps
// in: none of them can hang on a FIFO or a device, read without end, or
// leave a half-written file in place of a whole one.
class BoundedFile
{
public:
    enum class Result { Ok, Missing, NotRegular, TooLarge, Failed };

    // Reads a regular file of at most `limit` bytes, or with no `data` only
    // checks that it is one. Anything else (a FIFO, a device, a folder) is
    // refused without reading: opening does not wait for a writer and the
    // read is bounded. Missing is also a file the user may not read.
    static Result read(const QString &path, qint64 limit, QByteArray *data);
    // Writes `data` as the whole file and makes sure it reached the disk.
    static bool writeWhole(const QString &path, const QByteArray &data);
    // A plain rename inside one folder: never a copy, never over an existing
    // file.
    static bool move(const QString &from, const QString &to);
};
