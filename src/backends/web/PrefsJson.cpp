/*
 * Writes the preference store as a JSON object, and single strings as JSON literals for other
 * writers too. Strings are escaped byte by byte, while numbers are copied as the store's own text,
 * without parsing or rounding. Only a number whose text spells a non-finite value is replaced, by
 * null, as JSON has no form for it.
 */
#include "backends/web/PrefsJson.h"

#include <cstdio>

namespace ww {

namespace {
// Looks for the letters n and i, one of which is in nan, inf and -inf. Digits, signs, points and
// exponents such as 1e+20 have neither. It tests lower case only and does not check that the text
// is a number.
bool isFiniteNumber(const std::string& text) { return text.find_first_of("ni") == std::string::npos; }
}  // namespace

std::string PrefsJson::quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would pass the test for
    // control characters below. As unsigned they are 0x80 or more and are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Keys come out in the order of store.entries(), and an empty store gives {}.
std::string PrefsJson::of(const PrefStore& store) {
  std::string out = "{";
  for (const PrefEntry& entry : store.entries()) {
    if (out.size() > 1) out += ',';
    out += quoted(entry.key) + ':';
    if (entry.type == PrefType::String)
      out += quoted(entry.text);
    else
      out += isFiniteNumber(entry.text) ? entry.text : "null";
  }
  return out + "}";
}

}  // namespace ww
