/*
 * Checks the conversion between floating-point numbers and text against the standard library.
 * Floats are written and must match std::to_chars character for character, then are parsed as
 * doubles and narrowed back to the same bits. Parsing is also tested alone, with a table of
 * accepted and rejected texts and with inputs whose rounding must agree with std::from_chars. The
 * helpers toChars, next and expectRoundTrip carry the writing tests.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/FloatText.h"

namespace ww {
namespace {

std::string toChars(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end pointer has to bound the string.
  return std::string(buffer, result.ptr);
}

// Moves to the neighbouring float as many times as steps says, upwards if positive and downwards
// if negative. At most one of the loops runs, and zero steps return the value unchanged.
float next(float value, int steps) {
  for (; steps > 0; --steps) value = std::nextafter(value, std::numeric_limits<float>::infinity());
  for (; steps < 0; ++steps) value = std::nextafter(value, -std::numeric_limits<float>::infinity());
  return value;
}

// Written, read back as a float, and written as the desktop's to_chars writes it.
void expectRoundTrip(float value, const std::string& what) {
  const std::string text = FloatText::format(value);
  EXPECT_EQ(text, toChars(value)) << what;
  double read = 0;
  ASSERT_TRUE(FloatText::parse(text, read)) << what << ": " << text;
  const float back = static_cast<float>(read);
  // Comparing the bytes tells -0.0 from 0.0, which == would take as equal.
  EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << what << ": " << text << " read back as " << back;
}

// The word plate's scale, "textbgsdf": 0 at each release, 0.15 more for every letter picked, summed
// in float the way the letter slots do; the store keeps it as a double and reads it back as a float.
TEST(FloatTextTest, ThePlateScalesTheStoreWritesRoundTrip) {
  float scale = 0.0f;
  for (int letters = 0; letters <= 64; ++letters) {
    expectRoundTrip(scale, std::to_string(letters) + " letters");
    // A double holds any float exactly, so the trip through it must not change the value or its
    // text.
    const auto stored = static_cast<float>(static_cast<double>(scale));
    expectRoundTrip(stored, std::to_string(letters) + " letters, as stored");
    scale += 0.15f;
  }
  EXPECT_EQ(FloatText::format(0.15f), "0.15");
  // Three rounded additions drift from 0.45 by enough to need the extra digits, so sums are tested
  // as well as plain literals.
  EXPECT_EQ(FloatText::format(0.15f + 0.15f + 0.15f), "0.45000002");
}

TEST(FloatTextTest, EdgeValuesWriteAsToCharsAndReadBack) {
  std::vector<std::pair<std::string, float>> cases = {
      {"zero", 0.0f},
      {"negative zero", -0.0f},
      {"one", 1.0f},
      {"a hundred thousand (exponent is shorter)", 100000.0f},
      {"a whole number written exactly", 123456792.0f},
      {"1e-05", 1e-5f},
      {"0.000123 (as long either way)", 0.000123f},
      {"largest", std::numeric_limits<float>::max()},
      {"smallest normal", std::numeric_limits<float>::min()},
      {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
      {"negative", -2.5e-3f},
      {"1e21", 1e21f},
      {"2^24", 16777216.0f},
  };
  // Around every power of two the gap below is half the gap above: the hardest place to be shortest.
  for (int exponent = -149; exponent <= 127; exponent += 7)
    for (int step = -2; step <= 2; ++step) {
      // The exponents run from -149 in steps of 7 and end at 124, with five neighbours around
      // each: 200 cases. At -149 the power is the smallest subnormal, so the steps below it reach
      // zero and then a negative value.
      const float power = std::ldexp(1.0f, exponent);
      cases.push_back({"2^" + std::to_string(exponent) + " " + std::to_string(step) + " ulp", next(power, step)});
    }
  for (const auto& [what, value] : cases) expectRoundTrip(value, what);
}

TEST(FloatTextTest, NonFiniteValuesWriteAsToChars) {
  // There is no reading back here, because parse rejects "inf" and "nan".
  for (const float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(FloatText::format(value), toChars(value));
}

struct ParseCase {
  // For rejected texts the value column is not compared; its 0 merely fills the row.
  const char* text;
  bool accepted;
  double value;
};

TEST(FloatTextTest, ParseTakesWholeDecimalsOnly) {
  // The limits are tested from both sides: "4.9e-324" is the smallest subnormal double, while
  // "2e-324" would round to zero and is refused. Likewise "1.7976931348623159e308" lies just
  // beyond the largest double.
  const ParseCase cases[] = {
      {"1.5", true, 1.5},
      {"-12", true, -12},
      {".5", true, 0.5},
      {"5.", true, 5},
      {"-0", true, -0.0},
      {"1E5", true, 100000},
      {"2.5e-3", true, 0.0025},
      {"1e+0", true, 1},
      {"00012", true, 12},
      {"4.9e-324", true, 4.9406564584124654e-324},
      {"1e-310", true, 1e-310},
      {"", false, 0},
      {"-", false, 0},
      {".", false, 0},
      {"e5", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      {"+1", false, 0},
      {"--1", false, 0},
      {"1.2.3", false, 0},
      {"1e5.5", false, 0},
      {"0x1p3", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"1e400", false, 0},
      {"2e-324", false, 0},
      {"1.7976931348623159e308", false, 0},
      {"1e99999999999999999999", false, 0},
  };
  for (const ParseCase& c : cases) {
    // A starting value that no row expects shows whether a failed parse has written to its output.
    double value = 42;
    EXPECT_EQ(FloatText::parse(c.text, value), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
    } else {
      EXPECT_EQ(value, 42) << c.text << " changed the value";
    }
  }
}

TEST(FloatTextTest, ParseReadsAsFromCharsDoes) {
  // These need correct rounding. 9007199254740993, for example, is 2^53 + 1, halfway between two
  // doubles, and rounds to the even one, 9007199254740992.
  for (const char* text : {"0.1", "3.14159", "123456789012345678901234567890", "2.2250738585072011e-308",
                           "0.30000000000000004", "9007199254740993", "1.7976931348623157e308"}) {
    double expected = 0, got = 0;
    std::from_chars(text, text + std::strlen(text), expected);
    ASSERT_TRUE(FloatText::parse(text, got)) << text;
    EXPECT_EQ(got, expected) << text;
  }
}

}  // namespace
}  // namespace ww
