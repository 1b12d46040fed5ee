/*
 * Declares a QLineEdit subclass whose only member of its own is a constructor taking an optional
 * parent.
 */
#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QLineEdit>

namespace MovraGUIToolkit {

class MOVRAGUITOOLKIT_EXPORT CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget *parent = nullptr);
};

} // namespace MovraGUIToolkit
