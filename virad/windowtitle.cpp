/*
 * Builds a frameless window's title bar: an icon, a plain-text title, and system-menu, minimise,
 * maximise and close buttons kept at the right. Minimise, maximise and close act on the window
 * that GetIndependentWindow finds for the bar, and do nothing when it finds none. The system-menu
 * button only emits a signal for the owner to act on. The maximise button's object name follows
 * the window's state, so the style sheet draws the matching picture.
 */
#include "virad/windowtitle.h"

#include "toolkit/chboxlayout.h"
#include "toolkit/cwidgetitem.h"
#include "toolkit/independentwindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

namespace virad {

namespace {

// Fixed at 24 by 24. The icon button gets no focus, so a click on it leaves the keyboard where it
// was.
QToolButton *makeTitleButton(QWidget *parent, const QString &name, Qt::FocusPolicy focus)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(focus);
    button->setFixedSize(24, 24);
    return button;
}

} // namespace

WindowTitle::WindowTitle(QWidget *parent)
    : MovraGUIToolkit::CFancyTitle(parent)
{
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    // Titles carry plan names, which are shown as typed.
    m_labelTitle->setTextFormat(Qt::PlainText);

    // The bar's own double-click rule replaces the toolkit's.
    SetOpenDoubleClickEnable(false);

    m_btnIcon = makeTitleButton(this, QStringLiteral("m_btnIcon"), Qt::NoFocus);
    m_btnMinimize = makeTitleButton(this, QStringLiteral("m_btnMinimize"), Qt::ClickFocus);
    m_btnMaximize = makeTitleButton(this, QStringLiteral("m_btnMaximize"), Qt::ClickFocus);
    m_btnClose = makeTitleButton(this, QStringLiteral("m_btnClose"), Qt::ClickFocus);
    // Alt+F4 clicks the close button, which runs closeWindow.
    m_btnClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    m_btnSystemMenu = makeTitleButton(this, QStringLiteral("m_btnSystemMenu"), Qt::ClickFocus);

    setFixedHeight(35);

    auto *layout = new MovraGUIToolkit::CHBoxLayout(this);
    layout->setObjectName(QStringLiteral("m_hlayoutWindowTitle"));
    layout->SetLayoutContentsMargins(4, 0, 4, 0);
    layout->SetLayoutSpacing(10);
    layout->AddWidget(m_btnIcon);
    layout->AddItem(new MovraGUIToolkit::CWidgetItem(m_labelTitle, Qt::AlignLeft), 0);
    layout->AddItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Minimum), 0);

    auto *buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("m_widgetTitleButtons"));
    auto *buttonLayout = new QHBoxLayout(buttonPanel);
    buttonLayout->setObjectName(QStringLiteral("m_hlayoutTitleButtons"));
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    // The stretch pushes the buttons to the panel's right edge; 12 pixels separate the system-menu
    // button from minimise.
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_btnSystemMenu);
    buttonLayout->addItem(new QSpacerItem(12, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttonLayout->addWidget(m_btnMinimize);
    buttonLayout->addWidget(m_btnMaximize);
    buttonLayout->addWidget(m_btnClose);
    layout->AddWidget(buttonPanel);

    connect(m_btnClose, &QToolButton::clicked, this, &WindowTitle::closeWindow);
    connect(m_btnMinimize, &QToolButton::clicked, this, &WindowTitle::minimizeWindow);
    // Queued, so the window changes state only after the click is fully handled.
    connect(
        m_btnMaximize, &QToolButton::clicked, this, &WindowTitle::maxOrRestoreWindow, Qt::QueuedConnection);
    connect(m_btnSystemMenu, &QToolButton::clicked, this, &WindowTitle::displaySyetemMenu);
}

WindowTitle::~WindowTitle() = default;

void WindowTitle::setTitle(QString title)
{
    m_labelTitle->setText(title);
}

void WindowTitle::setTitleIcon(QIcon icon)
{
    m_btnIcon->setIcon(icon);
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Other mouse buttons are ignored and so are offered to the parent.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // Without a window, nothing toggles and no signal is sent.
    if (!MovraGUIToolkit::GetIndependentWindow(this, QString()))
        return;
    maxOrRestoreWindow();
    emit SignalWndSizeStatusChanged();
}

void WindowTitle::minimizeWindow()
{
    if (QWidget *topWindow = MovraGUIToolkit::GetIndependentWindow(this, QString()))
        topWindow->showMinimized();
}

void WindowTitle::maxOrRestoreWindow()
{
    QWidget *topWindow = MovraGUIToolkit::GetIndependentWindow(this, QString());
    if (!topWindow)
        return;
    // A maximised window goes back to normal and the button is named for maximising again;
    // otherwise the window is maximised and the button named for restoring.
    if (IsMaximized(topWindow)) {
        ShowNormal(topWindow, QSize());
        m_btnMaximize->setObjectName(QStringLiteral("m_btnMaximize"));
    } else {
        ShowMaximized(topWindow);
        m_btnMaximize->setObjectName(QStringLiteral("m_btnResore"));
    }
    // The style sheet picks the maximise or restore picture by object name.
    style()->polish(m_btnMaximize);
    // polish reapplies the style sheet for the new name, and update repaints the button straight
    // away.
    m_btnMaximize->update();
}

void WindowTitle::closeWindow()
{
    QWidget *topWindow = MovraGUIToolkit::GetIndependentWindow(this, QString());
    if (!topWindow)
        return;
    // The window may refuse to close (it asks first); the owner hears of the
    // attempt either way.
    topWindow->close();
    emit signalCloseApp();
}

void WindowTitle::displaySyetemMenu()
{
    // The bar shows no menu itself; the owner does so on this signal.
    emit signalSystemMenu();
}

} // namespace virad
