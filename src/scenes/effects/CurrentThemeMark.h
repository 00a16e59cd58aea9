#pragma once
// Marks the theme in use on the themes panel: of the marks, one per theme in theme order, the one
// of the theme the store holds is shown and the others hidden, every frame (so a theme chosen from
// the panel is marked the next time it opens).
//
//   CurrentThemeMark& current = themePanel.add<CurrentThemeMark>();
//   current.marks.emplace_back(&markOfTheme0);
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class CurrentThemeMark : public Behaviour {
 public:
  std::vector<Handle<GameObject>> marks;

  void onFirstFrame() override { show(); }
  void onFrame() override { show(); }

 private:
  void show();
};

}  // namespace ww
