#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "app/ObjectPath.h"
#include "platform/Label.h"
#include "platform/ProgramStatics.h"
#include "scenes/Scenes.h"

namespace ww::test {

GameHarness::GameHarness()
    : clock(*DateTime::fromLocalFields(2026, 12, 23, 12, 0, 0, 0, 0)), driver_(nullptr, [this] { frames(1); }) {
  ProgramStatics::resetAll();
  registerGameScenes(scenes);
}

GameHarness::~GameHarness() {
  world_.reset();
  ProgramStatics::resetAll();
}

void GameHarness::build() {
  world_.reset();
  ProgramStatics::resetAll();
  context_ = std::make_unique<Context>(Context{store, clock, random, log, audio, adverts, links, settings});
  world_ = std::make_unique<World>(*context_, scenes);
  driver_.setWorld(*world_);
}

void GameHarness::start(const std::string& scene) {
  build();
  ASSERT_TRUE(world_->loadSceneNow(scene)) << scene;
  if (betweenFrames) betweenFrames(*world_);
  frames(1);
}

void GameHarness::restart(const std::string& scene) {
  store.commit();
  start(scene);
}

void GameHarness::loadScene(const std::string& scene) {
  world_->loadScene(scene);
  for (int guard = 0; guard < 10; ++guard) {
    frames(1);
    if (world_->sceneName() == scene && world_->framesInScene() >= 1) return;
  }
  ADD_FAILURE() << "scene " << scene << " did not load";
}

void GameHarness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    world_->runFrame(frameTime_);
    clock.advance(TimeSpan::fromSeconds(world_->unscaledFrameTime()));
    if (betweenFrames) betweenFrames(*world_);
  }
}

void GameHarness::waitSeconds(double seconds) {
  double waited = 0;
  while (waited + 1e-9 < seconds) {
    frames(1);
    waited += frameTime_;
  }
}

GameObject* GameHarness::tryObject(const std::string& path) { return resolveObjectPath(*world_, path); }

GameObject& GameHarness::object(const std::string& path) {
  GameObject* found = tryObject(path);
  if (!found) {
    ADD_FAILURE() << "no object at " << path;
    static GameObject* fallback = nullptr;
    if (!fallback) fallback = &world_->create("__missing__");
    return *fallback;
  }
  return *found;
}

std::string GameHarness::text(const std::string& path) {
  auto labels = object(path).getInChildren<Label>();
  return labels.empty() ? std::string() : labels.front()->text;
}

}  // namespace ww::test
