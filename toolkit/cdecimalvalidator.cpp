#include "toolkit/cdecimalvalidator.h"

namespace MovraGUIToolkit {

CDecimalValidator::CDecimalValidator(double maximum, int decimals, QObject *parent)
    : QValidator(parent)
    , m_maximum(maximum)
    , m_decimals(decimals)
{
}

QValidator::State CDecimalValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Acceptable;
    int point = -1;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (c == QLatin1Char('.') && point < 0) {
            point = i;
            continue;
        }
        return Invalid;
    }
    if (point == 0)
        return Intermediate;
    const int whole = point < 0 ? input.size() : point;
    if (whole > QString::number(static_cast<qint64>(m_maximum)).size())
        return Invalid;
    bool ok = false;
    const double value = input.toDouble(&ok);
    if (!ok || value > m_maximum)
        return Invalid;
    // Too many decimals is not a number this field takes, but one on its way
    // to fewer is still shown as it is.
    if (point >= 0 && input.size() - point - 1 > m_decimals)
        return Intermediate;
    // "12." is on its way to a number.
    return point == input.size() - 1 ? Intermediate : Acceptable;
}

} // namespace MovraGUIToolkit
