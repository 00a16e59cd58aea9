#pragma once
// A bare world for runtime tests: HeadlessServices and a registry of scenes the test builds.
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "platform/Behaviour.h"
#include "platform/SceneRegistry.h"
#include "platform/World.h"

namespace ww::test {

// The services are its own members (t.store, t.clock, t.audio, ...); the clock stands still.
class TestWorld : public HeadlessServices {
 public:
  TestWorld() { random.reseed(7); }

  World& world() {
    if (!world_) world_ = std::make_unique<World>(context_, scenes);
    return *world_;
  }
  void frames(int count = 1, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) world().runFrame(seconds);
  }
  void close() { world_.reset(); }

  SceneRegistry scenes;

 private:
  Context context_ = context();
  std::unique_ptr<World> world_;
};

// Records every callback it gets into a shared journal, as "name:hook".
class Spy : public Behaviour {
 public:
  Spy(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onHover() override { note("hover"); }
  void onDestroy() override { note("destroy"); }

  void ping() { note("ping"); }
  void pressed(GameObject& button) { note("pressed " + button.name()); }
  const Operations& operations() const override {
    static const Operations table = Operations::of<Spy>().add("ping", &Spy::ping).add("pressed", &Spy::pressed);
    return table;
  }
  using Behaviour::callLater;
  using Behaviour::callRepeating;

 private:
  void note(const std::string& hook) { journal_.push_back(name_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

}  // namespace ww::test
