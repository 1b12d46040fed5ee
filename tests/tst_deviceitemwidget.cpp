/*
 * Builds DeviceItemWidget cards directly and checks what they show: the visible type icon, the
 * label texts and tool tips set by setItemData, and the rate after updateFrameRate. It also checks
 * that names are shown literally even when they look like markup, that encoding names appear in
 * the window language, that the figure labels move between one and two rows as the width changes,
 * and what the delete button emits. Helpers in the anonymous namespace read labels, tool tips and
 * layout contents by object name. They return a marker instead of crashing when a name is missing,
 * so a renamed widget shows up as a failed compare. cleanup puts the GUI language back to 0 after
 * each test.
 */
#include "ui/deviceitemwidget.h"

#include "toolkit/core/guienvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

using NM_Orvane::DeviceItemWidget;

class tst_DeviceItemWidget : public QObject
{
    Q_OBJECT
private slots:
    void typeIcon_data();
    void typeIcon();
    void figures_data();
    void figures();
    void cleanup();
    void updateFrameRate_data();
    void updateFrameRate();
    void namesAsTyped_data();
    void namesAsTyped();
    void encodingInWindowLanguage_data();
    void encodingInWindowLanguage();
    void arrangement_data();
    void arrangement();
    void deleteButton();
};

namespace {

// Returns the label's text, or a <missing name> marker that no expected text matches, so a missing
// label fails the compare instead of dereferencing null.
QString textOf(const QWidget &card, const char *name)
{
    auto *label = card.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Uses the same marker scheme as textOf, but for the tool tip of any widget with that name.
QString toolTipOf(const QWidget &card, const char *name)
{
    auto *widget = card.findChild<QWidget *>(QLatin1String(name));
    return widget ? widget->toolTip() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The text a reader sees: markup is laid out when Qt takes the text for
// rich text (a tool tip always may be).
QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    // AutoText counts as rich only when Qt::mightBeRichText guesses markup; tool tips are passed
    // with AutoText because they are displayed under that same guess.
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    // Rendering turns an escaped name such as Dock &lt;b&gt;2&lt;/b&gt; back into Dock <b>2</b>,
    // so a card that escapes names compares equal, while one that passes the markup through loses
    // the tags.
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The object names of the widgets a layout holds, in layout order.
QStringList namesIn(const QWidget &card, const char *layoutName)
{
    QStringList names;
    // A layout that cannot be found by name yields a single marker entry that no expected list
    // contains.
    auto *layout = card.findChild<QLayout *>(QLatin1String(layoutName));
    if (!layout)
        return { QStringLiteral("<missing layout>") };
    for (int i = 0; i < layout->count(); ++i) {
        // Spacers and nested layouts have no widget and are skipped, so only widget names are
        // listed.
        if (QWidget *widget = layout->itemAt(i)->widget())
            names << widget->objectName();
    }
    return names;
}

} // namespace

void tst_DeviceItemWidget::typeIcon_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("dvrIcon");

    // DVR is matched in any letter case; any other name, including the last row's, gets the IPC
    // icon.
    QTest::newRow("DVR") << "DVR" << true;
    QTest::newRow("dvr in lower case") << "dvr" << true;
    QTest::newRow("IPC") << "IPC" << false;
    QTest::newRow("ipc in lower case") << "ipc" << false;
    QTest::newRow("a translated kind") << QString::fromUtf8("\xe5\xbd\x95\xe5\x83\x8f\xe6\x9c\xba") << false;
}

void tst_DeviceItemWidget::typeIcon()
{
    QFETCH(QString, deviceType);
    QFETCH(bool, dvrIcon);

    DeviceItemWidget card(nullptr, deviceType, QStringLiteral("Gate(2)"));
    // isHidden is used instead of isVisible because the card is never shown, so isVisible would be
    // false for both icons.
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("m_labelDeviceTypeIconDVR"))->isHidden(), !dvrIcon);
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("m_labelDeviceTypeIconIPC"))->isHidden(), dvrIcon);
    QCOMPARE(textOf(card, "m_labelChannelGroupName"), QStringLiteral("Gate(2)"));
}

void tst_DeviceItemWidget::figures_data()
{
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("resolutionToolTip");

    // In fixed rate the labels shift along: the resolution label shows the frame rate, the
    // encoding label shows the resolution, and the scene label shows the encoding. In variable
    // rate each label shows its own figure, with the scene last, and the resolution tool tip is
    // empty.
    QTest::newRow("fixed rate, 4 x 1024 kbps at 25")
        << "25" << 1024.0 << QString()
        << QStringList { "Counts : 4", "Fixted Rate : 1024 kbps", "Frame Rate : 25", "Resolution : 1080P",
               "Encode Type : H.264" }
        << "Frame Rate : 25";
    // 45.6 stays 45.6, which shows the bitrate is not rounded to a whole number.
    QTest::newRow("fixed rate keeps a fraction of the bitrate")
        << "8" << 45.6 << QString()
        << QStringList { "Counts : 4", "Fixted Rate : 45.6 kbps", "Frame Rate : 8", "Resolution : 1080P",
               "Encode Type : H.264" }
        << "Frame Rate : 8";
    QTest::newRow("variable rate, office scene")
        << QString() << 1856.0 << "Office"
        << QStringList { "Counts : 4", "Variable Rate : 1856 kbps", "Resolution : 1080P",
               "Encode Type : H.264", "Scene Type : Office" }
        << QString();
}

void tst_DeviceItemWidget::figures()
{
    QFETCH(QString, frameRate);
    QFETCH(double, bitrate);
    QFETCH(QString, scene);
    QFETCH(QStringList, texts);
    QFETCH(QString, resolutionToolTip);

    DeviceItemWidget card(nullptr, QStringLiteral("IPC"), QStringLiteral("Channel Name(1)"));
    // The only row with an empty frame rate and a scene is the one that reads as variable rate.
    card.setItemData(4, QStringLiteral("1080P"), frameRate, bitrate, 1, 1, QStringLiteral("H.264"), scene);

    const char *figures[] = { "m_labelDeviceCounts", "m_labelDeviceBitRate", "m_labelDeviceResolution",
        "m_labelEncodeType", "m_labelScenceName" };
    QStringList shown;
    for (const char *name : figures)
        shown << textOf(card, name);
    QCOMPARE(shown, texts);

    // Each tool tip repeats its label's text, except on the resolution label, whose tool tip has
    // its own column.
    QCOMPARE(toolTipOf(card, "m_labelDeviceCounts"), texts.at(0));
    QCOMPARE(toolTipOf(card, "m_labelDeviceBitRate"), texts.at(1));
    QCOMPARE(toolTipOf(card, "m_labelDeviceResolution"), resolutionToolTip);
    QCOMPARE(toolTipOf(card, "m_labelEncodeType"), texts.at(3));
    QCOMPARE(toolTipOf(card, "m_labelScenceName"), texts.at(4));
}

void tst_DeviceItemWidget::cleanup()
{
    // Restores the language changed by encodingInWindowLanguage, so the other tests always read
    // their texts in the same language.
    MovraGUIToolkit::InitGuiLanguage(0);
}

void tst_DeviceItemWidget::updateFrameRate_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("shown");

    // Fractions show as given, as in 4751.36, while 4096.0 shows with no decimal part.
    QTest::newRow("4751.36 kbps after NTSC") << 4751.36 << "Fixted Rate : 4751.36 kbps";
    QTest::newRow("45.6 kbps") << 45.6 << "Fixted Rate : 45.6 kbps";
    QTest::newRow("a whole 4096 kbps") << 4096.0 << "Fixted Rate : 4096 kbps";
}

// A converted group reads exactly as the same group does once its plan is
// opened again: the rate the plan holds, text and tool tip alike.
void tst_DeviceItemWidget::updateFrameRate()
{
    QFETCH(double, bitrate);
    QFETCH(QString, shown);

    // The converted card starts at frame rate 25 with 2457 and is moved to 30 with the new
    // bitrate; the reopened card is built at 30 with that bitrate from the start.
    DeviceItemWidget converted(nullptr, QStringLiteral("DVR"), QStringLiteral("Hall(1)"));
    converted.setItemData(
        2, QStringLiteral("720P"), QStringLiteral("25"), 2457.0, 1, 1, QStringLiteral("H.264"), QString());
    converted.updateFrameRate(QStringLiteral("30"), bitrate);

    DeviceItemWidget reopened(nullptr, QStringLiteral("DVR"), QStringLiteral("Hall(1)"));
    reopened.setItemData(
        2, QStringLiteral("720P"), QStringLiteral("30"), bitrate, 1, 1, QStringLiteral("H.264"), QString());

    QCOMPARE(textOf(converted, "m_labelDeviceBitRate"), shown);
    // Comparing the two cards, instead of fixed strings, catches any text or tool tip that
    // updateFrameRate leaves on the old frame rate; in fixed rate the resolution label is the one
    // that holds it.
    for (const char *name : { "m_labelDeviceBitRate", "m_labelDeviceResolution" }) {
        QCOMPARE(textOf(converted, name), textOf(reopened, name));
        QCOMPARE(toolTipOf(converted, name), toolTipOf(reopened, name));
    }
}

void tst_DeviceItemWidget::namesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("expected");

    // Four names look like markup that a rich-text label would render as an image, a font change,
    // nested tables or bold text; the last is plain text with & and <. Each must show exactly as
    // typed.
    const QStringList names { QStringLiteral("<img src=\"/tmp/orvane-probe.png\">"),
        QStringLiteral("<font size=7>Gate</font>"),
        QStringLiteral("<table><tr><td><table><tr><td>Deep</td></tr></table></td></tr></table>"),
        QStringLiteral("Dock <b>2</b> & Yard"), QStringLiteral("Plain & simple < 3") };
    // Each place a name or a text from a plan file shows on a card, and
    // what it reads there.
    const QVector<QPair<const char *, QString>> places {
        { "title", QStringLiteral("%1") },
        { "title tool tip", QStringLiteral("%1") },
        { "resolution", QStringLiteral("Resolution : %1") },
        { "encoding", QStringLiteral("Encode Type : %1") },
        { "encoding tool tip", QStringLiteral("Encode Type : %1") },
        { "scene", QStringLiteral("Scene Type : %1") },
        { "scene tool tip", QStringLiteral("Scene Type : %1") },
    };
    // One row is added for each name and place: 5 names times 7 places gives 35 rows.
    for (int n = 0; n < names.size(); ++n) {
        for (const auto &place : places)
            QTest::addRow("name %d, %s", n + 1, place.first)
                << names.at(n) << QString::fromLatin1(place.first) << place.second.arg(names.at(n));
    }
}

void tst_DeviceItemWidget::namesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, place);
    QFETCH(QString, expected);

    DeviceItemWidget card(nullptr, QStringLiteral("IPC"), typed);
    // The typed string fills the title, resolution, encoding and scene; with an empty frame rate
    // each label shows its own figure, so every place is expected to hold it.
    card.setItemData(4, typed, QString(), 1856.0, 1, 1, typed, typed);

    const QMap<QString, const char *> labels { { "title", "m_labelChannelGroupName" },
        { "resolution", "m_labelDeviceResolution" }, { "encoding", "m_labelEncodeType" },
        { "scene", "m_labelScenceName" } };
    const bool toolTip = place.endsWith(QLatin1String(" tool tip"));
    // chopped(9) removes " tool tip", which is nine characters, so "scene tool tip" looks up the
    // scene label.
    const QString labelPlace = toolTip ? place.chopped(9) : place;
    auto *label = card.findChild<QLabel *>(QLatin1String(labels.value(labelPlace)));
    QVERIFY(label);
    // A tool tip is compared through shownText with AutoText; label text is compared in the
    // label's own format, so a label set to plain text is compared as it stands.
    if (toolTip)
        QCOMPARE(shownText(label->toolTip()), expected);
    else
        QCOMPARE(shownText(label->text(), label->textFormat()), expected);
}

void tst_DeviceItemWidget::encodingInWindowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // The stored encoding name is shown as the name for the current window language, whichever
    // language the plan was saved in; H.265 is the same in both.
    QTest::newRow("English plan's Zenvo in a Chinese window") << 1 << "Zenvo" << "Lumaro";
    QTest::newRow("Chinese plan's Lumaro in an English window") << 0 << "Lumaro" << "Zenvo";
    QTest::newRow("Zenvo in an English window") << 0 << "Zenvo" << "Zenvo";
    QTest::newRow("H.265 in a Chinese window") << 1 << "H.265" << "H.265";
}

void tst_DeviceItemWidget::encodingInWindowLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    MovraGUIToolkit::InitGuiLanguage(language);
    DeviceItemWidget fixed(nullptr, QStringLiteral("IPC"), QStringLiteral("Gate(1)"));
    // In fixed rate the encoding appears in the scene label and in variable rate it appears in the
    // encoding label, so both cards are checked.
    fixed.setItemData(1, QStringLiteral("1080P"), QStringLiteral("25"), 1280, 1, 1, stored, QString());
    QCOMPARE(textOf(fixed, "m_labelScenceName"), QStringLiteral("Encode Type : %1").arg(shown));

    DeviceItemWidget variable(nullptr, QStringLiteral("IPC"), QStringLiteral("Gate(2)"));
    variable.setItemData(1, QStringLiteral("1080P"), QString(), 1280, 2, 2, stored, QStringLiteral("Office"));
    QCOMPARE(textOf(variable, "m_labelEncodeType"), QStringLiteral("Encode Type : %1").arg(shown));
}

void tst_DeviceItemWidget::arrangement_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("oneRow");
    QTest::addColumn<int>("bitrateWidth");
    QTest::addColumn<int>("encodeWidth");
    QTest::addColumn<int>("sceneWidth");

    // The scene label takes what is left. In two rows, 459 - 266 = 193; at 460 the encoding label
    // widens by 80, giving 460 - 346 = 114. In one row from 640, 640 - 266 = 374; at 741 two
    // labels widen by 80 each, giving 741 - 426 = 315.
    QTest::newRow("459: two rows, narrow encoding") << 459 << false << 200 << 120 << 193;
    QTest::newRow("460: two rows, wide encoding") << 460 << false << 200 << 200 << 114;
    QTest::newRow("639: still two rows") << 639 << false << 200 << 200 << 293;
    QTest::newRow("640: one row, narrow figures") << 640 << true << 120 << 120 << 374;
    QTest::newRow("700: one row, narrow figures") << 700 << true << 120 << 120 << 434;
    QTest::newRow("740: one row, narrow figures") << 740 << true << 120 << 120 << 474;
    QTest::newRow("741: one row, wide figures") << 741 << true << 200 << 200 << 315;
}

void tst_DeviceItemWidget::arrangement()
{
    QFETCH(int, width);
    QFETCH(bool, oneRow);
    QFETCH(int, bitrateWidth);
    QFETCH(int, encodeWidth);
    QFETCH(int, sceneWidth);

    // Inside a parent, as in the list: a top-level card would be held at its
    // layout's minimum width.
    QWidget host;
    host.resize(1000, 200);
    auto *card = new DeviceItemWidget(&host, QStringLiteral("IPC"), QStringLiteral("Channel Name(1)"));
    card->setItemData(
        1, QStringLiteral("1080P"), QStringLiteral("25"), 4096, 1, 1, QStringLiteral("H.264"), QString());
    host.show();
    // Start from the other arrangement, so the resize has to move the figures.
    card->resize(oneRow ? 500 : 800, 122);
    card->resize(width, 122);
    // This confirms the card really took the requested width before its layout is judged.
    QCOMPARE(card->width(), width);

    const QStringList firstRow { "m_labelDeviceCounts", "line1", "m_labelDeviceBitRate", "line2" };
    const QStringList secondRow { "m_labelDeviceResolution", "line3", "m_labelEncodeType", "line4",
        "m_labelScenceName" };
    if (oneRow) {
        // In one row the first layout is left empty and the second holds all nine widgets in
        // order.
        QCOMPARE(namesIn(*card, "m_hlayout2"), QStringList());
        QCOMPARE(namesIn(*card, "m_hlayout3"), firstRow + secondRow);
    } else {
        QCOMPARE(namesIn(*card, "m_hlayout2"), firstRow);
        QCOMPARE(namesIn(*card, "m_hlayout3"), secondRow);
    }
    QCOMPARE(card->findChild<QFrame *>(QStringLiteral("line1"))->isHidden(), false);
    // line2 separates the two halves only when they share a row; in two rows it sits at the end of
    // the first row and is hidden.
    QCOMPARE(card->findChild<QFrame *>(QStringLiteral("line2"))->isHidden(), !oneRow);
    QCOMPARE(card->findChild<QFrame *>(QStringLiteral("line3"))->isHidden(), false);
    QCOMPARE(card->findChild<QFrame *>(QStringLiteral("line4"))->isHidden(), false);

    // Returns the fixed width, or -1 when minimum and maximum differ, so a label left free to
    // stretch fails the compare.
    auto fixedWidth = [card](const char *name) {
        auto *label = card->findChild<QLabel *>(QLatin1String(name));
        return label->minimumWidth() == label->maximumWidth() ? label->minimumWidth() : -1;
    };
    QCOMPARE(fixedWidth("m_labelDeviceCounts"), 120);
    QCOMPARE(fixedWidth("m_labelDeviceResolution"), 120);
    QCOMPARE(fixedWidth("m_labelDeviceBitRate"), bitrateWidth);
    QCOMPARE(fixedWidth("m_labelEncodeType"), encodeWidth);
    QCOMPARE(fixedWidth("m_labelScenceName"), sceneWidth);
}

void tst_DeviceItemWidget::deleteButton()
{
    DeviceItemWidget card(nullptr, QStringLiteral("IPC"), QStringLiteral("Door(3)"));
    card.setItemData(
        1, QStringLiteral("D1"), QStringLiteral("25"), 1024, 7, 3, QStringLiteral("H.264"), QString());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy spy(&card, &DeviceItemWidget::signalDeleteClicked);

    QTest::mouseClick(card.findChild<QToolButton *>(QStringLiteral("m_btnDelete")), Qt::LeftButton);

    QCOMPARE(spy.count(), 1);
    // The signal carries 7 as a 64-bit value and 3, taken from the fifth and sixth arguments of
    // setItemData.
    QCOMPARE(spy.at(0).at(0).toLongLong(), 7LL);
    QCOMPARE(spy.at(0).at(1).toInt(), 3);
    QCOMPARE(card.getItemId(), 7);
    // The click only emits the signal; the card itself stays visible.
    QVERIFY(card.isVisible());
}

QTEST_MAIN(tst_DeviceItemWidget)
#include "tst_deviceitemwidget.moc"
