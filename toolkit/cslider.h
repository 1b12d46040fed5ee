/*
 * Declares a QSlider subclass whose only member of its own is a constructor taking an optional
 * parent.
 */
#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QSlider>

namespace MovraGUIToolkit {

class MOVRAGUITOOLKIT_EXPORT CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget *parent = nullptr);
};

} // namespace MovraGUIToolkit
