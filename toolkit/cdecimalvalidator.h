#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QValidator>

namespace MovraGUIToolkit {

// Lets a field hold only an empty text or a decimal number (digits, at most
// one point and `decimals` digits after it) from 0 to the maximum. A number
// already shown with more decimals stays editable: shortening it is taken.
class MOVRAGUITOOLKIT_EXPORT CDecimalValidator : public QValidator
{
    Q_OBJECT
public:
    CDecimalValidator(double maximum, int decimals, QObject *parent = nullptr);

    double maximum() const { return m_maximum; }
    int decimals() const { return m_decimals; }

    State validate(QString &input, int &pos) const override;

private:
    double m_maximum;
    int m_decimals;
};

} // namespace MovraGUIToolkit
