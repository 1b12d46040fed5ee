#include "toolkit/cdecimalvalidator.h"

namespace MovraGUIToolkit {

CDecimalValidator::CDecimalValidator(double maximum, int decimals, QObject *parent)
    : QValidator(parent)
    , m_maximum(maximum)
    , m_decimals(decimals)
{
    Q_ASSERT(maximum >= 0.0 && decimals >= 0);
}

QValidator::State CDecimalValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Acceptable;
    const int point = input.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? input : input.left(point);
    const QString fraction = point < 0 ? QString() : input.mid(point + 1);
    if (point >= 0 && (m_decimals == 0 || fraction.size() > m_decimals))
        return Invalid;
    const int maxDigits = QString::number(qint64(m_maximum)).size();
    if (whole.size() > maxDigits)
        return Invalid;
    for (const QString &digits : { whole, fraction }) {
        for (const QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
    }
    // A lone point may still become a number.
    if (whole.isEmpty() && fraction.isEmpty())
        return Intermediate;
    const double value = QString(whole + QLatin1Char('.') + fraction + QLatin1Char('0')).toDouble();
    return value > m_maximum ? Invalid : Acceptable;
}

} // namespace MovraGUIToolkit
