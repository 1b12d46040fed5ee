/*
 * Decides at each call whether the program runs portable or installed, then builds every folder
 * from the program folder and the relative paths fixed at build time. The mode test looks at the
 * file system every time, so setting an override or adding a Setup.xml beside the executable
 * changes the answers of later calls. Read lookups prefer the per-user copy when installed; write
 * lookups make folders only when installed.
 */
#include "toolkit/core/datalocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The installed layout, relative to the executable's folder; the build passes
// the paths of its install rules, so moving the whole tree keeps it working.
#ifndef ORVANE_BIN_TO_DATA
#define ORVANE_BIN_TO_DATA "../share/orvane"
#endif
#ifndef ORVANE_BIN_TO_PLUGINS
#define ORVANE_BIN_TO_PLUGINS "../lib/orvane/plugins"
#endif
#ifndef ORVANE_BIN_TO_DOC
#define ORVANE_BIN_TO_DOC "../share/doc/orvane"
#endif

namespace MovraGUIToolkit {

namespace {

// A function-local static holds the override; an empty text means none is set.
QString &overridePath()
{
    static QString path;
    return path;
}

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// cleanPath folds the "..": a program folder "/opt/x/bin/" with "../share/orvane" gives
// "/opt/x/share/orvane/".
QString besideProgram(const char *relative)
{
    return withSlash(QDir::cleanPath(DataLocations::programFolder() + QLatin1String(relative)));
}

} // namespace

bool DataLocations::isInstalled()
{
    const QString program = programFolder();
    // A Setup.xml beside the executable makes the copy portable even when the share folder also
    // exists.
    if (QFileInfo::exists(program + QStringLiteral("Setup.xml")))
        return false;
    return QFileInfo(besideProgram(ORVANE_BIN_TO_DATA)).isDir();
}

QString DataLocations::programFolder()
{
    QString path = overridePath();
    // Tries the override, then the executable's folder, then the process's current folder when Qt
    // cannot tell the executable's.
    if (path.isEmpty())
        path = QCoreApplication::applicationDirPath();
    if (path.isEmpty())
        path = QDir::currentPath();
    return withSlash(path);
}

QString DataLocations::shippedFolder()
{
    return isInstalled() ? besideProgram(ORVANE_BIN_TO_DATA) : programFolder();
}

QString DataLocations::userFolder()
{
    if (!isInstalled())
        return programFolder();
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DataLocations::pluginFolder()
{
    return isInstalled() ? besideProgram(ORVANE_BIN_TO_PLUGINS)
                         : programFolder() + QStringLiteral("plugins/");
}

QString DataLocations::manualFolder()
{
    // A portable copy keeps looking in the current folder, where the manuals
    // were always expected.
    return isInstalled() ? besideProgram(ORVANE_BIN_TO_DOC) : withSlash(QDir::currentPath());
}

QString DataLocations::find(const QString &name)
{
    if (!isInstalled())
        return programFolder() + name;
    const QString user = userFolder() + name;
    // Only existence is checked: any user copy under that name is returned in place of the shipped
    // file.
    return QFileInfo::exists(user) ? user : besideProgram(ORVANE_BIN_TO_DATA) + name;
}

QString DataLocations::writableFile(const QString &name)
{
    const QString path = userFolder() + name;
    // mkpath makes every missing folder above the file, not the file itself.
    if (isInstalled())
        QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString DataLocations::writableFolder(const QString &name)
{
    const QString path = userFolder() + name;
    if (isInstalled())
        QDir().mkpath(path);
    return path;
}

void DataLocations::setProgramFolderOverride(const QString &path)
{
    overridePath() = path;
}

} // namespace MovraGUIToolkit
