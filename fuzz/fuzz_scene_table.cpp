// The scene table "Scene.csv": every scene query on the input, the picture
// names its rows give, and the import's checks of a table to bring in.

#include "catalogue/deviceconfigreader.h"
#include "catalogue/ratelimits.h"
#include "catalogue/sceneimport.h"
#include "fuzz/fuzzfolder.h"

#include <cstddef>
#include <cstdint>

namespace {

// Each query reads the file again; a few of each keep an input fast.
constexpr int MaxAsked = 4;

bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &folder = FuzzFolder::instance();
    const QByteArray table = fuzzInput(data, size);
    folder.write(QStringLiteral("Scene.csv"), table);
    const QString pictureFolder = folder.path(QStringLiteral("ScenePicture/"));

    // A table the import accepts has a rate in range on every row, so every
    // combination it lists has one.
    SceneImport change;
    const bool importable = change.readTable(folder.path(QStringLiteral("Scene.csv")));
    fuzzCheck(!importable || change.sceneCount() >= 0, "an accepted table counts its scenes");

    const DeviceConfigReader reader;
    QVector<QString> scences;
    fuzzCheck(reader.readScenceNames(scences), "a written table opens");
    for (int s = 0; s < scences.size() && s < MaxAsked; ++s) {
        const QString &scence = scences.at(s);
        QStringList resolutions;
        reader.getScenceResolutions(scence, resolutions);
        for (int r = 0; r < resolutions.size() && r < MaxAsked; ++r) {
            QStringList encodings;
            reader.getScenceEncodings(scence, resolutions.at(r), encodings);
            for (int e = 0; e < encodings.size() && e < MaxAsked; ++e) {
                const int rate = reader.getScenceRecommandRate(scence, encodings.at(e), resolutions.at(r));
                fuzzCheck(!importable || RateLimits::isBitrate(rate), "an importable table's rates are in range");
                const QString picture = reader.getScencePicture(scence, encodings.at(e), resolutions.at(r));
                fuzzCheck(picture.startsWith(pictureFolder) && isPlainName(picture.mid(pictureFolder.size())),
                    "a listed combination's picture lies in the picture folder");
            }
        }
    }

    // Picture paths as the import takes them: any field of any line.
    for (const QByteArray &line : table.split('\n')) {
        for (const QByteArray &field : line.split(',')) {
            const QString name = DeviceConfigReader::scencePictureName(QString::fromLocal8Bit(field));
            fuzzCheck(isPlainName(name), "a picture name has no folder part");
        }
    }
    return 0;
}
