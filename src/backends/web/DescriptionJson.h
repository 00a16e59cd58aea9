#pragma once
// A screen description as JSON, for the page's layer (page/page-description.js): the title, the
// groups and the dialog, each control with its id, name, whether it is enabled, its switch state
// (null for a plain button) and whether Tab reaches it. What a press does stays on the game's side:
// the page names a control by its id.
//
//   DescriptionJson::of(screen);
//   // {"title":"Level 1","groups":[{"id":"controls","label":"Controls","lines":[],
//   //   "controls":[{"id":"Sound","name":"Sound","enabled":true,"on":true,"tab":true}]}],"dialog":null}
#include <string>

#include "platform/ScreenDescription.h"

namespace ww {

class DescriptionJson {
 public:
  static std::string of(const DescribedScreen& screen);
};

}  // namespace ww
