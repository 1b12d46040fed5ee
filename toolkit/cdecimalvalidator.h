#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QValidator>

namespace MovraGUIToolkit {

// Lets a field hold only an empty text or a decimal number from 0 to the
// maximum with at most the given decimals after a point ("2457.6"). As with
// CIntValidator, anything else is refused as it is typed, never corrected
// later. A point with nothing after it is taken as the whole number before
// it, so "12." added as typed is 12.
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
