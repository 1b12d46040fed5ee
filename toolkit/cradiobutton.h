/*
 * Declares a QRadioButton subclass whose only member of its own is a constructor taking an
 * optional parent.
 */
#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QRadioButton>

namespace MovraGUIToolkit {

class MOVRAGUITOOLKIT_EXPORT CRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioButton(QWidget *parent = nullptr);
};

} // namespace MovraGUIToolkit
