/*
 * Checks the about panel's texts and what its User Help action does: it opens the manual that
 * matches the toolkit's language number from the process's current folder. init points that folder
 * at an emptied temporary folder and sends file URLs to openUrl, so each case places the manual
 * files it needs and sees which URL the dialog hands on, without a viewer starting. Missing
 * manuals and a failing viewer program are checked through onModal, which records and rejects the
 * hint dialog. The order of signalCover and signalDiscover around the hint is checked too. cleanup
 * undoes the handler, the language and the folder.
 */
#include "ui/aboutdialog.h"

#include "tests/modaldialogs.h"
#include "toolkit/core/guienvironment.h"
#include "virad/basedialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

class tst_AboutDialog : public QObject
{
    Q_OBJECT
public slots:
    // Stands in for the desktop's URL opener, so no viewer is started.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void init();
    void cleanup();
    void texts();
    void manual_data();
    void manual();
    void missingManualShowsHint_data();
    void missingManualShowsHint();
    void noViewerShowsWhereTheManualIs_data();
    void noViewerShowsWhereTheManualIs();

private:
    void setLanguage(const QString &translator);

    // One temporary folder for the whole test object; init empties it before every case, so files
    // written by an earlier row, the opener script included, never count.
    QTemporaryDir m_dir;
    // The working folder from before init, restored by cleanup so later cases and the test harness
    // keep their own folder.
    QString m_oldCurrent;
    // Every URL that reached openUrl; a case expects one entry, or none when the manual is missing
    // or a viewer program handles it.
    QList<QUrl> m_opened;
};

namespace {

// The file names the dialog looks for, one per language; manual() writes both so that only the
// language decides which is opened.
const char *const chineseManual = "Orvane用户使用手册.pdf";
const char *const englishManual = "User Manual of Kestrune Orvane_V4.0.0_20150916.pdf";

} // namespace

void tst_AboutDialog::init()
{
    QVERIFY(m_dir.isValid());
    m_oldCurrent = QDir::currentPath();
    // The manual is looked for in the process's current folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // Only files are removed, so each row starts with exactly the manuals it writes itself.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(m_dir.filePath(name));
    m_opened.clear();
    // QDesktopServices now calls openUrl on this object for every file URL instead of the system
    // handler; cleanup must unset it, since the registration keeps pointing at this object.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void tst_AboutDialog::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Back to language 0 so the next case starts in English unless it sets another.
    MovraGUIToolkit::InitGuiLanguage(0);
    QDir::setCurrent(m_oldCurrent);
}

void tst_AboutDialog::setLanguage(const QString &translator)
{
    // Start-up hands the setup file's language number to the widgets through
    // the toolkit.
    MovraGUIToolkit::InitGuiLanguage(translator.toInt());
}

void tst_AboutDialog::texts()
{
    AboutDialog about(nullptr);
    QWidget *panel = about.defaultWidget();
    QCOMPARE(
        panel->findChild<QLabel *>(QStringLiteral("m_labNameValue"))->text(), QStringLiteral("Name: Orvane"));
    const QString version = panel->findChild<QLabel *>(QStringLiteral("m_labVersionValue"))->text();
    // Accepts "20" followed by any six digits after "build", so the check holds whatever the build
    // stamp is.
    QVERIFY2(QRegularExpression(QStringLiteral("^Version: v3\\.0\\.0\\.1build20[0-9]{6}$"))
                 .match(version)
                 .hasMatch(),
        qPrintable(version));
    QCOMPARE(
        panel->findChild<QPushButton *>(QStringLiteral("aboutbtn1"))->text(), QStringLiteral("User Help"));
    QCOMPARE(panel->findChild<QPushButton *>(QStringLiteral("aboutbtn2"))->text(),
        QStringLiteral("Update Scence"));
    // isVisible is false for every widget of a window that was never shown, so the corner button
    // is checked only after the panel is exposed.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(!panel->findChild<QPushButton *>(QStringLiteral("m_conerBtn"))->isVisible());
}

void tst_AboutDialog::manual_data()
{
    QTest::addColumn<QString>("translator");
    QTest::addColumn<QString>("manual");

    QTest::newRow("English") << "0" << QString::fromLatin1(englishManual);
    QTest::newRow("Chinese") << "1" << QString::fromUtf8(chineseManual);
    // A null translator skips setLanguage and keeps whatever language cleanup or start-up left.
    QTest::newRow("no language set reads as English") << QString() << QString::fromLatin1(englishManual);
    // An empty manual means the expected URL is the folder itself, for example m_dir.path() for
    // language 9.
    QTest::newRow("other language opens the folder itself") << "9" << QString();
}

void tst_AboutDialog::manual()
{
    QFETCH(QString, translator);
    QFETCH(QString, manual);

    if (!translator.isNull())
        setLanguage(translator);
    for (const char *name : { chineseManual, englishManual }) {
        QFile file(m_dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    AboutDialog about(nullptr);
    QSignalSpy cover(&about, &AboutDialog::signalCover);
    // With the manual present, onGetHelp returns true and emits no signalCover, so no hint is
    // raised.
    QVERIFY(about.onGetHelp());
    QCOMPARE(cover.count(), 0);
    QCOMPARE(m_opened.size(), 1);
    // Language "1" expects m_dir plus the Chinese name; language "9" expects the bare folder.
    const QString expected = manual.isEmpty() ? m_dir.path() : m_dir.filePath(manual);
    QCOMPARE(m_opened.constFirst(), QUrl::fromLocalFile(expected));
    // The URL must turn back into the exact local path, so no part of the name is lost in
    // encoding.
    QCOMPARE(m_opened.constFirst().toLocalFile(), expected);
    if (!manual.isEmpty()) {
        // Blanks and Chinese characters travel percent-encoded.
        const QByteArray encoded = m_opened.constFirst().toEncoded();
        QVERIFY2(!encoded.contains(' '), encoded.constData());
        QVERIFY2(encoded.startsWith("file:///"), encoded.constData());
    }
}

void tst_AboutDialog::missingManualShowsHint_data()
{
    QTest::addColumn<QString>("translator");
    QTest::addColumn<bool>("byButton");

    QTest::newRow("English, called directly") << "0" << false;
    QTest::newRow("Chinese, called directly") << "1" << false;
    QTest::newRow("English, from User Help") << "0" << true;
}

void tst_AboutDialog::missingManualShowsHint()
{
    QFETCH(QString, translator);
    QFETCH(bool, byButton);

    setLanguage(translator);
    // Only the other language's manual is there.
    QFile other(
        m_dir.filePath(QString::fromUtf8(translator == QLatin1String("1") ? englishManual : chineseManual)));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    AboutDialog about(nullptr);
    QStringList order;
    connect(&about, &AboutDialog::signalCover, this, [&order] { order << QStringLiteral("cover"); });
    connect(&about, &AboutDialog::signalDiscover, this, [&order] { order << QStringLiteral("discover"); });

    // Filled inside the modal handler, because the hint is gone once it has been rejected.
    struct Seen
    {
        bool shown = false;
        QString objectName, title, text;
        QSize minimum, maximum;
        QStringList orderWhileShown;
    } seen;
    onModal<virad::BaseDialog>([&seen, &order](virad::BaseDialog *hint) {
        seen.shown = true;
        seen.objectName = hint->objectName();
        seen.title = hint->windowTitle();
        if (auto *label = hint->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
            seen.text = label->text();
        seen.minimum = hint->minimumSize();
        seen.maximum = hint->maximumSize();
        // A snapshot taken while the hint is open; holding only "cover" shows that cover comes
        // before the hint and discover after it.
        seen.orderWhileShown = order;
        hint->reject();
    });

    if (byButton)
        about.defaultWidget()->findChild<QPushButton *>(QStringLiteral("aboutbtn1"))->click();
    else
        QVERIFY(!about.onGetHelp());

    QVERIFY(seen.shown);
    QCOMPARE(seen.objectName, QStringLiteral("APP_WARNINGDLG"));
    QCOMPARE(seen.title, QStringLiteral("Hint"));
    QCOMPARE(seen.text, QStringLiteral("No user manual found."));
    QCOMPARE(seen.minimum, QSize(350, 220));
    QCOMPARE(seen.maximum, QSize(350, 220));
    QCOMPARE(seen.orderWhileShown, QStringList { QStringLiteral("cover") });
    QCOMPARE(order, (QStringList { QStringLiteral("cover"), QStringLiteral("discover") }));
    // The desktop's opener is never asked for a file that is not there.
    QVERIFY(m_opened.isEmpty());
}

void tst_AboutDialog::noViewerShowsWhereTheManualIs_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("hint");

    // xdg-open: 3 when no program was found, 4 when opening failed.
    QTest::newRow("no program for PDF files") << 3 << true;
    QTest::newRow("the program failed") << 4 << true;
    QTest::newRow("a viewer took the file") << 0 << false;
}

void tst_AboutDialog::noViewerShowsWhereTheManualIs()
{
    QFETCH(int, exitCode);
    QFETCH(bool, hint);

    setLanguage(QStringLiteral("0"));
    const QString manual = m_dir.filePath(QString::fromLatin1(englishManual));
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Stands in for xdg-open, ending as it does.
    const QString opener = m_dir.filePath(QStringLiteral("opener.sh"));
    QFile script(opener);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\nexit ") + QByteArray::number(exitCode) + "\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    // The viewer program is static and shared by every AboutDialog, so the old value is put back
    // at the end.
    const QString before = AboutDialog::viewerProgram();
    AboutDialog::setViewerProgram(opener);

    AboutDialog about(nullptr);
    QStringList order;
    connect(&about, &AboutDialog::signalCover, this, [&order] { order << QStringLiteral("cover"); });
    connect(&about, &AboutDialog::signalDiscover, this, [&order] { order << QStringLiteral("discover"); });
    QString text;
    QSize size;
    bool shown = false;
    onModal<virad::BaseDialog>([&](virad::BaseDialog *dialog) {
        shown = true;
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
            text = label->text();
        size = dialog->size();
        // The whole message fits the dialog.
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
        dialog->reject();
    });

    // Handed to the opener; its answer comes later.
    QVERIFY(about.onGetHelp());
    if (hint) {
        // Keeps running the event loop until the opener has ended and the hint has appeared, or
        // the default timeout passes.
        QTRY_VERIFY(shown);
        QVERIFY2(text.startsWith(QStringLiteral("No program on this computer could open the user manual.")),
            qPrintable(text));
        // The folder path may break after a separator; the file is named whole.
        QString plain = text;
        // The dialog inserts U+200B zero-width spaces as break points; they are dropped before the
        // path is compared.
        plain.remove(QChar(0x200B));
        QVERIFY2(plain.endsWith(QDir::toNativeSeparators(manual)), qPrintable(plain));
        QCOMPARE(order, (QStringList { QStringLiteral("cover"), QStringLiteral("discover") }));
    } else {
        // Leaves the opener time to end, so a hint or signal raised late would still be seen.
        QTest::qWait(500);
        QVERIFY(!shown);
        QVERIFY(order.isEmpty());
    }
    // The viewer program path never goes through QDesktopServices.
    QVERIFY(m_opened.isEmpty());
    AboutDialog::setViewerProgram(before);
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_aboutdialog.moc"
