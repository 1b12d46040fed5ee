// The bitrate tables of "IPCBitrate" and "DVRBitrate" (CSV), what the
// calculator makes of their figures, and the conversion of such a table into
// "IPCBitrateConfig.xml" that is read back.

#include "catalogue/bitratecalculator.h"
#include "catalogue/deviceconfigreader.h"
#include "catalogue/ratelimits.h"
#include "fuzz/fuzzfolder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int MaxRowsChecked = 64;
constexpr double FrameRates[] = { 0.0, 0.0625, 1.0, 9.5, 25.0, RateLimits::MaxFrameRate };

void checkTable(DeviceConfigReader &reader, const BitrateCalculator &calculator)
{
    QStringList names;
    reader.getResolutionNames(names, 1);
    reader.getResolutionNames(names, 2);
    for (int i = 0; i < names.size() && i < MaxRowsChecked; ++i) {
        for (int table : { 1, 2 }) {
            const int kbps = reader.getTableBitrate(names.at(i), table);
            fuzzCheck(kbps == 0 || RateLimits::isBitrate(kbps), "a table bitrate is 0 or in range");
        }
        for (int kind : { 0, 1 }) {
            for (double rate : FrameRates) {
                const double kbps = calculator.calculateChannelBitrate(reader, kind, names.at(i), rate);
                fuzzCheck(kbps >= 0.0 && kbps <= RateLimits::MaxChannelKbps, "a channel bitrate is in range");
                fuzzCheck(RateLimits::wholeKbps(kbps) == static_cast<qint64>(std::trunc(kbps)),
                    "a channel bitrate shows as its whole part");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &folder = FuzzFolder::instance();
    // Built once: its constructor reads the whole catalogue for a conversion
    // the harness does not use.
    static const BitrateCalculator calculator;

    const QByteArray table = fuzzInput(data, size);
    folder.write(QStringLiteral("IPCBitrate/H.264.csv"), table);
    folder.write(QStringLiteral("DVRBitrate/H.264.csv"), table);
    folder.write(QStringLiteral("IPCBitrateConfig.xml"), "<ConfigList/>");
    folder.write(QStringLiteral("DVRBitrateConfig.xml"), "<ConfigList/>");

    DeviceConfigReader reader;
    fuzzCheck(reader.getEncodingTypes() == QStringList { QStringLiteral("H.264") }, "one encoding");
    checkTable(reader, calculator);

    // The same text as a table to convert; the XML it gives is read back.
    reader.convertCsvToXml(folder.path(QStringLiteral("IPCBitrate/H.264.csv")), 1);
    DeviceConfigReader again;
    checkTable(again, calculator);
    return 0;
}
