/*
 * Implements a frameless dialog shell: a title bar at the top, a content area that shows
 * placeholder text until a caller installs its own widget, and a bottom bar with confirm and
 * cancel buttons plus room for extra widgets. The inner Ui class builds the layouts. The
 * constructor then adds the title bar, forwards its button signals as the dialog's own, and wires
 * minimise, maximise and close through stored connections that the setEnable methods add or drop.
 * Confirm and cancel always emit their signals, and only accept or close when the matching flag is
 * set. Show and hide events remember and restore the window that was active before the dialog
 * appeared.
 */
#include "virad/basedialog.h"

#include "virad/basetitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace virad {

namespace Ui {

// Builds the dialog's layouts and default widgets. The dialog reaches them through ui, and the
// title bar is added into titleLayout afterwards.
class BaseDialog
{
public:
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QWidget *mainBorder = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *BorderLayout = nullptr;
    // Placeholder text shown in the content area until setContentWidget deletes it; after that
    // this pointer is null.
    QLabel *m_labelNULL = nullptr;
    QWidget *m_BaseDialogBottom = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    // Left empty by setupUi and filled by addBottomWidget, so extra widgets sit between the spacer
    // and the confirm and cancel buttons.
    QHBoxLayout *layoutMyBtns = nullptr;
    QHBoxLayout *btnLayout = nullptr;
    QPushButton *btnConfirm = nullptr;
    QPushButton *btnCancel = nullptr;

    void setupUi(QDialog *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("BaseDialog"));
        form->resize(400, 475);

        verticalLayout_3 = new QVBoxLayout(form);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);

        titleLayout = new QHBoxLayout();
        titleLayout->setSpacing(6);
        titleLayout->setObjectName(QStringLiteral("titleLayout"));
        verticalLayout_3->addLayout(titleLayout);

        mainBorder = new QWidget(form);
        mainBorder->setObjectName(QStringLiteral("mainBorder"));
        verticalLayout_2 = new QVBoxLayout(mainBorder);
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        BorderLayout = new QVBoxLayout();
        BorderLayout->setSpacing(0);
        BorderLayout->setObjectName(QStringLiteral("BorderLayout"));
        BorderLayout->setContentsMargins(0, -1, 0, -1);
        m_labelNULL = new QLabel(mainBorder);
        m_labelNULL->setObjectName(QStringLiteral("m_labelNULL"));
        m_labelNULL->setAlignment(Qt::AlignCenter);
        m_labelNULL->setWordWrap(true);
        BorderLayout->addWidget(m_labelNULL);
        verticalLayout_2->addLayout(BorderLayout);
        verticalLayout_3->addWidget(mainBorder);

        m_BaseDialogBottom = new QWidget(form);
        m_BaseDialogBottom->setObjectName(QStringLiteral("m_BaseDialogBottom"));
        m_BaseDialogBottom->setMinimumSize(QSize(0, 50));
        horizontalLayout = new QHBoxLayout(m_BaseDialogBottom);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(11, 11, 11, 11);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        layoutMyBtns = new QHBoxLayout();
        layoutMyBtns->setSpacing(6);
        layoutMyBtns->setObjectName(QStringLiteral("layoutMyBtns"));
        horizontalLayout->addLayout(layoutMyBtns);
        btnLayout = new QHBoxLayout();
        btnLayout->setSpacing(6);
        btnLayout->setObjectName(QStringLiteral("btnLayout"));
        btnConfirm = new QPushButton(m_BaseDialogBottom);
        btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
        btnConfirm->setMinimumSize(QSize(72, 30));
        btnLayout->addWidget(btnConfirm);
        btnCancel = new QPushButton(m_BaseDialogBottom);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        btnCancel->setMinimumSize(QSize(72, 30));
        btnLayout->addWidget(btnCancel);
        horizontalLayout->addLayout(btnLayout);
        verticalLayout_3->addWidget(m_BaseDialogBottom);

        // Index 1 is mainBorder (0 is the title layout and 2 the bottom bar), so all spare height
        // goes to the content area.
        verticalLayout_3->setStretch(1, 1);

        retranslateUi(form);
    }

    void retranslateUi(QDialog *form)
    {
        form->setWindowTitle(QCoreApplication::translate("BaseDialog", "BaseDialog"));
        m_labelNULL->setText(QCoreApplication::translate("BaseDialog", "null content"));
        btnConfirm->setText(QCoreApplication::translate("BaseDialog", "Confirm"));
        btnCancel->setText(QCoreApplication::translate("BaseDialog", "Cancel"));
    }
};

} // namespace Ui

namespace {

void emptyLayout(QLayout *layout)
{
    // Each pass removes the first item until takeAt returns null. Deleting a widget item leaves
    // its widget alive, while spacers and nested layouts taken out this way are destroyed.
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
}

} // namespace

BaseDialog::BaseDialog(bool appButton, bool optionButton, bool minButton, bool maxButton, bool closeButton,
    bool confirmButton, bool cancelButton, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BaseDialog>())
{
    // Runs first so that titleLayout exists for the title bar added next.
    ui->setupUi(this);

    m_title = new BaseTitle(appButton, optionButton, minButton, maxButton, closeButton, this);
    ui->titleLayout->addWidget(m_title);

    // A button that was not requested is both hidden and disabled, so it cannot emit clicked.
    ui->btnConfirm->setVisible(confirmButton);
    ui->btnConfirm->setEnabled(confirmButton);
    ui->btnCancel->setVisible(cancelButton);
    ui->btnCancel->setEnabled(cancelButton);

    // Title bar clicks are re-emitted as the dialog's own signals. The setEnable calls below add a
    // second receiver for minimise, maximise and close, so a click does both.
    connect(m_title, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_title, &BaseTitle::signalOptionButtonClicked, this, &BaseDialog::signalOptionButtonClicked);
    connect(m_title, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_title, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::signalCloseButtonClicked);

    connect(ui->btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmBtnClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelBtnClicked);

    // Each call connects only when its stored connection is not yet valid; see setEnableMin.
    setEnableMin(true);
    setEnableMax(true);
    setEnableClose(true);

    // Frameless alone: every other flag, the dialog type included, is dropped.
    setWindowFlags(Qt::FramelessWindowHint);
}

BaseDialog::~BaseDialog()
{
    // The widgets in these layouts are children of the dialog and go with it.
    emptyLayout(ui->BorderLayout);
    emptyLayout(ui->layoutMyBtns);
    delete m_title;
    m_title = nullptr;
    ui.reset();
}

void BaseDialog::setContentWidget(QWidget *widget)
{
    if (!widget) {
        qWarning("BaseDialog: no widget to place");
        return;
    }
    // Empties the content layout before adding, so the layout manages one widget at a time. A
    // widget placed by an earlier call loses its layout item but is not deleted.
    emptyLayout(ui->BorderLayout);
    // The placeholder is deleted only once. Afterwards every setDefaultText and
    // setDefaultPlainText call returns without effect.
    if (ui->m_labelNULL) {
        delete ui->m_labelNULL;
        ui->m_labelNULL = nullptr;
    }
    ui->BorderLayout->addWidget(widget);
}

void BaseDialog::showEvent(QShowEvent *event)
{
    QWidget *active = QApplication::activeWindow();
    // A record is made only when the program shows the dialog while another window is active. A
    // spontaneous show from the window system leaves the earlier record alone.
    if (!event->spontaneous() && active && active != this) {
        m_returnWindow = active;
        m_returnFocus = active->focusWidget();
    }
    QDialog::showEvent(event);
}

void BaseDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Nothing is restored, and the record is kept, if the hide came from the window system,
    // nothing was recorded, or the recorded window is not visible.
    if (event->spontaneous() || !m_returnWindow || !m_returnWindow->isVisible())
        return;
    m_returnWindow->activateWindow();
    // Focus goes back only if the saved widget still belongs to the saved window.
    if (m_returnFocus && m_returnFocus->window() == m_returnWindow)
        m_returnFocus->setFocus(Qt::ActiveWindowFocusReason);
    m_returnWindow.clear();
    m_returnFocus.clear();
}

void BaseDialog::centreOver(const QWidget *window)
{
    if (!window)
        return;
    // Puts the dialog's centre over the window's centre. For a window at x 100 that is 800 wide
    // and a dialog 400 wide, x = 100 + (800 - 400) / 2 = 300. A dialog larger than the window gets
    // a negative offset and overhangs both sides.
    move(window->x() + (window->width() - width()) / 2, window->y() + (window->height() - height()) / 2);
}

void BaseDialog::addBottomWidget(QWidget *widget)
{
    if (!widget) {
        qWarning("BaseDialog: no widget to place");
        return;
    }
    ui->layoutMyBtns->addWidget(widget);
}

void BaseDialog::addCustomButton(QAbstractButton *button)
{
    m_title->addCustomButton(button);
}

void BaseDialog::setFixedSize(int w, int h)
{
    // Measured before resizing, from the current title and bottom bar heights. For h 475 with a
    // 40-pixel title and a 50-pixel bottom bar, the content area is fixed at 385 pixels high.
    const int contentHeight = h - m_title->height() - ui->m_BaseDialogBottom->height();
    QWidget::setFixedSize(w, h);
    ui->mainBorder->setFixedSize(w, contentHeight);
}

void BaseDialog::setFixedSize(const QSize &size)
{
    setFixedSize(size.width(), size.height());
}

void BaseDialog::setEnableMin(bool enable)
{
    if (enable) {
        // Connects once: while m_enableMin holds a valid connection, a repeated enable adds
        // nothing, so one click never minimises twice.
        if (!m_enableMin)
            m_enableMin = connect(m_title, &BaseTitle::signalMinButtonClicked, this, &QWidget::showMinimized);
    } else {
        // Resetting the handle to an empty connection lets a later enable connect again.
        disconnect(m_enableMin);
        m_enableMin = {};
    }
}

void BaseDialog::setEnableMax(bool enable)
{
    if (enable) {
        if (!m_enableMax)
            m_enableMax
                = connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::restoreWindow);
    } else {
        disconnect(m_enableMax);
        m_enableMax = {};
    }
}

void BaseDialog::setEnableClose(bool enable)
{
    if (enable) {
        if (!m_enableClose)
            m_enableClose = connect(m_title, &BaseTitle::signalCloseButtonClicked, this, &QWidget::close);
    } else {
        disconnect(m_enableClose);
        m_enableClose = {};
    }
}

void BaseDialog::setEnableConfirm(bool enable)
{
    // Read only by onConfirmBtnClicked; the flag does not change whether the button is shown.
    m_enableConfirm = enable;
}

void BaseDialog::setEnableCancel(bool enable)
{
    m_enableCancel = enable;
}

void BaseDialog::setEnableDefaultConnections(
    bool enableMin, bool enableMax, bool enableClose, bool enableConfirm, bool enableCancel)
{
    // Min, max and close change connections, while confirm and cancel only set flags.
    setEnableMin(enableMin);
    setEnableMax(enableMax);
    setEnableClose(enableClose);
    setEnableConfirm(enableConfirm);
    setEnableCancel(enableCancel);
}

void BaseDialog::setTitle(QString title)
{
    m_title->setTitle(title);
    // Sets both the title bar's text and the window title.
    setWindowTitle(title);
}

void BaseDialog::setDefaultText(QString text, int fontSize, bool blod)
{
    if (!ui->m_labelNULL)
        return;
    // For text "Saved", size 12 and bold set, this gives a centred span with font-size:12pt and
    // font-weight:600. The first arg fills %1 with the text, then the second fills %2 with the
    // size.
    const QString templ = blod
        ? QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt; "
                         "font-weight:600;\">%1</span></p></body></html>")
        : QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" "
                         "font-size:%2pt;\">%1</span></p></body></html>");
    // AutoText lets the label detect the HTML template and render it as rich text.
    ui->m_labelNULL->setTextFormat(Qt::AutoText);
    ui->m_labelNULL->setText(templ.arg(text).arg(fontSize));
}

void BaseDialog::setDefaultText(QString text, int fontSize)
{
    setDefaultText(text, fontSize, false);
}

// The text is shown as given, so markup is rendered when the label judges it to be rich text;
// setDefaultPlainText shows it literally instead.
void BaseDialog::setDefaultText(QString text)
{
    if (!ui->m_labelNULL)
        return;
    ui->m_labelNULL->setTextFormat(Qt::AutoText);
    ui->m_labelNULL->setText(text);
}

void BaseDialog::setDefaultPlainText(const QString &text)
{
    if (!ui->m_labelNULL)
        return;
    ui->m_labelNULL->setTextFormat(Qt::PlainText);
    ui->m_labelNULL->setText(text);
}

void BaseDialog::setConfirmButtonText(QString text)
{
    ui->btnConfirm->setText(text);
}

void BaseDialog::setCancelButtonText(QString text)
{
    ui->btnCancel->setText(text);
}

void BaseDialog::setBottomBarHeight(int height)
{
    ui->m_BaseDialogBottom->setFixedHeight(height);
}

void BaseDialog::setBottomVisible(bool value)
{
    ui->m_BaseDialogBottom->setVisible(value);
}

void BaseDialog::onConfirmBtnClicked()
{
    // accept runs before the signal is emitted, so receivers see a dialog that is already accepted
    // and hidden.
    if (m_enableConfirm)
        accept();
    emit signalConfirmButtonClicked();
}

void BaseDialog::onCancelBtnClicked()
{
    // close runs before the signal, so receivers see the dialog already closed when the flag is
    // set.
    if (m_enableCancel)
        close();
    emit signalCancelButtonClicked();
}

void BaseDialog::restoreWindow()
{
    // A maximised dialog returns to normal size; any other state is maximised.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

} // namespace virad
