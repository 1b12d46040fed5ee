#include "ui/deviceaddpage.h"

#include "catalogue/bitratecalculator.h"
#include "dialogs/tipdialog.h"
#include "plan/plansummary.h"
#include "ui/deviceitemwidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMutexLocker>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QScrollBar>

namespace Ui {

class DeviceAddPage
{
public:
    QHBoxLayout *horizontalLayout;
    QListWidget *m_listWidgetDiskData;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("DeviceAddPage"));
        form->resize(400, 497);

        horizontalLayout = new QHBoxLayout(form);
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, -1, 0);

        m_listWidgetDiskData = new QListWidget(form);
        m_listWidgetDiskData->setObjectName(QStringLiteral("m_listWidgetDiskData"));
        m_listWidgetDiskData->setFocusPolicy(Qt::NoFocus);
        m_listWidgetDiskData->setFrameShadow(QFrame::Plain);
        m_listWidgetDiskData->setLineWidth(0);
        m_listWidgetDiskData->setAutoScrollMargin(16);
        m_listWidgetDiskData->setFlow(QListView::TopToBottom);
        horizontalLayout->addWidget(m_listWidgetDiskData);

        retranslateUi(form);
    }

    void retranslateUi(QWidget *form)
    {
        form->setWindowTitle(QCoreApplication::translate("DeviceAddPage", "DeviceAddPage"));
    }
};

} // namespace Ui

namespace {

// Row heights: cards narrower than this need two rows of figures.
constexpr int OneRowPageMinWidth = 640;
// Rows added while the page is at most this wide are made tall.
constexpr int ShortRowAddMinWidth = 741;

} // namespace

DeviceAddPage::DeviceAddPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DeviceAddPage)
    , m_pCalculator(new BitrateCalculator)
{
    ui->setupUi(this);
    ui->m_listWidgetDiskData->setSpacing(-1);

    connect(ui->m_listWidgetDiskData, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        auto *card = qobject_cast<NM_Orvane::DeviceItemWidget *>(ui->m_listWidgetDiskData->itemWidget(item));
        if (card)
            emit signalEditRequested(card->getItemId());
    });
    // Scrolled by whole rows, the last page of a list whose height is not a
    // whole number of rows ends in a gap below the last card.
    ui->m_listWidgetDiskData->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

DeviceAddPage::~DeviceAddPage()
{
    // Nothing may be reported while the window closes.
    blockSignals(true);
    clearDeviceItems();
}

void DeviceAddPage::addDeviceTypeItem(const StructDeviceItem &deviceTypeItem, bool isAddOnce)
{
    QMutexLocker locker(&m_mutex);

    const long long id = m_plan.add(deviceTypeItem);

    QListWidget *list = ui->m_listWidgetDiskData;
    list->addItem(QString());
    QListWidgetItem *row = list->item(list->count() - 1);

    // The view takes the card over as the row's item widget.
    auto *card = new NM_Orvane::DeviceItemWidget(
        nullptr, deviceTypeItem.strDeviceType, deviceTypeItem.strChannelName);
    row->setSizeHint(width() < ShortRowAddMinWidth ? QSize(50, 84) : QSize(50, 54));
    list->setItemWidget(row, card);

    m_deviceCards.insert(id, card);
    card->setItemData(deviceTypeItem.iChannelCounts, deviceTypeItem.strResolution,
        deviceTypeItem.strFrameRate, deviceTypeItem.dBitrate, static_cast<int>(id),
        deviceTypeItem.iChannelGroupNumber, deviceTypeItem.strEncodeType, deviceTypeItem.strScenceName);
    connect(
        card, &NM_Orvane::DeviceItemWidget::signalDeleteClicked, this, &DeviceAddPage::OnDeleteDeviceItem);
    updateCardToolTip(id);

    if (isAddOnce)
        emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::addDeviceTypeItem(const StructDeviceItem &deviceTypeItem)
{
    addDeviceTypeItem(deviceTypeItem, true);
}

void DeviceAddPage::setDeviceTypeData(QVector<StructDeviceItem> vectData)
{
    onClearDeviceItems();
    for (const StructDeviceItem &item : qAsConst(vectData))
        addDeviceTypeItem(item, false);
    emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::OnDeleteDeviceItem(long long id, int iChannelGroupNumber)
{
    // This usually runs inside the card's own delete signal, so the card is
    // only handed to deferred deletion here, never destroyed.
    QListWidget *list = ui->m_listWidgetDiskData;
    const int scrolled = list->verticalScrollBar()->value();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        auto *card = qobject_cast<NM_Orvane::DeviceItemWidget *>(list->itemWidget(item));
        if (card && static_cast<long long>(card->getItemId()) == id) {
            card->hide();
            card->deleteLater();
            delete list->takeItem(row);
        }
    }
    // The view lays its rows out again only later, and meanwhile moves the
    // scroll position; doing both now keeps the cards where they were, the
    // rows below the deleted one closing the gap.
    list->doItemsLayout();
    list->verticalScrollBar()->setValue(qMin(scrolled, list->verticalScrollBar()->maximum()));

    m_deviceCards.remove(id);
    m_plan.remove(id);

    emit SianalDeviceDelete(iChannelGroupNumber);
    emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::onClearDeviceItems()
{
    if (m_deviceCards.isEmpty())
        return;

    NM_Orvane::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle(tr("Clear"));
    dialog.setTipText(tr("Clear all the channels?"));
    dialog.centreOver(window());

    emit signalCover();
    if (dialog.exec() == QDialog::Accepted) {
        emit signalDisvocer();
        clearDeviceItems();
    }
    emit signalDisvocer();
}

QMap<long long, StructDeviceItem> DeviceAddPage::getDeviceData()
{
    QMap<long long, StructDeviceItem> data;
    for (auto it = m_plan.groups().constBegin(); it != m_plan.groups().constEnd(); ++it)
        data.insert(it.key(), it->record());
    return data;
}

void DeviceAddPage::OnGetFramerateStandard()
{
    emit SignalFramerateStandard(0);
}

void DeviceAddPage::OnFrametareStandardChanged(int index)
{
    if (index == 0)
        convertFrameRateToPal();
    else if (index == 1)
        convertFrameRateToNtsc();
}

void DeviceAddPage::resizeEvent(QResizeEvent *event)
{
    {
        QMutexLocker locker(&m_mutex);
        const QSize rowSize = event->size().width() < OneRowPageMinWidth ? QSize(50, 84) : QSize(50, 60);
        QListWidget *list = ui->m_listWidgetDiskData;
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(rowSize);
    }
    QWidget::resizeEvent(event);
}

void DeviceAddPage::loadGroups(const QVector<StructDeviceItem> &groups, FrameStandard standard)
{
    {
        const QSignalBlocker quiet(this);
        clearDeviceItems();
    }
    emit SianalDeviceDelete(0);
    m_plan.setFrameStandard(standard);
    // Cards placed while the list is hidden are laid out and polished once,
    // when it shows again, instead of once per card.
    QListWidget *list = ui->m_listWidgetDiskData;
    const bool shown = list->isVisible();
    list->hide();
    for (const StructDeviceItem &group : groups)
        addDeviceTypeItem(group, false);
    if (shown)
        list->show();
    emit SignalDeviceChanged(getTotalBitrate());
}

bool DeviceAddPage::replaceGroup(long long id, const StructDeviceItem &group)
{
    NM_Orvane::DeviceItemWidget *card = m_deviceCards.value(id, nullptr);
    if (!card || !m_plan.replace(id, group))
        return false;
    card->setTitle(group.strDeviceType, group.strChannelName);
    card->setItemData(group.iChannelCounts, group.strResolution, group.strFrameRate, group.dBitrate,
        static_cast<int>(id), group.iChannelGroupNumber, group.strEncodeType, group.strScenceName);
    updateCardToolTip(id);
    emit SignalDeviceChanged(getTotalBitrate());
    return true;
}

long long DeviceAddPage::selectedId() const
{
    const QList<QListWidgetItem *> selected = ui->m_listWidgetDiskData->selectedItems();
    if (selected.isEmpty())
        return 0;
    auto *card
        = qobject_cast<NM_Orvane::DeviceItemWidget *>(ui->m_listWidgetDiskData->itemWidget(selected.first()));
    return card ? card->getItemId() : 0;
}

void DeviceAddPage::updateCardToolTip(long long id)
{
    if (NM_Orvane::DeviceItemWidget *card = m_deviceCards.value(id, nullptr))
        card->setToolTip(tr("Group total: %1 Mbps").arg(PlanSummary::mbpsText(m_plan.group(id).totalKbps())));
}

double DeviceAddPage::getTotalBitrate()
{
    return m_plan.totalBitrate();
}

void DeviceAddPage::clearDeviceItems()
{
    // A card may still be on the call stack (a caller reached here from its
    // signal), so cards are destroyed deferred, as the view does with them.
    ui->m_listWidgetDiskData->clear();
    for (NM_Orvane::DeviceItemWidget *card : qAsConst(m_deviceCards)) {
        card->hide();
        card->deleteLater();
    }
    m_deviceCards.clear();
    m_plan.clear();

    emit SianalDeviceDelete(0);
    emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::convertFrameRateToPal()
{
    convertFrameRates(FrameStandard::Pal);
    emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::convertFrameRateToNtsc()
{
    convertFrameRates(FrameStandard::Ntsc);
    emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::convertFrameRates(FrameStandard standard)
{
    const QVector<Plan::GroupId> changed = m_plan.convertFrameStandard(standard, *m_pCalculator);
    for (const Plan::GroupId id : changed) {
        if (NM_Orvane::DeviceItemWidget *card = m_deviceCards.value(id, nullptr)) {
            const DeviceGroup group = m_plan.group(id);
            card->updateFrameRate(group.record().strFrameRate, group.kbpsPerChannel());
            updateCardToolTip(id);
        }
    }
}
