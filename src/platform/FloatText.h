#pragma once
// Floating-point numbers as text, the same in every build and every locale: the shortest text that
// reads back as the same float (as std::to_chars writes it: plain or with an exponent, whichever
// is shorter), and a strict decimal reader. The browser's C++ library has neither to_chars nor
// from_chars for floating point, so both builds use these.
//
//   const std::string text = FloatText::format(0.45f);  // "0.45"
//   double v = 0;
//   const bool read = FloatText::parse("1.5e3", v);     // true, v == 1500
#include <string>
#include <string_view>

namespace ww {

class FloatText {
 public:
  // "0.15", "1e+05", "123456792", "-0", "inf", "nan".
  static std::string format(float value);
  // The whole text as a decimal number: an optional '-', digits with an optional point, an optional
  // exponent ("-12", ".5", "5.", "1.5E-3"). False for anything else (signs other than one leading
  // '-', spaces, hexadecimal, inf, nan) and for a number too large for a double or so small that
  // it would read as zero.
  static bool parse(std::string_view text, double& value);
};

}  // namespace ww
