#pragma once

#include "dialogs/updatedialog.h"

#include "tests/modaldialogs.h"
#include "toolkit/core/targetpath.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

using Files = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(Files)

namespace UpdateDialogFixture {

inline const QByteArray &header()
{
    static const QByteArray text = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
    return text;
}

inline const QByteArray &oldTable()
{
    static const QByteArray text = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\r\n"
                                   "Old,H.264,720P,512,D:\\old\\old.png\r\n";
    return text;
}

// Answers the next file dialog with `file`, or cancels it for an empty name.
// `afterAccept` runs once the dialog has taken the answer, before the caller
// gets it back.
inline void answerFileDialog(QObject *context, const QString &file, std::function<void()> afterAccept = {})
{
    onModal<QFileDialog>(context, [file, afterAccept](QFileDialog *dialog) {
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // selectFile leaves the name field alone while it has the focus.
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(file);
        // QFileDialog's own accept() (protected there) checks the answer.
        static_cast<QDialog *>(dialog)->accept();
        if (afterAccept)
            afterAccept();
    });
}

inline void click(const UpdateDialog &dialog, const char *button)
{
    auto *b = dialog.findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    b->click();
}

inline QString resultText(const UpdateDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("m_tipText"))->text();
}

inline QString reasonText(const UpdateDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("m_labelReason"))->text();
}

// A fixture folder: root/app is the program folder, root/work the current
// folder, where relative picture paths of a scene table start.
class Folder
{
public:
    Folder()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("app/ScenePicture")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
        write(QStringLiteral("app/Scene.csv"), oldTable());
        MovraGUIToolkit::SetTargetPathOverride(path(QStringLiteral("app")));
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(path(QStringLiteral("work"))));
    }

    ~Folder()
    {
        QDir::setCurrent(m_oldCurrent);
        MovraGUIToolkit::SetTargetPathOverride(QString());
        for (auto it = m_mounts.crbegin(); it != m_mounts.crend(); ++it)
            QProcess::execute(QStringLiteral("umount"), { *it });
        for (const QString &folder : qAsConst(m_locked))
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    void write(const QString &relative, const QByteArray &data) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file));
        QCOMPARE(f.write(data), qint64(data.size()));
    }

    // Every file below the root, with its content.
    Files snapshot() const
    {
        Files files;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!it.fileInfo().isFile()) {
                // Never opened: a FIFO would wait for a writer.
                files.insert(QDir(m_dir.path()).relativeFilePath(file), QByteArray("<special file>"));
                continue;
            }
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            files.insert(QDir(m_dir.path()).relativeFilePath(file), f.readAll());
        }
        return files;
    }

    // Mounts a tmpfs of `size` over the folder (made if needed); only root
    // can. False, with the reason in *why, when it cannot be done here.
    bool mountSmallDisk(const QString &relative, const QString &size, QString *why)
    {
        if (::geteuid() != 0) {
            *why = QStringLiteral("mounting a small tmpfs needs root");
            return false;
        }
        const QString folder = path(relative);
        QDir().mkpath(folder);
        if (QProcess::execute(QStringLiteral("mount"),
                { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder })
            != 0) {
            *why = QStringLiteral("mount refused a tmpfs here");
            return false;
        }
        m_mounts.append(folder);
        return true;
    }

    // Makes a folder read-only: by its permissions, or for root (whom those
    // do not stop) by a read-only tmpfs holding the same files.
    bool makeReadOnly(const QString &relative, QString *why)
    {
        const QString folder = path(relative);
        if (::geteuid() != 0) {
            m_locked.append(folder);
            return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        Files kept;
        const Files all = snapshot();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.key().startsWith(relative + QLatin1Char('/')))
                kept.insert(it.key(), it.value());
        }
        if (!mountSmallDisk(relative, QStringLiteral("1m"), why))
            return false;
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            write(it.key(), it.value());
        if (QProcess::execute(QStringLiteral("mount"),
                { QStringLiteral("-o"), QStringLiteral("remount,ro"), folder })
            != 0) {
            *why = QStringLiteral("mount refused to make the tmpfs read-only");
            return false;
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    QStringList m_mounts;
    QStringList m_locked;
};

} // namespace UpdateDialogFixture
