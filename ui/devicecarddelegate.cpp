#include "ui/devicecarddelegate.h"

DeviceCardDelegate::DeviceCardDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void DeviceCardDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // The view has already hidden it; a kept card waits for its next row.
    if (!m_keeping)
        QStyledItemDelegate::destroyEditor(editor, index);
}
