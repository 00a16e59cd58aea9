/*
 * Checks that decimalNumber() gives an int only when the whole text is decimal digits with an
 * optional leading minus, and otherwise gives no value.
 */
#include "menus/ButtonNumber.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(ButtonNumber, OnlyAWholeDecimalNameIsANumber) {
  EXPECT_EQ(decimalNumber("0"), 0);
  EXPECT_EQ(decimalNumber("20"), 20);
  EXPECT_EQ(decimalNumber("-1"), -1);
  // The last text is all digits but too large for a 32-bit int, so overflow must also give no
  // value.
  for (const char* bad : {"", "fish", "3a", " 3", "+3", "99999999999"})
    EXPECT_EQ(decimalNumber(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
}  // namespace ww
