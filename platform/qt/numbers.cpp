#include "numbers.h"

#include "platform/exceptions.h"

#include <QLocale>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <new>
#include <string>

namespace platform {

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only; digits of other scripts would not survive the narrowing to char in
    // takeDigits.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Appends the run of digits at Text[Pos] to Out; returns how many there were.
int takeDigits(const QString &Text, qsizetype &Pos, std::string &Out)
{
    int count = 0;
    while (Pos < Text.size() && isDigit(Text[Pos])) {
        Out += char(Text[Pos].unicode());
        ++Pos;
        ++count;
    }
    return count;
}

// The C library's "C" locale, made once. Numbers are read through it, so that the
// process's LC_NUMERIC (a desktop session's de_DE, say) never changes the separator that
// strtold expects; the locale's own separator is taken out by the code around it.
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!classic)
        throw std::bad_alloc();
    return classic;
}

} // namespace

long double StrToFloatDef(const QString &Text, long double Default)
{
    const QString separator = QLocale().decimalPoint();
    qsizetype pos = 0;
    qsizetype end = Text.size();
    while (pos < end && Text[pos] == QLatin1Char(' '))
        ++pos;
    while (end > pos && Text[end - 1] == QLatin1Char(' '))
        --end;
    const QString body = Text.mid(pos, end - pos);

    // Rewritten in the C locale's spelling for strtold_l, which is given nothing it would
    // read on its own (hexadecimal, "inf", "nan").
    std::string plain;
    pos = 0;
    if (pos < body.size() && (body[pos] == QLatin1Char('+') || body[pos] == QLatin1Char('-')))
        plain += char(body[pos++].unicode());
    int digits = takeDigits(body, pos, plain);
    if (!separator.isEmpty() && body.mid(pos, separator.size()) == separator) {
        pos += separator.size();
        plain += '.';
        digits += takeDigits(body, pos, plain);
    }
    if (digits == 0)
        return Default;
    if (pos < body.size() && (body[pos] == QLatin1Char('E') || body[pos] == QLatin1Char('e'))) {
        ++pos;
        plain += 'e';
        if (pos < body.size() && (body[pos] == QLatin1Char('+') || body[pos] == QLatin1Char('-')))
            plain += char(body[pos++].unicode());
        if (takeDigits(body, pos, plain) == 0)
            return Default;
    }
    if (pos != body.size())
        return Default;

    errno = 0;
    const long double value = strtold_l(plain.c_str(), nullptr, ClassicLocale());
    if (errno == ERANGE && std::isinf(value))
        return Default;
    return value;
}

QString FloatToStr(long double Value)
{
    constexpr int SignificantDigits = 15;
    constexpr int SmallestFixedExponent = -5;  // 0.00001

    if (std::isnan(Value))
        return QStringLiteral("NAN");
    if (std::isinf(Value))
        return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (Value == 0)
        return QStringLiteral("0");

    // d.dddddddddddddde±x, rounded to 15 significant digits; the separator is the C
    // library's LC_NUMERIC one and is skipped, whatever it is.
    char buffer[64]; // the longest is "-9.99999999999999e+4932", 23 characters
    std::snprintf(buffer, sizeof buffer, "%.*Le", SignificantDigits - 1, Value);
    const std::string scientific(buffer);
    const std::size_t ePos = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (scientific[i] >= '0' && scientific[i] <= '9')
            digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QString separator = QLocale().decimalPoint();
    QString text = negative ? QStringLiteral("-") : QString();
    if (exponent >= SmallestFixedExponent && exponent < SignificantDigits) {
        if (exponent >= 0) {
            const std::size_t whole = std::size_t(exponent) + 1;
            if (digits.size() <= whole) {
                text += QString::fromLatin1(digits) + QString(qsizetype(whole - digits.size()), QLatin1Char('0'));
            } else {
                text += QString::fromLatin1(digits.substr(0, whole)) + separator
                    + QString::fromLatin1(digits.substr(whole));
            }
        } else {
            text += QLatin1Char('0') + separator + QString(qsizetype(-exponent - 1), QLatin1Char('0'))
                + QString::fromLatin1(digits);
        }
    } else {
        text += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            text += separator + QString::fromLatin1(digits.substr(1));
        text += QLatin1Char('E') + QString::number(exponent);
    }
    return text;
}

} // namespace platform
