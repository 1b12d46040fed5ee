// Plan files (.orvane): reading, the figures of what was read, and writing it
// back, which must read again to the same bytes.

#include "fuzz/fuzzfolder.h"
#include "plan/planfile.h"
#include "plan/plansummary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const PlanReadResult read = PlanFile::read(fuzzInput(data, size));
    if (!read.ok) {
        fuzzCheck(!read.error.isEmpty(), "a refused plan says why");
        return 0;
    }
    PlanSummary::toJson(read.document);

    const QByteArray written = PlanFile::write(read.document);
    const PlanReadResult again = PlanFile::read(written);
    if (!again.ok)
        std::fprintf(stderr, "%s\n", qPrintable(again.error));
    fuzzCheck(again.ok, "a written plan reads");
    fuzzCheck(PlanFile::write(again.document) == written, "a plan read back writes the same bytes");
    return 0;
}
