#pragma once

#include <QStyledItemDelegate>

// The device list's delegate: draws the rows as the standard one does, and
// while the list is handing a card on to another row, keeps the card the
// view lets go of instead of destroying it.
class DeviceCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DeviceCardDelegate(QObject *parent = nullptr);

    void setKeeping(bool keeping) { m_keeping = keeping; }
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

private:
    bool m_keeping = false;
};
