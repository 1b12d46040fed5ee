/*
 * Holds plans handed to the window until nothing modal or popup is open, then passes them to the
 * opener it was given. request() records a path as waiting, or as refused while the session is
 * saving, and calls deliver(). deliver() either hands both over or starts a 100 ms timer that
 * calls deliver() again until the window is free. A refused path is only reported with a message,
 * and signalCover and signalDiscover let the window cover itself around that message.
 */
#include "ui/planhandover.h"

#include "ui/plansession.h"
#include "virad/basedialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QWidget>

#include <utility>

namespace {

// How often a waiting plan looks whether the window is free again.
constexpr int RetryMs = 100;

} // namespace

// The timer only repeats while something is due and the window is busy; deliver() starts and stops
// it.
PlanHandOver::PlanHandOver(QWidget *window, const PlanSession *session, Opener open, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_session(session)
    , m_open(std::move(open))
{
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &PlanHandOver::deliver);
}

PlanHandOver::~PlanHandOver() = default;

// A newer request replaces an older one of the same kind, so only the latest path waits. It is
// delivered at once when the window is free.
void PlanHandOver::request(const QString &path)
{
    if (m_session->isSaving())
        m_refused = path;
    else
        m_waiting = path;
    deliver();
}

// Clears both slots and stops the timer, so a late timeout finds nothing due.
void PlanHandOver::dropAll()
{
    m_waiting.clear();
    m_refused.clear();
    m_retry.stop();
}

bool PlanHandOver::windowBusy() const
{
    // A native file dialog is no modal widget of ours; the session says
    // while it runs one.
    return m_delivering || m_session->isBusy() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget();
}

void PlanHandOver::deliver()
{
    // Nothing due: the timer stops, ending the retry loop.
    if (m_waiting.isEmpty() && m_refused.isEmpty()) {
        m_retry.stop();
        return;
    }
    if (windowBusy()) {
        if (!m_retry.isActive())
            m_retry.start();
        return;
    }
    // Both paths are taken out before acting, so requests made during the message or the opening
    // fill empty slots and are left for the next round.
    m_retry.stop();
    {
        // Hand-overs that come meanwhile wait for the next round.
        const QScopedValueRollback<bool> delivering(m_delivering, true);
        // The refusal message comes before any opening, so it is not shown over a plan that
        // arrived later.
        const QString refused = std::exchange(m_refused, QString());
        if (!refused.isEmpty())
            sayRefused(refused);
        const QString waiting = std::exchange(m_waiting, QString());
        if (!waiting.isEmpty())
            m_open(waiting);
    }
    // Something that arrived during this round restarts the timer; it goes out once m_delivering
    // is false and the window is free.
    if (!m_waiting.isEmpty() || !m_refused.isEmpty())
        m_retry.start();
}

void PlanHandOver::sayRefused(const QString &path)
{
    // A message dialog with no parent, centred over the window, with the bottom bar hidden.
    virad::BaseDialog hint(false, false, false, false, true, false, false, nullptr);
    hint.QWidget::setFixedSize(420, 240);
    hint.setTitle(tr("Hint"));
    hint.setBottomVisible(false);
    hint.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    hint.setDefaultPlainText(
        tr("The plan %1 was not opened: it came while the plan on screen was being saved. "
           "Open it again.")
            .arg(QFileInfo(path).fileName()));
    hint.centreOver(m_window);
    emit signalCover();
    hint.exec();
    emit signalDiscover();
}
