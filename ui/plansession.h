#pragma once

#include "plan/plandocument.h"

#include <QObject>
#include <QString>

class CapacityCalculation;
class DataCalculatorPage;
class DeviceAddPage;
class DeviceEditor;
class QWidget;

// The plan on screen as a document: its file, whether it has unsaved
// changes, and New, Open, Save, Save As and Export CSV with their questions.
// The window's pages stay the plan's only copy; the session reads them when
// it saves and fills them when it opens.
class PlanSession : public QObject
{
    Q_OBJECT
public:
    PlanSession(QWidget *window, DeviceEditor *editor, CapacityCalculation *panel, QObject *parent = nullptr);
    ~PlanSession() override;

    PlanDocument document() const;
    QString filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }
    // The window title: the file name with a mark while modified, after the
    // program's name; just the program's name before the plan has a file.
    QString title() const;

    // Asks to save unsaved changes first; false when the user cancels.
    bool maySetAside();
    // Whether closing needs the unsaved-changes question instead of the
    // plain exit question.
    bool needsSaveQuestion() const;

    // Opens path; a refused file leaves the plan on screen untouched and
    // says why. No unsaved-changes question here.
    bool openFile(const QString &path);

public slots:
    void newPlan();
    void open();
    bool save();
    bool saveAs();
    void exportCsv();

signals:
    void titleChanged(const QString &title);
    void signalCover();
    void signalDiscover();

private:
    void apply(const PlanDocument &document);
    void setModified(bool modified);
    void setFilePath(const QString &path);
    void showProblem(const QString &text);
    QString startFolder() const;

    QWidget *m_window = nullptr;
    DeviceEditor *m_editor = nullptr;
    CapacityCalculation *m_panel = nullptr;
    DeviceAddPage *m_list = nullptr;
    DataCalculatorPage *m_calculator = nullptr;
    QString m_filePath;
    bool m_modified = false;
    bool m_applying = false;
};
