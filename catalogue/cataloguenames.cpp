/*
 * Turns the catalogue's scene and resolution names into the text the window shows. Each public
 * call hands one constant table to shown(), which scans it in order and returns the first entry's
 * text, translated at the time of the call. A name with no entry comes back unchanged. The tables
 * only mark their texts for translation; the lookup translates them in the same "CatalogueNames"
 * context.
 */
#include "catalogue/cataloguenames.h"

#include <QCoreApplication>

namespace {

// Pairs the name as the catalogue files spell it with its untranslated display text.
struct Shown
{
    const char *name;
    const char *text;
};

// The scenes of the shipped Scene.csv, by the names it gives them.
constexpr Shown Scenes[] = {
    { "Office", QT_TRANSLATE_NOOP("CatalogueNames", "Office") },
    { "Street", QT_TRANSLATE_NOOP("CatalogueNames", "Street") },
    { "Parking Lot", QT_TRANSLATE_NOOP("CatalogueNames", "Parking Lot") },
    { "Shop", QT_TRANSLATE_NOOP("CatalogueNames", "Shop") },
    { "Warehouse", QT_TRANSLATE_NOOP("CatalogueNames", "Warehouse") },
    { "Lobby", QT_TRANSLATE_NOOP("CatalogueNames", "Lobby") },
    { "Corridor", QT_TRANSLATE_NOOP("CatalogueNames", "Corridor") },
};

// The resolutions of the bitrate tables and the scene table: the name an
// installer buys by, its megapixels and its picture size.
constexpr Shown Resolutions[] = {
    { "CIF", QT_TRANSLATE_NOOP("CatalogueNames", "CIF (0.1MP, 352 × 288)") },
    { "D1", QT_TRANSLATE_NOOP("CatalogueNames", "D1 (0.4MP, 704 × 576)") },
    { "960H", QT_TRANSLATE_NOOP("CatalogueNames", "960H (0.55MP, 960 × 576)") },
    { "720P", QT_TRANSLATE_NOOP("CatalogueNames", "720P (1MP, 1280 × 720)") },
    { "960P", QT_TRANSLATE_NOOP("CatalogueNames", "960P (1.3MP, 1280 × 960)") },
    { "1080P", QT_TRANSLATE_NOOP("CatalogueNames", "1080P (2MP, 1920 × 1080)") },
    { "3MP", QT_TRANSLATE_NOOP("CatalogueNames", "3MP (2048 × 1536)") },
    { "4MP", QT_TRANSLATE_NOOP("CatalogueNames", "4MP (2560 × 1440)") },
    { "5MP", QT_TRANSLATE_NOOP("CatalogueNames", "5MP (2560 × 1920)") },
    { "6MP", QT_TRANSLATE_NOOP("CatalogueNames", "6MP (3072 × 2048)") },
    { "8MP", QT_TRANSLATE_NOOP("CatalogueNames", "8MP (3840 × 2160)") },
    { "12MP", QT_TRANSLATE_NOOP("CatalogueNames", "12MP (4000 × 3000)") },
};

template<std::size_t N>
QString shown(const Shown (&table)[N], const QString &name)
{
    for (const Shown &entry : table) {
        // The match is exact and case-sensitive, so "1080p" finds no entry and is returned as it
        // is.
        if (name == QLatin1String(entry.name))
            return QCoreApplication::translate("CatalogueNames", entry.text);
    }
    return name;
}

} // namespace

QString CatalogueNames::sceneName(const QString &scene)
{
    return shown(Scenes, scene);
}

QString CatalogueNames::resolutionName(const QString &resolution)
{
    // For example, "720P" gives "720P (1MP, 1280 × 720)" in the window's language.
    return shown(Resolutions, resolution);
}
