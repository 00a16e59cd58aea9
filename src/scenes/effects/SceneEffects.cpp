#include "scenes/effects/SceneEffects.h"

#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Viewport.h"
#include "scenes/effects/CoinCounter.h"
#include "scenes/effects/SceneFade.h"

namespace ww {

namespace {
// Above every panel and dialog of every scene.
constexpr int kFadeLayer = 100;
// Above the board and the wheel, under every dialog: coins are part of the board's picture, and a
// dialog opened while they fly (pause) covers them as it covers the board.
constexpr int kCoinFlightLayer = kit::kDialogLayer - 1;
constexpr const char* kCoinFlights = "CoinFlights";
}  // namespace

void addSceneFade(World& world, const ThemePalette& palette) {
  if (world.frameCount() == 0 || world.reducedMotion()) return;
  GameObject& veil = world.create("SceneFade");
  veil.add<Canvas>().order = kFadeLayer;
  veil.setSize({Viewport::kCanvasWidth, Viewport::kCanvasHeight});
  Image& image = veil.add<Image>();
  image.color = palette.backgroundTop;
  image.gradient = true;
  image.gradientBottom = palette.backgroundBottom;
  veil.add<SceneFade>();
}

CoinCounter& countCoins(GameObject& label, GameObject& icon, std::vector<Handle<GameObject>> sources) {
  World& world = label.world();
  GameObject* layer = world.findAny(kCoinFlights);
  if (!layer) {
    layer = &world.create(kCoinFlights);
    layer->add<Canvas>().order = kCoinFlightLayer;
  }
  if (!icon.get<Animator>()) {
    Animator& pop = icon.add<Animator>();
    pop.playOnEnable = false;
    pop.setEnabled(true);
  }
  CoinCounter& counter = label.add<CoinCounter>();
  counter.icon = &icon;
  counter.layer = layer;
  counter.sources = std::move(sources);
  return counter;
}

}  // namespace ww
