// The look the program loads at start: the skin plug-in, the style plug-in and
// the toolkit's style sheets, as resources that the program names but does not
// carry itself.
#include "toolkit/core/cfile.h"
#include "toolkit/core/iskinplugin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The trailing slash matters: sheet paths are built by appending a file name to this folder, both
// here and through ReadAll(names, folder).
const QString toolkitSheetFolder = QStringLiteral(":/Pellion/Qss/Qss/MovraGUIToolkit/");
const QString programSheet = QStringLiteral(":/Pellion/Qss/Qss/Orvane/Orvane.qss");
// Left out of applicationStyleSheet and parsed on its own in sheetParses, though it stays in the
// folder listing and so gets its own row in sheetPicturesExist.
const QString macOnlySheet = QStringLiteral("MacSpecial.qss");

// Shared between the message handler and the tests; cleanup empties it after every test function
// and data row, so each row sees only its own messages.
QStringList g_styleMessages;
QtMessageHandler g_previousHandler = nullptr;

// Qt reports a style sheet it cannot parse, and a property it does not know,
// only as log lines; collect them.
void collectStyleMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Matches "stylesheet" in any case anywhere in the message, or a message that begins with
    // "Unknown property"; all other messages are ignored.
    if (message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)
        || message.startsWith(QLatin1String("Unknown property"))) {
        g_styleMessages << message;
    }
    // Passes every message on to the handler that was installed before, so normal test output
    // still appears.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The sheet in the order the application object builds it.
QString applicationStyleSheet()
{
    // QDir::NoSort keeps the folder's own order rather than sorting by name.
    QStringList names = QDir(toolkitSheetFolder).entryList(QDir::Files, QDir::NoSort);
    names.removeOne(macOnlySheet);
    // Toolkit sheets come first and the program sheet last, so the program's rules follow the
    // toolkit's in the combined text.
    return MovraGUIToolkit::CFile::ReadAll(names, toolkitSheetFolder)
        + MovraGUIToolkit::CFile::ReadAll(programSheet);
}

QString atTwoX(const QString &path)
{
    QString result = path;
    return result.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

} // namespace

// Checks that the skin plug-in, the style plug-in and the style sheets can be found and loaded,
// that every picture a sheet names exists at single and double size, and that the sheets parse
// without warnings.
class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void skinPluginNamesCommonSkin();
    void styleFactoryGivesCommonStyle();
    void namedPictures_data();
    void namedPictures();
    void namedStyleSheetsExist_data();
    void namedStyleSheetsExist();
    void toolkitFolderHoldsSeveralSheets();
    void sheetPicturesExist_data();
    void sheetPicturesExist();
    void sheetParses_data();
    void sheetParses();

private:
    // Owns the loaded skin library and must stay alive while m_skin is used.
    QPluginLoader m_skinLoader;
    // Points at the loader's root object and is not owned here.
    ISkinPlugin *m_skin = nullptr;
    std::unique_ptr<QStyle> m_style;
};

// The order matters: the library path is added before QStyleFactory::create is asked for the
// style. The message handler goes in last, so only messages from the tests are collected, not
// messages from loading.
void tst_Resources::initTestCase()
{
    // The toolkit's sheets are compiled into its library; this unit uses no
    // other part of it, so it asks for them by name.
    Q_INIT_RESOURCE(movraguitoolkit_qss);
    // ORVANE_STAGE_DIR comes from the build and names the staged output that holds the plug-in
    // folders.
    const QString plugins = QStringLiteral(ORVANE_STAGE_DIR "/plugins");

    // instance() loads the library, which registers the skin's resources.
    m_skinLoader.setFileName(plugins + QStringLiteral("/skins/commonskin"));
    QObject *root = m_skinLoader.instance();
    QVERIFY2(root, qPrintable(m_skinLoader.errorString()));
    m_skin = qobject_cast<ISkinPlugin *>(root);
    QVERIFY(m_skin);

    QCoreApplication::addLibraryPath(plugins);
    // QStyleFactory::create returns null for an unknown key; the unique_ptr then holds null and
    // the next check fails.
    m_style.reset(QStyleFactory::create(QStringLiteral("CommonStyle")));
    QVERIFY2(m_style, "the style plug-in was not found under plugins/styles");

    g_previousHandler = qInstallMessageHandler(collectStyleMessages);
}

// Clears the application sheet so a sheet set in one row does not carry into the next.
void tst_Resources::cleanup()
{
    qApp->setStyleSheet(QString());
    g_styleMessages.clear();
}

void tst_Resources::skinPluginNamesCommonSkin()
{
    QCOMPARE(m_skin->skinNames(), QStringList { QStringLiteral("CommonSkin") });
}

// The style must be a proxy over Fusion, and its standard palette must carry the program's
// highlight colour.
void tst_Resources::styleFactoryGivesCommonStyle()
{
    // The factory names a created style after its lower-case key.
    QCOMPARE(m_style->objectName(), QStringLiteral("commonstyle"));
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle")));

    const auto *proxy = qobject_cast<QProxyStyle *>(m_style.get());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->objectName(), QStringLiteral("fusion"));
    QCOMPARE(m_style->standardPalette().color(QPalette::Highlight), QColor(0x46, 0x7d, 0xd3));
}

void tst_Resources::namedPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    const QString calculatorPage = QStringLiteral(":/CommonSkin/Orvane/Images/Orvane/CalculatorPage/");
    const QString deviceInfo = QStringLiteral(":/CommonSkin/Orvane/Images/Orvane/DeviceInfo/");

    QTest::newRow("application icon, 64 px")
        << QStringLiteral(":/virad/complex/Images/System/Complex/calculate.png") << QSize(64, 64);
    QTest::newRow("time switch side, selected")
        << calculatorPage + QStringLiteral("timecal_sel.png") << QSize(24, 24);
    QTest::newRow("time switch side, not selected")
        << calculatorPage + QStringLiteral("timecal.png") << QSize(24, 24);
    QTest::newRow("size switch side, selected")
        << calculatorPage + QStringLiteral("diskspace_sel.png") << QSize(24, 24);
    QTest::newRow("size switch side, not selected")
        << calculatorPage + QStringLiteral("diskspace.png") << QSize(24, 24);
    QTest::newRow("update succeeded") << deviceInfo + QStringLiteral("icon_state_ok.png") << QSize(16, 16);
    QTest::newRow("update failed") << deviceInfo + QStringLiteral("icon_state_error.png") << QSize(16, 16);
}

// Loads each picture from the skin's resources at its stated size, and its @2x companion at
// exactly twice that size.
void tst_Resources::namedPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);

    // QIcon takes the double-size rendering on high-density screens.
    const QImage doubled(atTwoX(path));
    QVERIFY2(!doubled.isNull(), qPrintable(atTwoX(path)));
    QCOMPARE(doubled.size(), size * 2);
}

void tst_Resources::namedStyleSheetsExist_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program style sheet") << programSheet;
    QTest::newRow("toolkit style-sheet folder") << toolkitSheetFolder;
}

void tst_Resources::namedStyleSheetsExist()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
}

// The listing must include the macOS-only sheet, and every file must be a .qss. The count minus
// that sheet must be at least six, and no sheet may be only whitespace.
void tst_Resources::toolkitFolderHoldsSeveralSheets()
{
    const QStringList names = QDir(toolkitSheetFolder).entryList(QDir::Files, QDir::NoSort);
    QVERIFY(names.contains(macOnlySheet));
    for (const QString &name : names)
        QVERIFY2(name.endsWith(QLatin1String(".qss")), qPrintable(name));
    // Base look, inputs, buttons, scroll bars, menus, dialogs at the least.
    QVERIFY2(names.size() - 1 >= 6, qPrintable(names.join(QLatin1String(", "))));
    for (const QString &name : names)
        QVERIFY2(!MovraGUIToolkit::CFile::ReadAll(toolkitSheetFolder + name).trimmed().isEmpty(),
            qPrintable(name));
}

void tst_Resources::sheetPicturesExist_data()
{
    QTest::addColumn<QString>("sheet");
    // One row per file in the toolkit folder, including the macOS-only sheet, plus a row for the
    // program sheet.
    const QStringList names = QDir(toolkitSheetFolder).entryList(QDir::Files, QDir::NoSort);
    for (const QString &name : names)
        QTest::newRow(qPrintable(QStringLiteral("toolkit sheet ") + name)) << toolkitSheetFolder + name;
    QTest::newRow("program sheet") << programSheet;
}

void tst_Resources::sheetPicturesExist()
{
    QFETCH(QString, sheet);
    const QString text = MovraGUIToolkit::CFile::ReadAll(sheet);
    QVERIFY(!text.isEmpty());

    // Captures the run of non-space, non-parenthesis characters inside url( ), e.g. "url(
    // :/a/b.png )" gives ":/a/b.png". A quoted path would keep its quotes and fail the ":/" check
    // below.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    auto it = url.globalMatch(text);
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        QVERIFY2(path.startsWith(QLatin1String(":/")), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(sheet + QLatin1String(": ") + path));
        // Only the existence of the @2x file is checked here, not its size.
        QVERIFY2(QFileInfo::exists(atTwoX(path)), qPrintable(atTwoX(path)));
    }
}

void tst_Resources::sheetParses_data()
{
    QTest::addColumn<QString>("sheet");
    // The sheet text is read when the data rows are built, before sheetParses runs.
    QTest::newRow("application sheet, toolkit and program") << applicationStyleSheet();
    QTest::newRow("macOS additions") << MovraGUIToolkit::CFile::ReadAll(toolkitSheetFolder + macOnlySheet);
}

void tst_Resources::sheetParses()
{
    QFETCH(QString, sheet);
    QVERIFY(!sheet.isEmpty());

    // Qt reports parse errors and unknown properties when widgets are polished, not here, so the
    // widgets below are needed.
    qApp->setStyleSheet(sheet);

    // Rules are parsed and resolved when widgets are polished and painted.
    QWidget window;
    // Every widget is parented to window and is destroyed with it when the function returns.
    auto *layout = new QVBoxLayout(&window);
    auto *combo = new QComboBox(&window);
    combo->addItems({ QStringLiteral("H.264"), QStringLiteral("H.265") });
    auto *checkedButton = new QPushButton(QStringLiteral("ON"), &window);
    checkedButton->setCheckable(true);
    checkedButton->setChecked(true);
    auto *list = new QListWidget(&window);
    list->addItems({ QStringLiteral("one"), QStringLiteral("two") });
    // One widget of each kind the sheets style, so that rules for each selector are resolved at
    // least once.
    const QList<QWidget *> widgets { new QLabel(QStringLiteral("label"), &window),
        new QLineEdit(QStringLiteral("text"), &window), combo, new QSpinBox(&window),
        new QPushButton(QStringLiteral("push"), &window), checkedButton, new QToolButton(&window),
        new QRadioButton(QStringLiteral("radio"), &window), new QCheckBox(QStringLiteral("check"), &window),
        new QSlider(Qt::Horizontal, &window), new QScrollBar(Qt::Vertical, &window), list };
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    window.resize(300, 600);
    // grab() renders the window offscreen, which polishes and paints every child under the current
    // sheet.
    window.grab();
    // A menu is a top-level popup, not part of window, so it is rendered separately.
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    menu.grab();

    // Any collected message fails the row and is printed in the failure text.
    QVERIFY2(g_styleMessages.isEmpty(), qPrintable(g_styleMessages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Resources)

#include "tst_resources.moc"
