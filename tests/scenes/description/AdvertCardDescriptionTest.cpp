// The house card in an advert's place, a platform overlay in front of every scene, is described as
// a dialog of its own: its tip and its Skip, whose press taps the card's skip button through the
// pointer.
#include <gtest/gtest.h>

#include "app/KeyboardPlay.h"
#include "backends/LocalAdvertService.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/SceneRegistry.h"
#include "platform/World.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopPanel.h"
#include "scenes/description/MenuDescriber.h"

namespace ww::test {
namespace {

// Presses two described controls in turn: the shop's first one brings up the card, and the card's
// own takes it away. After each press the description must follow what is in front.
TEST(AdvertCardDescription, TheCardIsADialogAndItsSkipPressesTheCardsButton) {
  HeadlessServices services;
  LocalAdvertService adverts(5.0);
  Context context = services.context();
  // The headless services with only the adverts replaced by the real card. The values are matched
  // by position, so they must keep the order of Context's members.
  Context withCard{context.prefs, context.clock, context.random, context.log,      context.audio,
                   adverts,       context.links, context.screen, context.settings, context.painter};
  SceneRegistry scenes;
  scenes.add("Shop", [](World& world) {
    GameObject& canvas = makeNode(world, nullptr, "Canvas", {}, {1080, 1920});
    canvas.add<MenuDescriber>();
    buildShopPanel(world, canvas, "ShopPanel", "shopBack").setActive(true);
    buildAdvertObjects(world);
  });
  World world(withCard, scenes);
  world.addOverlay(adverts);
  KeyboardPlay keyboard;
  // The keyboard goes first, because it turns the requests into pointer input that the world's
  // frame then handles.
  auto frame = [&](const std::vector<ScreenRequest>& requests = {}) {
    keyboard.beforeFrame(world, {}, false, requests);
    world.runFrame(1.0 / 60);
  };
  ASSERT_TRUE(world.loadSceneNow("Shop"));
  frame();
  ASSERT_TRUE(services.screen.press(services.screen.current().dialog->controls.front().id));  // free coins
  // press() only leaves a request. The first pass hands it over, and the further frames give the
  // pointer time to press and release.
  for (int i = 0; i < 4; ++i) frame(services.screen.takeRequests());
  ASSERT_TRUE(adverts.isShown());

  const DescribedScreen& screen = services.screen.current();
  ASSERT_TRUE(screen.dialog);
  EXPECT_EQ(screen.dialog->label, "Tip: " + adverts.tip().heading);
  EXPECT_EQ(screen.dialog->lines, std::vector<std::string>{adverts.tip().text});
  ASSERT_EQ(screen.dialog->controls.size(), 1u);
  const DescribedControl& skip = screen.dialog->controls.front();
  EXPECT_EQ(skip.name, "Skip");
  ASSERT_TRUE(skip.area);
  // The described area must lie on the button the card itself reports for this viewport, or a
  // press would miss it.
  const PixelRect button = LocalAdvertService::skipButton(world.viewport());
  EXPECT_EQ(skip.area->centre(), button.centre());

  ASSERT_TRUE(services.screen.press(skip.id));
  for (int i = 0; i < 4; ++i) frame(services.screen.takeRequests());
  EXPECT_FALSE(adverts.isShown());
  EXPECT_TRUE(services.log.contains("Video was skipped - Do NOT reward the player"));
  // Asks for the current screen afresh, since the card's dialog that the references above point
  // into has been replaced.
  ASSERT_TRUE(services.screen.current().dialog);
  EXPECT_EQ(services.screen.current().dialog->label, "Shop") << "the shop is in front again";
}

}  // namespace
}  // namespace ww::test
