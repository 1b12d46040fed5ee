// Preloaded into a started program (see CMakeLists.txt). The definitions of
// Qt functions below take the place of Qt's own for calls the program makes.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QUrl>

#include "userinput.h"

#include <cstdio>

#include <link.h>

namespace {

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QWidget *mainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->inherits("OrvaneMainPage"))
            return window;
    }
    return nullptr;
}

// The toolkit library the program runs with. Asked of the loader, since a
// process that changed its user cannot read its own /proc files.
QString loadedToolkit()
{
    QString found;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const QString name = QFile::decodeName(info->dlpi_name);
            if (!name.endsWith(QLatin1String("/libMovraGUIToolkit.so")))
                return 0;
            *static_cast<QString *>(data) = QDir::cleanPath(name);
            return 1;
        },
        &found);
    return found;
}

void report(QWidget *window)
{
    print(QStringLiteral("toolkit ") + loadedToolkit());
    const QList<QComboBox *> combos = window->findChildren<QComboBox *>();
    for (const QComboBox *combo : combos)
        print(QStringLiteral("combo %1 %2").arg(combo->objectName()).arg(combo->count()));
    if (const QObject *selector = window->findChild<QObject *>(QStringLiteral("m_scenceSelector"))) {
        const QList<QAbstractButton *> scenes = selector->findChildren<QAbstractButton *>();
        for (const QAbstractButton *scene : scenes)
            print(QStringLiteral("scene ") + scene->toolTip());
    }
    print(QStringLiteral("translate ") + QCoreApplication::translate("AboutDialog", "User Help"));
    // F1 asks for the manual; openUrl below reports which one.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &f1);
}

void importScenes(QWidget *window)
{
    QTimer::singleShot(0, window, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            print(QStringLiteral("import no dialog"));
            return;
        }
        // The import asks before it replaces the scenes: answer Replace.
        auto *answer = new QTimer(dialog);
        answer->setInterval(10);
        QObject::connect(answer, &QTimer::timeout, answer, [answer] {
            auto *question = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (question && question->objectName() == QLatin1String("SceneChangeDialog")) {
                answer->stop();
                question->accept();
            }
        });
        answer->start();
        if (auto *button = dialog->findChild<QPushButton *>(QStringLiteral("m_btnImport")))
            button->click();
        if (const QLabel *result = dialog->findChild<QLabel *>(QStringLiteral("m_tipText")))
            print(QStringLiteral("import ") + result->text());
        dialog->reject();
    });
    QMetaObject::invokeMethod(window, "OnMenuUpdateClicked");
}

// What the window shows of the plan, in one line a test can compare.
QString planState(QWidget *window)
{
    int cards = 0;
    if (const QWidget *list = window->findChild<QWidget *>(QStringLiteral("m_listWidgetDiskData"))) {
        const QList<QWidget *> items = list->findChildren<QWidget *>();
        for (const QWidget *item : items) {
            if (item->inherits("NM_Orvane::DeviceItemWidget") && item->isVisibleTo(window))
                ++cards;
        }
    }
    const QWidget *empty = window->findChild<QWidget *>(QStringLiteral("WidgetDeviceListBorder"));
    const QLabel *totals = window->findChild<QLabel *>(QStringLiteral("m_labelPlanTotals"));
    return QStringLiteral("state cards=%1 page=%2 title=%3 totals=%4")
        .arg(cards)
        .arg(empty && empty->isVisibleTo(window) ? QStringLiteral("empty") : QStringLiteral("list"))
        .arg(window->windowTitle(), totals ? totals->text() : QString());
}

int shownCards(QWidget *window)
{
    return planState(window).section(QLatin1Char(' '), 1, 1).section(QLatin1Char('='), 1).toInt();
}

// ORVANE_PROBE_STEPS: steps separated by "|", each "verb" or "verb:argument":
// state, wait:N (until N cards show, at most 10 s), action:NAME (trigger the
// window's action of that object name), open:PATH (Open… answering PATH),
// recent:N (the Nth recent plan, from 0), edit:ROW (open that card in the
// editor), add (press the editor's add or save button), sleep:MS, click:NAME and check:NAME (a button by object
// name, or PARENT/NAME), type:NAME=TEXT and keys:NAME=TEXT (typed into a field, then Tab or
// not), size:WxH, shot:FILE (a picture of the window), menu:FILE (the
// system menu open over the window); and the user's own steps of
// userinput.h. ORVANE_PROBE_MODAL_SHOT=FILE keeps a picture of the first
// modal dialog before it is answered.
void runSteps(QWidget *window)
{
    const QStringList steps = qEnvironmentVariable("ORVANE_PROBE_STEPS").split(QLatin1Char('|'));
    for (int index = 0; index < steps.size(); ++index) {
        const QString &step = steps.at(index);
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        const bool forNextStep = verb == QLatin1String("answer") || verb == QLatin1String("file");
        if (UserInput::run(window, verb, argument)) {
            if (!forNextStep)
                UserInput::stepDone(window, index);
            continue;
        }
        if (verb == QLatin1String("state")) {
            QCoreApplication::processEvents();
            print(planState(window));
        } else if (verb == QLatin1String("wait")) {
            QElapsedTimer clock;
            clock.start();
            while (shownCards(window) != argument.toInt() && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            print(planState(window));
        } else if (verb == QLatin1String("sleep")) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < argument.toInt())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        } else if (verb == QLatin1String("action") || verb == QLatin1String("open")) {
            if (verb == QLatin1String("open"))
                qputenv("ORVANE_PROBE_IMPORT", argument.toLocal8Bit());
            const QString name = verb == QLatin1String("open") ? QStringLiteral("actionOpenPlan") : argument;
            if (auto *action = window->findChild<QAction *>(name)) {
                print(QStringLiteral("action %1 %2").arg(name, action->text()));
                action->trigger();
                QCoreApplication::processEvents();
            } else {
                print(QStringLiteral("no action ") + name);
            }
        } else if (verb == QLatin1String("recent")) {
            const auto *menu = window->findChild<QMenu *>(QStringLiteral("recentPlansMenu"));
            const QList<QAction *> plans = menu ? menu->actions() : QList<QAction *>();
            if (argument.toInt() < plans.size())
                plans.at(argument.toInt())->trigger();
            else
                print(QStringLiteral("no recent plan ") + argument);
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("edit")) {
            auto *list = window->findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData"));
            if (list && argument.toInt() < list->count())
                emit list->itemActivated(list->item(argument.toInt()));
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("click") || verb == QLatin1String("check")) {
            // PARENT/NAME picks the button of that name inside PARENT.
            QObject *inside = window;
            if (argument.contains(QLatin1Char('/')))
                inside = window->findChild<QObject *>(argument.section(QLatin1Char('/'), 0, 0));
            auto *button = inside ? inside->findChild<QAbstractButton *>(argument.section(QLatin1Char('/'), -1))
                                  : nullptr;
            if (button) {
                if (verb == QLatin1String("click"))
                    button->click();
                else if (!button->isChecked())
                    button->click();
            } else {
                print(QStringLiteral("no button ") + argument);
            }
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("size")) {
            window->resize(argument.section(QLatin1Char('x'), 0, 0).toInt(),
                argument.section(QLatin1Char('x'), 1, 1).toInt());
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("shot")) {
            QCoreApplication::processEvents();
            window->grab().save(argument);
        } else if (verb == QLatin1String("menu")) {
            // The system menu as the title bar's button opens it, drawn over
            // the window's top right corner.
            QMetaObject::invokeMethod(window, "OnBtnSystemMenu");
            QCoreApplication::processEvents();
            if (QWidget *menu = QApplication::activePopupWidget()) {
                menu->move(window->geometry().topRight() + QPoint(-menu->width() - 40, 30));
                QCoreApplication::processEvents();
                QPixmap picture = window->grab();
                QPainter painter(&picture);
                painter.drawPixmap(menu->pos() - window->pos(), menu->grab());
                painter.end();
                picture.save(argument);
                menu->close();
            }
        } else if (verb == QLatin1String("type") || verb == QLatin1String("keys")) {
            // NAME=TEXT typed into a field over its whole value; "type" then
            // leaves the field with Tab, "keys" stays in it.
            auto *field = window->findChild<QWidget *>(argument.section(QLatin1Char('='), 0, 0));
            if (!field) {
                print(QStringLiteral("no field ") + argument);
                continue;
            }
            QApplication::setActiveWindow(window);
            field->setFocus(Qt::OtherFocusReason);
            QMetaObject::invokeMethod(field, "selectAll");
            const QString text = argument.section(QLatin1Char('='), 1);
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(field, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(field, &release);
            }
            if (verb == QLatin1String("type")) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(field, &tab);
            }
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("add")) {
            if (auto *button = window->findChild<QPushButton *>(QStringLiteral("m_btnAddDevice")))
                button->click();
            QCoreApplication::processEvents();
        }
        UserInput::stepDone(window, index);
    }
}

} // namespace

QRect QScreen::geometry() const
{
    return QRect(0, 0, 1920, 1080);
}

QRect QScreen::availableGeometry() const
{
    return QRect(0, 0, 1920, 1040);
}

bool QDesktopServices::openUrl(const QUrl &url)
{
    print(QStringLiteral("openUrl ") + url.toLocalFile());
    return true;
}

QString QFileDialog::getOpenFileName(
    QWidget *, const QString &, const QString &, const QString &, QString *, QFileDialog::Options)
{
    return UserInput::fileAnswer(qEnvironmentVariable("ORVANE_PROBE_IMPORT"));
}

QString QFileDialog::getSaveFileName(
    QWidget *, const QString &, const QString &, const QString &, QString *, QFileDialog::Options)
{
    return UserInput::fileAnswer(QString());
}

int QApplication::exec()
{
    QCoreApplication::processEvents();
    const QString mode = qEnvironmentVariable("ORVANE_PROBE");
    if (mode != QLatin1String("report") && mode != QLatin1String("steps"))
        return 0;
    QWidget *window = mainWindow();
    if (!window) {
        print(QStringLiteral("no main window"));
        return 1;
    }
    // A message box the script does not expect would wait for ever.
    auto *closer = new QTimer(window);
    QObject::connect(closer, &QTimer::timeout, window, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (!dialog->inherits("UpdateDialog") && !UserInput::answer(dialog)) {
                print(QStringLiteral("modal ") + dialog->objectName());
                // A picture of the dialog, for the manual.
                const QString shot = qEnvironmentVariable("ORVANE_PROBE_MODAL_SHOT");
                if (!shot.isEmpty() && !QFileInfo::exists(shot))
                    dialog->grab().save(shot);
                if (qEnvironmentVariable("ORVANE_PROBE_ANSWER") == QLatin1String("accept"))
                    dialog->accept();
                else
                    dialog->reject();
            }
        }
    });
    const int every = qEnvironmentVariableIntValue("ORVANE_PROBE_MODAL_MS");
    closer->start(every > 0 ? every : 200);
    if (mode == QLatin1String("steps")) {
        runSteps(window);
        return 0;
    }
    report(window);
    if (!qEnvironmentVariableIsEmpty("ORVANE_PROBE_IMPORT"))
        importScenes(window);
    return 0;
}
