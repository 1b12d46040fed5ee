/*
 * Checks which translators the language manager installs for each Setup.xml it may find. Because
 * the manager is built only once per process, main runs this executable either as the test or,
 * with "--probe <folder>", as a probe. The test builds a temporary program folder holding an
 * optional Setup.xml and a translations folder of empty catalogues. It then starts the probe on
 * that folder and parses its "language", "locale", "default" and "translator" lines against the
 * expected row.
 */
#include "app/configuremanager.h"
#include "app/lanaguagemanager.h"
#include "toolkit/core/targetpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

// The language manager is built once per process, so every setup runs in a
// child process of this executable ("--probe <program folder>"), which
// reports what the manager installed.

namespace {

// The smallest catalogue QTranslator accepts: the .qm magic number alone.
const QByteArray kEmptyCatalogue = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");

// Runs only in the child; main has already checked that argc is 3, so argv[2] is the folder the
// parent prepared.
int probe(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The override is set before the configuration is loaded and before the manager is first
    // fetched, so nothing resolves a file through the target path ahead of it.
    MovraGUIToolkit::SetTargetPathOverride(QString::fromLocal8Bit(argv[2]));
    apt::ConfigureManager::instance()->load(MovraGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    // Fetched only after the load, and only once per probe process; this is why each row of the
    // test needs a process of its own.
    const apt::LanaguageManager *manager = apt::LanaguageManager::instance();

    QTextStream out(stdout);
    out << "language " << manager->language() << '\n';
    out << "locale " << manager->locale().name() << '\n';
    // The process's own default locale is printed so that the parent can check rows which expect
    // the manager to leave the locale alone.
    out << "default " << QLocale().name() << '\n';
    for (QTranslator *translator : manager->translators()) {
        // removeTranslator reports whether it was installed, empty or not.
        const bool installed = QCoreApplication::removeTranslator(translator);
        // "-" marks a translator whose load found no file, since its filePath stays empty;
        // cleanPath makes the text match the parent's cleaned expected paths.
        const QString file = translator->filePath().isEmpty() ? QStringLiteral("-")
                                                              : QDir::cleanPath(translator->filePath());
        out << "translator " << (installed ? 1 : 0) << ' ' << file << '\n';
    }
    // The parent requires exit code 0 before it reads the output.
    return 0;
}

} // namespace

// Its slots run only in the parent process, under QTest::qExec.
class tst_LanaguageManager : public QObject
{
    Q_OBJECT
private slots:
    void emptyCatalogueLoads();
    void installsPerLanguage_data();
    void installsPerLanguage();
};

// The probe tells a found file from a missing one by filePath, so this first proves that an empty
// catalogue loads and records its path.
void tst_LanaguageManager::emptyCatalogueLoads()
{
    // The fixture catalogues below rely on this.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("x.qm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kEmptyCatalogue);
    file.close();
    QTranslator translator;
    // The two arguments are a file name and the folder to search.
    QVERIFY(translator.load(QStringLiteral("x.qm"), dir.path()));
    QVERIFY(!translator.filePath().isEmpty());
}

void tst_LanaguageManager::installsPerLanguage_data()
{
    QTest::addColumn<QByteArray>("setup"); // null: no Setup.xml at all
    QTest::addColumn<bool>("withCatalogues");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("locale"); // empty: the default locale stays
    // Installation order; "-" for a translator whose file was not found.
    QTest::addColumn<QStringList>("files");

    // Language 0 installs two translators, and the rows expect both of them to come from the same
    // application catalogue.
    const QStringList english { "orvane_en.qm", "orvane_en.qm" };
    const QStringList chinese { "orvane_zh.qm", "qt_zh_CN.qm", "MovraGUIToolkit_zh.qm" };
    auto setup = [](const char *translator) -> QByteArray {
        return QByteArray("<Setup><Translator><Value>") + translator + "</Value></Translator></Setup>";
    };

    // For example, setup("1") gives <Setup><Translator><Value>1</Value></Translator></Setup>,
    // which must yield language 1, zh_CN, and the three catalogues in this order.
    QTest::newRow("0: English twice, en_US") << setup("0") << true << 0 << "en_US" << english;
    QTest::newRow("1: application, Qt, toolkit, zh_CN") << setup("1") << true << 1 << "zh_CN" << chinese;
    // A missing file, a non-numeric value and a lower-case element name all fall back to language
    // 0, as the rows expect.
    QTest::newRow("no setup file: English") << QByteArray() << true << 0 << "en_US" << english;
    QTest::newRow("letters zh: English") << setup("zh") << true << 0 << "en_US" << english;
    QTest::newRow("lower-case translator element: English")
        << QByteArray("<Setup><translator><Value>1</Value></translator></Setup>") << true << 0 << "en_US"
        << english;
    // Values 9 and 10 keep their number but install two translators without files and leave the
    // default locale as it is.
    QTest::newRow("9: two empty translators, default locale")
        << setup("9") << true << 9 << "" << QStringList { "-", "-" };
    QTest::newRow("10: two empty translators, default locale")
        << setup("10") << true << 10 << "" << QStringList { "-", "-" };
    // With no catalogues present, the translators are still installed, and each row keeps the same
    // count as with them.
    QTest::newRow("1 without catalogues: three empty translators")
        << setup("1") << false << 1 << "zh_CN" << QStringList { "-", "-", "-" };
    QTest::newRow("0 without catalogues: two empty translators")
        << setup("0") << false << 0 << "en_US" << QStringList { "-", "-" };
}

void tst_LanaguageManager::installsPerLanguage()
{
    QFETCH(QByteArray, setup);
    QFETCH(bool, withCatalogues);
    QFETCH(int, language);
    QFETCH(QString, locale);
    QFETCH(QStringList, files);

    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QDir dir(program.path());
    // QByteArray() is null while every setup(...) result is not, so only the "no setup file" row
    // leaves Setup.xml out.
    if (!setup.isNull()) {
        QFile file(dir.filePath(QStringLiteral("Setup.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(setup);
    }
    // The translations folder always exists, so the rows without catalogues differ only in whether
    // the files are present.
    QVERIFY(dir.mkpath(QStringLiteral("translations")));
    if (withCatalogues) {
        // MovraGUIToolkit_en.qm is written as well even though no row expects it, so installing it
        // by mistake would show up as an extra entry.
        for (const char *name : { "orvane_en.qm", "orvane_zh.qm", "qt_zh_CN.qm", "MovraGUIToolkit_zh.qm",
                 "MovraGUIToolkit_en.qm" }) {
            QFile file(dir.filePath(QStringLiteral("translations/") + QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kEmptyCatalogue);
        }
    }

    QProcess child;
    // This runs the same executable; main sends exactly these two arguments to probe.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--probe"), dir.path() });
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines
        = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // Starting at -1 means a child that prints no language line fails the comparison below.
    int reportedLanguage = -1;
    QString reportedLocale;
    QString defaultLocale;
    QStringList installedFiles;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("language")) {
            reportedLanguage = parts.value(1).toInt();
        } else if (parts.value(0) == QLatin1String("locale")) {
            reportedLocale = parts.value(1);
        } else if (parts.value(0) == QLatin1String("default")) {
            defaultLocale = parts.value(1);
        } else if (parts.value(0) == QLatin1String("translator")) {
            // Every translator the manager lists must have been installed, even when its file was
            // not found.
            QCOMPARE(parts.value(1), QStringLiteral("1")); // installed, even when empty
            installedFiles << parts.value(2);
        }
    }

    QCOMPARE(reportedLanguage, language);
    QVERIFY(!defaultLocale.isEmpty());
    // An empty expected locale means the manager kept the default, so the comparison uses the
    // child's own default rather than the parent's.
    QCOMPARE(reportedLocale, locale.isEmpty() ? defaultLocale : locale);
    QStringList expectedFiles;
    // Each expected name other than "-" becomes a cleaned path under the folder's translations
    // directory, the same form that probe prints.
    for (const QString &file : files)
        expectedFiles << (file == QLatin1String("-")
                ? file
                : QDir::cleanPath(dir.filePath(QStringLiteral("translations/") + file)));
    QCOMPARE(installedFiles, expectedFiles);
}

int main(int argc, char *argv[])
{
    // This is checked before any QCoreApplication or QTest starts, so a probe child never runs the
    // test slots.
    if (argc == 3 && qstrcmp(argv[1], "--probe") == 0)
        return probe(argc, argv);
    QCoreApplication app(argc, argv);
    tst_LanaguageManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lanaguagemanager.moc"
