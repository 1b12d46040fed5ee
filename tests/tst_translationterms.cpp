// Every translated text of both languages, read from the translation sources:
// all finished, placeholders kept, and the installer's terms used, one word
// for one thing.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a translation file, with the name of its enclosing context.
struct Entry
{
    QString context;
    QString source;
    // Holds one string for a plain translation or one per plural form.
    QStringList translations;
    // The translation's type attribute; it is empty when the attribute is absent.
    QString type;
};

// Streams the XML and tracks the latest context name for each message that follows it. A message
// is added only when its translation element is read. If the file cannot be opened, it returns an
// empty list; on a parse error it keeps what it read so far. *error is written only on failure, so
// the caller must pass a non-null, empty string.
QVector<Entry> readTs(const QString &path, QString *error)
{
    QVector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting each message with a fresh Entry keeps the previous message's source and
            // forms from carrying over.
            entry = Entry();
            entry.context = context;
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Any non-empty type is later reported as a fault in everyTextFinished.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms are child elements; a plain translation is text.
            QString text;
            // Reads up to the end of the translation element. readElementText consumes each plural
            // form through its end tag, so only the text outside forms is gathered into text.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // A translation without plural forms becomes a single string, possibly empty, which
            // everyTextFinished reports as empty.
            if (entry.translations.isEmpty())
                entry.translations << text;
            // Messages that have no translation element never reach the list.
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// For example, "zh" gives ORVANE_SOURCE_DIR/translations/orvane_zh.ts.
QString tsPath(const QString &language)
{
    return QStringLiteral(ORVANE_SOURCE_DIR "/translations/orvane_%1.ts").arg(language);
}

} // namespace

class tst_TranslationTerms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFinished_data();
    void everyTextFinished();
    void termsRead_data();
    void termsRead();
    void oneWordForOneThing_data();
    void oneWordForOneThing();
    void wordsNotUsed_data();
    void wordsNotUsed();
    void undoNamesTheStep_data();
    void undoNamesTheStep();

private:
    QString translation(const QString &language, const QString &context, const QString &source) const;

    // Keyed "zh", "en" and "toolkit", the last for the toolkit's Chinese file, and filled once in
    // initTestCase.
    QHash<QString, QVector<Entry>> m_entries;
};

void tst_TranslationTerms::initTestCase()
{
    for (const QString &language : { QStringLiteral("zh"), QStringLiteral("en") }) {
        QString error;
        m_entries.insert(language, readTs(tsPath(language), &error));
        QVERIFY2(error.isEmpty(), qPrintable(tsPath(language) + QLatin1String(": ") + error));
        // More than 100 messages guards against reading a file that opens and parses but is nearly
        // empty. The toolkit file is only checked for errors.
        QVERIFY(m_entries.value(language).size() > 100);
    }
    QString error;
    m_entries.insert(QStringLiteral("toolkit"),
        readTs(QStringLiteral(ORVANE_SOURCE_DIR "/translations/MovraGUIToolkit_zh.ts"), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Returns the first message that matches both context and source, with plural forms joined by '|'.
QString tst_TranslationTerms::translation(
    const QString &language, const QString &context, const QString &source) const
{
    for (const Entry &entry : m_entries.value(language)) {
        if (entry.context == context && entry.source == source)
            return entry.translations.join(QLatin1Char('|'));
    }
    // A missing text yields a string naming its context and source. It never equals an expected
    // text, and the failure message says which text was missing.
    return QStringLiteral("<no such text: %1 / %2>").arg(context, source);
}

// Nothing left unfinished or vanished, nothing empty, and every placeholder
// of the source in every form of its translation.
void tst_TranslationTerms::everyTextFinished_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << "zh";
    QTest::newRow("en") << "en";
    QTest::newRow("toolkit") << "toolkit";
}

void tst_TranslationTerms::everyTextFinished()
{
    QFETCH(QString, language);
    // Matches %0 to %9 and %n. For example, the source "Headroom kept free: %1 %" requires "%1",
    // while its lone trailing % matches nothing.
    const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    QStringList faults;
    for (const Entry &entry : m_entries.value(language)) {
        const QString where = entry.context + QLatin1String(" / ") + entry.source;
        // Any type attribute, unfinished or vanished alike, counts as a fault.
        if (!entry.type.isEmpty())
            faults << entry.type + QLatin1String(": ") + where;
        for (const QString &text : entry.translations) {
            if (text.isEmpty())
                faults << QLatin1String("empty: ") + where;
            // Every placeholder of the source is checked against every plural form separately.
            auto it = placeholder.globalMatch(entry.source);
            while (it.hasNext()) {
                const QString mark = it.next().captured(0);
                if (!text.contains(mark))
                    faults << mark + QLatin1String(" lost: ") + where + QLatin1String(" -> ") + text;
            }
        }
    }
    // All faults are gathered and reported in one message rather than stopping at the first.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TranslationTerms::termsRead_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *language, const char *context, const char *source, const char *expected) {
        // The row name joins language, context and source. Source and expected text are read as
        // UTF-8 because they hold non-Latin characters.
        QTest::addRow("%s %s %s", language, context, source)
            << QString::fromLatin1(language) << QString::fromLatin1(context) << QString::fromUtf8(source)
            << QString::fromUtf8(expected);
    };
    // The group's recording fields.
    row("zh", "RecordingSection", "Share :", "录像占比：");
    row("zh", "RecordingSection", "Hours :", "每天录像时长：");
    row("zh", "RecordingSection", "Kept :", "保存天数：");
    row("zh", "RecordingSection", "Page's", "跟随全局");
    row("zh", "RecordingSection", "Continuously", "连续录像");
    row("en", "RecordingSection", "Share :", "Recording share :");
    row("en", "RecordingSection", "Hours :", "Hours a day :");
    row("en", "RecordingSection", "Kept :", "Days kept :");
    row("en", "RecordingSection", "Page's", "Follow page");
    // The calculator pages and the drive array.
    row("zh", "DataCalculatorPage", "set disk size : ", "硬盘容量：");
    row("zh", "DataCalculatorPage", "record time :", "每天录像时间：");
    row("zh", "DriveArrayPanel", "Size :", "单盘容量：");
    row("zh", "DriveArrayPanel", "Spares :", "热备盘：");
    row("en", "DataCalculatorPage", "set disk size : ", "Disk capacity :");
    row("en", "DriveArrayPanel", "Size :", "Drive size :");
    row("en", "DriveArrayPanel", "Spares :", "Hot spares :");
    // The per-group view, the report and the table.
    row("zh", "BreakdownDialog", "GB a day", "每天录像量 (GB)");
    row("zh", "PlanCsv", "Need (GB)", "所需容量 (GB)");
    row("zh", "PlanReport", "Method: days from disk size", "计算方式：按容量算天数");
    row("zh", "PlanReport", "Method: disk size for retention", "计算方式：按保存时间算容量");
    row("en", "BreakdownDialog", "GB a day", "Recorded a day (GB)");
    // The scene data dialog exports a template.
    row("zh", "UpdateDialog", "Export Data", "导出模板");
    row("en", "UpdateDialog", "Export Data", "Export Template");
    // Figures: no space before a percent sign.
    row("zh", "RecordingSection", " %", "%");
    row("zh", "DriveArrayPanel", " %", "%");
    row("zh", "PlanReport", "Headroom kept free: %1 %", "预留空间：%1%");
    row("zh", "DataDisplayPage", "%1 days (%2 hours)", "%1 天（%2 小时）");
}

void tst_TranslationTerms::termsRead()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(translation(language, context, source), expected);
}

// Texts that name the same thing in two places read the same.
void tst_TranslationTerms::oneWordForOneThing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const auto row = [](const char *language, const char *context1, const char *source1, const char *context2,
                         const char *source2) {
        // Context and source are packed into one string with a newline between them; term() splits
        // them again with section().
        QTest::addRow("%s %s %s = %s %s", language, context1, source1, context2, source2)
            << QString::fromLatin1(language)
            << QString::fromLatin1(context1) + QLatin1Char('\n') + QString::fromUtf8(source1)
            << QString::fromLatin1(context2) + QLatin1Char('\n') + QString::fromUtf8(source2);
    };
    // These pairs are checked in both languages; the rows after the loop are checked in Chinese
    // only.
    for (const char *language : { "zh", "en" }) {
        row(language, "PlanReport", "Site:", "PlanDetailsDialog", "Site:");
        row(language, "PlanReport", "Installer:", "PlanDetailsDialog", "Installer:");
        row(language, "PlanReport", "Customer:", "PlanDetailsDialog", "Customer:");
        row(language, "DataCalculatorPage", "record time :", "DataCalculatorPage", "record time each day :");
        row(language, "BreakdownDialog", "GB a day", "PlanCsv", "GB a day");
        row(language, "BreakdownDialog", "Retention", "BreakdownDialog", "Days kept");
        row(language, "BreakdownDialog", "Retention", "PlanCsv", "Retention (days)");
        row(language, "PlanCsv", "Recording", "PlanReport", "Recording");
        row(language, "PlanCsv", "Motion %1 %", "DeviceItemWidget", "Motion %1 %");
    }
    // In these pairs the two sources differ in wording, yet their translations must read the same.
    row("zh", "PlanCsv", "Continuous recording", "RecordingSection", "Continuously");
    row("zh", "PlanCsv", "Keep free (%)", "DriveArrayPanel", "Keep free :");
    row("zh", "PlanCsv", "Hours a day", "RecordingSection", "Hours :");
    row("zh", "PlanCsv", "Retention (days)", "RecordingSection", "Kept :");
    row("zh", "PlanCsv", "Disk size", "DataCalculatorPage", "set disk size : ");
}

void tst_TranslationTerms::oneWordForOneThing()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // A label's colon and a trailing "(GB)" are the field's, not the term's.
    const auto term = [this, &language](const QString &where) {
        QString text = translation(language, where.section(QLatin1Char('\n'), 0, 0),
            where.section(QLatin1Char('\n'), 1));
        // Strips a trailing colon, ASCII or full-width, together with the spaces around it. For
        // example, "Days kept :" becomes "Days kept".
        text.remove(QRegularExpression(QStringLiteral("\\s*[:：]\\s*$")));
        // Also strips a trailing "(%)", so "Keep free (%)" can match the translation of "Keep free
        // :".
        text.remove(QRegularExpression(QStringLiteral("\\s*\\(%\\)$")));
        return text;
    };
    // If both texts are missing, their not-found strings name different sources and still differ,
    // so the row fails.
    QCOMPARE(term(first), term(second));
}

// Words the window used for other things, or that read as another action,
// and the spacing of figures.
void tst_TranslationTerms::wordsNotUsed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pattern");
    // Each pattern is a regular expression searched anywhere in each translation unless anchored
    // with ^ or $.
    const auto row = [](const char *language, const char *pattern) {
        QTest::addRow("%s %s", language, pattern) << QString::fromLatin1(language) << QString::fromUtf8(pattern);
    };
    row("zh", "比例：");
    row("zh", "^小时：");
    row("zh", "^保存：");
    row("zh", "同页面");
    row("zh", "设置磁盘容量");
    row("zh", "磁盘容量");
    row("zh", "^容量：");
    row("zh", "^热备：");
    row("zh", "每天 GB");
    row("zh", "安装方");
    row("zh", "地点");
    row("zh", "显示页面");
    row("zh", "所需 \\(GB\\)");
    row("zh", "导出数据");
    row("zh", "^连续$");
    // "30 %" and "( 275.18 小时 )": Chinese sets neither space.
    row("zh", "(\\d|%\\d|%n) %(?![\\dn])");
    // Matches a space just inside an ASCII parenthesis on either side.
    row("zh", "\\( | \\)");
    row("zh", "\\(%\\d [^)]*小时");
    row("en", "(\\d|%\\d|%n) %(?![\\dn])");
    row("en", "Shown page");
    row("en", "^Headroom$");
}

void tst_TranslationTerms::wordsNotUsed()
{
    QFETCH(QString, language);
    QFETCH(QString, pattern);
    const QRegularExpression word(pattern);
    // A malformed pattern fails here instead of silently matching nothing.
    QVERIFY(word.isValid());
    QStringList found;
    for (const Entry &entry : m_entries.value(language)) {
        for (const QString &text : entry.translations) {
            // Every form of every message is searched, and all hits are listed together.
            if (word.match(text).hasMatch())
                found << entry.context + QLatin1String(" / ") + entry.source + QLatin1String(" -> ") + text;
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The undo entry is "Undo %1" with the step's name in it; a page switch
// reads as one.
void tst_TranslationTerms::undoNamesTheStep_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zh") << "zh" << "Calculator Inputs" << QString::fromUtf8("撤销“计算参数”");
    QTest::newRow("en") << "en" << "Calculator Inputs" << QString::fromUtf8("Undo “Calculator Inputs”");
    QTest::newRow("zh drive array") << "zh" << "Drive Array" << QString::fromUtf8("撤销“磁盘阵列”");
}

void tst_TranslationTerms::undoNamesTheStep()
{
    QFETCH(QString, language);
    QFETCH(QString, step);
    QFETCH(QString, expected);
    // The step name is looked up in the PlanHistory context and substituted with arg(). The code
    // adds no quotation marks, so the ones in the expected text must come from one of the two
    // translations.
    QCOMPARE(translation(language, QStringLiteral("OrvaneMainPage"), QStringLiteral("Undo %1"))
                 .arg(translation(language, QStringLiteral("PlanHistory"), step)),
        expected);
}

QTEST_GUILESS_MAIN(tst_TranslationTerms)
#include "tst_translationterms.moc"
