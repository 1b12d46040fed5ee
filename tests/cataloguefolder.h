#pragma once

// What the catalogue reader's units share: a catalogue folder of its own for
// every test function, and the first line of a scene table.

#include "toolkit/core/targetpath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

inline const QByteArray ScenceHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";

// A test class takes this as a private base and calls makeFolder() from its
// init() and removeFolder() from its cleanup(), so every test function starts
// from an empty folder that the program takes for its own.
class CatalogueFolder
{
protected:
    void makeFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        MovraGUIToolkit::SetTargetPathOverride(m_dir->path());
    }

    void removeFolder()
    {
        MovraGUIToolkit::SetTargetPathOverride(QString());
        m_dir.reset();
    }

    QString filePath(const QString &relativePath) const { return m_dir->filePath(relativePath); }

    void writeFile(const QString &relativePath, const QByteArray &content)
    {
        const QString path = m_dir->filePath(relativePath);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    QByteArray readFile(const QString &relativePath) const
    {
        QFile file(m_dir->filePath(relativePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Where the reader says a scene's picture is.
    QString picture(const QString &fileName) const
    {
        return m_dir->path() + QStringLiteral("/ScenePicture/") + fileName;
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
