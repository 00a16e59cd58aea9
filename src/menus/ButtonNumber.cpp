/*
 * Turns a whole button name into an int, so "12" gives 12, while "12a", "+3" and an empty name
 * give no value.
 */
#include "menus/ButtonNumber.h"

#include <charconv>

#include "platform/GameObject.h"

namespace ww {

std::optional<int> decimalNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> buttonNumber(const GameObject& button) { return decimalNumber(button.name()); }

}  // namespace ww
