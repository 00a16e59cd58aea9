// One frame of the runtime itself (World::runFrame) over a scene of 500 objects: images, buttons,
// labels and hover areas, with the pointer moving over them so the hover test and the button routing
// do real work every frame.
#include <benchmark/benchmark.h>

#include "backends/headless/HeadlessServices.h"
#include "platform/Behaviour.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneRegistry.h"
#include "platform/World.h"

namespace {

using namespace ww;

class HoverCounter : public Behaviour {
 public:
  void onHover() override { ++hovers; }
  long hovers = 0;
};

class Clicks : public Behaviour {
 public:
  void clicked() { ++count; }
  const Operations& operations() const override {
    static const Operations table = Operations::of<Clicks>().add("clicked", &Clicks::clicked);
    return table;
  }
  long count = 0;
};

// Something that runs every frame, as the game's controllers do.
class Ticker : public Behaviour {
 public:
  void onFrame() override { elapsed += frameTime(); }
  double elapsed = 0;
};

constexpr int kPanels = 10;
constexpr int kPerPanel = 49;  // plus the panel itself: 500 objects

// A grid of cells over the canvas: every fourth a button, every fourth a hover area with a
// behaviour, the others images with labels; a board layer under a UI canvas.
void buildScene(World& world) {
  Clicks& clicks = world.create("Clicks").add<Clicks>();
  for (int p = 0; p < kPanels; ++p) {
    GameObject& panel = world.create("Panel" + std::to_string(p));
    if (p % 2) panel.add<Canvas>().order = p;
    panel.add<Ticker>();
    for (int i = 0; i < kPerPanel; ++i) {
      GameObject& cell = world.create(std::to_string(i), &panel);
      const int column = (p * kPerPanel + i) % 20, row = (p * kPerPanel + i) / 20;
      cell.setLocalPosition({-500.0f + 52.0f * static_cast<float>(column), 900.0f - 75.0f * static_cast<float>(row), 0});
      cell.setSize({48, 70});
      Image& image = cell.add<Image>();
      image.shape = Shape::RoundedRect;
      switch (i % 4) {
        case 0: cell.add<Button>().bind(clicks, "clicked"); break;
        case 1:
          cell.add<BoxCollider2D>();
          cell.add<HoverCounter>();
          break;
        default: cell.add<Label>(std::to_string(i), 24); break;
      }
    }
  }
}

void BM_RuntimeFrame(benchmark::State& state) {
  HeadlessServices services;
  Context context = services.context();
  SceneRegistry scenes;
  scenes.add("bench", buildScene);
  World world(context, scenes);
  world.loadSceneNow("bench");
  world.runFrame(1.0 / 60);

  long frame = 0;
  for (auto _ : state) {
    // The pointer sweeps the window; it presses and releases now and then, as a player taps.
    const float x = static_cast<float>((frame * 7) % 540), y = static_cast<float>((frame * 13) % 960);
    world.queuePointer({PointerEvent::Kind::Move, {x, y}});
    if (frame % 30 == 0) world.queuePointer({PointerEvent::Kind::Down, {x, y}});
    if (frame % 30 == 2) world.queuePointer({PointerEvent::Kind::Up, {x, y}});
    world.runFrame(1.0 / 60);
    ++frame;
  }
  long objects = 0;
  world.forEachObject([&](GameObject&) { ++objects; });
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
