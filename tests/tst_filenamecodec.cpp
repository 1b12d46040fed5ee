#include "app/filenamecodec.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTextDecoder>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// "方案" in GBK, as a Windows share names it: not UTF-8.
const QByteArray GbkName = QByteArrayLiteral("plan-\xB7\xBD\xB0\xB8.orvane");
// What Qt's own UTF-8 codec makes of that name, as bytes again.
const QByteArray ReplacedName
    = QByteArrayLiteral("plan-\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.orvane");

bool writeRaw(const QByteArray &path, const QByteArray &content)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, content.constData(), size_t(content.size())) == content.size();
    return ::close(descriptor) == 0 && written;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not opened>");
}

} // namespace

// File names as the bytes they are: a name that is not UTF-8 survives every
// Qt class the program names files with, and never turns into another name.
class tst_FileNameCodec : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bytesRoundTrip_data();
    void bytesRoundTrip();
    void piecesDecodeAsTheWhole();
    void filesByTheirBytes();

private:
    QTemporaryDir m_folder;
    QByteArray m_raw;
    QByteArray m_decoy;
};

void tst_FileNameCodec::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The tests run in C.UTF-8, as most desktops do.
    apt::FileNameCodec::install();
    QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("x-orvane-utf-8-names"));
    m_raw = QFile::encodeName(m_folder.path()) + '/' + GbkName;
    m_decoy = QFile::encodeName(m_folder.path()) + '/' + ReplacedName;
    QVERIFY(writeRaw(m_raw, "the GBK plan"));
    QVERIFY(writeRaw(m_decoy, "the other plan"));
}

void tst_FileNameCodec::bytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Empty when the bytes are not UTF-8.
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("plan 1.orvane") << "plan 1.orvane";
    QTest::newRow("UTF-8 Chinese") << QByteArray("\xE6\x96\xB9\xE6\xA1\x88.orvane")
                                   << QString::fromUtf8("方案.orvane");
    QTest::newRow("UTF-8 outside the BMP")
        << QByteArray("\xF0\x9F\x93\xB9") << QString::fromUtf8("\xF0\x9F\x93\xB9");
    QTest::newRow("GBK") << GbkName << QString();
    QTest::newRow("a lone continuation byte") << QByteArray("a\x80z") << QString();
    QTest::newRow("a sequence cut at the end") << QByteArray("a\xE6\x96") << QString();
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xB2\x80") << QString();
    QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << QString();
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString();
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << QString();
    QTest::newRow("U+FFFD itself") << QByteArray("\xEF\xBF\xBD") << QString(QChar(0xFFFD));
    QTest::newRow("UTF-8 of a character that stands for a byte") << QByteArray("\xEF\x9E\xB7") << QString();
}

void tst_FileNameCodec::bytesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString decoded = QFile::decodeName(bytes);
    QCOMPARE(QFile::encodeName(decoded), bytes);
    QCOMPARE(decoded.toLocal8Bit(), bytes);
    if (!text.isEmpty())
        QCOMPARE(decoded, text);
    else
        QVERIFY2(!decoded.contains(QChar(0xFFFD)) && decoded.isValidUtf16(), qPrintable(decoded));
}

void tst_FileNameCodec::piecesDecodeAsTheWhole()
{
    const QByteArray bytes
        = QByteArray("\xE6\x96\xB9 \xF0\x9F\x93\xB9 ") + GbkName + QByteArray("\xED\xB2\x80\xE6");
    const QString whole = QFile::decodeName(bytes);
    std::unique_ptr<QTextDecoder> decoder(QTextCodec::codecForLocale()->makeDecoder());
    QString pieces;
    for (const char byte : bytes)
        pieces += decoder->toUnicode(&byte, 1);
    // The cut sequence at the end stays with the decoder until more comes.
    QCOMPARE(pieces, whole.chopped(1));
    std::unique_ptr<QTextEncoder> encoder(QTextCodec::codecForLocale()->makeEncoder());
    QByteArray encoded;
    for (const QChar unit : whole)
        encoded += encoder->fromUnicode(&unit, 1);
    QCOMPARE(encoded, bytes);
}

void tst_FileNameCodec::filesByTheirBytes()
{
    const QString path = QFile::decodeName(m_raw);
    QVERIFY(path != QFile::decodeName(m_decoy));

    QCOMPARE(readAll(path), QByteArray("the GBK plan"));
    const QFileInfo info(path);
    QVERIFY(info.isFile());
    QCOMPARE(QFile::encodeName(info.absoluteFilePath()), m_raw);
    QCOMPARE(QFile::encodeName(info.canonicalFilePath()),
        QFile::encodeName(QFileInfo(m_folder.path()).canonicalFilePath()) + '/' + GbkName);

    // A folder listing names it so that it opens.
    const QFileInfoList listed
        = QDir(m_folder.path()).entryInfoList({ QStringLiteral("plan-*") }, QDir::Files, QDir::Name);
    QCOMPARE(listed.size(), 2);
    QStringList contents;
    for (const QFileInfo &entry : listed)
        contents.append(QString::fromUtf8(readAll(entry.filePath())));
    QVERIFY(contents.contains(QStringLiteral("the GBK plan")));
    QVERIFY(contents.contains(QStringLiteral("the other plan")));

    // Recent plans are kept in the settings file and come back the same.
    const QString settingsFile = m_folder.filePath(QStringLiteral("Orvane.conf"));
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("plans/recent"), QStringList { path });
    }
    const QStringList recent
        = QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("plans/recent")).toStringList();
    QCOMPARE(recent, QStringList { path });
    QCOMPARE(readAll(recent.value(0)), QByteArray("the GBK plan"));

    // The file dialog gives back a name that opens the file chosen.
    QFileDialog dialog(nullptr, QString(), m_folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(info.fileName());
    const QStringList chosen = dialog.selectedFiles();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(QFile::encodeName(chosen.first()), m_raw);
    QCOMPARE(readAll(chosen.first()), QByteArray("the GBK plan"));
}

QTEST_MAIN(tst_FileNameCodec)
#include "tst_filenamecodec.moc"
