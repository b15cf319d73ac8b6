// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include "engine/CheckedInteger.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace quorvane::numbers {
namespace {

// Reads and writes numbers as text without consulting the locale. The strict reads and
// leadingValue share one scanner, numberEnd, which finds where a number stops;
// valueOfScannedNumber then converts just that stretch and relies on the scanner having accepted
// it. The strict reads also demand that nothing but blanks follows, and then narrow the double to
// the target type. In the other direction plainTextOf picks the shortest general form within a
// digit limit, while formatPattern writes a fixed number of decimals. Failures leave as run-time
// errors through raise.
bool isDigit(QChar c) {
    // QChar's own digit test also accepts digits of other scripts, which the Latin-1 conversion in
    // valueOfScannedNumber could not carry over.
    return c >= u'0' && c <= u'9';
}
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isSign(QChar c) {
    return c == u'+' || c == u'-';
}

qsizetype skipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

qsizetype skipBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// End of the longest number (sign, digits, fraction, exponent) that starts at `from`, or `from`
// itself when none starts there.
qsizetype numberEnd(QStringView text, qsizetype from) {
    qsizetype at = from;
    if (at < text.size() && isSign(text[at]))
        ++at;
    const qsizetype integerEnd = skipDigits(text, at);
    qsizetype end = integerEnd;
    if (end < text.size() && text[end] == u'.')
        end = skipDigits(text, end + 1);
    // A point alone moves end to integerEnd + 1 and does not count as a digit, so "." and "-." are
    // no numbers, while "5." and ".5" are.
    const bool hasDigits = integerEnd > at || end > integerEnd + 1;
    if (!hasDigits)
        return from;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && isSign(text[exponent]))
            ++exponent;
        const qsizetype exponentEnd = skipDigits(text, exponent);
        // The exponent is taken only when it has digits. In "12e+" the number ends after "12", so
        // leadingValue gives 12 and the strict reads refuse the text.
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return end;
}

// Whether an unsigned number that does not fit a double is too small, rather than too large.
bool isBelowSmallestDouble(std::string_view number) {
    const auto exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        // The scanner takes an exponent mark only with digits after it, so there is a first
        // character to look at here.
        const bool negative = digits.front() == '-';
        if (digits.front() == '-' || digits.front() == '+')
            digits.remove_prefix(1);
        // The cap keeps an exponent of any length from overflowing long long; at a thousand
        // million its sign already decides the outcome for texts of ordinary length.
        for (const char digit : digits)
            exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    // Without a point the whole mantissa is integer digits, so the point is taken to stand at its
    // end.
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto firstSignificant = mantissa.find_first_not_of("0.");
    const long long pointAt = static_cast<long long>(point);
    const long long significantAt = static_cast<long long>(firstSignificant);
    // The power of ten of the first significant digit: "123" has its point at 3 and that digit at
    // 0, giving 2; "0.001" has them at 1 and 4, giving -3.
    const long long order =
        significantAt < pointAt ? pointAt - significantAt - 1 : pointAt - significantAt;
    // The number is already known not to fit a double, so it lies far from 1 and the sign is
    // enough: "0.001e-400" gives -403, too small, and "12e400" gives 401, too large.
    return order + exponent < 0;
}

// Reads an unsigned decimal number correctly rounded into `value`; false, leaving it 0, when the
// number is too large for a double or too small to be anything but zero. The C++ library that
// Emscripten ships cannot read doubles with from_chars yet; its C library's strtod rounds as
// correctly and, having only the "C" locale, always reads a full stop.
bool readUnsignedDecimal(const std::string& ascii, double& value) {
#if defined(__EMSCRIPTEN__)
    const double read = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(read))
        return false;
    value = read;
    return true;
#else
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                              std::chars_format::general);
    // The scanner has vouched for the form, so range is the one failure left to tell apart;
    // from_chars leaves value untouched then, which keeps the caller's 0.
    return error != std::errc::result_out_of_range;
#endif
}

// The value of a text that the number scanner accepted in full.
double valueOfScannedNumber(QStringView number) {
    std::string ascii = number.toLatin1().toStdString();
    const bool negative = ascii.front() == '-';
    // The sign comes off before the read because from_chars refuses a leading plus; the minus is
    // put back on the result.
    if (isSign(number.front()))
        ascii.erase(0, 1);
    double value = 0.0;
    if (!readUnsignedDecimal(ascii, value)) {
        // Too large is an error, but too small quietly becomes zero, so "1e-400" reads as 0 and
        // "1e400" raises Overflow.
        if (!isBelowSmallestDouble(ascii))
            raise(ErrorNumber::Overflow);
        value = 0.0;
    }
    return negative ? -value : value;
}

double toDouble(QStringView text) {
    const qsizetype begin = skipBlanks(text, 0);
    const qsizetype end = numberEnd(text, begin);
    // An empty or blank text stops at the first test; "1-2" stops at the second, since the number
    // ends after the 1 and text remains.
    if (end == begin || skipBlanks(text, end) != text.size())
        raise(ErrorNumber::NotANumber);
    return valueOfScannedNumber(text.sliced(begin, end - begin));
}

QString fromAscii(std::string_view ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// `value` to `significantDigits` significant digits in the general form, as printf's %g writes
// it. Emscripten's C library, whose printf the page carries anyway, has only the "C" locale, so
// its %g writes what to_chars does, without to_chars' own tables of powers of ten.
template <typename Real>
std::string_view generalForm(Real value, int significantDigits, std::array<char, 64>& buffer) {
#if defined(__EMSCRIPTEN__)
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*g", significantDigits,
                                     static_cast<double>(value));
    return {buffer.data(), static_cast<std::size_t>(length)};
#else
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    return {buffer.data(), result.ptr};
#endif
}

template <typename Real> QString plainTextOf(Real value, int significantDigits) {
    if (!std::isfinite(value))
        raise(ErrorNumber::Overflow);
    if (value == 0)
        return QStringLiteral("0");
    std::array<char, 64> buffer{};
    QString text = fromAscii(generalForm(value, significantDigits, buffer));
    return text.replace(u'e', u'E');
}

} // namespace

std::int16_t toInt16(QStringView text) {
    return roundChecked<std::int16_t>(toDouble(text));
}

std::int32_t toInt32(QStringView text) {
    return roundChecked<std::int32_t>(toDouble(text));
}

float toSingle(QStringView text) {
    const float value = static_cast<float>(toDouble(text));
    // A value such as 1e39 fits a double but becomes infinite as a single, so the range has to be
    // tested again after narrowing.
    if (std::isinf(value))
        raise(ErrorNumber::Overflow);
    return value;
}

double leadingValue(QStringView text) {
    const qsizetype begin = skipBlanks(text, 0);
    const qsizetype end = numberEnd(text, begin);
    return end == begin ? 0.0 : valueOfScannedNumber(text.sliced(begin, end - begin));
}

bool isNumericCharacter(QStringView text) {
    return text.size() == 1 && isDigit(text.front());
}

QString plainText(int value) {
    return QString::number(value);
}

QString plainText(double value) {
    return plainTextOf(value, std::numeric_limits<double>::digits10);
}

QString plainText(float value) {
    // digits10 is 6 for a float; the extra digit makes the 7 promised, so 16777216 prints as
    // 1.677722E+07.
    return plainTextOf(value, std::numeric_limits<float>::digits10 + 1);
}

QString formatPattern(double value, QStringView pattern) {
    if (!std::isfinite(value))
        raise(ErrorNumber::Overflow);
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView integerPattern = point < 0 ? pattern : pattern.first(point);
    // In "###0.00" the point is at 4 of 7 characters, which leaves 7 - 4 - 1 = 2 decimals; a
    // pattern without a point gives none.
    const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    const qsizetype minimumIntegerDigits = integerPattern.count(u'0');

    // Qt rounds the exact binary value, exact halves away from zero.
    QString text = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype textPoint = text.indexOf(u'.');
    const qsizetype integerDigits = textPoint < 0 ? text.size() : textPoint;
    if (integerDigits < minimumIntegerDigits)
        text.prepend(QString(minimumIntegerDigits - integerDigits, u'0'));

    // The sign is judged on the rounded digits, not on the value: with two decimals -0.004 gives
    // "0.00" and stays bare, while -0.006 gives "-0.01". It is added after the padding so that the
    // zeros stand behind it.
    const bool roundsToZero =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    if (value < 0 && !roundsToZero)
        text.prepend(u'-');
    return text;
}

} // namespace quorvane::numbers
