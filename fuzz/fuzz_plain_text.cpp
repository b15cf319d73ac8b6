// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Invariant.h"
#include "fuzz/ReferenceNumbers.h"
#include "tests/fakes/RaisedError.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <limits>

// The plain text of a double and of a single. The input is text the C library reads as a number
// (so a seed can spell any value: 0.1, 1e-05, 0x1p-1074, inf). A finite value prints in the plain
// form with at most the type's significant digits and reads back to itself within half a unit of
// the last printed digit; whole numbers below that precision print in full; a value that is not
// finite raises Overflow.

using namespace fuzz;
using namespace quorvane;

namespace {

// Digits without trailing zeros after a point; past the precision, one leading digit and an
// exponent of at least two digits.
bool hasPlainForm(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("\\A-?(?:(?:0|[1-9][0-9]*)(?:\\.[0-9]*[1-9])?|"
                       "[1-9](?:\\.[0-9]*[1-9])?E[+-][0-9]{2,3})\\z"));
    return form.match(text).hasMatch();
}

qsizetype significantDigits(const QString& text) {
    const QString mantissa = text.section(u'E', 0, 0).remove(u'-').remove(u'.');
    qsizetype leadingZeros = 0;
    while (leadingZeros < mantissa.size() && mantissa[leadingZeros] == u'0')
        ++leadingZeros;
    return mantissa.size() - leadingZeros;
}

// A whole number printed in full by the C library; adding zero makes -0 the unsigned 0 the
// rules ask for.
QString wholeNumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value + 0.0);
    return QString::fromLatin1(buffer);
}

template <typename Real> void checkPlainText(Real value, int precision) {
    QString text;
    const int error = errorRaisedBy([&] { text = numbers::plainText(value); });
    if (!std::isfinite(value)) {
        require(error == static_cast<int>(ErrorNumber::Overflow),
                "plain text of a non-finite value raises Overflow");
        return;
    }
    require(error == 0, "plain text of a finite value raises nothing");
    require(hasPlainForm(text), "plain text has the plain form");
    require(significantDigits(text) <= precision, "plain text keeps the type's precision");
    require(text.startsWith(u'-') == (value < 0), "a minus sign exactly when negative");
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double halfUnit = 0.5L * std::pow(10.0L, 1 - precision) * (1 + 1e-9L);
    const long double back = reference::preciseValueOf(text);
    require(std::fabs(back - value) <= magnitude * halfUnit,
            "plain text reads back within half a unit of its last digit");
    if (std::trunc(value) == value && magnitude < std::pow(10.0L, precision))
        require(text == wholeNumberText(double(value)), "a whole number prints in full");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkPlainText(reference::doubleFromBytes(data, size), std::numeric_limits<double>::digits10);
    checkPlainText(reference::singleFromBytes(data, size),
                   std::numeric_limits<float>::digits10 + 1);
    return 0;
}
