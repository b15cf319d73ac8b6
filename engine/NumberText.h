// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Conversions between numbers and their text, the same on every machine whatever its locale.
//
// The number form read everywhere: optional spaces, an optional sign (+ or -), ASCII digits with
// an optional full stop and fraction (at least one digit in all), an optional exponent (e or E,
// optional sign, digits), optional spaces. Nothing else reads as a number: no hexadecimal, no
// grouping separators, no non-ASCII digits, no "inf" or "nan".
//
// Exact halves round away from zero wherever a value is rounded (2.5 -> 3, 0.125 -> "0.13").
// A negative value that rounds to zero prints without its minus sign ("0.00", never "-0.00").
namespace quorvane::numbers {

// Strict reads: the whole text must be a number. Not a number raises NotANumber; a value that
// does not fit the type raises Overflow. The integer reads round to the nearest whole number.
std::int16_t toInt16(QStringView text);
std::int32_t toInt32(QStringView text);
float toSingle(QStringView text);

// The value of the longest leading part of the text that reads as a number, 0 when there is
// none: "007" -> 7, "12.50" -> 12.5, "-" -> 0, "1-2" -> 1, ".5" -> 0.5. A leading part too large
// for a double raises Overflow.
double leadingValue(QStringView text);

// Whether the text is a single character that reads as a number on its own: the digits 0 to 9.
bool isNumericCharacter(QStringView text);

// Plain text: whole numbers in full, no trailing zeros, a leading minus sign when negative, no
// leading space; past the type's precision (15 significant digits for a double, 7 for a single)
// the exponent form, as in 1.23456789012346E+15. A value that is not finite raises Overflow.
QString plainText(int value);
QString plainText(double value);
QString plainText(float value);

// Formats by a pattern such as "######0.00" or "###0.00": each '0' before the point is a digit
// always shown, each '#' a digit shown only when significant, and the count of digits after the
// point is exactly the count of the pattern's. At least one digit stands before the point; no
// grouping separators; a full stop as the point.
QString formatPattern(double value, QStringView pattern);

} // namespace quorvane::numbers
