/*
 * Declares an exported combo box subclass in the toolkit namespace, with only a constructor.
 */
#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QComboBox>

namespace MovraGUIToolkit {

class MOVRAGUITOOLKIT_EXPORT CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget *parent = nullptr);
};

} // namespace MovraGUIToolkit
