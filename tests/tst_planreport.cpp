/*
 * Tests the plan report in several forms: the HTML PlanReport builds, as plain text through
 * QTextDocument; the PDF it writes; the window's print preview; and the PDF written by the staged
 * program's command line. Helpers build plans of fixed groups with every third group a scene
 * group, count PDF pages by their page objects, and answer modal dialogs through onModal.
 * setLanguage swaps the installed translator and the toolkit locale, and cleanup puts English back
 * after each test. The failure tests mount a small tmpfs and are skipped without root. main raises
 * the font DPI before the application exists, so the preview runs at another density than the
 * command line.
 */
#include "plan/planfile.h"
#include "plan/plantable.h"
#include "report/planreport.h"
#include "report/planreportpreview.h"

#include "tests/modaldialogs.h"
#include "toolkit/core/guienvironment.h"
#include "virad/basedialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The report as the window previews it and as the PDF has it: the same
// pages, user words in both languages, and the plan's texts as typed.
class tst_PlanReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void recordingBreakdown();
    void totalsAndExactValues_data();
    void totalsAndExactValues();
    void samePagesInWindowAndPdf_data();
    void samePagesInWindowAndPdf();
    void wordsNotKeys_data();
    void wordsNotKeys();
    void sceneColumnOnlyForSceneGroups_data();
    void sceneColumnOnlyForSceneGroups();
    void planTextsPrintAsTyped_data();
    void planTextsPrintAsTyped();
    void pdfFailureLeavesOldFile_data();
    void pdfFailureLeavesOldFile();
    void pdfNeedsNoTemporaryFolder();
    void pdfFromThePreview_data();
    void pdfFromThePreview();

private:
    void setLanguage(const QString &language);
    // The one translator setLanguage installed, kept so it can be removed before the next one
    // replaces it.
    std::unique_ptr<QTranslator> m_translator;
};

namespace {

StructDeviceItem group(int number, const QString &name, const QString &scene = QString())
{
    // Each group has 8 channels; a group without a scene gets 25 fps at 4096 kbps, and a scene
    // group gets no frame rate at 1856 kbps.
    StructDeviceItem item;
    item.iChannelGroupNumber = number;
    item.strChannelName = PlanDocument::channelName(name, number);
    item.strDeviceType = QStringLiteral("IPC");
    item.iChannelCounts = 8;
    item.strResolution = QStringLiteral("1080P");
    item.strEncodeType = QStringLiteral("H.264");
    item.strScenceName = scene;
    item.strFrameRate = scene.isEmpty() ? QStringLiteral("25") : QString();
    item.dBitrate = scene.isEmpty() ? 4096.0 : 1856.0;
    return item;
}

// count groups, every third one a scene group when scenes is set.
PlanDocument plan(int count, bool scenes = false)
{
    PlanDocument document;
    for (int number = 1; number <= count; ++number) {
        // Only numbers divisible by 3 get the scene, so plan(4, true) has one scene group and
        // plan(2, true) has none.
        const bool scene = scenes && number % 3 == 0;
        document.groups.append(group(
            number, QStringLiteral("Gate %1").arg(number), scene ? QStringLiteral("Parking Lot") : QString()));
    }
    return document;
}

QString plainText(const PlanDocument &document)
{
    QTextDocument text;
    // Every test that reads the report text goes through this HTML-to-plain-text path, with the
    // same plan path for the heading.
    text.setHtml(PlanReport::html(document, QStringLiteral("/plans/Harbour.orvane")));
    return text.toPlainText();
}

int pdfPages(const QByteArray &pdf)
{
    // Each page object, not the page tree ("/Type /Pages").
    return pdf.count("/Type /Page\n");
}

// The page count of the window's print preview.
int previewPages(const PlanDocument &document, const QString &planPath)
{
    // If the preview widget is not found, the result stays -1, which matches no real PDF page
    // count.
    int pages = -1;
    // The handler is registered before show opens the modal dialog; it reads the count and rejects
    // the dialog so the test can go on.
    onModal<QPrintPreviewDialog>([&pages](QPrintPreviewDialog *dialog) {
        if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            pages = preview->pageCount();
        dialog->reject();
    });
    PlanReportPreview::show(nullptr, document, planPath);
    return pages;
}

// The command line's PDF of a saved plan, made by the staged program.
QByteArray commandLinePdf(const QString &planFile, const QString &pdfFile)
{
    QProcess orvane;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY, the platform choice and the 120 DPI that main sets, the program runs
    // without the window's screen settings.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_FONT_DPI"));
    orvane.setProcessEnvironment(environment);
    orvane.start(
        QStringLiteral(ORVANE_STAGE_DIR "/orvane"), { QStringLiteral("--export-pdf"), planFile, pdfFile });
    // Any failure, a timeout or a non-zero exit gives an empty array, whose page count of 0 cannot
    // equal a preview's.
    if (!orvane.waitForFinished(60000) || orvane.exitCode() != 0)
        return QByteArray();
    QFile file(pdfFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are listed too, sorted by name, so two listings match only if
    // nothing was added, removed or left behind.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A tmpfs of the given size over the folder, unmounted when the test ends.
struct SmallDisk
{
    QString folder;
    bool mounted = false;
    ~SmallDisk()
    {
        // Only a successful mount is undone, so a skipped test does not run umount.
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), { folder });
    }
    bool mount(const QString &path, const QString &size, QString *why)
    {
        // The reason is handed back so the caller can skip the test with it instead of failing.
        if (::geteuid() != 0) {
            *why = QStringLiteral("mounting a small tmpfs needs root");
            return false;
        }
        folder = path;
        QDir().mkpath(folder);
        // QProcess::execute returns mount's exit code; 0 counts as mounted.
        mounted = QProcess::execute(QStringLiteral("mount"),
                      { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                          QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder })
            == 0;
        if (!mounted)
            *why = QStringLiteral("mount refused a tmpfs here");
        return mounted;
    }
    // Fills what is left with one file.
    void fill() const
    {
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        // The result of open is not checked; if it fails, the first write falls short and the loop
        // ends at once.
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        // Flushing after each block makes a full disk show up on that block instead of staying in
        // QFile's buffer.
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
};

} // namespace

void tst_PlanReport::initTestCase()
{
    // The window's own face; the report must not depend on it.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPointSize(9);
    QApplication::setFont(font);
    // Every test starts from English unless it switches.
    setLanguage(QStringLiteral("en"));
}

void tst_PlanReport::cleanup()
{
    // cleanup runs after each test function, so a test that switched to Chinese does not leave the
    // next test in Chinese.
    setLanguage(QStringLiteral("en"));
}

void tst_PlanReport::setLanguage(const QString &language)
{
    // The old translator is taken out before the new one goes in, so only one language's strings
    // are installed.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    // Any language other than "zh" loads the English translation.
    const bool chinese = language == QLatin1String("zh");
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(chinese ? QStringLiteral("orvane_zh.qm") : QStringLiteral("orvane_en.qm"),
        QLatin1String(ORVANE_STAGE_DIR "/translations")));
    QCoreApplication::installTranslator(m_translator.get());
    // The locale is switched with the translation, so numbers and dates follow the same language
    // as the words.
    MovraGUIToolkit::InitGuiLocale(chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                           : QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_PlanReport::samePagesInWindowAndPdf_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("language");

    // The group counts run from a single page to several pages, with one Chinese row to cover the
    // other language's text widths.
    QTest::newRow("3 groups") << 3 << "en";
    QTest::newRow("5 groups") << 5 << "en";
    QTest::newRow("6 groups") << 6 << "en";
    QTest::newRow("33 groups") << 33 << "en";
    QTest::newRow("80 groups, several pages") << 80 << "en";
    QTest::newRow("6 groups, Chinese") << 6 << "zh";
}

void tst_PlanReport::samePagesInWindowAndPdf()
{
    QFETCH(int, groups);
    QFETCH(QString, language);
    setLanguage(language);

    QTemporaryDir folder;
    const QString planFile = folder.filePath(QStringLiteral("Harbour.orvane"));
    const PlanDocument document = plan(groups, true);
    // The preview's count is taken first, then the in-process PDF's, and the two must be equal.
    const int window = previewPages(document, planFile);
    QString error;
    const QString pdfFile = folder.filePath(QStringLiteral("in.pdf"));
    QVERIFY2(PlanReport::writePdf(document, planFile, pdfFile, &error), qPrintable(error));
    QFile written(pdfFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const int pdf = pdfPages(written.readAll());
    QVERIFY(pdf > 0);
    QCOMPARE(window, pdf);

    // The command line reads the plan from its file, in the staged English.
    if (language != QLatin1String("en"))
        return;
    QString saveError;
    // The command line reads the plan from disk, so the document is saved to the path used for the
    // preview and the PDF.
    QVERIFY2(PlanFile::save(planFile, document, &saveError), qPrintable(saveError));
    const QByteArray commandLine = commandLinePdf(planFile, folder.filePath(QStringLiteral("out.pdf")));
    QCOMPARE(pdfPages(commandLine), window);
}

void tst_PlanReport::wordsNotKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("retention");
    QTest::addColumn<int>("retentionUnit");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<QStringList>("words");

    // The unit and page go in as ints and are cast back to their enums in the test.
    QTest::newRow("English, 1 week, time page shown")
        << "en" << 1 << int(RetentionUnit::Week) << int(PlanInputs::Page::Time)
        << QStringList { "Fixed Rate", "Variable Rate", "Retention: 1 week,", "Method: days from disk size",
               "recording 24 hours a day" };
    QTest::newRow("English, 30 days, size page shown")
        << "en" << 30 << int(RetentionUnit::Day) << int(PlanInputs::Page::Size)
        << QStringList { "Retention: 30 days,", "Method: disk size for retention", "Disk capacity needed:" };
    QTest::newRow("English, 2 months")
        << "en" << 2 << int(RetentionUnit::Month) << int(PlanInputs::Page::Time)
        << QStringList { "Retention: 2 months," };
    QTest::newRow("Chinese, 1 week, time page shown")
        << "zh" << 1 << int(RetentionUnit::Week) << int(PlanInputs::Page::Time)
        << QStringList { QString::fromUtf8("定码率"), QString::fromUtf8("变码率"),
               QString::fromUtf8("保存时间：1 周"), QString::fromUtf8("计算方式：按容量算天数"),
               // A shipped scene under its name in the report's language.
               QString::fromUtf8("停车场"),
               QString::fromUtf8("每天录像 24 小时") };
    QTest::newRow("Chinese, 30 days, size page shown")
        << "zh" << 30 << int(RetentionUnit::Day) << int(PlanInputs::Page::Size)
        << QStringList { QString::fromUtf8("保存时间：30 天"), QString::fromUtf8("计算方式：按保存时间算容量") };
}

void tst_PlanReport::recordingBreakdown()
{
    setLanguage(QStringLiteral("en"));
    PlanDocument document = plan(2);
    // Groups on the defaults: no recording block.
    QVERIFY(!plainText(document).contains(QStringLiteral("Headroom kept free")));

    // Gate 1 keeps 31 days: 8 x 4096 = 32768 kbps x 24 h = 363.478 GB a
    // day, 11267.827 GB in 31 days, 7267.827 GB more than the 4 TB disk.
    // Gate 2 on motion 50 %: 16384 kbps, 181.739 GB a day, 1272.174 GB a week.
    GroupRecording own;
    own.retentionDays = 31;
    GroupRecording motion;
    motion.mode = GroupRecording::Mode::Motion;
    motion.activityPercent = 50;
    document.recordings = { own, motion };
    const QString text = plainText(document);
    // The expected figures drop the comment's third decimal instead of rounding it: 363.478 reads
    // 363.47 and 11,267.827 reads 11,267.82.
    for (const QString &line : { QStringLiteral("Headroom kept free: 0%"),
             QStringLiteral("Groups with their own retention reserve 11,267.82 GB of 4,000.00 GB usable"),
             QStringLiteral("The reserve exceeds the disk by 7,267.82 GB"),
             QStringLiteral("Gate 1: Continuous recording, 24 h a day, 31 days: 363.47 GB a day, 11,267.82 GB"),
             QStringLiteral("Gate 2: Motion 50%, 24 h a day, 7 days: 181.73 GB a day, 1,272.17 GB") })
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + text));
}

void tst_PlanReport::totalsAndExactValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("audioKbps");
    QTest::addColumn<QStringList>("lines");

    // Two groups of 8 x 4096 kbps on 4 TB, 24 h a day, kept a week: 65,536
    // kbps hold 5.5023 days (132.057 hours) and need 5,088.69 GB.
    QTest::newRow("no audio") << "en" << 0.0
                              << QStringList { "Total bitrate: 65,536 kbps = 65.536 Mbps",
                                     "Exact value: 5.50 days (132.05 hours)",
                                     "Exact value: 5,088.69 GB (5.08 TB)",
                                     "Method: days from disk size" };
    // 32 kbps of audio on each channel of the first: 8 x 4128 = 33,024 kbps,
    // 65,792 in all, which hold 5.4809 days (131.543 hours) and need
    // 5,108.57 GB.
    QTest::newRow("audio on one group") << "en" << 32.0
                                        << QStringList { "Total bitrate: 65,792 kbps = 65.792 Mbps",
                                               "4,128", "33,024", "33.024", "65,792",
                                               "Exact value: 5.48 days (131.54 hours)",
                                               "Exact value: 5,108.57 GB (5.10 TB)" };
    // The Chinese row expects the same grouping comma and decimal point as the English rows.
    QTest::newRow("audio, Chinese numbers") << "zh" << 32.0
                                            << QStringList { "65,792 kbps = 65.792 Mbps", "5.48", "131.54",
                                                   "5,108.57" };
}

void tst_PlanReport::totalsAndExactValues()
{
    QFETCH(QString, language);
    QFETCH(double, audioKbps);
    QFETCH(QStringList, lines);
    setLanguage(language);

    PlanDocument document = plan(2);
    GroupRecording audio;
    audio.audioKbps = audioKbps;
    // Audio goes on the first group only; the second keeps a default GroupRecording.
    document.recordings = { audio, GroupRecording() };
    const QString text = plainText(document);
    for (const QString &line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + text));
}

void tst_PlanReport::wordsNotKeys()
{
    QFETCH(QString, language);
    QFETCH(int, retention);
    QFETCH(int, retentionUnit);
    QFETCH(int, shownPage);
    QFETCH(QStringList, words);
    setLanguage(language);

    PlanDocument document = plan(3, true);
    document.inputs.retention = retention;
    document.inputs.retentionUnit = static_cast<RetentionUnit>(retentionUnit);
    document.inputs.shownPage = static_cast<PlanInputs::Page>(shownPage);
    const QString text = plainText(document);
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" missing in:\n") + text));
    // The pattern is case-sensitive, so "Fixed Rate" passes while a bare "fixed" fails; it also
    // catches unit names in capitals, "1 days"-style plurals, "(s)" and the page names Shown and
    // Calculate Time or Size.
    const QRegularExpression keys(
        QStringLiteral("\\bfixed\\b|\\bvariable\\b|\\bDAY\\b|\\bWEEK\\b|\\bMONTH\\b|"
                       "\\b1 (day|week|month)s\\b|Shown|Calculate (Time|Size)|\\(s\\)"));
    // The first match is printed so a failure shows which key reached the text.
    QVERIFY2(!keys.match(text).hasMatch(),
        qPrintable(keys.match(text).captured() + QStringLiteral(" in:\n") + text));
    // The date as the language writes it.
    const QString date = MovraGUIToolkit::GuiLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    QVERIFY2(text.contains(date), qPrintable(date));
}

void tst_PlanReport::sceneColumnOnlyForSceneGroups_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("sceneHeading");

    // With no scene group, the table has one column fewer than PlanTable::ColumnCount and no
    // "Scene" heading.
    QTest::newRow("fixed-rate groups only: no scene column")
        << false << int(PlanTable::ColumnCount) - 1 << false;
    QTest::newRow("a scene group among them: the column") << true << int(PlanTable::ColumnCount) << true;
}

void tst_PlanReport::sceneColumnOnlyForSceneGroups()
{
    QFETCH(bool, scenes);
    QFETCH(int, columns);
    QFETCH(bool, sceneHeading);

    QTextDocument text;
    text.setHtml(PlanReport::html(plan(4, scenes), QString()));
    QTextTable *groups = nullptr;
    for (QTextFrame *frame : text.rootFrame()->childFrames()) {
        // The group table is recognised as the top-level table with 6 rows: a heading row, the
        // four groups and one more row.
        if (auto *table = qobject_cast<QTextTable *>(frame); table && table->rows() == 6)
            groups = table;
    }
    QVERIFY(groups);
    QCOMPARE(groups->columns(), columns);
    QStringList headings;
    for (int column = 0; column < groups->columns(); ++column) {
        const QTextTableCell cell = groups->cellAt(0, column);
        QTextCursor cursor = cell.firstCursorPosition();
        // Selecting from the cell's first to its last cursor position gives the cell's text.
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        headings << cursor.selectedText();
    }
    QCOMPARE(headings.contains(QStringLiteral("Scene")), sceneHeading);
    // No group row has an empty cell: what does not apply says so.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 0; column < groups->columns(); ++column) {
            const QTextTableCell cell = groups->cellAt(row, column);
            // A cell has text when its last cursor position lies past its first.
            QVERIFY2(cell.lastCursorPosition().position() > cell.firstCursorPosition().position(),
                qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }
}

void tst_PlanReport::planTextsPrintAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("notes");

    // Each row puts markup into the group name, the customer and the notes: an image tag, table
    // tags left open or closed, a font tag and an entity.
    QTest::newRow("a picture tag") << "<img src=x>"
                                   << "<img src=\"/etc/hosts\">"
                                   << "ok";
    QTest::newRow("nested tables") << "<table><tr><td><table><tr><td>x"
                                   << "</td></tr></table>"
                                   << "<table><tr><td>deep</td></tr></table>";
    QTest::newRow("a font tag and an entity") << "<font size=7>Big</font>"
                                              << "A &amp; B"
                                              << "line one\nline two  with two spaces";
}

void tst_PlanReport::planTextsPrintAsTyped()
{
    QFETCH(QString, name);
    QFETCH(QString, customer);
    QFETCH(QString, notes);

    PlanDocument document = plan(2, true);
    // groups[1] is the group numbered 2, so its name is rebuilt with that number.
    document.groups[1].strChannelName = PlanDocument::channelName(name, 2);
    document.details.customer = customer;
    document.details.site = QStringLiteral("Pier 4");
    document.details.notes = notes;

    QTextDocument text;
    // The plan path contains markup too, so the file name shown in the report is tested as well.
    text.setHtml(PlanReport::html(document, QStringLiteral("/plans/<i>x<i>.orvane")));
    const QString plain = text.toPlainText();
    for (const QString &typed :
        { name, customer, notes, QStringLiteral("Pier 4"), QStringLiteral("<i>x<i>") })
        QVERIFY2(plain.contains(typed), qPrintable(typed + QStringLiteral(" not as typed in:\n") + plain));
    QVERIFY(plain.contains(QStringLiteral("Customer:")));
    // No installer was set, so the text must not contain that label.
    QVERIFY(!plain.contains(QStringLiteral("Installer:")));
    // An object replacement character in the text would mean an image was placed in the layout.
    QVERIFY2(!plain.contains(QChar::ObjectReplacementCharacter), "a picture was laid out");
    // The details and the groups: no table from a name.
    QCOMPARE(text.rootFrame()->childFrames().size(), 2);
}

void tst_PlanReport::pdfFailureLeavesOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");

    // Only the full-disk row checks the exact text; an empty reason only requires that some error
    // is given.
    QTest::newRow("full disk") << "full"
                               << "No space left on device";
    QTest::newRow("read-only folder") << "readonly"
                                      << "";
    QTest::newRow("missing folder") << "missing"
                                    << "";
}

void tst_PlanReport::pdfFailureLeavesOldFile()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);

    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("out"));
    // The disk is declared after the temporary folder, so it is unmounted before the folder is
    // removed.
    SmallDisk disk;
    QString why;
    const QByteArray old = "%PDF-1.4 the report before\n";
    if (failure == QLatin1String("missing")) {
        folder = root.filePath(QStringLiteral("no/such/folder"));
    } else {
        // 64k leaves room for the old report but not for a 40-group PDF once the disk is filled.
        if (!disk.mount(folder, QStringLiteral("64k"), &why))
            QSKIP(qPrintable(why));
        QFile before(QDir(folder).filePath(QStringLiteral("report.pdf")));
        QVERIFY(before.open(QIODevice::WriteOnly));
        QCOMPARE(before.write(old), qint64(old.size()));
        before.close();
        if (failure == QLatin1String("full"))
            disk.fill();
        else
            QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                         { QStringLiteral("-o"), QStringLiteral("remount,ro"), folder }),
                0);
    }
    const QStringList entriesBefore = entries(folder);
    const QString target = QDir(folder).filePath(QStringLiteral("report.pdf"));

    QString error;
    // Forty groups with scenes make a report large enough to need more than the space left.
    QVERIFY(!PlanReport::writePdf(plan(40, true), QString(), target, &error));
    QVERIFY2(!error.isEmpty(), "no reason given");
    if (!reason.isEmpty())
        QCOMPARE(error, reason);
    // An unchanged listing means no partial or temporary file was left beside the target.
    QCOMPARE(entries(folder), entriesBefore);
    if (failure != QLatin1String("missing")) {
        QFile after(target);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
    }
}

void tst_PlanReport::pdfNeedsNoTemporaryFolder()
{
    QTemporaryDir root;
    SmallDisk temporary;
    QString why;
    if (!temporary.mount(root.filePath(QStringLiteral("tmp")), QStringLiteral("64k"), &why))
        QSKIP(qPrintable(why));
    // Filling the tmpfs means any temporary file the writer puts under TMPDIR would fail.
    temporary.fill();
    const QStringList before = entries(temporary.folder);
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.folder));

    const QString target = root.filePath(QStringLiteral("report.pdf"));
    QString error;
    const bool written = PlanReport::writePdf(plan(40, true), QString(), target, &error);
    // TMPDIR is restored before any check, so a failing check does not leave it pointing at the
    // small disk.
    qputenv("TMPDIR", oldTemporary);
    QVERIFY2(written, qPrintable(error));
    QFile pdf(target);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // A PDF that starts with its header and ends with "%%EOF" after trimming was written to the
    // end.
    QVERIFY(bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF"));
    QVERIFY(pdfPages(bytes) > 1);
    // The full temporary folder must list exactly what it did before the write.
    QCOMPARE(entries(temporary.folder), before);
}

void tst_PlanReport::pdfFromThePreview_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("written");

    QTest::newRow("into a folder that exists") << "" << true;
    // The missing folder's name contains markup, so the message must show it as typed, not as bold
    // text.
    QTest::newRow("into a folder that does not: a message, no file") << "no/such/<b>folder</b>" << false;
}

// The preview's own "Export to PDF" takes the checked road: the same pages
// as the command line's, or a message naming the file as typed.
void tst_PlanReport::pdfFromThePreview()
{
    QFETCH(QString, folder);
    QFETCH(bool, written);

    QTemporaryDir root;
    // An empty folder column makes the target sit directly in the temporary root.
    const QString target = QDir(root.filePath(folder)).filePath(QStringLiteral("report.pdf"));
    const PlanDocument document = plan(33, true);
    QString message;
    onModal<QPrintPreviewDialog>([&target, &message](QPrintPreviewDialog *dialog) {
        // The preview's own printer is pointed at the target as a PDF, so print() writes there.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(target);
        // The message is a child of the preview.
        auto *watch = new QTimer(dialog);
        QObject::connect(watch, &QTimer::timeout, dialog, [dialog, watch, &message]() {
            auto *hint = dialog->findChild<virad::BaseDialog *>();
            if (!hint || !hint->isVisible())
                return;
            watch->stop();
            // The message label is found by its object name, and it must display its text as plain
            // text.
            if (auto *label = hint->findChild<QLabel *>(QStringLiteral("m_labelNULL"))) {
                message = label->text();
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
            hint->reject();
        });
        watch->start(10);
        if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            preview->print();
        dialog->reject();
    });
    PlanReportPreview::show(nullptr, document, QString());

    // The file must exist exactly when the row expects it to.
    QCOMPARE(QFile::exists(target), written);
    if (!written) {
        // On failure, the message names the target with native separators, and nothing at all was
        // created under the root.
        QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
        QCOMPARE(entries(root.path()), QStringList());
        return;
    }
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QFile pdf(target);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QString error;
    // On success, the page count must equal that of the PDF PlanReport::pdf makes for the same
    // document.
    QCOMPARE(pdfPages(pdf.readAll()), pdfPages(PlanReport::pdf(document, QString(), &error)));
}

int main(int argc, char **argv)
{
    // The window on a screen of another density than the command line's
    // (fonts at 125 %): the report's pages must not follow the screen.
    qputenv("QT_FONT_DPI", "120");
    QApplication app(argc, argv);
    tst_PlanReport test;
    // QTEST_SET_MAIN_SOURCE_PATH does the source-path setup that QtTest's usual main macros do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_planreport.moc"
