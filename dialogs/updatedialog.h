#pragma once

#include "virad/basedialog.h"

#include <memory>

class QWidget;
class SceneImport;

namespace Ui {
class UpdateDialog;
}

// Scene catalogue maintenance: exports a template of the scene table and
// imports a new "Scene.csv" with the pictures it names, after saying how many
// scenes it replaces. The table an import replaces is kept and can be put
// back, as can the scenes the program ships with. The program reads the scene
// names at start, so a change takes full effect after a restart.
class UpdateDialog : public virad::BaseDialog
{
    Q_OBJECT
public:
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Kind 1 is the export, 2 the import; any other kind clears the line.
    void showResult(int kind, bool ok);

private slots:
    void onExportTemplate();
    void onImportScene();
    void onRestorePrevious();
    void onRestoreShipped();

private:
    void showOutcome(const QString &text, bool ok, const QString &reason = QString());
    void restore(SceneImport &change, bool read, const QString &brings);
    // Asks before the scene table is replaced; true to go on.
    bool confirm(const QString &title, const QString &question, const QString &action);

    std::unique_ptr<Ui::UpdateDialog> ui;
    QWidget *m_borderWidget = nullptr;
};
