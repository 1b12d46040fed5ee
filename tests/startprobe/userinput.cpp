/*
 * Carries out the user-like steps the probe's step runner hands over and reports what the window
 * shows after each one. run handles "type", "wheel", "wheelaway", "pick" and "tap" on a widget
 * found by path, and stores the codes for "answer" and the name for "file". answer is called for
 * modal dialogs and fileAnswer by the replaced file dialog functions, so those stored values reach
 * the next step. stepDone then clears them and, when ORVANE_PROBE_FIGURES names a folder, copies
 * plan files that changed and prints the window's figures as one line of JSON.
 */
#include "userinput.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <cstdio>

namespace {

// Result codes for the next modal dialogs, used in order; stepDone clears them, so an "answer"
// step reaches only the step that follows it.
QStringList g_answers;
QString g_file;
// Kept apart from g_file so that "file:" with no name still answers with an empty name, which a
// file dialog returns on cancel, rather than the fallback.
bool g_fileGiven = false;
// Each plan file of the figures folder as the steps before left it.
QMap<QString, QByteArray> g_written;

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The widget placed on that row of the plan list, or null when the list is missing or the row is
// out of range.
QWidget *card(QWidget *window, int row)
{
    auto *list = window->findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData"));
    if (!list || row < 0 || row >= list->count())
        return nullptr;
    return list->itemWidget(list->item(row));
}

// Each "/"-separated name is searched below the widget found so far, but "#N" always starts again
// at card N of the window's list; for example "#1/m_labelRecording" is that label on the second
// card.
QWidget *widgetAt(QWidget *window, const QString &path)
{
    QWidget *found = window;
    const QStringList names = path.split(QLatin1Char('/'));
    for (const QString &name : names) {
        if (!found)
            break;
        if (name.startsWith(QLatin1Char('#')))
            found = card(window, name.mid(1).toInt());
        else
            found = found->findChild<QWidget *>(name);
    }
    if (!found)
        print(QStringLiteral("no widget ") + path);
    return found;
}

// Only direct children of the window are searched; the model's fileBytes, filePath and isModified
// are then called by name through the meta-object system.
QObject *planModel(QWidget *window)
{
    const QObjectList children = window->children();
    for (QObject *child : children) {
        if (child->inherits("PlanModel"))
            return child;
    }
    return nullptr;
}

// With no model, or a failed call, the default value comes back: empty bytes, an empty path or
// false.
QByteArray modelBytes(QObject *model)
{
    QByteArray bytes;
    if (model)
        QMetaObject::invokeMethod(model, "fileBytes", Q_RETURN_ARG(QByteArray, bytes));
    return bytes;
}

QString modelPath(QObject *model)
{
    QString path;
    if (model)
        QMetaObject::invokeMethod(model, "filePath", Q_RETURN_ARG(QString, path));
    return path;
}

bool modelModified(QObject *model)
{
    bool modified = false;
    if (model)
        QMetaObject::invokeMethod(model, "isModified", Q_RETURN_ARG(bool, modified));
    return modified;
}

// The window is made active before focus is set, and events are processed so focus changes are
// delivered before any key arrives.
void focus(QWidget *window, QWidget *widget)
{
    QApplication::setActiveWindow(window);
    widget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// Ctrl+A selects the whole value so the typed text replaces it; for example "12" typed into a spin
// box showing 5 sends Ctrl+A, '1', '2', Return and leaves 12. Return ends the input.
void type(QWidget *window, QWidget *widget, const QString &text)
{
    focus(window, widget);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // With nothing to type, Backspace clears the selection so the field ends empty.
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Backspace);
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            // A character an input method would hand over: no key of its own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
    QTest::keyClick(widget, Qt::Key_Return);
}

// One notch is 120 units of angle delta, positive upwards: notches of -2 send -240, two steps
// down.
void wheel(QWidget *widget, int notches)
{
    const QPoint centre = widget->rect().center();
    QWheelEvent event(QPointF(centre), QPointF(widget->mapToGlobal(centre)), QPoint(), QPoint(0, 120 * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// simplified() folds line breaks and runs of blanks into single spaces, so shown text compares the
// same however it wraps; rich text goes through a document first to drop its tags.
QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text.simplified();
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText().simplified();
}

// One widget as the user reads it.
QJsonObject shown(QWidget *window, QWidget *widget)
{
    // The first matching cast decides the key; a widget matching none reports "on" from a
    // "checked" property equal to "ON".
    QJsonObject value;
    value.insert(QStringLiteral("shown"), widget->isVisibleTo(window));
    if (const auto *label = qobject_cast<QLabel *>(widget))
        value.insert(QStringLiteral("text"), plainText(label->text()));
    else if (const auto *edit = qobject_cast<QLineEdit *>(widget))
        value.insert(QStringLiteral("text"), edit->text());
    else if (const auto *spin = qobject_cast<QSpinBox *>(widget))
        value.insert(QStringLiteral("value"), spin->value());
    else if (const auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        value.insert(QStringLiteral("value"), spin->value());
    else if (const auto *slider = qobject_cast<QAbstractSlider *>(widget))
        value.insert(QStringLiteral("value"), slider->value());
    else if (const auto *button = qobject_cast<QAbstractButton *>(widget))
        value.insert(QStringLiteral("checked"), button->isChecked());
    else if (const auto *combo = qobject_cast<QComboBox *>(widget))
        value.insert(QStringLiteral("data"), combo->currentData().toInt());
    else if (const auto *stack = qobject_cast<QStackedWidget *>(widget))
        value.insert(QStringLiteral("index"), stack->currentIndex());
    else
        value.insert(QStringLiteral("on"), widget->property("checked").toString() == QLatin1String("ON"));
    return value;
}

// Looked up by name anywhere under the window; names not found are left out of "fields".
const char *const Fields[] = { "m_labelPlanTotals", "m_tabWidgetSections", "m_topTabBar", "m_labelByDay",
    "m_labelByWeek", "m_labelByMonth", "m_labelExactTime", "m_labelDisplaySize", "m_labelExactSize",
    "m_lineEditGT", "m_radioBtnTB", "m_radioBtnGB", "m_spinBoxTime", "m_horizontalSliderTime",
    "m_lineEditSaveTime", "m_radioBtnDay", "m_radioBtnWeek", "m_radioMonth", "m_spinBoxDailyTime",
    "m_hSliderDailyTime", "m_spinHeadroom", "m_checkBoxDriveArray", "m_comboRaidLevel", "m_spinDriveSize",
    "m_spinDrives", "m_spinHotSpares", "m_labelUsableCapacity", "m_labelDrivesNeeded", "PalNtscSwitch" };

const char *const CardFields[]
    = { "m_labelChannelGroupName", "m_labelRecording", "m_labelDeviceCounts", "m_labelDeviceBitRate" };

QJsonObject figures(QWidget *window, QObject *model)
{
    QJsonObject fields;
    for (const char *name : Fields) {
        if (QWidget *widget = window->findChild<QWidget *>(QLatin1String(name)))
            fields.insert(QLatin1String(name), shown(window, widget));
    }
    QJsonArray cards;
    auto *list = window->findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData"));
    for (int row = 0; list && row < list->count(); ++row) {
        // A row without a widget still adds an empty object, so the array index stays the list
        // row.
        QJsonObject shownCard;
        if (QWidget *item = list->itemWidget(list->item(row))) {
            shownCard.insert(QStringLiteral("tip"), item->toolTip());
            for (const char *name : CardFields) {
                if (QWidget *widget = item->findChild<QWidget *>(QLatin1String(name)))
                    shownCard.insert(QLatin1String(name), shown(window, widget));
            }
        }
        cards.append(shownCard);
    }
    QJsonObject all;
    all.insert(QStringLiteral("locale"), QLocale().name());
    all.insert(QStringLiteral("title"), window->windowTitle());
    all.insert(QStringLiteral("fields"), fields);
    all.insert(QStringLiteral("cards"), cards);
    // The model's bytes go in as Base64 so any bytes fit in a JSON string.
    all.insert(QStringLiteral("model"), QString::fromLatin1(modelBytes(model).toBase64()));
    all.insert(QStringLiteral("path"), modelPath(model));
    all.insert(QStringLiteral("modified"), modelModified(model));
    return all;
}

// An unreadable file gives an empty hash.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Copies of the plan files the step wrote, so that a later save over the
// same file cannot hide what this one wrote.
void keepWritten(const QString &folder, int step)
{
    // A file is copied only when its hash differs from the last one seen; for example plan.orvane
    // changed by step 3 goes to written/3-plan.orvane in the folder.
    const QFileInfoList files = QDir(folder).entryInfoList({ QStringLiteral("*.orvane") }, QDir::Files);
    for (const QFileInfo &file : files) {
        const QByteArray hash = hashOf(file.absoluteFilePath());
        if (g_written.value(file.absoluteFilePath()) == hash)
            continue;
        g_written.insert(file.absoluteFilePath(), hash);
        const QString copy = QDir(folder).filePath(QStringLiteral("written/%1-%2").arg(step).arg(file.fileName()));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::copy(file.absoluteFilePath(), copy);
        print(QStringLiteral("saved %1 %2 %3").arg(step).arg(copy, file.absoluteFilePath()));
    }
}

} // namespace

namespace UserInput {

// Only value ("TEXT", notches or an index) follows "=" in the argument; path is what comes before
// it.
bool run(QWidget *window, const QString &verb, const QString &argument)
{
    const QString path = argument.section(QLatin1Char('='), 0, 0);
    const QString value = argument.section(QLatin1Char('='), 1);
    if (verb == QLatin1String("answer")) {
        g_answers = argument.split(QLatin1Char(','), Qt::SkipEmptyParts);
        return true;
    }
    if (verb == QLatin1String("file")) {
        g_file = argument;
        g_fileGiven = true;
        return true;
    }
    // Any other verb returns false, so the caller handles it itself.
    if (verb != QLatin1String("type") && verb != QLatin1String("wheel") && verb != QLatin1String("wheelaway")
        && verb != QLatin1String("pick") && verb != QLatin1String("tap"))
        return false;
    QWidget *widget = widgetAt(window, path);
    // A missing widget has already been printed by widgetAt; returning true still counts the step
    // as handled.
    if (!widget)
        return true;
    // Out of the user's reach: a folded section or the other page.
    if (!widget->isVisibleTo(window) || !widget->isEnabled()) {
        print(QStringLiteral("hidden ") + path);
        return true;
    }
    if (verb == QLatin1String("type")) {
        type(window, widget, value);
    } else if (verb == QLatin1String("wheel")) {
        focus(window, widget);
        wheel(widget, value.toInt());
    } else if (verb == QLatin1String("wheelaway")) {
        // Focus goes to the list first, so the widget under the wheel has no focus; the model's
        // bytes before and after tell whether that wheel changed the plan.
        if (auto *list = window->findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData")))
            focus(window, list);
        QObject *model = planModel(window);
        const QByteArray before = modelBytes(model);
        wheel(widget, value.toInt());
        QCoreApplication::processEvents();
        print(modelBytes(model) == before ? QStringLiteral("unchanged") : QStringLiteral("changed"));
    } else if (verb == QLatin1String("pick")) {
        auto *combo = qobject_cast<QComboBox *>(widget);
        if (combo && combo->count() > 0) {
            // The value wraps by the number of entries: 5 with three entries picks index 2.
            const int index = value.toInt() % combo->count();
            focus(window, combo);
            combo->setCurrentIndex(index);
            // setCurrentIndex does not emit the activated signals a user's choice emits, so both
            // are emitted here by hand.
            emit combo->activated(index);
            emit combo->textActivated(combo->itemText(index));
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // "tap" reaches this branch and clicks the widget when it is a button.
        button->click();
    }
    QCoreApplication::processEvents();
    return true;
}

// False when no code is left, so the caller answers the dialog its own way; otherwise done()
// closes it with the first stored code.
bool answer(QDialog *dialog)
{
    if (g_answers.isEmpty())
        return false;
    const int code = g_answers.takeFirst().toInt();
    print(QStringLiteral("answered %1 %2").arg(dialog->objectName()).arg(code));
    dialog->done(code);
    return true;
}

QString fileAnswer(const QString &fallback)
{
    return g_fileGiven ? g_file : fallback;
}

void stepDone(QWidget *window, int step)
{
    // Answers and file name last one step, so each is reset even when no figures are wanted.
    g_answers.clear();
    g_file.clear();
    g_fileGiven = false;
    const QString folder = qEnvironmentVariable("ORVANE_PROBE_FIGURES");
    if (folder.isEmpty())
        return;
    // Cards leave by deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    keepWritten(folder, step);
    const QJsonObject all = figures(window, planModel(window));
    print(QStringLiteral("figures %1 ").arg(step)
        + QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)));
}

} // namespace UserInput
