#include "ui/deviceaddpage.h"

#include "history/planhistory.h"
#include "dialogs/tipdialog.h"
#include "plan/planmodel.h"
#include "ui/devicecarddelegate.h"
#include "plan/planformat.h"
#include "toolkit/core/guienvironment.h"
#include "ui/deviceitemwidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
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
// Plans up to this many groups get every card at once; larger ones get
// cards for the rows near view as the list scrolls.
constexpr int EagerCardLimit = 200;
// Rows made into cards above and below those in view.
constexpr int CardMargin = 20;
// Where a row keeps its group's id.
constexpr int IdRole = Qt::UserRole + 1;

} // namespace

DeviceAddPage::DeviceAddPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DeviceAddPage)
{
    ui->setupUi(this);
    ui->m_listWidgetDiskData->setSpacing(-1);
    m_cardDelegate = new DeviceCardDelegate(ui->m_listWidgetDiskData);
    ui->m_listWidgetDiskData->setItemDelegate(m_cardDelegate);

    connect(ui->m_listWidgetDiskData, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const long long id = item->data(IdRole).toLongLong();
        if (id != 0)
            emit signalEditRequested(id);
    });
    connect(ui->m_listWidgetDiskData->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &DeviceAddPage::makeCardsInView);
    // Scrolled by whole rows, the last page of a list whose height is not a
    // whole number of rows ends in a gap below the last card.
    ui->m_listWidgetDiskData->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto *model = new PlanModel(this);
    setPlan(new PlanHistory(model, this));
}

DeviceAddPage::~DeviceAddPage()
{
    // Nothing may be reported while the window closes, and the model may
    // outlive the page.
    blockSignals(true);
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    removeAllCards();
}

void DeviceAddPage::setPlan(PlanHistory *history)
{
    // The history names its model, so the two cannot disagree.
    if (!history || history->model() == m_model)
        return;
    PlanModel *model = history->model();
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_model = model;
    m_history = history;
    m_modelConnections[0] = connect(model, &PlanModel::groupAdded, this, &DeviceAddPage::onGroupAdded);
    m_modelConnections[1] = connect(model, &PlanModel::groupChanged, this, &DeviceAddPage::onGroupChanged);
    m_modelConnections[2] = connect(model, &PlanModel::groupRemoved, this, &DeviceAddPage::onGroupRemoved);
    m_modelConnections[3] = connect(model, &PlanModel::groupsReset, this, &DeviceAddPage::onGroupsReset);
    m_modelConnections[4] = connect(model, &PlanModel::totalChanged, this, &DeviceAddPage::onTotalChanged);
    const QSignalBlocker quiet(this);
    onGroupsReset();
}

const Plan &DeviceAddPage::plan() const
{
    return m_model->plan();
}

void DeviceAddPage::addDeviceTypeItem(const StructDeviceItem &deviceTypeItem, bool isAddOnce)
{
    m_quietTotal = !isAddOnce;
    m_history->addGroup(deviceTypeItem, m_newGroupRecording);
    m_quietTotal = false;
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
    if (m_history->removeGroup(id))
        return;
    // No such group: the list still reports, as it does for one it had.
    emit SianalDeviceDelete(iChannelGroupNumber);
    emit SignalDeviceChanged(getTotalBitrate());
}

void DeviceAddPage::onClearDeviceItems()
{
    if (m_rows.isEmpty())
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
    for (auto it = plan().groups().constBegin(); it != plan().groups().constEnd(); ++it)
        data.insert(it.key(), it->record());
    return data;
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
    const QSize rowSize = event->size().width() < OneRowPageMinWidth ? QSize(50, 84) : QSize(50, 60);
    QListWidget *list = ui->m_listWidgetDiskData;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(rowSize);
    QWidget::resizeEvent(event);
    // The new heights count once the rows are laid out again.
    if (m_rows.size() > EagerCardLimit) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                ui->m_listWidgetDiskData->doItemsLayout();
                makeCardsInView();
            },
            Qt::QueuedConnection);
    }
}

long long DeviceAddPage::selectedId() const
{
    const QList<QListWidgetItem *> selected = ui->m_listWidgetDiskData->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(IdRole).toLongLong();
}

void DeviceAddPage::addRow(long long id, int row)
{
    auto *item = new QListWidgetItem;
    item->setSizeHint(width() < ShortRowAddMinWidth ? QSize(50, 84) : QSize(50, 54));
    item->setData(IdRole, id);
    ui->m_listWidgetDiskData->insertItem(row, item);
    m_rows.insert(id, item);
}

NM_Orvane::DeviceItemWidget *DeviceAddPage::placeCard(QListWidgetItem *item)
{
    const long long id = item->data(IdRole).toLongLong();
    const StructDeviceItem group = m_model->group(id);
    NM_Orvane::DeviceItemWidget *card = nullptr;
    if (!m_spareCards.isEmpty()) {
        card = m_spareCards.takeLast();
        card->setTitle(group.strDeviceType, group.strChannelName);
    } else {
        // The view takes the card over as the row's item widget.
        card = new NM_Orvane::DeviceItemWidget(nullptr, group.strDeviceType, group.strChannelName);
        // The card names its group by the id filled in last, so one
        // connection serves every row it goes to.
        connect(card, &NM_Orvane::DeviceItemWidget::signalDeleteClicked, this,
            &DeviceAddPage::OnDeleteDeviceItem);
    }
    ui->m_listWidgetDiskData->setItemWidget(item, card);
    m_deviceCards.insert(id, card);
    fillCard(card, id);
    return card;
}

void DeviceAddPage::spareCard(long long id)
{
    NM_Orvane::DeviceItemWidget *card = m_deviceCards.take(id);
    // Letting go of an item widget, the view destroys it; the delegate keeps
    // this one instead, hidden, still a child of the list.
    m_cardDelegate->setKeeping(true);
    ui->m_listWidgetDiskData->closePersistentEditor(m_rows.value(id));
    m_cardDelegate->setKeeping(false);
    m_spareCards.append(card);
}

void DeviceAddPage::makeCardsInView()
{
    QListWidget *list = ui->m_listWidgetDiskData;
    if (list->count() <= EagerCardLimit) {
        for (int row = 0; row < list->count(); ++row) {
            if (!list->itemWidget(list->item(row)))
                placeCard(list->item(row));
        }
        return;
    }
    if (list->isHidden())
        return;
    // Asking for a row's place lays the rows out first if rows came or went
    // since the last layout, and costs nothing otherwise: a full layout of
    // thousands of rows on every scroll step would cost more than the cards.
    list->visualItemRect(list->item(0));
    const QModelIndex first = list->indexAt(QPoint(1, 1));
    const QModelIndex last = list->indexAt(QPoint(1, list->viewport()->height() - 1));
    const int from = qMax(0, (first.isValid() ? first.row() : 0) - CardMargin);
    const int to = qMin(list->count() - 1, (last.isValid() ? last.row() : from + 2 * CardMargin) + CardMargin);

    QVector<long long> leaving;
    for (auto it = m_deviceCards.constBegin(); it != m_deviceCards.constEnd(); ++it) {
        const int row = list->row(m_rows.value(it.key()));
        if (row < from || row > to)
            leaving.append(it.key());
    }
    for (const long long id : qAsConst(leaving))
        spareCard(id);
    for (int row = from; row <= to; ++row) {
        QListWidgetItem *item = list->item(row);
        if (!list->itemWidget(item))
            placeCard(item);
    }
    // As many spares as cards on rows: enough for a list scrolled back from
    // its ends (where it has the margin on one side only) or twice as tall,
    // and never more than the largest plan made at once.
    while (m_spareCards.size() > m_deviceCards.size())
        m_spareCards.takeLast()->deleteLater();
}

void DeviceAddPage::fillCard(NM_Orvane::DeviceItemWidget *card, long long id)
{
    const StructDeviceItem group = m_model->group(id);
    card->setItemData(group.iChannelCounts, group.strResolution, group.strFrameRate, group.dBitrate,
        static_cast<int>(id), group.iChannelGroupNumber, group.strEncodeType, group.strScenceName);
    card->setRecording(m_model->recording(id));
    updateCardToolTip(id);
}

void DeviceAddPage::onGroupAdded(long long id)
{
    addRow(id, m_model->plan().indexOf(id));
    makeCardsInView();
}

void DeviceAddPage::onGroupChanged(long long id)
{
    NM_Orvane::DeviceItemWidget *card = m_deviceCards.value(id, nullptr);
    if (!card)
        return;
    const StructDeviceItem group = m_model->group(id);
    card->setTitle(group.strDeviceType, group.strChannelName);
    fillCard(card, id);
}

void DeviceAddPage::onGroupRemoved(long long id, const StructDeviceItem &record)
{
    // This usually runs inside the card's own delete signal, so the card is
    // only handed to deferred deletion here, never destroyed.
    NM_Orvane::DeviceItemWidget *card = m_deviceCards.take(id);
    QListWidgetItem *item = m_rows.take(id);
    QListWidget *list = ui->m_listWidgetDiskData;
    const int scrolled = list->verticalScrollBar()->value();
    if (card) {
        card->hide();
        card->deleteLater();
    }
    if (item)
        delete list->takeItem(list->row(item));
    // The view lays its rows out again only later, and meanwhile moves the
    // scroll position; doing both now keeps the cards where they were, the
    // rows below the deleted one closing the gap.
    list->doItemsLayout();
    list->verticalScrollBar()->setValue(qMin(scrolled, list->verticalScrollBar()->maximum()));
    // A row may have come into view, or a plan become small enough for all.
    makeCardsInView();

    emit SianalDeviceDelete(record.iChannelGroupNumber);
}

void DeviceAddPage::onGroupsReset()
{
    removeAllCards();
    emit SianalDeviceDelete(0);
    // Cards placed while the list is hidden are laid out and polished once,
    // when it shows again, instead of once per card.
    QListWidget *list = ui->m_listWidgetDiskData;
    const bool hidden = list->isHidden();
    list->hide();
    int row = 0;
    for (const Plan::GroupId id : m_model->ids())
        addRow(id, row++);
    // A small plan's cards are all made here, while the list is hidden.
    makeCardsInView();
    if (!hidden)
        list->show();
    makeCardsInView();
}

void DeviceAddPage::onTotalChanged(double total)
{
    if (!m_quietTotal)
        emit SignalDeviceChanged(total);
}

void DeviceAddPage::removeAllCards()
{
    // A card may still be on the call stack (a caller reached here from its
    // signal), so cards are destroyed deferred, as the view does with them.
    ui->m_listWidgetDiskData->clear();
    m_rows.clear();
    for (NM_Orvane::DeviceItemWidget *card : qAsConst(m_deviceCards)) {
        card->hide();
        card->deleteLater();
    }
    m_deviceCards.clear();
    for (NM_Orvane::DeviceItemWidget *card : qAsConst(m_spareCards))
        card->deleteLater();
    m_spareCards.clear();
}

void DeviceAddPage::updateCardToolTip(long long id)
{
    if (NM_Orvane::DeviceItemWidget *card = m_deviceCards.value(id, nullptr))
        card->setToolTip(tr("Group total: %1 Mbps").arg(PlanFormat::mbpsText(m_model->plan().group(id).totalKbps(), MovraGUIToolkit::GuiLocale())));
}

double DeviceAddPage::getTotalBitrate()
{
    return m_model->totalKbps();
}

void DeviceAddPage::clearDeviceItems()
{
    if (m_model->isEmpty()) {
        // Nothing to undo; the list still reports itself empty.
        emit SianalDeviceDelete(0);
        emit SignalDeviceChanged(getTotalBitrate());
        return;
    }
    m_history->clearGroups();
}

void DeviceAddPage::convertFrameRateToPal()
{
    m_history->convertFrameStandard(FrameStandard::Pal);
}

void DeviceAddPage::convertFrameRateToNtsc()
{
    m_history->convertFrameStandard(FrameStandard::Ntsc);
}
