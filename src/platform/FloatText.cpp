#include "platform/FloatText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ww {

namespace {

// A decimal d1.d2d3...dn x 10^exponent, its digits without the point. Text made from it for strtof
// and strtod has no decimal point, so the locale's decimal separator never matters.
struct Decimal {
  std::string digits;
  int exponent = 0;

  std::string forReading() const {
    return digits + "e" + std::to_string(exponent - static_cast<int>(digits.size()) + 1);
  }
  bool readsAs(float value) const { return std::strtof(forReading().c_str(), nullptr) == value; }

  // The neighbours on the grid of decimals with as many digits.
  Decimal next() const {
    Decimal d = *this;
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
    return d;
  }
  Decimal previous() const {
    Decimal d = *this;
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '0') d.digits[--i] = '9';
    --d.digits[i - 1];
    if (d.digits[0] == '0') {
      d.digits.assign(d.digits.size(), '9');
      --d.exponent;
    }
    return d;
  }
};

// The value rounded to the given number of significant digits (printf rounds exactly).
Decimal rounded(double magnitude, int digits) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
  Decimal d;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  return d;
}

// The fewest significant digits that read back as the value; of those, the closest to it.
Decimal shortest(float magnitude) {
  constexpr int kMaxFloatDigits = 9;
  for (int n = 1; n < kMaxFloatDigits; ++n) {
    const Decimal nearest = rounded(magnitude, n);
    if (nearest.readsAs(magnitude)) return nearest;
    // Just above a power of two the gap below is half the gap above, so a decimal farther away
    // but above can read back where the nearest one below does not.
    for (const Decimal& neighbour : {nearest.next(), nearest.previous()})
      if (neighbour.readsAs(magnitude)) return neighbour;
  }
  return rounded(magnitude, kMaxFloatDigits);
}

std::string scientific(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
  const int e = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) text += '0';
  return text + std::to_string(e);
}

std::string fixed(const Decimal& d, float magnitude) {
  const int n = static_cast<int>(d.digits.size());
  // A whole number is written out exactly, as it is stored (123456792, not 123456790).
  if (d.exponent >= n - 1) return std::to_string(static_cast<uint64_t>(magnitude));
  if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
}

size_t scientificLength(const Decimal& d) {
  const int e = std::abs(d.exponent);
  return d.digits.size() + (d.digits.size() > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
}

size_t fixedLength(const Decimal& d) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= n - 1) return static_cast<size_t>(d.exponent + 1);
  if (d.exponent >= 0) return static_cast<size_t>(n + 1);
  return static_cast<size_t>(n + 1 - d.exponent);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FloatText::format(float value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);
  const Decimal d = shortest(magnitude);
  // The shorter of the two forms; the plain one when they are as long.
  return sign + (fixedLength(d) <= scientificLength(d) ? fixed(d, magnitude) : scientific(d));
}

bool FloatText::parse(std::string_view text, double& value) {
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  std::string digits;
  int pointShift = 0;  // digits after the point
  bool anyDigit = false;
  for (; i < text.size() && isDigit(text[i]); ++i, anyDigit = true) digits += text[i];
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && isDigit(text[i]); ++i, anyDigit = true, ++pointShift) digits += text[i];
  if (!anyDigit) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size() || !isDigit(text[i])) return false;
    // Past a few thousand the result is zero or infinite either way; stop counting there.
    for (; i < text.size() && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return false;
  const bool nonZero = digits.find_first_not_of('0') != std::string::npos;
  const std::string reading = (negative ? "-" : "") + digits + "e" + std::to_string(exponent - pointShift);
  errno = 0;
  const double result = std::strtod(reading.c_str(), nullptr);
  // Out of range: infinite, or a number that is not zero read as zero. A subnormal result is kept.
  if (std::isinf(result) || (nonZero && result == 0)) return false;
  value = result;
  return true;
}

}  // namespace ww
