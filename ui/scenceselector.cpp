/*
 * A scene picker: a list with one push button per scene type, beside a picture of the chosen
 * scene. The nested Ui class builds the layout. setScenceData rebuilds the buttons, which
 * m_mapScenceButtons keys by scene type. A click travels through OnScenceSelected, which first
 * emits signalScenceChanged and then leaves only the chosen button checked. setScencePicture shows
 * a file scaled to fill its label, or a placeholder when it cannot, and each resize calls it again
 * with the remembered path.
 */
#include "ui/scenceselector.h"

#include "catalogue/cataloguenames.h"
#include "virad/plaintooltip.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace Ui {

class ScenceSelector
{
public:
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *m_labelScence;
    QSpacerItem *horizontalSpacer;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout;
    QLabel *m_labelScenceImage;
    QListWidget *m_listWidgetScences;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ScenceSelector"));
        form->resize(636, 567);

        gridLayout_2 = new QGridLayout(form);
        gridLayout_2->setSpacing(6);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setContentsMargins(0, 0, 0, 0);

        gridLayout = new QGridLayout();
        gridLayout->setSpacing(6);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        m_labelScence = new QLabel(form);
        m_labelScence->setObjectName(QStringLiteral("m_labelScence"));
        // Row 1 holds the caption and a spacer; row 2, spanning both columns, holds the picture
        // and the list.
        gridLayout->addWidget(m_labelScence, 1, 0, 1, 1);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 1, 1, 1, 1);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(0);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

        verticalLayout = new QVBoxLayout();
        verticalLayout->setSpacing(6);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(-1, 5, 6, 5);

        m_labelScenceImage = new QLabel(form);
        m_labelScenceImage->setObjectName(QStringLiteral("m_labelScenceImage"));
        m_labelScenceImage->setMinimumSize(QSize(40, 0));
        m_labelScenceImage->setMaximumSize(QSize(16777215, 16777215));
        m_labelScenceImage->setMargin(0);
        // The label takes the room the layout gives it and never asks for
        // the size of the picture it shows: the picture is scaled to the
        // label, so a label that grew with its picture would grow the picture
        // again on the next resize, without end.
        m_labelScenceImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        verticalLayout->addWidget(m_labelScenceImage);

        horizontalLayout->addLayout(verticalLayout);

        m_listWidgetScences = new QListWidget(form);
        m_listWidgetScences->setObjectName(QStringLiteral("m_listWidgetScences"));
        // The equal minimum and maximum keep the list at 90 pixels wide, and the stretch below
        // gives the picture the rest of the row.
        m_listWidgetScences->setMinimumSize(QSize(90, 0));
        m_listWidgetScences->setMaximumSize(QSize(90, 16777215));
        m_listWidgetScences->setFocusPolicy(Qt::NoFocus);
        m_listWidgetScences->setFrameShape(QFrame::NoFrame);
        m_listWidgetScences->setFrameShadow(QFrame::Plain);
        horizontalLayout->addWidget(m_listWidgetScences);

        horizontalLayout->setStretch(0, 1);

        gridLayout->addLayout(horizontalLayout, 2, 0, 1, 2);

        gridLayout_2->addLayout(gridLayout, 0, 0, 1, 1);

        retranslateUi(form);
    }

    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("ScenceSelector", "ScenceSelector"));
        m_labelScenceImage->setText(QCoreApplication::translate("ScenceSelector",
            "<html><head/><body><p align=\"center\"><span style=\" font-weight:600; "
            "color:#acacac;\">Get Picture Failure</span></p></body></html>"));
        m_labelScence->setText(QCoreApplication::translate("ScenceSelector", "Scence:"));
    }
};

} // namespace Ui

ScenceSelector::ScenceSelector(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ScenceSelector)
{
    ui->setupUi(this);
    // Spacing between the list items, set after the layout is built.
    ui->m_listWidgetScences->setSpacing(5);
}

ScenceSelector::~ScenceSelector() = default;

void ScenceSelector::setScenceData(QVector<SCENCE_ITEM> scenceData)
{
    // Clearing the list already hands the buttons to deferred deletion;
    // deleting them now takes them out of that queue.
    ui->m_listWidgetScences->clear();
    qDeleteAll(m_mapScenceButtons);
    m_mapScenceButtons.clear();

    // When the data holds the same scene type twice, only the first is kept, because addScenceItem
    // skips a type already in the map.
    for (const SCENCE_ITEM &item : qAsConst(scenceData))
        addScenceItem(item);
}

void ScenceSelector::addScenceItem(SCENCE_ITEM scenceItem)
{
    if (m_mapScenceButtons.contains(scenceItem.iScenceType))
        return;

    ui->m_listWidgetScences->addItem(QString());
    // The item just added is the last one, so it is fetched at count - 1.
    QListWidgetItem *listItem = ui->m_listWidgetScences->item(ui->m_listWidgetScences->count() - 1);

    // A shipped scene under its name in the window's language.
    const QString name = CatalogueNames::sceneName(scenceItem.strScenceName);
    // Created without a parent; setItemWidget then places it in the list.
    auto *button = new ScenceQRaidoButton(nullptr, scenceItem.iScenceType, name);
    button->setToolTip(virad::plainToolTip(name));

    listItem->setSizeHint(QSize(70, 27));
    ui->m_listWidgetScences->setItemWidget(listItem, button);

    // Scene type 0 starts as the chosen one. The other buttons stay uncheckable until they are
    // picked, so a click alone does not toggle them.
    if (scenceItem.iScenceType == 0) {
        button->setCheckable(true);
        button->setChecked(true);
    }

    m_mapScenceButtons.insert(scenceItem.iScenceType, button);
    connect(button, &ScenceQRaidoButton::signalScenceButtonClick, this, &ScenceSelector::OnScenceSelected);
}

void ScenceSelector::OnScenceSelected(int sceneType)
{
    // The editor refreshes its lists, picture and rate before the buttons
    // change state.
    emit signalScenceChanged(sceneType);

    // A type missing from the map trips the assertion in debug builds; in either case the signal
    // above has already gone out.
    ScenceQRaidoButton *selected = m_mapScenceButtons.value(sceneType, nullptr);
    Q_ASSERT(selected);
    // A click on the already chosen button first toggles it off, because it is checkable. It then
    // arrives here unchecked and is checked again below, so it stays chosen.
    if (!selected || selected->isChecked())
        return;

    selected->setCheckable(true);
    selected->setChecked(true);
    repolish(selected);

    // Every other button is unchecked and made uncheckable, so afterwards exactly one button in
    // the map is checked.
    for (auto it = m_mapScenceButtons.constBegin(); it != m_mapScenceButtons.constEnd(); ++it) {
        ScenceQRaidoButton *button = it.value();
        if (button == selected)
            continue;
        button->setChecked(false);
        button->setCheckable(false);
        repolish(button);
    }
}

void ScenceSelector::setScencePicture(const QString &path)
{
    // Remembered so that resizeEvent can reload the picture from the file.
    m_strPicturePath = path;

    if (!path.isEmpty() && QFile::exists(path)) {
        ui->m_labelScenceImage->clear();
        // Clearing the style sheet removes the placeholder frame left by an earlier failure.
        ui->m_labelScenceImage->setStyleSheet(QString());
        const QPixmap picture(path);
        // A file that exists but does not decode leaves the label empty, without the placeholder
        // text.
        if (picture.isNull()) {
            ui->m_labelScenceImage->setPixmap(QPixmap());
            return;
        }
        // Scaled to the label's device pixels, so the picture stays sharp on
        // high-density screens; its logical size is still exactly the label's.
        const qreal ratio = ui->m_labelScenceImage->devicePixelRatioF();
        // Example: a 300 by 200 label at ratio 2 gets a 600 by 400 pixmap. The aspect ratio is
        // ignored, so the picture fills the label exactly.
        QPixmap scaled = picture.scaled(
            ui->m_labelScenceImage->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        ui->m_labelScenceImage->setPixmap(scaled);
        return;
    }

    // With no path, or a path to a file that does not exist, the label shows a grey framed
    // placeholder with the translated failure text.
    ui->m_labelScenceImage->clear();
    ui->m_labelScenceImage->setStyleSheet(
        QStringLiteral("QLabel#m_labelScenceImage{background-color:#f4f5f6;border: 1px solid #dadada;}"));
    ui->m_labelScenceImage->setText(
        QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-weight:600; "
                       "color:#cccccc;\">%1</span></p></body></html>")
            .arg(tr("Get Picture Failure")));
}

void ScenceSelector::resizeEvent(QResizeEvent *event)
{
    // Reload rather than rescale the shown pixmap, so repeated resizes never
    // stretch an already stretched picture.
    setScencePicture(m_strPicturePath);
    QWidget::resizeEvent(event);
}

void ScenceSelector::repolish(QWidget *widget)
{
    // Unpolishing and polishing with the button's own style and then the selector's style makes
    // the button's look be recomputed after its checkable and checked states changed; update then
    // queues a repaint.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    style()->unpolish(widget);
    style()->polish(widget);
    widget->update();
}

ScenceSelector::ScenceQRaidoButton::ScenceQRaidoButton(QWidget *parent, int scenceType, const QString &text)
    : QPushButton(text, parent)
    , m_iScenceType(scenceType)
{
    // Each click is passed on as this button's scene type.
    connect(this, &QPushButton::clicked, this, &ScenceQRaidoButton::OnScenceButtonClicked);
}

void ScenceSelector::ScenceQRaidoButton::OnScenceButtonClicked()
{
    emit signalScenceButtonClick(m_iScenceType);
}
