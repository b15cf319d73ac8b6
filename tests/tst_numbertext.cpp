// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "tests/fakes/RaisedError.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace quorvane;

namespace {

// Plain int, to match the `error` column and what errorRaisedBy() is compared with. In the tables
// 0 stands for no error.
constexpr int notANumber = static_cast<int>(ErrorNumber::NotANumber);
constexpr int overflow = static_cast<int>(ErrorNumber::Overflow);

} // namespace

// Pins down how text becomes numbers and numbers become text. Strict reads demand that the whole
// text is a number and raise an error otherwise, leadingValue() takes what it can from the front,
// and the output side covers plain text and fixed patterns. The cases sit mostly at the limits:
// ranges, ties in rounding, and text that a standard parser might accept.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    // Rows that raise an error expect 0, because the variable in readsIntegers() starts at 0 and
    // the assignment is never reached.
    void readsIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("error");
        QTest::newRow("plain") << "10000" << 10000 << 0;
        QTest::newRow("surrounding spaces") << "  42\t" << 42 << 0;
        QTest::newRow("plus sign") << "+7" << 7 << 0;
        QTest::newRow("minus zero") << "-0" << 0 << 0;
        // Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding halves to even
        // would give 2 and -2.
        QTest::newRow("half rounds away from zero") << "2.5" << 3 << 0;
        QTest::newRow("negative half") << "-2.5" << -3 << 0;
        QTest::newRow("below half") << "2.4999" << 2 << 0;
        QTest::newRow("exponent") << "1e9" << 1000000000 << 0;
        QTest::newRow("leading full stop") << ".6" << 1 << 0;
        QTest::newRow("trailing full stop") << "5." << 5 << 0;
        QTest::newRow("32-bit maximum") << "2147483647" << 2147483647 << 0;
        // Written as a subtraction because 2147483648 does not fit an int, so negating it directly
        // would give a wider type than the column holds.
        QTest::newRow("32-bit minimum") << "-2147483648" << -2147483647 - 1 << 0;
        QTest::newRow("one past the maximum") << "2147483648" << 0 << overflow;
        // The range is checked after rounding: 2147483647.5 becomes 2147483648, one too many,
        // although its whole part would fit.
        QTest::newRow("rounds past the maximum") << "2147483647.5" << 0 << overflow;
        QTest::newRow("eleven digits") << "99999999999" << 0 << overflow;
        // Too large even for a double still counts as overflow and not as text that is no number.
        QTest::newRow("beyond a double") << "1e400" << 0 << overflow;
        // Too small for a double is no error at all; the value simply becomes 0.
        QTest::newRow("below a double reads as zero") << "1e-400" << 0 << 0;
        QTest::newRow("letters") << "abc" << 0 << notANumber;
        QTest::newRow("empty") << "" << 0 << notANumber;
        QTest::newRow("spaces only") << "   " << 0 << notANumber;
        QTest::newRow("lone sign") << "-" << 0 << notANumber;
        QTest::newRow("lone full stop") << "." << 0 << notANumber;
        // From here on the text begins like a number or holds one, yet something is left over. A
        // strict read refuses it instead of stopping early.
        QTest::newRow("hexadecimal") << "0x10" << 0 << notANumber;
        QTest::newRow("trailing letters") << "12abc" << 0 << notANumber;
        QTest::newRow("inner space") << "1 2" << 0 << notANumber;
        QTest::newRow("grouping comma") << "1,000" << 0 << notANumber;
        QTest::newRow("exponent without digits") << "1e" << 0 << notANumber;
        // Unicode classes these characters as digits, but only 0 to 9 are accepted. A general test
        // such as QChar::isDigit() would let them through.
        QTest::newRow("arabic-indic digits")
            << QString::fromUtf8("\u0661\u0662") << 0 << notANumber;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF11\uFF12") << 0 << notANumber;
        // Many number parsers accept these words, so they have to be refused explicitly.
        QTest::newRow("infinity") << "inf" << 0 << notANumber;
        QTest::newRow("not a number") << "nan" << 0 << notANumber;
    }
    void readsIntegers() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QFETCH(int, error);
        std::int32_t value = 0;
        // The lambda keeps the value apart from the error, so one run checks both: which error
        // came, if any, and what was stored.
        QCOMPARE(errorRaisedBy([&] { value = numbers::toInt32(text); }), error);
        QCOMPARE(value, expected);
    }

    // Both ends of the range are read exactly, then overstepped. As with 32 bits, rounding comes
    // first: 32767.5 becomes 32768 and no longer fits.
    void sixteenBitReadChecksItsRange() {
        QCOMPARE(numbers::toInt16(u"32767"), std::int16_t{32767});
        QCOMPARE(numbers::toInt16(u"-32768"), std::int16_t{-32768});
        QCOMPARE(errorRaisedBy([] { numbers::toInt16(u"32768"); }), overflow);
        QCOMPARE(errorRaisedBy([] { numbers::toInt16(u"32767.5"); }), overflow);
    }

    void readsSingles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected");
        QTest::addColumn<int>("error");
        QTest::newRow("whole twips") << "10920" << 10920.0f << 0;
        QTest::newRow("fraction kept") << "-12.25" << -12.25f << 0;
        QTest::newRow("large but finite") << "1e30" << 1e30f << 0;
        // A double holds 1e39, but a single ends near 3.4e38, so the narrower range must be
        // checked as well.
        QTest::newRow("beyond a single") << "1e39" << 0.0f << overflow;
        QTest::newRow("letters") << "abc" << 0.0f << notANumber;
        QTest::newRow("nan text") << "nan" << 0.0f << notANumber;
        QTest::newRow("empty") << "" << 0.0f << notANumber;
    }
    void readsSingles() {
        QFETCH(QString, text);
        QFETCH(float, expected);
        QFETCH(int, error);
        float value = 0.0f;
        QCOMPARE(errorRaisedBy([&] { value = numbers::toSingle(text); }), error);
        // QCOMPARE allows floats a small relative tolerance, so this does not prove equality to
        // the last bit.
        QCOMPARE(value, expected);
    }

    // No row expects an error: text without a usable start gives 0, where toInt32() would raise
    // one.
    void leadingValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("trailing zero") << "12.50" << 12.5;
        QTest::newRow("lone minus") << "-" << 0.0;
        // A sign is taken at the start only, so the second one ends the number: "1-2" gives 1.
        QTest::newRow("stops at second sign") << "1-2" << 1.0;
        QTest::newRow("leading full stop") << ".5" << 0.5;
        QTest::newRow("second full stop") << "1.2.3" << 1.2;
        QTest::newRow("negative") << "-17" << -17.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        // An exponent belongs to the number if digits follow it: "2e3x" gives 2000, while the lone
        // e in the next row is left out and gives 2.
        QTest::newRow("exponent") << "2e3x" << 2000.0;
        QTest::newRow("dangling exponent") << "2e" << 2.0;
        QTest::newRow("leading spaces") << "  3" << 3.0;
    }
    void leadingValue() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(numbers::leadingValue(text), expected);
    }

    void leadingValueTooLargeRaisesOverflow() {
        // Four hundred nines lie far beyond the largest double, about 1.8e308. This is the one
        // failure shown for leadingValue().
        QCOMPARE(errorRaisedBy([] { numbers::leadingValue(QString(400, u'9')); }), overflow);
    }

    void onlyDigitsAreNumericCharacters() {
        // Tries every single character below 0x3000, which takes in the digits of many other
        // scripts. Text of two characters or none is refused below, even if it consists of digits.
        for (char16_t c = 1; c < 0x3000; ++c) {
            const bool digit = c >= u'0' && c <= u'9';
            QCOMPARE(numbers::isNumericCharacter(QString(QChar(c))), digit);
        }
        QVERIFY(!numbers::isNumericCharacter(u"12"));
        QVERIFY(!numbers::isNumericCharacter(u""));
    }

    void plainTextOfDoubles_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 60.0 << "60";
        QTest::newRow("fraction") << 12.5 << "12.5";
        QTest::newRow("negative") << -17.0 << "-17";
        // The sign of a negative zero is dropped, so "-0" does not appear.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fifteen digits in full") << 123456789012345.0 << "123456789012345";
        // At most fifteen significant digits are written. A sixteen-digit whole number no longer
        // fits, so it is rounded and changes to exponent form.
        QTest::newRow("sixteen digits in exponent form")
            << 1234567890123456.0 << "1.23456789012346E+15";
        QTest::newRow("twenty nines") << 99999999999999999999.0 << "1E+20";
        QTest::newRow("small fraction") << 0.0001 << "0.0001";
        // Small values change form between 0.0001 and 0.00001. The exponent has at least two
        // digits, hence E-05.
        QTest::newRow("tiny fraction") << 0.00001 << "1E-05";
        QTest::newRow("binary fraction") << 0.1 << "0.1";
    }
    void plainTextOfDoubles() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(numbers::plainText(value), expected);
    }

    void plainTextOfSinglesAndIntegers() {
        QCOMPARE(numbers::plainText(10920.0f), QStringLiteral("10920"));
        // Singles need their own digit limit: widened to a double and written with fifteen digits,
        // 0.1f would show as 0.100000001490116.
        QCOMPARE(numbers::plainText(0.1f), QStringLiteral("0.1"));
        QCOMPARE(numbers::plainText(1e30f), QStringLiteral("1E+30"));
        // Seven significant digits for a single: 12345678 has eight, so it is rounded to 1.234568
        // and written with an exponent, although a double of the same value would be written in
        // full.
        QCOMPARE(numbers::plainText(12345678.0f), QStringLiteral("1.234568E+07"));
        QCOMPARE(numbers::plainText(-32768), QStringLiteral("-32768"));
    }

    void plainTextOfNonFiniteRaisesOverflow() {
        QCOMPARE(errorRaisedBy([] { numbers::plainText(std::numeric_limits<double>::infinity()); }),
                 overflow);
        // Not-a-number raises the same error as infinity, not NotANumber, which is for text that
        // cannot be read.
        QCOMPARE(errorRaisedBy([] { numbers::plainText(std::nanf("")); }), overflow);
    }

    void patterns_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two decimals") << 300.0 << "###0.00"
                                      << "300.00";
        // Each # is a digit shown only if needed, while the 0 before the point is always filled:
        // 0.4 gives "0.40", not ".40".
        QTest::newRow("leading digit kept") << 0.4 << "######0.00"
                                            << "0.40";
        QTest::newRow("one decimal") << 7.06 << "######0.0"
                                     << "7.1";
        // The stored double for 7.05 lies slightly below it, so it rounds down to 7.0. Rounding
        // its shortest decimal text instead would give 7.1.
        QTest::newRow("binary value decides") << 7.05 << "######0.0"
                                              << "7.0";
        QTest::newRow("four decimals") << 3.14159265 << "######0.0000"
                                       << "3.1416";
        QTest::newRow("three decimals") << -12.0 << "######0.000"
                                        << "-12.000";
        // 0.125 is stored exactly, so this is a true tie and goes away from zero. Rounding to even
        // would give 0.12.
        QTest::newRow("exact half away from zero") << 0.125 << "###0.00"
                                                   << "0.13";
        QTest::newRow("negative exact half") << -0.125 << "###0.00"
                                             << "-0.13";
        // Looks like a tie but is stored as slightly less than 1.005, so it rounds down.
        QTest::newRow("half below in binary") << 1.005 << "###0.00"
                                              << "1.00";
        // The carry runs through both decimals and lengthens the whole part, from one digit to
        // two.
        QTest::newRow("carry through nines") << 9.996 << "###0.00"
                                             << "10.00";
        QTest::newRow("exact carry through nines") << 99.875 << "###0.00"
                                                   << "99.88";
        // A result that rounds to zero loses its minus sign, so "-0.00" is not shown.
        QTest::newRow("negative rounds to zero") << -0.001 << "###0.00"
                                                 << "0.00";
        QTest::newRow("negative accuracy") << -150.0 << "###0.00"
                                           << "-150.00";
        QTest::newRow("no grouping") << 1234567.891 << "###0.00"
                                     << "1234567.89";
        // A pattern writes every digit, where plainText() would change to exponent form.
        QTest::newRow("huge value") << 1e20 << "###0.00"
                                    << "100000000000000000000.00";
    }
    void patterns() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(numbers::formatPattern(value, pattern), expected);
    }

    void patternOfNonFiniteRaisesOverflow() {
        QCOMPARE(errorRaisedBy([] {
                     numbers::formatPattern(std::numeric_limits<double>::infinity(), u"###0.00");
                 }),
                 overflow);
    }
};

// Text conversion needs no window system, so this runs with a plain core application.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
