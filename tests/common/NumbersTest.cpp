/*
 * Feeds texts to the integer and real parsers, which answer nullopt unless the whole text is a
 * number in range, and checks the output with fixed decimals.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, IntegersAreWholeDecimalsOf32Bits)
{
    EXPECT_EQ(ParseInteger("+007"), 7);
    EXPECT_EQ(ParseInteger(" -2147483648"), INT32_MIN);
    // A space may lead but not trail, and 2147483648 is INT32_MAX + 1.
    for (const char* text : {"", "-", "+-1", "12a", "1.0", "0x10", "1 ", "2147483648"})
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
}

TEST(Numbers, RealsAreFiniteAndUseAFullStop)
{
    EXPECT_EQ(ParseReal("+.5"), 0.5);
    EXPECT_EQ(ParseReal("-2e1"), -20.0);
    for (const char* text : {"", ".", "1,5", "inf", "nan", "1e999", "1.5x"})
        EXPECT_EQ(ParseReal(text), std::nullopt) << text;
    EXPECT_EQ(FormatReal(-1.5, 4), "-1.5000");
}

} // namespace
