#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QString>

namespace MovraGUIToolkit {

// Where the program's files live; the one place that decides it. Every folder
// returned ends with '/'.
//
// Portable: "Setup.xml" sits beside the executable (the staged program folder
// or a copy of it). Everything is read from and written to that folder, and
// the user manual is looked for in the process's current folder.
//
// Installed: the executable sits in <prefix>/bin, the shipped files
// (catalogue, "Setup.xml", translations) in <prefix>/share/orvane, the
// plug-ins in a private folder under <prefix>/lib and the manuals in
// <prefix>/share/doc/orvane; all of that is read-only. What the user changes
// goes to the per-user data folder (QStandardPaths::AppDataLocation), whose
// copy of a file is read in place of the shipped one.
class MOVRAGUITOOLKIT_EXPORT DataLocations
{
public:
    static bool isInstalled();

    // The executable's folder, or the folder tests point it to.
    static QString programFolder();
    // The folder of the files the program ships with.
    static QString shippedFolder();
    // The folder the program writes the user's changes to.
    static QString userFolder();
    // The folder of the Qt plug-ins and, in "skins/", the skin plug-ins.
    static QString pluginFolder();
    // The folder of the user manuals.
    static QString manualFolder();

    // A file or sub-path to read: the user's copy when there is one, else the
    // shipped one.
    static QString find(const QString &name);
    // A file or sub-path to write. Installed, the folder that will hold it is
    // made on the way; portable, nothing is made.
    static QString writableFile(const QString &name);
    // A folder to write into. Installed, it is made on the way; portable,
    // nothing is made.
    static QString writableFolder(const QString &name);

    // Tests point the program folder elsewhere; an empty path restores the
    // executable's folder.
    static void setProgramFolderOverride(const QString &path);
};

} // namespace MovraGUIToolkit
