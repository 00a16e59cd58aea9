#pragma once
// The preference store as a JSON object of key to value, for the page's wordwheel.prefs():
// integers and reals as numbers (as dump prefs writes them), strings as strings; a real that is not
// finite as null.
//
//   PrefsJson::of(store);   // {"Coins":60,"textbgsdf":0.45,"LastRewardTime":"2026-..."}
#include <string>

#include "platform/PrefStore.h"

namespace ww {

class PrefsJson {
 public:
  static std::string of(const PrefStore& store);
  // A JSON string literal, quotes included.
  static std::string quoted(const std::string& text);
};

}  // namespace ww
