#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>

// Ends every modal dialog still running, the newest first, and fails the
// test running now for it: a dialog nobody answers would keep its exec()
// and the test waiting until the unit's time-out.
inline void endStrayModals(const char *waitedFor)
{
    for (int guard = 0; guard < 16; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const QString message = QStringLiteral("gave up waiting for a modal %1; ended %2 \"%3\" instead")
                                    .arg(QLatin1String(waitedFor), QLatin1String(modal->metaObject()->className()),
                                        modal->objectName());
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        else
            qWarning("%s", qPrintable(message));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
}

// Calls act with the first modal dialog of type T that shows up, so a test
// can answer a dialog that a slot runs with exec(). Gives up after 5 s, or
// when context is destroyed (a test's own object, so a watcher whose dialog
// never came cannot answer the next test's). Giving up while another modal
// dialog runs (a wrong program asked something else) ends that dialog and
// fails the test, so the test goes on instead of hanging.
template <typename T, typename F> void onModal(QObject *context, F act)
{
    auto *timer = new QTimer(context);
    timer->setInterval(10);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, ticks]() mutable {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (++ticks > 500) {
            timer->stop();
            timer->deleteLater();
            endStrayModals(T::staticMetaObject.className());
        }
    });
    timer->start();
}

template <typename T, typename F> void onModal(F act)
{
    onModal<T>(qApp, act);
}
