#pragma once

// Works the real widgets of a started Orvane by their object names, one step
// at a time on timers, and saves the screen after each step. Modal dialogs
// are handled by a timer armed before the click that opens them: it takes the
// picture inside the dialog's own event loop and then closes the dialog. The
// steps themselves are in shotscript.cpp.

#include "ui/orvanemainpage.h"

#include <QPair>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <functional>

class QDialog;
class QObject;
class QWidget;

class ShotDriver
{
public:
    struct Options
    {
        QString stage;
        QString out;
        QString prefix;
        bool highDpiPixmaps = false;
    };

    ShotDriver(OrvaneMainPage *window, const Options &options);

    int failures() const { return m_failures; }

    void start();

private:
    using Step = std::function<void()>;

    // Pause after each step, long enough for layouts and repaints to settle.
    static constexpr int kSettleMs = 700;

    void buildScript();
    void importShots(QDialog *dialog);

    void add(const QString &name, Step step) { m_steps.append({ name, std::move(step) }); }
    void runNext();
    void fail(const QString &what);

    template <typename T> T *find(const QString &name, QObject *root = nullptr)
    {
        T *widget = (root ? root : m_window)->findChild<T *>(name);
        if (!widget)
            fail(QStringLiteral("no widget \"%1\"").arg(name));
        return widget;
    }

    static QRect globalRect(const QWidget *widget);
    QRect windowRect() const { return m_window->frameGeometry(); }

    void save(const QString &state, const QRect &logical);
    void saveWindow(const QString &state) { save(state, windowRect()); }
    // A part of the window with a little of its surroundings.
    void saveWidget(const QString &state, const QWidget *widget, int margin = 8);
    // A dialog with a margin of the dimmed window around it.
    void saveDialog(const QString &state, QWidget *dialog, int margin = 16);

    // Arms the handler of a modal dialog that `open` is about to start; the
    // handler runs inside the dialog's event loop.
    void whileModal(
        int delay, const std::function<void(QDialog *)> &handler, const std::function<void()> &open);
    // Runs handler on the first modal dialog whose class or object name is
    // `name`, polling until it shows up.
    void whenModal(const QString &name, const std::function<void(QDialog *)> &handler);
    // Answers the file dialog that is up with `file`.
    void chooseFile(QDialog *fileDialog, const QString &file);

    void setText(const QString &name, const QString &text);
    void pick(const QString &comboName, const QString &text);
    void pickIndex(const QString &comboName, int index);
    void click(const QString &name, QObject *root = nullptr);
    void clickScene(int position);
    // Fills the editor and adds one group, the way a user does.
    void addGroup(const QString &channelName, const QString &counts, int deviceType,
        const QString &resolution, const QString &frameRate, const QString &encoding);
    void addVarGroup(const QString &channelName, const QString &counts, int scene, int resolutionIndex);

    // The figure a result label shows, without its markup.
    QString figure(const QString &labelName);
    void expect(const QString &labelName, const QString &wanted);
    void expectText(const QString &editName, const QString &wanted);

    void pressKey(int key);
    void focus(const QString &name);
    QWidget *editor() { return find<QWidget>(QStringLiteral("DeviceEditor")); }

    OrvaneMainPage *m_window;
    Options m_options;
    QVector<QPair<QString, Step>> m_steps;
    int m_next = 0;
    int m_failures = 0;
    QRect m_normalGeometry;
    QTemporaryDir m_emptyFolder;
};
