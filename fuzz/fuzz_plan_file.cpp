// Plan files (.orvane) the way the program meets them: through the file path.
// The input is the file's bytes, or a line "#!<kind>" that puts something
// other than a regular file at the path (fifo, device, folder, socket,
// oversize); those must be refused at once with a reason. A plan that reads
// must keep the reader's limits (texts, details, rates), write and read back to the same plan, and
// load again from the file it writes.

#include "catalogue/ratelimits.h"
#include "fuzz/fuzzfolder.h"
#include "plan/planfile.h"
#include "plan/planjson.h"
#include "plan/plansummary.h"

#include <QElapsedTimer>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool sameGroup(const StructDeviceItem &a, const StructDeviceItem &b)
{
    return a.strChannelName == b.strChannelName && a.iChannelGroupNumber == b.iChannelGroupNumber
        && a.strDeviceType == b.strDeviceType && a.iChannelCounts == b.iChannelCounts
        && a.dBitrate == b.dBitrate && a.strFrameRate == b.strFrameRate && a.strResolution == b.strResolution
        && a.strEncodeType == b.strEncodeType && a.strScenceName == b.strScenceName;
}

bool samePlan(const PlanDocument &a, const PlanDocument &b)
{
    if (a.frameStandard != b.frameStandard || a.inputs != b.inputs || a.details != b.details
        || a.groups.size() != b.groups.size())
        return false;
    for (int i = 0; i < a.groups.size(); ++i) {
        if (!sameGroup(a.groups.at(i), b.groups.at(i)))
            return false;
    }
    return true;
}

bool withinLimits(const PlanDocument &document)
{
    if (document.groups.size() > PlanFile::GroupLimit)
        return false;
    for (const StructDeviceItem &group : document.groups) {
        for (const QString *text :
            { &group.strResolution, &group.strFrameRate, &group.strEncodeType, &group.strScenceName }) {
            if (text->size() > PlanJson::TextLimit)
                return false;
        }
        if (PlanDocument::baseName(group).size() > PlanJson::TextLimit)
            return false;
        if (!(group.dBitrate >= RateLimits::MinBitrateKbps))
            return false;
    }
    const PlanDetails &details = document.details;
    for (const QString *line : { &details.customer, &details.site, &details.installer }) {
        if (line->size() > PlanDetails::LineLimit)
            return false;
    }
    if (!PlanDetails::notesFit(details.notes))
        return false;
    const DriveArray &array = document.inputs.driveArray;
    return !array.isEnabled() || array.isValid();
}

// Puts `kind` at `path`; false for a kind the harness does not know. A
// listening socket stays open in *socketFd until the load is done.
bool makeKind(const QByteArray &kind, const QByteArray &path, int *socketFd)
{
    if (kind == "fifo")
        return ::mkfifo(path.constData(), 0600) == 0;
    if (kind == "device")
        return ::symlink("/dev/zero", path.constData()) == 0;
    if (kind == "folder")
        return ::mkdir(path.constData(), 0700) == 0;
    if (kind == "oversize") {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::WriteOnly) && file.resize(PlanFile::SizeLimit + 1);
    }
    if (kind == "socket") {
        sockaddr_un address {};
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return false;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        *socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return *socketFd >= 0
            && ::bind(*socketFd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
            && ::listen(*socketFd, 1) == 0;
    }
    return false;
}

void clear(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0)
        ::rmdir(name.constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &folder = FuzzFolder::instance();
    const QString path = folder.path(QStringLiteral("plan.orvane"));
    const QString again = folder.path(QStringLiteral("saved.orvane"));
    clear(path);
    clear(again);

    const QByteArray input = fuzzInput(data, size);
    int socketFd = -1;
    bool special = false;
    if (input.startsWith("#!")) {
        const QByteArray kind = input.mid(2, input.indexOf('\n') - 2).trimmed();
        special = makeKind(kind, QFile::encodeName(path), &socketFd);
        if (!special)
            clear(path);
    }
    if (!special)
        folder.write(QStringLiteral("plan.orvane"), input);

    QElapsedTimer timer;
    timer.start();
    const PlanReadResult read = PlanFile::load(path);
    const qint64 elapsed = timer.elapsed();
    if (socketFd >= 0)
        ::close(socketFd);
    if (special) {
        fuzzCheck(!read.ok && !read.error.isEmpty(), "what is not a regular plan file is refused");
        fuzzCheck(elapsed < 1000, "a refusal comes at once");
        return 0;
    }
    if (!read.ok) {
        fuzzCheck(!read.error.isEmpty(), "a refused plan says why");
        return 0;
    }
    fuzzCheck(withinLimits(read.document), "a plan that reads keeps the limits");
    PlanSummary::toJson(read.document);

    const QByteArray written = PlanFile::write(read.document);
    const PlanReadResult reread = PlanFile::read(written);
    if (!reread.ok)
        std::fprintf(stderr, "%s\n", qPrintable(reread.error));
    fuzzCheck(reread.ok, "a written plan reads");
    fuzzCheck(samePlan(reread.document, read.document), "a plan written and read again is the same plan");
    fuzzCheck(PlanFile::write(reread.document) == written, "a plan read back writes the same bytes");

    // What is written loads again through the file path. (Written here
    // rather than saved: a save syncs to disk, which would cost more than
    // all the rest.)
    fuzzCheck(written.size() <= PlanFile::SizeLimit, "a plan that reads writes within the size limit");
    folder.write(QStringLiteral("saved.orvane"), written);
    const PlanReadResult loaded = PlanFile::load(again);
    fuzzCheck(loaded.ok && samePlan(loaded.document, read.document), "a written plan loads as it was");
    return 0;
}
