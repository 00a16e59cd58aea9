#pragma once
// A headless game for tests: the real scenes run by a Program on HeadlessServices (a memory store,
// a manual clock that moves with the frames, a seeded random, recorded sound, scripted adverts and
// recorded links), driven through the real pointer path.
//
//   GameHarness game;
//   game.start();                         // "levelSelection", first frame run
//   game.tap("play");
//   game.waitSeconds(1);
//   EXPECT_EQ(game.world().sceneName(), "GamePlay");
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "app/Program.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/Messages.h"
#include "platform/SceneRegistry.h"
#include "platform/World.h"

namespace ww::test {

// The services are the harness's own members (game.store, game.clock, game.audio, ...).
class GameHarness : public HeadlessServices {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // The device clock starts at 2026-12-23T12:00:00 local time unless set before start().
  GameHarness();
  ~GameHarness();

  // Builds the world, loads the scene (default "levelSelection") and runs its first frame.
  void start(const std::string& scene = "levelSelection");
  // The program closes and starts again on the same store: statics and shared instances are gone.
  void restart(const std::string& scene = "levelSelection");
  // Loads a scene as the game does and runs frames until its first frame has run.
  void loadScene(const std::string& scene);

  World& world() { return program_.world(); }
  Program& program() { return program_; }
  void frames(int count = 1);
  void waitSeconds(double seconds);

  // Objects by automation path ("LevelButtons5/3", "lessthensix/#0/#1"); fails the test when absent.
  GameObject& object(const std::string& path);
  GameObject* tryObject(const std::string& path);
  void tap(const std::string& path) { driver_.tap(object(path)); }
  bool drag(const std::string& word) { return driver_.drag(word); }
  PointerDriver& pointer() { return driver_; }
  std::string text(const std::string& path);
  bool active(const std::string& path) { return object(path).activeInHierarchy(); }

  // Every message sent since the harness was made, with its target's name and path at the time
  // (see MessageRecorder for those since a moment).
  const std::vector<SentMessage>& messagesSent() const { return messages_.sent; }

  // Runs between frames: once the first scene is built by start(), then after every frame (a test
  // that watches or changes the world as it goes; framesInScene() is 0 right after a scene load).
  std::function<void(World&)> betweenFrames;

 private:
  struct Messages : MessageObserver {
    void messageSent(const SentMessage& message) override { sent.push_back(message); }
    std::vector<SentMessage> sent;
  };

  Messages messages_;
  Program program_;
  PointerDriver driver_;

 public:
  // The game's scenes; a test may add its own before start().
  SceneRegistry& scenes;
};

}  // namespace ww::test
