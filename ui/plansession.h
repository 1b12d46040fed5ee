#pragma once

#include "plan/plandocument.h"

#include <QObject>
#include <QByteArray>
#include <QString>
#include <QStringList>

class DeviceEditor;
class PlanHistory;
class PlanModel;
class QWidget;

// The plan on screen as a document: New, Open, Save, Save As and Export CSV
// with their questions, and the window title. The plan model holds the plan,
// its file and whether it has unsaved changes; the session only moves it
// to and from files, and starts a new history for each plan that arrives.
class PlanSession : public QObject
{
    Q_OBJECT
public:
    PlanSession(QWidget *window, PlanModel *model, PlanHistory *history, DeviceEditor *editor,
        QObject *parent = nullptr);
    ~PlanSession() override;

    PlanDocument document() const;
    QString filePath() const;
    bool isModified() const;
    // The window title: the plan's name ("Untitled" before it has a file)
    // with a mark while modified, then the program's name; just the
    // program's name for a new plan without changes.
    QString title() const;

    // Asks to save unsaved changes first; false when the user cancels.
    bool maySetAside();
    // Whether closing needs the unsaved-changes question instead of the
    // plain exit question.
    bool needsSaveQuestion() const;

    // Opens path; a refused file leaves the plan on screen untouched and
    // says why. No unsaved-changes question here.
    bool openFile(const QString &path);

    // The plans opened or saved last, newest first, at most RecentLimit.
    static constexpr int RecentLimit = 8;
    QStringList recentPlans() const;
    // Menu labels for those paths, in their order: the file name, with as
    // much of its folder as tells it from another plan of the same name.
    static QStringList recentLabels(const QStringList &paths);
    // Opens one of them after the unsaved-changes question; a plan that is
    // no longer there leaves the list, with a message.
    void openRecent(const QString &path);

    // What a plan file held when it was last read or written here: a save
    // over a file someone else changed since asks first.
    struct DiskStamp
    {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = -1;
        QByteArray hash;
        bool operator==(const DiskStamp &other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified
                && hash == other.hash;
        }
    };
    static DiskStamp stampOf(const QString &path);

    // While a plan is being saved (its questions and file dialog included),
    // and while any of the session's own dialogs runs, which a native file
    // dialog does outside Qt's modal widgets.
    bool isSaving() const { return m_saving > 0; }
    bool isBusy() const { return m_busy > 0 || m_saving > 0; }

public slots:
    void newPlan();
    void open();
    bool save();
    bool saveAs();
    void exportCsv();

signals:
    void titleChanged(const QString &title);
    void recentPlansChanged();
    void signalCover();
    void signalDiscover();


private:
    void apply(const PlanDocument &document, const QString &path);
    // False when the user cancels; *saveAs when they want a new file.
    bool mayOverwrite(const QString &path, bool *saveAs);
    bool saveTo(const QString &path);
    void rememberRecent(const QString &path);
    void forgetRecent(const QString &path);
    void showProblem(const QString &text);
    // Where the file dialogs start: the plan's folder, or the folder a plan
    // or table was last opened or saved in, or the home folder.
    QString startFolder() const;
    // The file a save or export dialog suggests, with that suffix (".csv"):
    // the plan's own name, or for a new plan one from its site or customer.
    QString suggestedPath(const QString &suffix) const;
    void rememberFolder(const QString &path);

    QWidget *m_window = nullptr;
    PlanModel *m_model = nullptr;
    PlanHistory *m_history = nullptr;
    DeviceEditor *m_editor = nullptr;
    DiskStamp m_stamp;
    int m_saving = 0;
    int m_busy = 0;
};
