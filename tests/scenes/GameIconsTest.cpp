#include "scenes/GameIcons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Image.h"
#include "support/GameHarness.h"
#include "support/RecordingPainter.h"

namespace ww::test {
namespace {

TEST(GameIcons, EveryIconDrawsInsideItsControl) {
  Icons icons;
  registerGameIcons(icons);
  ASSERT_GE(icons.names().size(), 20u);
  const PixelRect area{100, 100, 200, 200};
  for (const std::string& name : icons.names()) {
    RecordingPainter painter;
    (*icons.find(name))(IconPen(area, Color::white(), painter));
    ASSERT_FALSE(painter.calls.empty()) << name;
    for (const PaintCall& c : painter.calls) {
      const Vec2 p = c.kind == "line" || c.kind == "triangle" ? c.from : Vec2{c.rect.x, c.rect.y};
      EXPECT_TRUE(area.contains(p)) << name << " " << c.kind << " at " << p.x << "," << p.y;
    }
  }
}

// Every icon an image of a scene names is one the game registered, so none is left undrawn: the
// hidden panels, a late store's panels and the taps of a played level included.
TEST(GameIcons, EveryIconTheScenesNameIsRegistered) {
  GameHarness probe;
  const Icons& icons = probe.scenes.icons();
  std::set<std::string> named;
  for (const bool late : {false, true}) {
    for (const std::string& scene : probe.scenes.names()) {
      SCOPED_TRACE(scene);
      GameHarness game;
      if (late) {
        game.store.setInt("OneTime", 1);
        game.store.setInt("unlock", 251);
        game.store.setInt("level", 171);
      }
      game.start(scene);
      if (scene == "GamePlay" && !late) game.drag("FOR");
      game.frames(30);
      game.world().forEachObject([&](GameObject& object) {
        const Image* image = object.get<Image>();
        if (!image || image->icon.empty()) return;
        named.insert(image->icon);
        EXPECT_NE(icons.find(image->icon), nullptr) << object.name() << " names \"" << image->icon << "\"";
      });
    }
  }
  EXPECT_GE(named.size(), 10u) << "the scenes name icons";
}

}  // namespace
}  // namespace ww::test
