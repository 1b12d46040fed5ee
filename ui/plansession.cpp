#include "ui/plansession.h"

#include "dialogs/filechangeddialog.h"
#include "dialogs/savechangesdialog.h"
#include "dialogs/tipdialog.h"
#include "history/planhistory.h"
#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "ui/deviceeditor.h"
#include "virad/basedialog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QWidget>

namespace {

const char RecentKey[] = "plans/recent";

} // namespace

PlanSession::PlanSession(
    QWidget *window, PlanModel *model, PlanHistory *history, DeviceEditor *editor, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_model(model)
    , m_history(history)
    , m_editor(editor)
{
    connect(m_model, &PlanModel::modifiedChanged, this, [this] { emit titleChanged(title()); });
    connect(m_model, &PlanModel::filePathChanged, this, [this] { emit titleChanged(title()); });
    connect(m_model, &PlanModel::totalChanged, this, [this] { emit titleChanged(title()); });
}

PlanSession::~PlanSession() = default;

PlanDocument PlanSession::document() const
{
    return m_model->document();
}

QString PlanSession::filePath() const
{
    return m_model->filePath();
}

bool PlanSession::isModified() const
{
    return m_model->isModified();
}

QString PlanSession::title() const
{
    // A plan never saved has nothing to lose until it has a group.
    if (m_model->filePath().isEmpty() && !needsSaveQuestion())
        return tr("Orvane");
    const QString name = m_model->filePath().isEmpty() ? tr("Untitled") : m_model->fileName();
    return name + (m_model->isModified() ? QStringLiteral("*") : QString()) + QStringLiteral(" - ")
        + tr("Orvane");
}

bool PlanSession::needsSaveQuestion() const
{
    return m_model->isModified() && !m_model->isEmpty();
}

bool PlanSession::maySetAside()
{
    if (!needsSaveQuestion())
        return true;
    NM_Orvane::SaveChangesDialog dialog(m_model->fileName(), nullptr);
    dialog.centreOver(m_window);
    emit signalCover();
    const int answer = dialog.exec();
    emit signalDiscover();
    if (answer == NM_Orvane::SaveChangesDialog::Save)
        return save();
    return answer == NM_Orvane::SaveChangesDialog::Discard;
}

void PlanSession::newPlan()
{
    const bool asked = needsSaveQuestion();
    if (!maySetAside())
        return;
    if (!asked && !m_model->isEmpty()) {
        NM_Orvane::TipDialog dialog(nullptr);
        dialog.resize(350, 220);
        dialog.setTitle(tr("New Plan"));
        dialog.setTipText(tr("Clear the plan and start a new one?"));
        dialog.centreOver(m_window);
        emit signalCover();
        const int answer = dialog.exec();
        emit signalDiscover();
        if (answer != QDialog::Accepted)
            return;
    }
    apply(PlanDocument(), QString());
    m_stamp = DiskStamp();
}

void PlanSession::open()
{
    ++m_busy;
    const auto done = qScopeGuard([this] { --m_busy; });
    if (!maySetAside())
        return;
    emit signalCover();
    const QString path = QFileDialog::getOpenFileName(
        m_window, tr("Open Plan"), startFolder(), tr("Orvane plans (*.orvane);;All files (*)"));
    emit signalDiscover();
    if (!path.isEmpty())
        openFile(path);
}

bool PlanSession::openFile(const QString &path)
{
    const PlanReadResult read = PlanFile::load(path);
    if (!read.ok) {
        showProblem(tr("The plan %1 cannot be opened.\n%2").arg(QFileInfo(path).fileName(), read.error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_stamp = stampOf(absolute);
    apply(read.document, absolute);
    rememberRecent(absolute);
    return true;
}

bool PlanSession::save()
{
    ++m_saving;
    const auto done = qScopeGuard([this] { --m_saving; });
    if (m_model->filePath().isEmpty())
        return saveAs();
    bool saveAsNew = false;
    if (!mayOverwrite(m_model->filePath(), &saveAsNew))
        return false;
    if (saveAsNew)
        return saveAs();
    return saveTo(m_model->filePath());
}

PlanSession::DiskStamp PlanSession::stampOf(const QString &path)
{
    DiskStamp stamp;
    const QFileInfo info(path);
    // Only a regular file is opened: a FIFO put in the plan's place would
    // block the read.
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    QFile file(path);
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(file.read(PlanFile::SizeLimit + 1));
        stamp.hash = hash.result();
    }
    return stamp;
}

bool PlanSession::mayOverwrite(const QString &path, bool *saveAs)
{
    *saveAs = false;
    // A plan opened or saved here that is still as it was, or one that was
    // never on disk, is simply written.
    if (!m_stamp.exists || stampOf(path) == m_stamp)
        return true;
    NM_Orvane::FileChangedDialog dialog(QFileInfo(path).fileName(), nullptr);
    dialog.centreOver(m_window);
    emit signalCover();
    const int answer = dialog.exec();
    emit signalDiscover();
    *saveAs = answer == NM_Orvane::FileChangedDialog::SaveAs;
    return answer != NM_Orvane::FileChangedDialog::Cancel;
}

bool PlanSession::saveAs()
{
    ++m_saving;
    const auto done = qScopeGuard([this] { --m_saving; });
    emit signalCover();
    QString path = QFileDialog::getSaveFileName(m_window, tr("Save Plan As"),
        m_model->filePath().isEmpty() ? startFolder() : m_model->filePath(), tr("Orvane plans (*.orvane)"));
    emit signalDiscover();
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".orvane");
    return saveTo(path);
}

bool PlanSession::saveTo(const QString &path)
{
    QString error;
    if (!PlanFile::save(path, m_model->document(), &error)) {
        showProblem(tr("The plan could not be saved to %1.\n%2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_stamp = stampOf(absolute);
    m_model->setFilePath(absolute);
    m_history->markSaved();
    rememberRecent(absolute);
    return true;
}

void PlanSession::exportCsv()
{
    ++m_busy;
    const auto done = qScopeGuard([this] { --m_busy; });
    const QString planPath = m_model->filePath();
    const QString suggestion = planPath.isEmpty() ? startFolder()
                                                  : QFileInfo(planPath).absolutePath() + QLatin1Char('/')
            + QFileInfo(planPath).completeBaseName() + QStringLiteral(".csv");
    emit signalCover();
    QString path
        = QFileDialog::getSaveFileName(m_window, tr("Export CSV"), suggestion, tr("CSV files (*.csv)"));
    emit signalDiscover();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    if (!PlanCsv::save(path, m_model->document(), &error))
        showProblem(tr("The table could not be written to %1.\n%2").arg(QFileInfo(path).fileName(), error));
}

QStringList PlanSession::recentPlans() const
{
    QStringList list
        = QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")).value(QLatin1String(RecentKey)).toStringList();
    while (list.size() > RecentLimit)
        list.removeLast();
    return list;
}

void PlanSession::openRecent(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        forgetRecent(path);
        showProblem(tr("The plan %1 is no longer there and has been removed from the list.\n%2")
                        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(path)));
        return;
    }
    if (maySetAside())
        openFile(path);
}

void PlanSession::rememberRecent(const QString &path)
{
    QStringList list = recentPlans();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > RecentLimit)
        list.removeLast();
    QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")).setValue(QLatin1String(RecentKey), list);
    emit recentPlansChanged();
}

void PlanSession::forgetRecent(const QString &path)
{
    QStringList list = recentPlans();
    list.removeAll(path);
    QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")).setValue(QLatin1String(RecentKey), list);
    emit recentPlansChanged();
}

void PlanSession::apply(const PlanDocument &document, const QString &path)
{
    if (m_editor->isEditing())
        m_editor->cancelEdit();
    m_model->loadDocument(document, path);
    m_history->clear();
    emit titleChanged(title());
}

void PlanSession::showProblem(const QString &text)
{
    virad::BaseDialog hint(false, false, false, false, true, false, false, nullptr);
    hint.QWidget::setFixedSize(420, 240);
    hint.setTitle(tr("Hint"));
    hint.setBottomVisible(false);
    hint.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    hint.setDefaultPlainText(text);
    hint.centreOver(m_window);
    emit signalCover();
    hint.exec();
    emit signalDiscover();
}

QString PlanSession::startFolder() const
{
    return m_model->filePath().isEmpty() ? QDir::homePath() : QFileInfo(m_model->filePath()).absolutePath();
}
