#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class PlanSession;
class QWidget;

// Plans handed over by a second start reach the plan on screen only while the
// window asks nothing. A dialog works on the plan that was there when it
// opened (Plan Details confirms into it, Save As names it), so a plan opened
// under it would take the answers meant for the other. A hand-over that finds
// a dialog open waits until the window is free, then takes the usual road;
// one that comes while the plan on screen is being saved is refused, with a
// message once the save is over. However many arrive, one plan waits (the
// latest) and one message is due.
class PlanHandOver : public QObject
{
    Q_OBJECT
public:
    // Opens a plan by the usual road: the window to the front, the
    // unsaved-changes question, the file.
    using Opener = std::function<void(const QString &path)>;

    PlanHandOver(QWidget *window, const PlanSession *session, Opener open, QObject *parent = nullptr);
    ~PlanHandOver() override;

    void request(const QString &path);
    // Nothing waiting is opened or said any more: the window closes.
    void dropAll();

signals:
    // Around the message, as around every dialog of the window.
    void signalCover();
    void signalDiscover();

private:
    bool windowBusy() const;
    void deliver();
    void sayRefused(const QString &path);

    QWidget *m_window = nullptr;
    const PlanSession *m_session = nullptr;
    Opener m_open;
    QString m_waiting;
    QString m_refused;
    bool m_delivering = false;
    QTimer m_retry;
};
