#pragma once

// The toolkit: everything the program needs from the platform below its own
// widgets. It knows nothing of the program; the program's layers sit on it.

#include "toolkit/core/movraguitoolkit_global.h"

#include <QString>

namespace MovraGUIToolkit {

// The folder of the files the program ships with, always ending with '/': the
// program's own folder, or share/orvane when installed (see DataLocations).
MOVRAGUITOOLKIT_EXPORT QString GetTargetPath();
// Full path of a file name or relative sub-path to read: inside the program's
// folder, or, when installed, the user's copy if there is one and else the
// shipped one.
MOVRAGUITOOLKIT_EXPORT QString GetTargetPathFile(const QString &name);
// Tests point the program folder elsewhere; an empty path restores the default.
MOVRAGUITOOLKIT_EXPORT void SetTargetPathOverride(const QString &path);

} // namespace MovraGUIToolkit
