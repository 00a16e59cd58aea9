#pragma once
// The whole game in process, as GameHarness plays it, but with the front end's services a test
// chooses: the window's advert service, a painter that measures with the window's font. The rest
// are HeadlessServices' (a memory store, recorded sound and links).
//
//   LocalAdvertService cards;
//   FrontEndGame game(cards, painter);
//   game.onWorldBuilt = [&](World& world) { world.addOverlay(cards); };
//   game.start("GamePlay");
//   game.tap("PauseButton");
#include <functional>
#include <string>

#include "app/PointerDriver.h"
#include "app/Program.h"
#include "backends/headless/HeadlessServices.h"

namespace ww::test {

class FrontEndGame : public HeadlessServices {
 public:
  FrontEndGame(AdvertService& frontAdverts, Painter& frontPainter);

  // Runs as each world is built, before its first scene (overlays, the window's size).
  std::function<void(World&)> onWorldBuilt;

  // Builds the world on the scene and runs its first frame.
  void start(const std::string& scene);
  void frames(int count);
  // The active object of that name; fails the test when there is none.
  void tap(const std::string& name);

  Program& program() { return program_; }
  World& world() { return program_.world(); }
  PointerDriver& pointer() { return driver_; }

 private:
  Program program_;
  PointerDriver driver_;
};

}  // namespace ww::test
