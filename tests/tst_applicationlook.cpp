/*
 * Checks what ToolsApplication loads for the look of the program. Each case points the toolkit's
 * target path at a temporary program folder holding its own Setup.xml, then calls loadConfigure
 * before the loader it tests, because the loaders read their settings from ConfigureManager.
 * cleanup clears both the override and ConfigureManager, so no setting carries over into the next
 * case. Language cases run this same executable as a child, which prints "family|size|locale" for
 * the parent to split and compare. Skin and style cases skip when the staged plug-ins are not
 * there.
 */
#include "app/configuremanager.h"
#include "app/toolsapplication.h"
#include "toolkit/core/cfile.h"
#include "toolkit/core/guienvironment.h"
#include "toolkit/core/iskinplugin.h"
#include "toolkit/core/targetpath.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPluginLoader>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

// The look the application object loads at start: the application font, the
// language's font and locale, the skin plug-in and the style with its style
// sheet. One application object per process: main() builds the one these
// tests run in. Steps that depend on the language number, which is fixed once
// per process, run in a child ("--language <program folder>").

namespace {

apt::ToolsApplication *toolsApp()
{
    // The cast holds because main creates only a ToolsApplication before the tests run.
    return static_cast<apt::ToolsApplication *>(QCoreApplication::instance());
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // True only when the file opens and all bytes are written; Truncate replaces any earlier
    // content.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray setupWith(const QByteArray &elements)
{
    // For example setupWith("<Skin>…</Skin>") gives "<Setup><Skin>…</Skin></Setup>", and empty
    // elements give "<Setup></Setup>".
    return "<Setup>" + elements + "</Setup>";
}

// The staged skin plug-in, or empty when it has not been built.
QString stagedSkinPlugin()
{
    // ORVANE_STAGE_DIR comes from the build; the first file QLibrary accepts as a library by its
    // name is returned.
    const QDir dir(QStringLiteral(ORVANE_STAGE_DIR "/plugins/skins"));
    for (const QString &file : dir.entryList(QDir::Files)) {
        if (QLibrary::isLibrary(file))
            return dir.filePath(file);
    }
    return QString();
}

int languageProbe(int argc, char *argv[])
{
    apt::ToolsApplication app(
        QStringLiteral("tst_toolsapplication_child%1").arg(QCoreApplication::applicationPid()), argc, argv);
    // argv[2] is the program folder; it is set before loadConfigure so Setup.xml is read from
    // there.
    MovraGUIToolkit::SetTargetPathOverride(QString::fromLocal8Bit(argv[2]));
    app.loadConfigure();
    // loadFont runs before initLanguage, so a language's own font replaces the default family
    // while the point size stays.
    app.loadFont();
    app.initLanguage();
    const QFont font = QApplication::font();
    // A single line that the parent trims and splits on "|" into exactly three fields.
    std::printf("%s|%d|%s\n", qPrintable(font.family()), font.pointSize(),
        qPrintable(MovraGUIToolkit::GuiLocale().name()));
    return 0;
}

} // namespace

class tst_ApplicationLook : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void applicationFont();
    void languageFontAndLocale_data();
    void languageFontAndLocale();

    void loadSkinLogs_data();
    void loadSkinLogs();
    void loadSkinPlugin_data();
    void loadSkinPlugin();
    void styleSheetLeavesOutMacSheet();
    void commonStyleFromPluginFolder();
};

void tst_ApplicationLook::cleanup()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
    apt::ConfigureManager::instance()->clear();
}

void tst_ApplicationLook::applicationFont()
{
    // The font is put back afterwards, so later cases see the font they started with.
    const QFont previous = QApplication::font();
    toolsApp()->loadFont();
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    QCOMPARE(font.styleStrategy(), QFont::PreferAntialias);
    QApplication::setFont(previous);
}

void tst_ApplicationLook::languageFontAndLocale_data()
{
    QTest::addColumn<QByteArray>("translator"); // null: no setup file
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("locale"); // empty: the default locale

    QTest::newRow("no setup file: English") << QByteArray() << "Microsoft YaHei"
                                            << "en_US";
    QTest::newRow("0 keeps Microsoft YaHei") << QByteArray("0") << "Microsoft YaHei"
                                             << "en_US";
    QTest::newRow("1 keeps Microsoft YaHei, Chinese locale") << QByteArray("1") << "Microsoft YaHei"
                                                             << "zh_CN";
    QTest::newRow("9 gives Batang") << QByteArray("9") << "Batang"
                                    << "";
    QTest::newRow("10 gives Tahoma") << QByteArray("10") << "Tahoma"
                                     << "";
    // Language 5 has no font of its own, so the default family stays, and the locale is the
    // process default.
    QTest::newRow("5 has no font") << QByteArray("5") << "Microsoft YaHei"
                                   << "";
}

void tst_ApplicationLook::languageFontAndLocale()
{
    QFETCH(QByteArray, translator);
    QFETCH(QString, family);
    QFETCH(QString, locale);

    QTemporaryDir program;
    if (!translator.isNull()) {
        QVERIFY(writeFile(program.filePath(QStringLiteral("Setup.xml")),
            setupWith("<Translator><Value>" + translator + "</Value></Translator>")));
    }
    QProcess child;
    // The child runs this same executable with "--language", which main routes to languageProbe.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--language"), program.path() });
    // The 30-second limit covers starting a whole application in the child.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split('|');
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields.at(0), family);
    // Every language keeps point size 9 from loadFont.
    QCOMPARE(fields.at(1), QStringLiteral("9"));
    // An empty locale column is compared with the parent's default QLocale, since that is what the
    // child falls back to.
    QCOMPARE(fields.at(2), locale.isEmpty() ? QLocale().name() : locale);
}

void tst_ApplicationLook::loadSkinLogs_data()
{
    QTest::addColumn<QByteArray>("skinElements");
    QTest::addColumn<bool>("withPlugin");
    QTest::addColumn<QByteArray>("expected");

    // With no Skin key the loader tries CommonSkin; without a plug-in that attempt is logged as
    // failed.
    QTest::newRow("no Skin key, no plug-ins")
        << QByteArray() << false << QByteArray("[Tool]LoadSkin = CommonSkin failed");
    QTest::newRow("Dark, no plug-ins") << QByteArray("<Skin><Value>Dark</Value></Skin>") << false
                                       << QByteArray("[Tool]LoadSkin = Dark failed");
    QTest::newRow("no Skin key, plug-in present")
        << QByteArray() << true << QByteArray("[Tool]LoadSkin = CommonSkin Success");
    QTest::newRow("Dark with a CommonSkin plug-in") << QByteArray("<Skin><Value>Dark</Value></Skin>") << true
                                                    << QByteArray("[Tool]LoadSkin = Dark failed");
    // Of two Skin values, the first one is used.
    QTest::newRow("first of two Skin values")
        << QByteArray("<Skin><Value>CommonSkin</Value></Skin><Skin><Value>Dark</Value></Skin>") << true
        << QByteArray("[Tool]LoadSkin = CommonSkin Success");
}

void tst_ApplicationLook::loadSkinLogs()
{
    QFETCH(QByteArray, skinElements);
    QFETCH(bool, withPlugin);
    QFETCH(QByteArray, expected);

    QTemporaryDir program;
    const QDir dir(program.path());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Setup.xml")), setupWith(skinElements)));
    // The plug-in is copied into plugins/skins under the temporary program folder, where loadSkin
    // finds it through the target path override.
    if (withPlugin) {
        const QString plugin = stagedSkinPlugin();
        if (plugin.isEmpty())
            QSKIP("The skin plug-in has not been built.");
        QVERIFY(dir.mkpath(QStringLiteral("plugins/skins")));
        QVERIFY(QFile::copy(
            plugin, dir.filePath(QStringLiteral("plugins/skins/") + QFileInfo(plugin).fileName())));
    }
    MovraGUIToolkit::SetTargetPathOverride(program.path());
    toolsApp()->loadConfigure();

    // The case fails unless loadSkin emits exactly this warning.
    QTest::ignoreMessage(QtWarningMsg, expected.constData());
    toolsApp()->loadSkin();
}

void tst_ApplicationLook::loadSkinPlugin_data()
{
    QTest::addColumn<QString>("skinName");
    QTest::addColumn<bool>("withPlugin");
    QTest::addColumn<bool>("found");

    QTest::newRow("text file skipped, plug-in found") << "CommonSkin" << true << true;
    QTest::newRow("name the plug-in does not list") << "Dark" << true << false;
    QTest::newRow("lower case does not match") << "commonskin" << true << false;
    QTest::newRow("null name") << QString() << true << false;
    QTest::newRow("text file only") << "CommonSkin" << false << false;
}

void tst_ApplicationLook::loadSkinPlugin()
{
    QFETCH(QString, skinName);
    QFETCH(bool, withPlugin);
    QFETCH(bool, found);

    const QString plugin = stagedSkinPlugin();
    if (plugin.isEmpty())
        QSKIP("The skin plug-in has not been built.");

    QTemporaryDir folder;
    const QDir dir(folder.path());
    // Sorted first in most listings, so the loader meets it before the plug-in.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a_readme.txt")), "not a library\n"));
    if (withPlugin)
        QVERIFY(QFile::copy(plugin, dir.filePath(QFileInfo(plugin).fileName())));

    // The folder is passed with a trailing slash.
    ISkinPlugin *skin = apt::ToolsApplication::loadSkinPlugin(skinName, folder.path() + QLatin1Char('/'));
    QCOMPARE(skin != nullptr, found);
    // A returned skin must list the requested name; the lower-case row shows that the match is
    // case-sensitive.
    if (skin)
        QVERIFY(skin->skinNames().contains(skinName));
}

// The application style as set, not the style-sheet proxy over it.
static QString baseStyleName()
{
    const QString sheet = qApp->styleSheet();
    // Clearing the sheet removes the style-sheet proxy, so objectName belongs to the base style;
    // the sheet is then set again unchanged.
    qApp->setStyleSheet(QString());
    const QString name = QApplication::style()->objectName();
    qApp->setStyleSheet(sheet);
    return name;
}

void tst_ApplicationLook::styleSheetLeavesOutMacSheet()
{
    // A folder inside the Qt resources, read the same way as a folder on disk.
    const QString folder = QStringLiteral(":/Pellion/Qss/Qss/MovraGUIToolkit/");
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QVERIFY(files.contains(QStringLiteral("MacSpecial.qss")));

    const QString styleBefore = baseStyleName();
    // Without the plug-in folder in the library paths there is no CommonStyle.
    QTest::ignoreMessage(QtDebugMsg, "[ToolsApplication::loadStyle]The CommonStyle does not exist.");
    toolsApp()->loadStyle();
    // With no CommonStyle found, loadStyle leaves the base style as it was.
    QCOMPARE(baseStyleName(), styleBefore);

    const QString sheet = qApp->styleSheet();
    // Every sheet in the folder must be non-empty and appear word for word in the application
    // sheet, except MacSpecial.qss, which must not appear.
    for (const QString &file : files) {
        const QString text = MovraGUIToolkit::CFile::ReadAll(folder + file).trimmed();
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        if (file == QLatin1String("MacSpecial.qss"))
            QVERIFY2(!sheet.contains(text), "MacSpecial.qss is part of the style sheet");
        else
            QVERIFY2(sheet.contains(text), qPrintable(file + " is missing"));
    }
    const QString program
        = MovraGUIToolkit::CFile::ReadAll(QStringLiteral(":/Pellion/Qss/Qss/Orvane/Orvane.qss"));
    // The program's own sheet comes last, and is checked only when that resource exists.
    if (!program.isEmpty())
        QVERIFY(sheet.endsWith(program));
}

void tst_ApplicationLook::commonStyleFromPluginFolder()
{
    const QDir styles(QStringLiteral(ORVANE_STAGE_DIR "/plugins/styles"));
    if (styles.entryList(QDir::Files).isEmpty())
        QSKIP("The style plug-in has not been built.");
    // With the staged plugins folder on the library path, loadStyle can find CommonStyle; the name
    // is compared in lower case.
    QCoreApplication::addLibraryPath(QStringLiteral(ORVANE_STAGE_DIR "/plugins"));
    toolsApp()->loadStyle();
    QCOMPARE(baseStyleName().toLower(), QStringLiteral("commonstyle"));
}

int main(int argc, char *argv[])
{
    // Only exactly "--language <folder>" starts the child probe; every other command line runs the
    // tests.
    if (argc == 3 && qstrcmp(argv[1], "--language") == 0)
        return languageProbe(argc, argv);
    apt::ToolsApplication app(
        QStringLiteral("tst_applicationlook%1").arg(QCoreApplication::applicationPid()), argc, argv);
    tst_ApplicationLook test;
    // Lets QFINDTESTDATA find files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationlook.moc"
