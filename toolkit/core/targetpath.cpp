/*
 * Free functions that forward straight to DataLocations, so their results follow its portable or
 * installed decision.
 */
#include "toolkit/core/targetpath.h"

#include "toolkit/core/datalocations.h"

namespace MovraGUIToolkit {

QString GetTargetPath()
{
    return DataLocations::shippedFolder();
}

QString GetTargetPathFile(const QString &name)
{
    return DataLocations::find(name);
}

void SetTargetPathOverride(const QString &path)
{
    DataLocations::setProgramFolderOverride(path);
}

} // namespace MovraGUIToolkit
