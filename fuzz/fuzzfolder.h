#pragma once

// What every harness shares: a program folder to put its input in, and a
// check that turns a broken promise of a reader into a crash libFuzzer keeps.

#include "toolkit/core/targetpath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A temporary program folder, made once per process under the system's
// temporary folder (never in the source tree) and removed at exit. Its
// "Setup.xml" makes the toolkit take it for a portable program folder, so
// every catalogue name resolves inside it.
class FuzzFolder
{
public:
    static FuzzFolder &instance()
    {
        static FuzzFolder folder;
        return folder;
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    void write(const QString &relative, const QByteArray &content) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            std::abort();
        }
    }

private:
    FuzzFolder()
    {
        if (!m_dir.isValid()) {
            std::fprintf(stderr, "no temporary folder\n");
            std::abort();
        }
        write(QStringLiteral("Setup.xml"), "<Setup/>");
        MovraGUIToolkit::SetTargetPathOverride(m_dir.path());
    }

    QTemporaryDir m_dir;
};

// A reader's promise that did not hold: abort, so libFuzzer saves the input.
inline void fuzzCheck(bool holds, const char *promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

inline QByteArray fuzzInput(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}
