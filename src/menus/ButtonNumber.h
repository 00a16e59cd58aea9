#pragma once
// Buttons named by number ("1" upward, "0" upward) are read as decimal integers.
//
//   if (auto theme = buttonNumber(button)) themeChanger(*theme - 1);
#include <optional>
#include <string>

namespace ww {

class GameObject;

// The whole name as a decimal integer; nullopt for anything else (empty, letters, out of range).
std::optional<int> decimalNumber(const std::string& text);
std::optional<int> buttonNumber(const GameObject& button);

}  // namespace ww
