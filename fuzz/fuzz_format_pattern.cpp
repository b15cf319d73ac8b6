// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Invariant.h"
#include "fuzz/ReferenceNumbers.h"
#include "tests/fakes/RaisedError.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

// The patterns the results use, on any value. The input is text the C library reads as a number
// (so a seed can spell any value: 7.05, 0.125, 0x1p-1074, inf). The output has the pattern's count
// of decimals, at least one digit before the point and no needless leading zero, a minus sign
// exactly when negative and not shown as zero; it is the C library's correctly rounded text, but
// an exact half goes away from zero. A value that is not finite raises Overflow.

using namespace fuzz;
using namespace quorvane;

namespace {

constexpr std::array<QStringView, 5> patterns{u"######0.0", u"######0.00", u"######0.000",
                                              u"######0.0000", u"###0.00"};

// The value with `decimals` digits after the point, rounded by the C library (exact halves to
// even); a zero keeps no minus sign.
QString printedFixed(double value, int decimals) {
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    QString text = QString::fromLatin1(buffer.data());
    const bool shownAsZero =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return !(c >= u'1' && c <= u'9'); });
    return shownAsZero ? text.remove(u'-') : text;
}

// Whether the value lies exactly halfway between two texts of `decimals` decimals: then
// value * 10^decimals ends in .5, which for a binary value means value * 2^(decimals+1) is odd.
bool isExactHalf(double value, int decimals) {
    return std::fabs(std::fmod(std::ldexp(value, decimals + 1), 2.0)) == 1.0;
}

bool hasPatternForm(const QString& text, int decimals) {
    static const QRegularExpression form(QStringLiteral("\\A-?(?:0|[1-9][0-9]*)\\.([0-9]+)\\z"));
    return form.match(text).captured(1).size() == decimals;
}

void checkPattern(double value, QStringView pattern) {
    QString text;
    const int error = errorRaisedBy([&] { text = numbers::formatPattern(value, pattern); });
    if (!std::isfinite(value)) {
        require(error == static_cast<int>(ErrorNumber::Overflow),
                "a pattern of a non-finite value raises Overflow");
        return;
    }
    require(error == 0, "a pattern of a finite value raises nothing");
    const int decimals = static_cast<int>(pattern.size() - pattern.indexOf(u'.') - 1);
    require(hasPatternForm(text, decimals), "the output has the pattern's form");
    const long double back = reference::preciseValueOf(text);
    const long double halfUnit = 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-9L);
    require(std::fabs(back - value) <=
                halfUnit + std::fabs(value) * std::numeric_limits<long double>::epsilon(),
            "the output reads back within half a unit of its last digit");
    if (isExactHalf(value, decimals))
        require(std::fabs(back) > std::fabs(value), "an exact half rounds away from zero");
    else
        require(text == printedFixed(value, decimals), "the output is correctly rounded");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = reference::doubleFromBytes(data, size);
    for (const QStringView pattern : patterns)
        checkPattern(value, pattern);
    return 0;
}
