/*
 * Carries a plan between the model, its undo history and the disk: new, open, save, save as, CSV
 * export and the recent-plans list kept in QSettings. Each road that would replace the plan first
 * asks maySetAside(), and each one that loads a plan goes through apply(), which cancels any edit,
 * loads the model and clears the history. The disk stamp taken on each open or save lets a later
 * save find out whether the file was changed by someone else. The m_busy and m_saving counters,
 * raised by scope for the length of a file dialog or a save, are what isBusy and isSaving report
 * to PlanHandOver.
 */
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

// QSettings keys for the recent list and for the last folder used.
const char RecentKey[] = "plans/recent";
const char FolderKey[] = "plans/folder";

// A plan's site or customer as a file name: no folder separators or
// characters file systems refuse, no blanks or dots at the ends.
QString fileNameFrom(const QString &text)
{
    // Characters of this set and control characters become '-', then whitespace is collapsed and
    // the name is cut to 80 characters. Example: " .North yard: 3. " gives "North yard- 3".
    const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (const QChar c : text)
        name += c.category() == QChar::Other_Control || refused.contains(c) ? QLatin1Char('-') : c;
    name = name.simplified().left(80);
    while (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
        name = name.startsWith(QLatin1Char('.')) ? name.mid(1).trimmed() : name.chopped(1).trimmed();
    return name;
}

// The trailing folder names of a path's folder, nearest last.
QStringList folderParts(const QString &path)
{
    // For "/home/u/jobs/a/p.orvane" this gives ["home", "u", "jobs", "a"].
    return QFileInfo(path).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

PlanSession::PlanSession(
    QWidget *window, PlanModel *model, PlanHistory *history, DeviceEditor *editor, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_model(model)
    , m_history(history)
    , m_editor(editor)
{
    // Each change that shows in the title emits the new title, ready to be set.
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

// An unsaved plan with no groups, or with no changes, reads "Orvane". With groups and changes it
// reads "Untitled* - Orvane"; a saved plan reads as the model's file name, with a star when
// modified, then " - Orvane".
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

// Returns true when nothing would be lost or the user chose Discard. A Save answer returns the
// save's result, so a cancelled or failed save keeps the plan; any other answer keeps it too.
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
    // Whether the save question was shown is read before it is asked, since a save in between
    // clears the modified state.
    const bool asked = needsSaveQuestion();
    if (!maySetAside())
        return;
    // A plan that was not asked about but has groups is already saved or unchanged, so clearing it
    // is confirmed separately.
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
    // The stamp is reset so the fresh plan has no file on disk to compare with.
    m_stamp = DiskStamp();
}

void PlanSession::open()
{
    // Counted busy for the whole method, including the save question and the file dialog; the
    // guard lowers the count on every return.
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
    // A plan that cannot be read leaves the plan on screen as it is.
    const PlanReadResult read = PlanFile::load(path);
    if (!read.ok) {
        showProblem(tr("The plan %1 cannot be opened.\n%2").arg(QFileInfo(path).fileName(), read.error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The stamp records the file as it was read, for mayOverwrite to compare with later.
    m_stamp = stampOf(absolute);
    apply(read.document, absolute);
    rememberRecent(absolute);
    return true;
}

bool PlanSession::save()
{
    // A counter rather than a flag, since save() can call saveAs() and both raise it.
    ++m_saving;
    const auto done = qScopeGuard([this] { --m_saving; });
    // A plan without a file takes the Save As road.
    if (m_model->filePath().isEmpty())
        return saveAs();
    bool saveAsNew = false;
    if (!mayOverwrite(m_model->filePath(), &saveAsNew))
        return false;
    if (saveAsNew)
        return saveAs();
    return saveTo(m_model->filePath());
}

// Size, modification time and a SHA-256 of the content together describe a file as it is on disk;
// a missing file gives a stamp with exists unset.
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
        // At most one byte past the plan file limit is read, so hashing a very large file stays
        // bounded.
        hash.addData(file.read(PlanFile::SizeLimit + 1));
        stamp.hash = hash.result();
    }
    return stamp;
}

// Returns false when the user cancels, and sets *saveAs when the user asks to save under another
// name instead; any other answer allows the overwrite.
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
    QString path = QFileDialog::getSaveFileName(
        m_window, tr("Save Plan As"), suggestedPath(QStringLiteral(".orvane")), tr("Orvane plans (*.orvane)"));
    emit signalDiscover();
    if (path.isEmpty())
        return false;
    // A name typed without a suffix gets ".orvane", so "site" is saved as "site.orvane".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".orvane");
    return saveTo(path);
}

bool PlanSession::saveTo(const QString &path)
{
    QString error;
    // A failed write changes neither the model's path nor the history's saved state.
    if (!PlanFile::save(path, m_model->document(), &error)) {
        showProblem(tr("The plan could not be saved to %1.\n%2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The stamp is taken after writing, so the next save sees the plan's own file as unchanged.
    m_stamp = stampOf(absolute);
    m_model->setFilePath(absolute);
    // The history's saved mark matches the file just written.
    m_history->markSaved();
    rememberRecent(absolute);
    return true;
}

void PlanSession::exportCsv()
{
    ++m_busy;
    const auto done = qScopeGuard([this] { --m_busy; });
    emit signalCover();
    QString path = QFileDialog::getSaveFileName(
        m_window, tr("Export CSV"), suggestedPath(QStringLiteral(".csv")), tr("CSV files (*.csv)"));
    emit signalDiscover();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    // Only the folder is remembered; a CSV never joins the recent plans.
    if (PlanCsv::save(path, m_model->document(), &error))
        rememberFolder(path);
    else
        showProblem(tr("The table could not be written to %1.\n%2").arg(QFileInfo(path).fileName(), error));
}

QStringList PlanSession::recentPlans() const
{
    // The stored list is cut to RecentLimit entries however many were saved.
    QStringList list
        = QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane")).value(QLatin1String(RecentKey)).toStringList();
    while (list.size() > RecentLimit)
        list.removeLast();
    return list;
}

void PlanSession::openRecent(const QString &path)
{
    // A plan that is missing or no longer a regular file is dropped from the list, with a message,
    // before any save question.
    if (!QFileInfo(path).isFile()) {
        forgetRecent(path);
        showProblem(tr("The plan %1 is no longer there and has been removed from the list.\n%2")
                        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(path)));
        return;
    }
    if (maySetAside())
        openFile(path);
}

// Returns one label per path, in the same order. A file name no other plan shares is its own
// label. Otherwise, for /w/jobs/a/p.orvane and /w/jobs/b/p.orvane the folders differ at their last
// name, depth is 1, and the labels are "p.orvane (a)" and "p.orvane (b)".
QStringList PlanSession::recentLabels(const QStringList &paths)
{
    QStringList labels;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        const QStringList mine = folderParts(path);
        // As many trailing folder names as it takes to differ from every
        // other plan of that name; all of them and more means the whole path.
        int depth = 0;
        for (const QString &other : paths) {
            if (other == path || QFileInfo(other).fileName() != name)
                continue;
            const QStringList theirs = folderParts(other);
            int shared = 0;
            while (shared < mine.size() && shared < theirs.size()
                && mine.at(mine.size() - 1 - shared) == theirs.at(theirs.size() - 1 - shared))
                ++shared;
            // Depth is one more than the longest shared tail of folder names with any other plan
            // of the same name.
            depth = qMax(depth, shared + 1);
        }
        if (depth == 0) {
            labels << name;
            continue;
        }
        // When the depth reaches the whole folder list, as for /a/x/p.orvane beside /b/x/p.orvane,
        // the full absolute folder is shown.
        const QString folder = depth >= mine.size()
            ? QDir::toNativeSeparators(QFileInfo(path).absolutePath())
            : QDir::toNativeSeparators(mine.mid(mine.size() - depth).join(QLatin1Char('/')));
        labels << tr("%1 (%2)").arg(name, folder);
    }
    return labels;
}

void PlanSession::rememberFolder(const QString &path)
{
    QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane"))
        .setValue(QLatin1String(FolderKey), QFileInfo(path).absolutePath());
}

void PlanSession::rememberRecent(const QString &path)
{
    rememberFolder(path);
    QStringList list = recentPlans();
    // A plan already in the list moves to the front instead of appearing twice.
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
    // Any edit is cancelled before the load, since its group id belongs to the plan being
    // replaced.
    if (m_editor->isEditing())
        m_editor->cancelEdit();
    m_model->loadDocument(document, path);
    // The history is cleared so undo cannot reach back into the previous plan.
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
    // The current plan's folder comes first, then the last folder used if it is still a directory,
    // then the home folder.
    if (!m_model->filePath().isEmpty())
        return QFileInfo(m_model->filePath()).absolutePath();
    const QString last = QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane"))
                             .value(QLatin1String(FolderKey))
                             .toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

QString PlanSession::suggestedPath(const QString &suffix) const
{
    // A saved plan suggests its own base name; an unsaved one uses the site, then the customer,
    // then "Untitled". A site of "North/West" with no file gives "North-West.orvane".
    QString name;
    if (!m_model->filePath().isEmpty()) {
        name = QFileInfo(m_model->filePath()).completeBaseName();
    } else {
        const PlanDetails details = m_model->details();
        name = fileNameFrom(details.site);
        if (name.isEmpty())
            name = fileNameFrom(details.customer);
        if (name.isEmpty())
            name = tr("Untitled");
    }
    return startFolder() + QLatin1Char('/') + name + suffix;
}
