/*
 * Implements the scene-maintenance dialog. A Ui class lays out a result line (an icon and a text),
 * the export and import buttons, a restart tip and a reason label. It also makes a restore button
 * with a two-item menu, which the constructor moves to the dialog's bottom bar. Each action runs a
 * file dialog or a SceneImport and asks through a separate TipDialog before any table is replaced.
 * It then reports through showResult or showOutcome. Each SceneImport is a local of one action, so
 * nothing read is kept between clicks.
 */
#include "dialogs/updatedialog.h"

#include "catalogue/checkedwriter.h"
#include "catalogue/sceneimport.h"
#include "dialogs/tipdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// The widest a result line may be inside the dialog's fixed width.
constexpr int ResultWidth = 320;

} // namespace

namespace Ui {

class UpdateDialog
{
public:
    QVBoxLayout *verticalLayout_3 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QLabel *m_tipIcon = nullptr;
    QLabel *m_tipText = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnImport = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;
    QLabel *m_labelTip = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    // Why the last import or restore failed.
    QLabel *m_labelReason = nullptr;
    // For the bottom bar: puts back an earlier scene table.
    QPushButton *m_btnRestore = nullptr;
    QMenu *m_menuRestore = nullptr;
    QAction *m_actionRestorePrevious = nullptr;
    QAction *m_actionRestoreShipped = nullptr;

    // Nests the layouts as a top spacer, then a row that centres one column, then a bottom spacer.
    // The column holds the result row (icon and text between spacers), the export and import
    // buttons, the restart tip and the reason label. The restore button is made here but added to
    // no layout; the dialog places it.
    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("UpdateDialog"));
        form->resize(558, 340);
        QSizePolicy sizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        sizePolicy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
        form->setSizePolicy(sizePolicy);
        form->setMaximumSize(QSize(16777215, 10000));

        verticalLayout_3 = new QVBoxLayout(form);
        verticalLayout_3->setSpacing(6);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(11, 11, 11, 11);
        verticalSpacer = new QSpacerItem(20, 67, QSizePolicy::Minimum, QSizePolicy::Preferred);
        verticalLayout_3->addItem(verticalSpacer);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);

        verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setSpacing(32);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(20);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer_3);
        m_tipIcon = new QLabel(form);
        m_tipIcon->setObjectName(QStringLiteral("m_tipIcon"));
        m_tipIcon->setMinimumSize(QSize(16, 16));
        m_tipIcon->setMaximumSize(QSize(16, 16));
        horizontalLayout_2->addWidget(m_tipIcon);
        m_tipText = new QLabel(form);
        m_tipText->setObjectName(QStringLiteral("m_tipText"));
        // Wrapping is set false here; the constructor turns it on and caps the width.
        m_tipText->setWordWrap(false);
        horizontalLayout_2->addWidget(m_tipText);
        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer_4);
        verticalLayout->addLayout(horizontalLayout_2);

        horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setSpacing(6);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalSpacer_5 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer_5);
        verticalLayout_4 = new QVBoxLayout();
        verticalLayout_4->setSpacing(20);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        m_btnExport = new QPushButton(form);
        m_btnExport->setObjectName(QStringLiteral("m_btnExport"));
        m_btnExport->setMinimumSize(QSize(210, 30));
        m_btnExport->setMaximumSize(QSize(210, 16777215));
        verticalLayout_4->addWidget(m_btnExport);
        m_btnImport = new QPushButton(form);
        m_btnImport->setObjectName(QStringLiteral("m_btnImport"));
        m_btnImport->setMinimumSize(QSize(0, 30));
        m_btnImport->setMaximumSize(QSize(210, 16777215));
        verticalLayout_4->addWidget(m_btnImport);
        horizontalLayout_3->addLayout(verticalLayout_4);
        horizontalSpacer_6 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer_6);
        verticalLayout->addLayout(horizontalLayout_3);

        verticalLayout_2->addLayout(verticalLayout);

        m_labelTip = new QLabel(form);
        m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
        m_labelTip->setMaximumSize(QSize(16777215, 120));
        m_labelTip->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_labelTip->setWordWrap(true);
        verticalLayout_2->addWidget(m_labelTip);

        m_labelReason = new QLabel(form);
        m_labelReason->setObjectName(QStringLiteral("m_labelReason"));
        m_labelReason->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_labelReason->setWordWrap(true);
        // The width is fixed at 340 px, so a long reason wraps at the same width whatever its
        // length.
        m_labelReason->setMaximumWidth(340);
        m_labelReason->setMinimumWidth(340);
        m_labelReason->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Reasons quote file and folder names, shown as they are.
        m_labelReason->setTextFormat(Qt::PlainText);
        verticalLayout_2->addWidget(m_labelReason);

        horizontalLayout->addLayout(verticalLayout_2);
        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);

        verticalLayout_3->addLayout(horizontalLayout);

        verticalSpacer_2 = new QSpacerItem(20, 67, QSizePolicy::Minimum, QSizePolicy::Preferred);
        verticalLayout_3->addItem(verticalSpacer_2);

        m_btnRestore = new QPushButton(form);
        m_btnRestore->setObjectName(QStringLiteral("m_btnRestore"));
        m_btnRestore->setMinimumSize(QSize(0, 30));
        // The menu is a child of the button and is deleted with it. setMenu makes a click on the
        // button open the menu.
        m_menuRestore = new QMenu(m_btnRestore);
        m_menuRestore->setObjectName(QStringLiteral("m_menuRestore"));
        m_actionRestorePrevious = m_menuRestore->addAction(QString());
        m_actionRestorePrevious->setObjectName(QStringLiteral("m_actionRestorePrevious"));
        m_actionRestoreShipped = m_menuRestore->addAction(QString());
        m_actionRestoreShipped->setObjectName(QStringLiteral("m_actionRestoreShipped"));
        m_btnRestore->setMenu(m_menuRestore);

        retranslateUi(form);
    }

    // These texts are shown until the dialog sets its own: showResult's setPixmap and setText
    // replace the icon's and the text's placeholders, and the constructor hides the tip.
    void retranslateUi(QWidget *)
    {
        m_tipIcon->setText(QCoreApplication::translate("UpdateDialog", "TextLabel"));
        m_tipText->setText(QCoreApplication::translate("UpdateDialog", "tip text"));
        m_btnExport->setText(QCoreApplication::translate("UpdateDialog", "Export Data"));
        m_btnImport->setText(QCoreApplication::translate("UpdateDialog", "Import Templete"));
        m_labelTip->setText(QCoreApplication::translate("UpdateDialog", "Tip: Need to Restart"));
        m_btnRestore->setText(QCoreApplication::translate("UpdateDialog", "Restore Scenes"));
        m_actionRestorePrevious->setText(QCoreApplication::translate("UpdateDialog", "Previous Scene Table"));
        m_actionRestoreShipped->setText(QCoreApplication::translate("UpdateDialog", "Scenes Shipped with Orvane"));
    }
};

} // namespace Ui

UpdateDialog::UpdateDialog(QWidget *parent)
    : virad::BaseDialog(false, false, false, false, true, true, false, parent)
    , ui(std::make_unique<Ui::UpdateDialog>())
{
    setTitle(tr("Update Data"));

    m_borderWidget = new QWidget;
    m_borderWidget->setObjectName(QStringLiteral("UpdateDialog_m_borderWidget"));
    ui->setupUi(m_borderWidget);
    setContentWidget(m_borderWidget);

    setFixedSize(400, 300);

    connect(ui->m_btnExport, &QPushButton::clicked, this, &UpdateDialog::onExportTemplate);
    connect(ui->m_btnImport, &QPushButton::clicked, this, &UpdateDialog::onImportScene);
    // Moves the restore button out of the content widget into the base dialog's bottom bar.
    addBottomWidget(ui->m_btnRestore);
    // The check runs each time the menu opens, so a backup made by an import earlier in this
    // session enables the item without reopening the dialog.
    connect(ui->m_menuRestore, &QMenu::aboutToShow, this,
        [this] { ui->m_actionRestorePrevious->setEnabled(SceneImport::hasBackup()); });
    connect(ui->m_actionRestorePrevious, &QAction::triggered, this, &UpdateDialog::onRestorePrevious);
    connect(ui->m_actionRestoreShipped, &QAction::triggered, this, &UpdateDialog::onRestoreShipped);
    // A long result wraps under the icon instead of being cut at the
    // dialog's edge; the width it takes is set with each text.
    ui->m_tipText->setWordWrap(true);
    ui->m_tipText->setMaximumWidth(ResultWidth);
    // The dialog starts with an empty result line and no reason. The restart tip is never shown
    // again here, because the success texts themselves say that a restart is needed.
    showResult(0, true);
    ui->m_labelTip->hide();
}

UpdateDialog::~UpdateDialog()
{
    delete m_borderWidget;
}

void UpdateDialog::showResult(int kind, bool ok)
{
    // The reason is cleared first, so an earlier failure's reason never lingers; callers set a new
    // reason after this call.
    ui->m_labelReason->clear();
    // Kind 0 is used after a cancelled file dialog or question: it empties the text and removes
    // the icon.
    if (kind != 1 && kind != 2) {
        ui->m_tipText->setText(QString());
        ui->m_tipIcon->setPixmap(QPixmap());
        return;
    }
    if (kind == 1)
        showOutcome(ok ? tr("Export Success.") : tr("Export Failure."), ok);
    else
        showOutcome(ok ? tr("Import Success, Restart Software to Work.") : tr("Import Failure."), ok);
}

void UpdateDialog::showOutcome(const QString &text, bool ok, const QString &reason)
{
    ui->m_tipText->show();
    ui->m_tipIcon->show();
    ui->m_tipIcon->setPixmap(
        QPixmap(ok ? QStringLiteral(":/CommonSkin/Orvane/Images/Orvane/DeviceInfo/icon_state_ok.png")
                   : QStringLiteral(":/CommonSkin/Orvane/Images/Orvane/DeviceInfo/icon_state_error.png")));
    ui->m_tipText->setText(text);
    // Asks only for the width the text needs, capped at ResultWidth. A text measuring 150 px gets
    // 152; one measuring 500 px gets 320 and wraps onto further lines.
    ui->m_tipText->setMinimumWidth(qMin(ui->m_tipText->fontMetrics().horizontalAdvance(text) + 2, ResultWidth));
    // An empty reason, the default, clears the label.
    ui->m_labelReason->setText(reason);
}

void UpdateDialog::onExportTemplate()
{
    // Qt's own dialog behaves the same on every desktop and under test.
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Template.csv"));
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save File"), proposed, QStringLiteral("*.csv"), nullptr, QFileDialog::DontUseNativeDialog);
    // An empty name means the file dialog was cancelled, so the result line is cleared rather than
    // a failure reported.
    if (fileName.isEmpty()) {
        showResult(0, true);
        return;
    }

    // The file is replaced only by a complete template: a full disk or a
    // folder that cannot be written leaves whatever was there.
    QByteArray bytes;
    {
        // The stream is scoped so that its destruction flushes everything into bytes before they
        // are written.
        QTextStream out(&bytes);
        // Writes a header row, two example rows and a blank line. The rows pass through tr, so a
        // translation can supply localised column names and examples.
        out << tr("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path") << '\n';
        out << tr("Hospital,H.265,720P,1204,D:\\secne\\hospital1.png") << '\n';
        out << tr("Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png") << '\n';
        out << '\n';
    }
    QString error;
    if (!CheckedWriter::write(fileName, bytes, &error)) {
        // showResult clears the reason label, so the writer's error is set only after it.
        showResult(1, false);
        ui->m_labelReason->setText(error);
        return;
    }
    showResult(1, true);
}

void UpdateDialog::onImportScene()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open File"), QString(), QStringLiteral("*.csv"), nullptr, QFileDialog::DontUseNativeDialog);
    if (fileName.isEmpty()) {
        showResult(0, true);
        return;
    }
    SceneImport change;
    // The table and its pictures are read and checked before the user is asked. A bad file
    // therefore fails with its first wrong row named, and apply is never reached.
    if (!change.readTable(fileName)) {
        showResult(2, false);
        ui->m_labelReason->setText(change.errorString());
        return;
    }
    // %n picks the plural form. With 12 scenes in use and a file bringing 3, the lines read "…has
    // 12 scene(s) now" and "…brings 3 scene(s) and replaces them all".
    const QString question = tr("The scene table has %n scene(s) now.", nullptr, SceneImport::scenesInUse())
        + QLatin1Char('\n') + tr("The file brings %n scene(s) and replaces them all.", nullptr, change.sceneCount())
        + QLatin1Char('\n') + tr("The current table is kept and can be restored.");
    // Declining the question clears the result line and leaves the table untouched.
    if (!confirm(tr("Import Scenes"), question, tr("Replace"))) {
        showResult(0, true);
        return;
    }
    // apply either replaces the table and pictures or leaves everything as it was, so a failure
    // here only needs its reason shown.
    if (!change.apply()) {
        showResult(2, false);
        ui->m_labelReason->setText(change.errorString());
        return;
    }
    showResult(2, true);
}

void UpdateDialog::onRestorePrevious()
{
    SceneImport change;
    const bool read = change.readBackup();
    // sceneCount is taken before restore looks at read. If reading failed, this text is built but
    // only the error is shown.
    restore(change, read, tr("The previous scene table has %n scene(s).", nullptr, change.sceneCount()));
}

void UpdateDialog::onRestoreShipped()
{
    SceneImport change;
    const bool read = change.readShipped();
    restore(change, read, tr("The scene table Orvane ships with has %n scene(s).", nullptr, change.sceneCount()));
}

// Shared by both restore actions: brings describes the table that was read, and read says whether
// reading it worked. Results go through showOutcome directly, because showResult only has texts
// for export and import.
void UpdateDialog::restore(SceneImport &change, bool read, const QString &brings)
{
    if (!read) {
        showOutcome(tr("Restore Failure."), false, change.errorString());
        return;
    }
    const QString question = tr("The scene table has %n scene(s) now.", nullptr, SceneImport::scenesInUse())
        + QLatin1Char('\n') + brings + QLatin1Char('\n') + tr("The current table is kept and can be restored.");
    // The question has the same shape as the import's, with brings as its middle line.
    if (!confirm(tr("Restore Scenes"), question, tr("Restore"))) {
        showResult(0, true);
        return;
    }
    if (!change.apply()) {
        showOutcome(tr("Restore Failure."), false, change.errorString());
        return;
    }
    showOutcome(tr("Scenes Restored, Restart Software to Work."), true);
}

// The dialog lives on the stack, and exec() blocks until it is answered. Only Accepted, from the
// confirm button, gives true; any other answer, such as Cancel, gives false.
bool UpdateDialog::confirm(const QString &title, const QString &question, const QString &action)
{
    // The kit's dialogs are frameless: with a parent they would be a child
    // widget, so the question is a window of its own placed over this one.
    NM_Orvane::TipDialog dialog;
    dialog.setObjectName(QStringLiteral("SceneChangeDialog"));
    dialog.setTitle(title);
    dialog.setTipText(question);
    dialog.setConfirmButtonText(action);
    dialog.setCancelButtonText(tr("Cancel"));
    dialog.resize(440, 220);
    dialog.centreOver(this);
    return dialog.exec() == QDialog::Accepted;
}
