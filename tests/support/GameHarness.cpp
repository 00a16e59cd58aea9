#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "app/ObjectPath.h"
#include "platform/Label.h"
#include "platform/ProgramStatics.h"

namespace ww::test {

namespace {
// Stands in for an object a test asked for and did not find (the test has failed by then).
constexpr const char* kMissing = "__missing__";
}  // namespace

GameHarness::GameHarness() : program_(*this), driver_(nullptr, [this] { frames(1); }), scenes(program_.scenes()) {
  clock.set(*DateTime::fromLocalFields(2026, 12, 23, 12, 0, 0, 0, 0));
  program_.onWorldBuilt([this](World& world) {
    world.observeMessages(&messages_);
    // A misspelt binding fails the test that built the scene, whatever the test is about.
    world.onBindingFault([](const std::string& fault) { ADD_FAILURE() << fault; });
  });
  ProgramStatics::resetAll();
}

GameHarness::~GameHarness() {
  program_.close();
  ProgramStatics::resetAll();
}

void GameHarness::start(const std::string& scene) {
  program_.close();
  program_.setFirstScene(scene);
  std::string error;
  ASSERT_TRUE(program_.start(error)) << scene << ": " << error;
  driver_.setWorld(program_.world());
  if (betweenFrames) betweenFrames(world());
  frames(1);
}

void GameHarness::restart(const std::string& scene) { start(scene); }

void GameHarness::loadScene(const std::string& scene) {
  world().loadScene(scene);
  for (int guard = 0; guard < 10; ++guard) {
    frames(1);
    if (world().sceneName() == scene && world().framesInScene() >= 1) return;
  }
  ADD_FAILURE() << "scene " << scene << " did not load";
}

void GameHarness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    program_.runFrame(kFrame);
    if (betweenFrames) betweenFrames(world());
  }
}

void GameHarness::waitSeconds(double seconds) {
  double waited = 0;
  while (waited + 1e-9 < seconds) {
    frames(1);
    waited += kFrame;
  }
}

GameObject* GameHarness::tryObject(const std::string& path) { return resolveObjectPath(world(), path); }

GameObject& GameHarness::object(const std::string& path) {
  if (GameObject* found = tryObject(path)) return *found;
  ADD_FAILURE() << "no object at " << path;
  // One of the current world's own objects, so it lives exactly as long as that world.
  if (GameObject* standIn = world().findAny(kMissing)) return *standIn;
  return world().create(kMissing);
}

std::string GameHarness::text(const std::string& path) {
  auto labels = object(path).getInChildren<Label>();
  return labels.empty() ? std::string() : labels.front()->text;
}

}  // namespace ww::test
