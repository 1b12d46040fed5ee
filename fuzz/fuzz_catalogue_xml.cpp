// The XML catalogue files: the input is read as "IPCBitrateConfig.xml",
// "DVRBitrateConfig.xml" and "Frame.xml" at once (so the frame lists are
// read), then walked and written through XmlElement.

#include "catalogue/bitratecalculator.h"
#include "catalogue/deviceconfigreader.h"
#include "catalogue/ratelimits.h"
#include "catalogue/xmlelement.h"
#include "fuzz/fuzzfolder.h"

#include <cstddef>
#include <cstdint>

namespace {

// Caps the elements that walk visits in one document, so a wide or deeply nested input costs at
// most this many visits.
constexpr int MaxElementsWalked = 4096;

// Each entry of the frame list for the given standard must be a frame rate that parses to 0 or a
// rate in range, and each parsed rate is priced as D1 for both kinds, with the result staying in
// range.
void checkFrameList(const DeviceConfigReader &reader, const BitrateCalculator &calculator, int standard)
{
    QStringList frames;
    reader.getFrameRates(frames, standard);
    DeviceConfigReader catalogue;
    for (const QString &entry : qAsConst(frames)) {
        fuzzCheck(RateLimits::isFrameRateEntry(entry), "a listed frame rate is a frame rate");
        const double rate = RateLimits::parsedFrameRate(entry);
        fuzzCheck(rate == 0.0 || RateLimits::isFrameRate(rate), "a parsed frame rate is 0 or in range");
        for (int kind : { 0, 1 }) {
            const double kbps
                = calculator.calculateChannelBitrate(catalogue, kind, QStringLiteral("D1"), rate);
            fuzzCheck(kbps >= 0.0 && kbps <= RateLimits::MaxChannelKbps, "a channel bitrate is in range");
            RateLimits::wholeKbps(kbps);
        }
    }
}

// Returns how many elements it visited, never more than budget: with budget 3 and two children
// holding one element each, the first adds 2 and the second, given budget 0, adds 1.
int walk(const XmlElement &element, int budget)
{
    int seen = 0;
    for (XmlElement child = element.childElement(0); !child.isNull() && seen < budget;
         child = child.nextSiblingElement()) {
        // The tag and text are read only to exercise them; both results are dropped.
        child.tagName();
        child.text();
        seen += 1 + walk(child, budget - seen - 1);
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &folder = FuzzFolder::instance();
    // The D1 tables are the same for every input, so they are written once per process.
    static bool tablesWritten = false;
    if (!tablesWritten) {
        folder.write(QStringLiteral("IPCBitrate/H.264.csv"), "D1,1000000\n");
        folder.write(QStringLiteral("DVRBitrate/H.264.csv"), "D1,1000000\n");
        tablesWritten = true;
    }
    static const BitrateCalculator calculator;

    const QByteArray xml = fuzzInput(data, size);
    // The same bytes go into all three files, so one input reaches each parser.
    for (const char *name : { "IPCBitrateConfig.xml", "DVRBitrateConfig.xml", "Frame.xml" })
        folder.write(QLatin1String(name), xml);

    // Built after the files are written, so it reads this input.
    const DeviceConfigReader reader;
    checkFrameList(reader, calculator, 0);
    checkFrameList(reader, calculator, 1);

    XmlElement document;
    fuzzCheck(document.load(folder.path(QStringLiteral("Frame.xml"))), "a written file loads");
    walk(document, MaxElementsWalked);
    document.firstDescendant(QStringLiteral("Bitrate")).text();
    XmlElement added = document.appendChildElement(QStringLiteral("ConfigItem"));
    added.appendChildElement(QStringLiteral("Resolution")).setText(QStringLiteral("D1"));
    const QString copy = folder.path(QStringLiteral("copy.xml"));
    // A save may fail; only a saved copy is loaded again and walked.
    if (document.save(copy)) {
        XmlElement reread;
        fuzzCheck(reread.load(copy), "a saved document loads");
        walk(reread, MaxElementsWalked);
    }
    return 0;
}
