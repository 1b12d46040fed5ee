#include "ui/plansession.h"

#include "calc/datacalculatorpage.h"
#include "dialogs/savechangesdialog.h"
#include "dialogs/tipdialog.h"
#include "plan/plancsv.h"
#include "plan/planfile.h"
#include "ui/capacitycalculation.h"
#include "ui/deviceaddpage.h"
#include "ui/deviceeditor.h"
#include "virad/basedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

PlanSession::PlanSession(QWidget *window, DeviceEditor *editor, CapacityCalculation *panel, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_editor(editor)
    , m_panel(panel)
    , m_list(panel->getDeviceAddPage())
    , m_calculator(panel->getDataCalculatorPage())
{
    connect(m_list, &DeviceAddPage::SignalDeviceChanged, this, [this] { setModified(true); });
    connect(m_calculator, &DataCalculatorPage::inputsChanged, this, [this] { setModified(true); });
}

PlanSession::~PlanSession() = default;

PlanDocument PlanSession::document() const
{
    PlanDocument document;
    const Plan &plan = m_list->plan();
    document.frameStandard = plan.frameStandard();
    document.groups.reserve(plan.count());
    for (const DeviceGroup &group : plan.groups())
        document.groups.append(group.record());
    document.inputs = m_calculator->inputs();
    return document;
}

QString PlanSession::title() const
{
    if (m_filePath.isEmpty())
        return tr("Orvane");
    return QFileInfo(m_filePath).fileName() + (m_modified ? QStringLiteral("*") : QString())
        + QStringLiteral(" - ") + tr("Orvane");
}

bool PlanSession::needsSaveQuestion() const
{
    return m_modified && !m_list->plan().isEmpty();
}

bool PlanSession::maySetAside()
{
    if (!needsSaveQuestion())
        return true;
    NM_Orvane::SaveChangesDialog dialog(
        m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).fileName(), nullptr);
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
    if (!asked && !m_list->plan().isEmpty()) {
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
    apply(PlanDocument());
    setFilePath(QString());
    setModified(false);
}

void PlanSession::open()
{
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
    apply(read.document);
    setFilePath(QFileInfo(path).absoluteFilePath());
    setModified(false);
    return true;
}

bool PlanSession::save()
{
    if (m_filePath.isEmpty())
        return saveAs();
    QString error;
    if (!PlanFile::save(m_filePath, document(), &error)) {
        showProblem(
            tr("The plan could not be saved to %1.\n%2").arg(QFileInfo(m_filePath).fileName(), error));
        return false;
    }
    setModified(false);
    return true;
}

bool PlanSession::saveAs()
{
    emit signalCover();
    QString path = QFileDialog::getSaveFileName(m_window, tr("Save Plan As"),
        m_filePath.isEmpty() ? startFolder() : m_filePath, tr("Orvane plans (*.orvane)"));
    emit signalDiscover();
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".orvane");
    QString error;
    if (!PlanFile::save(path, document(), &error)) {
        showProblem(tr("The plan could not be saved to %1.\n%2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    setFilePath(QFileInfo(path).absoluteFilePath());
    setModified(false);
    return true;
}

void PlanSession::exportCsv()
{
    const QString suggestion = m_filePath.isEmpty() ? startFolder()
                                                    : QFileInfo(m_filePath).absolutePath() + QLatin1Char('/')
            + QFileInfo(m_filePath).completeBaseName() + QStringLiteral(".csv");
    emit signalCover();
    QString path
        = QFileDialog::getSaveFileName(m_window, tr("Export CSV"), suggestion, tr("CSV files (*.csv)"));
    emit signalDiscover();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    QString error;
    if (!PlanCsv::save(path, document(), &error))
        showProblem(tr("The table could not be written to %1.\n%2").arg(QFileInfo(path).fileName(), error));
}

void PlanSession::apply(const PlanDocument &document)
{
    m_applying = true;
    if (m_editor->isEditing())
        m_editor->cancelEdit();
    m_editor->setFrameStandardQuietly(document.frameStandard);
    m_list->loadGroups(document.groups, document.frameStandard);
    m_editor->reserveGroupNumbers(document.groups.size());
    m_calculator->setInputs(document.inputs);
    if (!document.groups.isEmpty())
        m_panel->showNormalPage();
    m_applying = false;
}

void PlanSession::setModified(bool modified)
{
    if (m_applying || m_modified == modified)
        return;
    m_modified = modified;
    emit titleChanged(title());
}

void PlanSession::setFilePath(const QString &path)
{
    m_filePath = path;
    emit titleChanged(title());
}

void PlanSession::showProblem(const QString &text)
{
    virad::BaseDialog hint(false, false, false, false, true, false, false, nullptr);
    hint.QWidget::setFixedSize(420, 240);
    hint.setTitle(tr("Hint"));
    hint.setBottomVisible(false);
    hint.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    hint.setDefaultText(text);
    hint.centreOver(m_window);
    emit signalCover();
    hint.exec();
    emit signalDiscover();
}

QString PlanSession::startFolder() const
{
    return m_filePath.isEmpty() ? QDir::homePath() : QFileInfo(m_filePath).absolutePath();
}
