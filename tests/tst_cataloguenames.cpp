// What the window shows for the catalogue's scene and resolution names, in
// both languages, from the translations the build stages.

#include "catalogue/cataloguenames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The first column of every row of the staged catalogue's CSV files.
QSet<QString> firstColumn(const QStringList &files)
{
    // Files that cannot be opened are skipped, the text before the first comma is trimmed, blank
    // names are dropped, and the set removes names shared between tables.
    QSet<QString> names;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString name = QString::fromUtf8(file.readLine()).section(QLatin1Char(','), 0, 0).trimmed();
            if (!name.isEmpty())
                names.insert(name);
        }
    }
    return names;
}

// Every CSV in the staged IPCBitrate and DVRBitrate folders, across all encodings.
QStringList tables()
{
    QStringList files;
    for (const QString &folder : { QStringLiteral("IPCBitrate"), QStringLiteral("DVRBitrate") }) {
        const QDir dir(QStringLiteral(ORVANE_STAGE_DIR "/") + folder);
        for (const QString &name : dir.entryList({ QStringLiteral("*.csv") }, QDir::Files))
            files << dir.filePath(name);
    }
    return files;
}

QSet<QString> shippedScenes()
{
    QSet<QString> scenes = firstColumn({ QStringLiteral(ORVANE_STAGE_DIR "/Scene.csv") });
    // The header row's first cell is not a scene name.
    scenes.remove(QStringLiteral("Scene"));
    return scenes;
}

QSet<QString> shippedResolutions()
{
    // Resolutions come both from the bitrate tables and from the scenes file.
    QSet<QString> resolutions = firstColumn(tables());
    QFile scenes(QStringLiteral(ORVANE_STAGE_DIR "/Scene.csv"));
    if (scenes.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Skips the header row before reading each scene's third column.
        scenes.readLine();
        while (!scenes.atEnd())
            resolutions.insert(QString::fromUtf8(scenes.readLine()).section(QLatin1Char(','), 2, 2).trimmed());
    }
    return resolutions;
}

} // namespace

class tst_CatalogueNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void namesShown_data();
    void namesShown();
    void everyShippedNameIsShown_data();
    void everyShippedNameIsShown();

private:
    void useLanguage(const QString &language);

    std::unique_ptr<QTranslator> m_translator;
};

void tst_CatalogueNames::useLanguage(const QString &language)
{
    // Replacing the pointer gives each test a fresh translator loaded from the staged
    // translations.
    m_translator = std::make_unique<QTranslator>();
    QVERIFY2(m_translator->load(QStringLiteral(ORVANE_STAGE_DIR "/translations/orvane_") + language),
        qPrintable(language));
    // Once installed, the translator is what CatalogueNames' lookups go through.
    QCoreApplication::installTranslator(m_translator.get());
}

void tst_CatalogueNames::cleanup()
{
    // Removed before it is destroyed, so no later test sees this language.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void tst_CatalogueNames::namesShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("scene");
    // With scene true the name goes through sceneName, otherwise through resolutionName.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en scene") << "en" << true << "Parking Lot" << "Parking Lot";
    QTest::newRow("zh scene") << "zh" << true << "Parking Lot" << QString::fromUtf8("停车场");
    QTest::newRow("zh office") << "zh" << true << "Office" << QString::fromUtf8("办公室");
    // A scene the user imported keeps its own name in both languages.
    QTest::newRow("en imported") << "en" << true << "Hospital" << "Hospital";
    QTest::newRow("zh imported") << "zh" << true << "Hospital" << "Hospital";
    QTest::newRow("zh imported, Chinese") << "zh" << true << QString::fromUtf8("医院") << QString::fromUtf8("医院");
    // Only the whole name is looked up.
    QTest::newRow("zh near name") << "zh" << true << "office" << "office";
    QTest::newRow("en 4MP") << "en" << false << "4MP" << QString::fromUtf8("4MP (2560 × 1440)");
    QTest::newRow("zh 4MP") << "zh" << false << "4MP" << QString::fromUtf8("400万 (2560 × 1440)");
    QTest::newRow("en 1080P") << "en" << false << "1080P" << QString::fromUtf8("1080P (2MP, 1920 × 1080)");
    QTest::newRow("zh 1080P") << "zh" << false << "1080P" << QString::fromUtf8("1080P (200万, 1920 × 1080)");
    QTest::newRow("zh 12MP") << "zh" << false << "12MP" << QString::fromUtf8("1200万 (4000 × 3000)");
    QTest::newRow("zh unknown resolution") << "zh" << false << "16MP" << "16MP";
}

void tst_CatalogueNames::namesShown()
{
    QFETCH(QString, language);
    QFETCH(bool, scene);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    useLanguage(language);
    // A name with no translation, such as an imported scene or 16MP, is shown unchanged.
    QCOMPARE(scene ? CatalogueNames::sceneName(name) : CatalogueNames::resolutionName(name), shown);
}

// A scene or resolution added to the shipped catalogue without its screen
// name would show English in the Chinese window, or a bare name.
void tst_CatalogueNames::everyShippedNameIsShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("zh") << "zh";
}

void tst_CatalogueNames::everyShippedNameIsShown()
{
    QFETCH(QString, language);
    const QSet<QString> scenes = shippedScenes();
    const QSet<QString> resolutions = shippedResolutions();
    // Lower bounds on the staged catalogue, so a missing or misread file fails here instead of
    // passing over an empty set.
    QVERIFY(scenes.size() >= 7);
    QVERIFY(resolutions.contains(QStringLiteral("4MP")) && resolutions.contains(QStringLiteral("CIF")));
    useLanguage(language);

    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QString &scene : scenes) {
        const QString shown = CatalogueNames::sceneName(scene);
        // In Chinese no scene name may keep a Latin letter; in English each is shown as written.
        if (language == QLatin1String("zh"))
            QVERIFY2(!shown.contains(latin), qPrintable(scene + QLatin1String(" -> ") + shown));
        else
            QCOMPARE(shown, scene);
    }
    // The megapixels and the picture size beside the name; "MP" only in English.
    const QRegularExpression size(QStringLiteral("^\\S+ \\((\\S+, )?\\d+ × \\d+\\)$"));
    for (const QString &resolution : resolutions) {
        const QString shown = CatalogueNames::resolutionName(resolution);
        // Each resolution must read like "name (optional part, W × H)", and "MP" must appear in
        // English and never in Chinese.
        QVERIFY2(size.match(shown).hasMatch(), qPrintable(resolution + QLatin1String(" -> ") + shown));
        QVERIFY2(shown.contains(QLatin1String("MP")) == (language == QLatin1String("en")),
            qPrintable(resolution + QLatin1String(" -> ") + shown));
    }
}

QTEST_GUILESS_MAIN(tst_CatalogueNames)
#include "tst_cataloguenames.moc"
