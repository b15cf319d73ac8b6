// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// A second reading of the number form NumberText.h documents, written apart from the engine's
// scanner so that each checks the other: a regular expression for the form, and the C library's
// strtod for the value (a program starts in the C locale, where the point is a full stop).
namespace fuzz::reference {

inline QString numberPattern() {
    return QStringLiteral("[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?");
}

// The longest number at the start of the text, after blanks; empty when none starts there.
inline QString leadingNumber(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("\\A[ \\t]*(") + numberPattern() +
                                            QStringLiteral(")"));
    return leading.match(text).captured(1);
}

// Whether the whole text, with blanks around it, is one number.
inline bool isNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("\\A[ \\t]*(?:") + numberPattern() +
                                          QStringLiteral(")[ \\t]*\\z"));
    return whole.match(text).hasMatch();
}

// The value of an ASCII number, correctly rounded; +-HUGE_VAL when too large for a double.
inline double valueOf(const QString& number) {
    return std::strtod(number.toLatin1().constData(), nullptr);
}

// The same with the wider range and precision of a long double, for reading printed values back:
// the largest double printed to 15 digits is beyond the largest double.
inline long double preciseValueOf(const QString& number) {
    return std::strtold(number.toLatin1().constData(), nullptr);
}

// The value the C library reads from raw input bytes, which may spell any double, "inf" and
// "nan" included: 0.1, 1e-5, 0x1p-1074.
inline double doubleFromBytes(const std::uint8_t* data, std::size_t size) {
    return std::strtod(std::string(reinterpret_cast<const char*>(data), size).c_str(), nullptr);
}
inline float singleFromBytes(const std::uint8_t* data, std::size_t size) {
    return std::strtof(std::string(reinterpret_cast<const char*>(data), size).c_str(), nullptr);
}

} // namespace fuzz::reference
