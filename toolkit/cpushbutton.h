/*
 * Declares a QPushButton subclass whose only member of its own is a constructor taking an optional
 * parent.
 */
#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QPushButton>

namespace MovraGUIToolkit {

class MOVRAGUITOOLKIT_EXPORT CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget *parent = nullptr);
};

} // namespace MovraGUIToolkit
