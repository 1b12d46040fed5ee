#pragma once

// The plan core: the device groups of an installation as data, their total
// bitrate, the PAL/NTSC re-rating and the storage results shown for them. It
// is plain QtCore on top of the catalogue; widgets are views of it and call
// it, so a saved plan, a report or a script sees the same figures as the
// window.

#include <QString>

// The integer codes the catalogue and the widgets pass around, named once.
// Device kind: a device-type list position and the kind argument of the
// bitrate calculation.
enum class DeviceKind { Unknown = -1, Ipc = 0, Dvr = 1 };
enum class FrameStandard { Pal = 0, Ntsc = 1 };
enum class BitrateType { Fixed, Variable };
enum class CapacityUnit { TB, GB };
enum class RetentionUnit { Day, Week, Month };

namespace PlanTypes {

// "IPC" and "DVR" as the catalogue names them; any other text is Unknown.
DeviceKind deviceKindFromText(const QString &deviceType);
QString deviceKindText(DeviceKind kind);
// The catalogue's bitrate table number: 1 for IPC, 2 for DVR.
int bitrateTableNumber(DeviceKind kind);
// 0 is PAL, any other index NTSC, as the frame-rate lists read it.
FrameStandard frameStandardFromIndex(int index);
int frameStandardIndex(FrameStandard standard);
// Days in one retention unit: weeks of 7 days, months of 30.
int daysPerRetentionUnit(RetentionUnit unit);
// "TB" and "GB".
QString capacityUnitName(CapacityUnit unit);
// "DAY", "WEEK" and "MONTH", as plan files and the summary name the units;
// reading a name gives false for any other text.
QString retentionUnitName(RetentionUnit unit);
bool retentionUnitFromName(const QString &name, RetentionUnit *unit);
// "Zenvo" (English) and "Lumaro" (every other language) name one encoding;
// the catalogue keeps a table under each name. The encoding under the name
// the language number shows (0 English); any other name comes back as it is.
QString encodingForLanguage(const QString &encoding, int language);
// Whether two names are one encoding: equal, or the two names above.
bool sameEncoding(const QString &a, const QString &b);

} // namespace PlanTypes
