/*
 * Builds the kit's title bar and turns its buttons into signals. Ui::BaseTitle lays out, left to
 * right, an app button, a plain-text title, an expanding spacer, a row for custom buttons, and the
 * option, minimise, maximise and close buttons. The constructor builds that layout first, then
 * shows or hides each standard button by its flag and forwards each button's clicked as a signal
 * of its own; the bar acts on no window itself. addCustomButton appends to the custom row, and the
 * destructor empties that row.
 */
#include "virad/basetitle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

namespace virad {

namespace Ui {

class BaseTitle
{
public:
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QToolButton *btnApp = nullptr;
    QLabel *labelTitle = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QHBoxLayout *m_hlayoutCustomButtons = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QToolButton *btnOption = nullptr;
    QToolButton *btnMin = nullptr;
    QToolButton *btnMax = nullptr;
    QToolButton *btnClose = nullptr;

    // Every widget gets form as its parent, so the bar owns it; the two inner row layouts have no
    // parent until they are added to the outer row.
    void setupUi(QFrame *form)
    {
        // A name the caller set beforehand is kept, so the style sheet can still address it.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("BaseTitle"));
        form->resize(428, 32);
        form->setMinimumSize(QSize(0, 32));

        horizontalLayout_3 = new QHBoxLayout(form);
        horizontalLayout_3->setSpacing(3);
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        // Left margin 12 and 3 elsewhere; the minimum height of 32 leaves 26 inside for the
        // 24-pixel buttons.
        horizontalLayout_3->setContentsMargins(12, 3, 3, 3);

        btnApp = new QToolButton(form);
        btnApp->setObjectName(QStringLiteral("btnApp"));
        btnApp->setMinimumSize(QSize(24, 24));
        horizontalLayout_3->addWidget(btnApp);

        labelTitle = new QLabel(form);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        // Plain text, so a title with angle brackets is shown exactly as typed.
        labelTitle->setTextFormat(Qt::PlainText);
        horizontalLayout_3->addWidget(labelTitle);

        // The expanding spacer takes all spare width, which keeps the custom and standard buttons
        // at the right edge.
        horizontalSpacer = new QSpacerItem(243, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer);

        m_hlayoutCustomButtons = new QHBoxLayout();
        m_hlayoutCustomButtons->setSpacing(6);
        m_hlayoutCustomButtons->setObjectName(QStringLiteral("m_hlayoutCustomButtons"));
        horizontalLayout_3->addLayout(m_hlayoutCustomButtons);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(3);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        // A margin of -1 keeps the default; only the right one is zeroed.
        horizontalLayout->setContentsMargins(-1, -1, 0, -1);

        btnOption = new QToolButton(form);
        btnOption->setObjectName(QStringLiteral("btnOption"));
        btnOption->setMinimumSize(QSize(24, 24));
        horizontalLayout->addWidget(btnOption);

        btnMin = new QToolButton(form);
        btnMin->setObjectName(QStringLiteral("btnMin"));
        btnMin->setMinimumSize(QSize(24, 24));
        horizontalLayout->addWidget(btnMin);

        btnMax = new QToolButton(form);
        btnMax->setObjectName(QStringLiteral("btnMax"));
        btnMax->setMinimumSize(QSize(24, 24));
        horizontalLayout->addWidget(btnMax);

        btnClose = new QToolButton(form);
        btnClose->setObjectName(QStringLiteral("btnClose"));
        btnClose->setMinimumSize(QSize(24, 24));
        horizontalLayout->addWidget(btnClose);

        horizontalLayout_3->addLayout(horizontalLayout);

        retranslateUi(form);
    }

    // All texts are left empty; setTitle fills the title label later.
    void retranslateUi(QFrame *form)
    {
        form->setWindowTitle(QCoreApplication::translate("BaseTitle", "BaseTitle"));
        btnApp->setText(QString());
        labelTitle->setText(QString());
        btnOption->setText(QString());
        btnMin->setText(QString());
        btnMax->setText(QString());
        btnClose->setText(QString());
    }
};

} // namespace Ui

namespace {

// A hidden button is also disabled, so click() on it does nothing and it never emits clicked.
void showButton(QAbstractButton *button, bool showIt)
{
    button->setVisible(showIt);
    button->setEnabled(showIt);
}

} // namespace

BaseTitle::BaseTitle(
    bool appButton, bool optionButton, bool minButton, bool maxButton, bool closeButton, QWidget *parent)
    : MovraGUIToolkit::CFancyTitle(parent)
    , ui(std::make_unique<Ui::BaseTitle>())
{
    // The layout must exist before the show setters below, which reach the buttons through ui.
    ui->setupUi(this);

    setAppButtonShow(appButton);
    setOptionButtonShow(optionButton);
    setMinButtonShow(minButton);
    setMaxButtonShow(maxButton);
    setCloseButtonShow(closeButton);

    // clicked carries a bool that the signals do not take; Qt drops the extra argument.
    connect(ui->btnApp, &QToolButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(ui->btnOption, &QToolButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(ui->btnMin, &QToolButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(ui->btnMax, &QToolButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(ui->btnClose, &QToolButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

// takeAt(0) shifts the rest down, so the loop ends once the row is empty; deleting a layout item
// leaves its widget alone.
BaseTitle::~BaseTitle()
{
    // The custom buttons stay children of the bar and go with it.
    while (QLayoutItem *item = ui->m_hlayoutCustomButtons->takeAt(0))
        delete item;
}

void BaseTitle::setAppButtonShow(bool showIt)
{
    showButton(ui->btnApp, showIt);
}

void BaseTitle::setOptionButtonShow(bool showIt)
{
    showButton(ui->btnOption, showIt);
}

void BaseTitle::setMinButtonShow(bool showIt)
{
    showButton(ui->btnMin, showIt);
}

void BaseTitle::setMaxButtonShow(bool showIt)
{
    showButton(ui->btnMax, showIt);
}

void BaseTitle::setCloseButtonShow(bool showIt)
{
    showButton(ui->btnClose, showIt);
}

// Buttons land between the spacer and the option button, in the order they are added, and the
// layout makes each one a child of the bar. A null button is warned about and ignored.
void BaseTitle::addCustomButton(QAbstractButton *btn)
{
    if (!btn) {
        qWarning("BaseTitle: no button to add");
        return;
    }
    ui->m_hlayoutCustomButtons->addWidget(btn);
}

// Shown as plain text; an empty title leaves the label blank.
void BaseTitle::setTitle(QString title)
{
    ui->labelTitle->setText(title);
}

void BaseTitle::setTitleIcon(QIcon icon)
{
    ui->btnApp->setIcon(icon);
}

} // namespace virad
