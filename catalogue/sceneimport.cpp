#include "catalogue/sceneimport.h"

#include "catalogue/boundedfile.h"
#include "catalogue/deviceconfigreader.h"

#include "toolkit/core/datalocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextStream>


using MovraGUIToolkit::DataLocations;
using ReadResult = BoundedFile::Result;

namespace {

const char TableName[] = "Scene.csv";
const char PictureFolder[] = "ScenePicture";
const char BackupFolder[] = "SceneBackup";
const char ShippedFolder[] = "SceneDefaults";
// In the backup: the pictures the change added, one file name a line.
const char AddedList[] = "Added.txt";
// Work names beside the real ones while a change is under way.
const char StagedSuffix[] = ".orvane-new";
const char OldSuffix[] = ".orvane-old";

bool exists(const QString &path)
{
    // A dangling link still takes the name.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

QString stagedName(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1String("/.") + info.fileName() + QLatin1String(StagedSuffix);
}

QString oldName(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1String("/.") + info.fileName() + QLatin1String(OldSuffix);
}

QString userFolder(const char *name)
{
    return QDir::cleanPath(DataLocations::writableFolder(QLatin1String(name)));
}

QString tablePath()
{
    return QDir::cleanPath(DataLocations::writableFile(QLatin1String(TableName)));
}

// The rows of a scene table as the scene reader sees them: the first line is
// a header, empty lines are skipped, fields are separated by commas. Each row
// comes with its line number, the header being line 1.
template <typename F> void forEachRow(const QByteArray &table, F f)
{
    QTextStream in(table, QIODevice::ReadOnly | QIODevice::Text);
    QString line;
    in.readLineInto(&line);
    int number = 1;
    while (in.readLineInto(&line)) {
        ++number;
        if (line.isEmpty())
            continue;
        if (!f(number, line.split(QLatin1Char(','))))
            return;
    }
}

int countScenes(const QByteArray &table)
{
    QSet<QString> names;
    forEachRow(table, [&names](int, const QStringList &fields) {
        names.insert(fields.at(0));
        return true;
    });
    return names.size();
}

// The file a picture path of a scene table is copied to, or empty for a name
// that would not stay a plain file inside the picture folder.
QString pictureFileName(const QString &path)
{
    const QString name = DeviceConfigReader::scencePictureName(path);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

} // namespace

bool SceneImport::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool SceneImport::readSource(const QString &path, QByteArray *data)
{
    switch (BoundedFile::read(path, TableLimit, data)) {
    case ReadResult::Ok:
        return true;
    case ReadResult::NotRegular:
        return fail(tr("%1 is not a regular file.").arg(QFileInfo(path).fileName()));
    case ReadResult::TooLarge:
        return fail(tr("%1 is larger than 20 MB.").arg(QFileInfo(path).fileName()));
    case ReadResult::Missing:
    case ReadResult::Failed:
        break;
    }
    return fail(tr("%1 cannot be read.").arg(QFileInfo(path).fileName()));
}

bool SceneImport::checkRows()
{
    QString error;
    forEachRow(m_table, [&error](int row, const QStringList &fields) {
        if (fields.size() < 5) {
            error = tr("Row %1 has %2 fields; a scene row has 5.").arg(row).arg(fields.size());
            return false;
        }
        bool ok = false;
        const int rate = fields.at(3).toInt(&ok);
        if (!ok || rate <= 0 || rate > RateLimit) {
            error = tr("Row %1: the rate \"%2\" is not a whole number of kbps from 1 to %3.")
                        .arg(row)
                        .arg(fields.at(3))
                        .arg(RateLimit);
            return false;
        }
        return true;
    });
    return error.isEmpty() || fail(error);
}

bool SceneImport::collectPictures(const QString &pictureFolder)
{
    // A name given twice keeps the later row's picture, in the place of its
    // last row.
    QVector<Picture> named;
    QHash<QString, int> last;
    forEachRow(m_table, [&](int, const QStringList &fields) {
        if (fields.size() < 5)
            return true;
        const QString name = pictureFileName(fields.at(4));
        if (name.isEmpty())
            return true;
        named.append({ pictureFolder.isEmpty() ? fields.at(4) : pictureFolder + name, name });
        last.insert(name, named.size() - 1);
        return true;
    });
    QVector<Picture> pictures;
    for (int i = 0; i < named.size(); ++i) {
        if (last.value(named.at(i).name) == i)
            pictures.append(named.at(i));
    }
    // Checked now, so a picture that would fail the change is named before
    // anything is asked or written; checked again while copying.
    for (const Picture &picture : qAsConst(pictures)) {
        switch (BoundedFile::read(picture.source, PictureLimit, nullptr)) {
        case ReadResult::NotRegular:
            return fail(tr("The picture %1 is not a regular file.").arg(picture.source));
        case ReadResult::TooLarge:
            return fail(tr("The picture %1 is larger than 20 MB.").arg(picture.source));
        case ReadResult::Ok:
        case ReadResult::Missing:
        case ReadResult::Failed:
            break;
        }
    }
    m_pictures = pictures;
    return true;
}

bool SceneImport::readTable(const QString &path)
{
    m_pictures.clear();
    m_removals.clear();
    m_hasTable = false;
    if (!readSource(path, &m_table) || !checkRows() || !collectPictures(QString()))
        return false;
    m_hasTable = true;
    return true;
}

bool SceneImport::readBackup()
{
    m_pictures.clear();
    m_removals.clear();
    m_hasTable = false;
    m_table.clear();
    const QDir backup(userFolder(BackupFolder));
    if (!hasBackup())
        return fail(tr("There is no previous scene table."));
    const QString table = backup.filePath(QLatin1String(TableName));
    if (QFileInfo::exists(table)) {
        if (!readSource(table, &m_table))
            return false;
        m_hasTable = true;
    }
    const QDir pictures(backup.filePath(QLatin1String(PictureFolder)));
    for (const QString &name : pictures.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        m_pictures.append({ pictures.filePath(name), name });
    QByteArray added;
    if (BoundedFile::read(backup.filePath(QLatin1String(AddedList)), TableLimit, &added) == ReadResult::Ok) {
        for (const QString &name : QString::fromUtf8(added).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (pictureFileName(name) == name)
                m_removals.append(name);
        }
    }
    return true;
}

bool SceneImport::readShipped()
{
    m_pictures.clear();
    m_removals.clear();
    m_hasTable = false;
    const QDir shipped(DataLocations::shippedFolder() + QLatin1String(ShippedFolder));
    if (!readSource(shipped.filePath(QLatin1String(TableName)), &m_table))
        return false;
    m_hasTable = true;
    return collectPictures(shipped.filePath(QLatin1String(PictureFolder)) + QLatin1Char('/'));
}

int SceneImport::sceneCount() const
{
    return m_hasTable ? countScenes(m_table) : 0;
}

int SceneImport::scenesInUse()
{
    QByteArray table;
    if (BoundedFile::read(DataLocations::find(QLatin1String(TableName)), TableLimit, &table) != ReadResult::Ok)
        return 0;
    return countScenes(table);
}

bool SceneImport::hasBackup()
{
    const QDir backup(userFolder(BackupFolder));
    return backup.exists(QLatin1String(TableName)) || backup.exists(QLatin1String(AddedList));
}

bool SceneImport::apply()
{
    const QString table = tablePath();
    const QDir pictureFolder(userFolder(PictureFolder));
    const QString backup = userFolder(BackupFolder);
    const QString newBackup = backup + QLatin1String(StagedSuffix);
    QStringList staged;

    auto abandon = [&](const QString &error) {
        removeFiles(staged);
        QDir(newBackup).removeRecursively();
        return fail(error);
    };

    // One entry per file the change touches: its new content is staged
    // beside it (or it is to go), and the old one is set aside on the swap.
    struct Swap
    {
        QString target;
        QString staged;
        bool hadOld = false;
        bool swapped = false;
    };
    QVector<Swap> swaps;

    if (!m_pictures.isEmpty() && !pictureFolder.exists() && !QDir().mkpath(pictureFolder.path()))
        return fail(tr("The folder %1 cannot be made.").arg(pictureFolder.path()));
    for (const Picture &picture : qAsConst(m_pictures)) {
        QByteArray data;
        switch (BoundedFile::read(picture.source, PictureLimit, &data)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing:
        case ReadResult::Failed:
            continue;
        case ReadResult::NotRegular:
            return abandon(tr("The picture %1 is not a regular file.").arg(picture.source));
        case ReadResult::TooLarge:
            return abandon(tr("The picture %1 is larger than 20 MB.").arg(picture.source));
        }
        const QString target = pictureFolder.filePath(picture.name);
        staged.append(stagedName(target));
        if (!BoundedFile::writeWhole(staged.last(), data))
            return abandon(tr("The picture %1 cannot be written to %2.").arg(picture.name, pictureFolder.path()));
        swaps.append({ target, staged.last() });
    }
    for (const QString &name : qAsConst(m_removals))
        swaps.append({ pictureFolder.filePath(name), QString() });
    if (m_hasTable) {
        staged.append(stagedName(table));
        if (!BoundedFile::writeWhole(staged.last(), m_table))
            return abandon(tr("The scene table cannot be written to %1.").arg(table));
        swaps.append({ table, staged.last() });
    } else {
        swaps.append({ table, QString() });
    }

    // The backup holds what the swap is about to replace, and the names of
    // the pictures it adds.
    QDir(newBackup).removeRecursively();
    if (!QDir().mkpath(newBackup + QLatin1Char('/') + QLatin1String(PictureFolder)))
        return abandon(tr("The backup of the scene table cannot be written."));
    QStringList added;
    for (Swap &swap : swaps) {
        swap.hadOld = exists(swap.target);
        if (!swap.hadOld) {
            if (swap.target != table && !swap.staged.isEmpty())
                added.append(QFileInfo(swap.target).fileName());
            continue;
        }
        const QString copy = swap.target == table
            ? QString(newBackup + QLatin1Char('/') + QLatin1String(TableName))
            : QString(newBackup + QLatin1Char('/') + QLatin1String(PictureFolder) + QLatin1Char('/')
                + QFileInfo(swap.target).fileName());
        QByteArray data;
        if (BoundedFile::read(swap.target, qMax(PictureLimit, TableLimit), &data) != ReadResult::Ok
            || !BoundedFile::writeWhole(copy, data))
            return abandon(tr("The backup of the scene table cannot be written."));
    }
    if (!BoundedFile::writeWhole(newBackup + QLatin1Char('/') + QLatin1String(AddedList),
            added.join(QLatin1Char('\n')).toUtf8()))
        return abandon(tr("The backup of the scene table cannot be written."));

    // The swap: each old file is set aside under a work name and the staged
    // one takes its name. Renames in one folder need no space, so a failure
    // here is a fault of the folder, and every step is undone.
    for (Swap &swap : swaps) {
        const bool ok = (!swap.hadOld || BoundedFile::move(swap.target, oldName(swap.target)))
            && (swap.staged.isEmpty() || BoundedFile::move(swap.staged, swap.target));
        if (ok) {
            swap.swapped = true;
            continue;
        }
        if (swap.hadOld && !exists(swap.target))
            BoundedFile::move(oldName(swap.target), swap.target);
        for (int i = swaps.size() - 1; i >= 0; --i) {
            const Swap &done = swaps.at(i);
            if (!done.swapped)
                continue;
            if (!done.staged.isEmpty())
                QFile::remove(done.target);
            if (done.hadOld)
                BoundedFile::move(oldName(done.target), done.target);
        }
        return abandon(tr("%1 cannot be replaced.").arg(swap.target));
    }

    for (const Swap &swap : qAsConst(swaps)) {
        if (swap.hadOld)
            QFile::remove(oldName(swap.target));
    }
    // The change is in; the new backup takes the old one's place.
    const QString oldBackup = backup + QLatin1String(OldSuffix);
    QDir(oldBackup).removeRecursively();
    if (QFileInfo::exists(backup))
        QDir().rename(backup, oldBackup);
    QDir().rename(newBackup, backup);
    QDir(oldBackup).removeRecursively();
    m_error.clear();
    return true;
}
