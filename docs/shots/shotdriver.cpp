/*
 * Runs a list of named steps against the live main window and saves screen pictures along the way.
 * start builds the script and arms two timers: the first step after 1500 ms, and a watchdog for
 * the whole run. runNext then runs one step at a time, each followed by a kSettleMs pause. Widgets
 * are found by object name under the main window, and fail only logs and counts, so a missing
 * widget, entry or picture never stops the run. Modal dialogs are met by timers armed before the
 * click that opens them.
 */
#include "docs/shots/shotdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace {

// Whole run; a dialog that never closes must not keep the display busy.
constexpr int kWatchdogMs = 180000;

// The root window, so dialogs and menus over the main window are in it.
QPixmap grabScreen()
{
    // Several rounds of event processing let queued repaints and layout changes be drawn before
    // the grab.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Window id 0 grabs the whole primary screen, so save crops from screen coordinates.
    return QGuiApplication::primaryScreen()->grabWindow(0);
}

} // namespace

ShotDriver::ShotDriver(OrvaneMainPage *window, const Options &options)
    : m_window(window)
    , m_options(options)
{
}

void ShotDriver::start()
{
    buildScript();
    QTimer::singleShot(1500, m_window, [this] { runNext(); });
    // The watchdog is never stopped in this code, and exit(2) makes exec return 2, which main
    // hands on as the exit code.
    QTimer::singleShot(kWatchdogMs, m_window, [this] {
        fail(QStringLiteral("watchdog: the run took too long"));
        QCoreApplication::exit(2);
    });
}

void ShotDriver::runNext()
{
    // Once every step has run, no further timer is armed.
    if (m_next >= m_steps.size())
        return;
    const auto &step = m_steps.at(m_next++);
    qInfo().noquote() << "step:" << step.first;
    step.second();
    // The next step is armed only after this one returns, so a step that opens a modal dialog
    // holds the script until that dialog closes; the dialog is worked meanwhile by timers from
    // whileModal or whenModal.
    QTimer::singleShot(kSettleMs, m_window, [this] { runNext(); });
}

void ShotDriver::fail(const QString &what)
{
    ++m_failures;
    qWarning().noquote() << "FAILED:" << what;
}

QRect ShotDriver::globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

void ShotDriver::save(const QString &state, const QRect &logical)
{
    const QPixmap screen = grabScreen();
    const qreal ratio = screen.devicePixelRatio();
    // Crops in logical coordinates, then scales to device pixels: at ratio 2 a 3840x2160 grab is a
    // 1920x1080 screenRect, and area (100,50 400x300) becomes device (200,100 800x600).
    const QRect screenRect(QPoint(0, 0), screen.size() / ratio);
    const QRect area = logical.intersected(screenRect);
    const QRect device(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
        QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    QPixmap picture = screen.copy(device);
    // Ratio 1 makes the saved PNG keep its full device size.
    picture.setDevicePixelRatio(1.0);
    const QString path
        = QDir(m_options.out).filePath(m_options.prefix + QLatin1Char('-') + state + QStringLiteral(".png"));
    // A rectangle wholly off the screen crops to a null picture and is counted as a failure.
    if (picture.isNull() || !picture.save(path))
        fail(QStringLiteral("could not save %1").arg(path));
    else
        qInfo().noquote() << "saved" << path << picture.width() << "x" << picture.height();
}

void ShotDriver::saveWidget(const QString &state, const QWidget *widget, int margin)
{
    // Only widget pictures are clipped to the window frame; saveDialog lets its margin reach past
    // it.
    save(state, globalRect(widget).adjusted(-margin, -margin, margin, margin).intersected(windowRect()));
}

void ShotDriver::saveDialog(const QString &state, QWidget *dialog, int margin)
{
    save(state, globalRect(dialog).adjusted(-margin, -margin, margin, margin));
}

void ShotDriver::whileModal(
    int delay, const std::function<void(QDialog *)> &handler, const std::function<void()> &open)
{
    // Armed before open() because open may block inside the dialog's exec; the handler then runs
    // from within that loop. If the delay ends before the dialog is the active modal widget, it
    // counts as a failure and the handler never runs.
    QTimer::singleShot(delay, m_window, [this, handler] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            fail(QStringLiteral("the expected dialog did not open"));
            return;
        }
        handler(dialog);
    });
    open();
}

void ShotDriver::whenModal(const QString &name, const std::function<void(QDialog *)> &handler)
{
    auto *timer = new QTimer(m_window);
    timer->setInterval(50);
    // With the timer as context, the lambda dies with it; if no matching dialog ever appears,
    // polling goes on until the watchdog ends the run.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, handler] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog
            || (dialog->objectName() != name && QLatin1String(dialog->metaObject()->className()) != name))
            return;
        timer->stop();
        timer->deleteLater();
        handler(dialog);
    });
    timer->start();
}

void ShotDriver::chooseFile(QDialog *fileDialog, const QString &file)
{
    auto *files = qobject_cast<QFileDialog *>(fileDialog);
    if (!files) {
        fail(QStringLiteral("the open dialog is not a file dialog"));
        fileDialog->reject();
        return;
    }
    // selectFile leaves the name field alone while it has the focus.
    if (QWidget *focus = files->focusWidget())
        focus->clearFocus();
    files->selectFile(file);
    fileDialog->accept();
}

void ShotDriver::setText(const QString &name, const QString &text)
{
    if (auto *edit = find<QLineEdit>(name)) {
        edit->setText(text);
        // Cursor at 0 so a long text shows its start in the picture.
        edit->setCursorPosition(0);
    }
}

void ShotDriver::pick(const QString &comboName, const QString &text)
{
    auto *combo = find<QComboBox>(comboName);
    if (!combo)
        return;
    // findText matches the whole text, case-sensitively, by default.
    const int index = combo->findText(text);
    if (index < 0) {
        fail(QStringLiteral("\"%1\" has no entry \"%2\"").arg(comboName, text));
        return;
    }
    combo->setCurrentIndex(index);
}

void ShotDriver::pickIndex(const QString &comboName, int index)
{
    auto *combo = find<QComboBox>(comboName);
    if (!combo)
        return;
    if (index >= combo->count()) {
        fail(QStringLiteral("\"%1\" has no entry %2").arg(comboName).arg(index));
        return;
    }
    combo->setCurrentIndex(index);
}

void ShotDriver::click(const QString &name, QObject *root)
{
    if (auto *button = find<QAbstractButton>(name, root))
        button->click();
}

void ShotDriver::clickScene(int position)
{
    auto *list = find<QListWidget>(QStringLiteral("m_listWidgetScences"));
    if (!list)
        return;
    if (position >= list->count()) {
        fail(QStringLiteral("no scene %1").arg(position));
        return;
    }
    // A row without a button as its item widget is passed over without a failure.
    if (auto *button = qobject_cast<QAbstractButton *>(list->itemWidget(list->item(position))))
        button->click();
}

void ShotDriver::addGroup(const QString &channelName, const QString &counts, int deviceType,
    const QString &resolution, const QString &frameRate, const QString &encoding)
{
    // Each helper below finds its own widget; a missing one is counted and the remaining calls
    // still run.
    click(QStringLiteral("m_radioButtonFixedRate"));
    pickIndex(QStringLiteral("m_comboBoxDeviceType"), deviceType);
    pick(QStringLiteral("m_comboBoxResolution"), resolution);
    pick(QStringLiteral("m_comboxFrameRate"), frameRate);
    pick(QStringLiteral("m_comboxEncodingType"), encoding);
    setText(QStringLiteral("m_lineEditChannelName"), channelName);
    setText(QStringLiteral("m_lineEditChannelCounts"), counts);
    click(QStringLiteral("m_btnAddDevice"));
}

void ShotDriver::addVarGroup(
    const QString &channelName, const QString &counts, int scene, int resolutionIndex)
{
    click(QStringLiteral("m_radioButtonVarRate"));
    clickScene(scene);
    pickIndex(QStringLiteral("m_comboBoxResolution"), resolutionIndex);
    setText(QStringLiteral("m_lineEditChannelName"), channelName);
    setText(QStringLiteral("m_lineEditChannelCounts"), counts);
    click(QStringLiteral("m_btnAddDevice"));
}

QString ShotDriver::figure(const QString &labelName)
{
    QLabel *label = find<QLabel>(labelName);
    if (!label)
        return QString();
    QTextDocument document;
    // The label may hold rich text: "<b>12</b> MB" comes out as "12 MB". A missing label gives an
    // empty string, which expect then compares as usual.
    document.setHtml(label->text());
    return document.toPlainText().simplified();
}

void ShotDriver::expect(const QString &labelName, const QString &wanted)
{
    const QString shown = figure(labelName);
    if (shown != wanted)
        fail(QStringLiteral("%1 shows \"%2\", expected \"%3\"").arg(labelName, shown, wanted));
}

void ShotDriver::expectText(const QString &editName, const QString &wanted)
{
    if (auto *edit = find<QLineEdit>(editName)) {
        if (edit->text() != wanted)
            fail(QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(editName, edit->text(), wanted));
    }
}

void ShotDriver::pressKey(int key)
{
    // Events go straight to the focus widget, or to the main window when nothing has focus,
    // without passing through the platform.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = m_window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void ShotDriver::focus(const QString &name)
{
    if (auto *widget = find<QWidget>(name))
        widget->setFocus(Qt::TabFocusReason);
}
