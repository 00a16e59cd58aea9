/*
 * Runs a headless Program on the inherited services, with the advert service and painter swapped
 * for the caller's. start() has to come before tap(), because the pointer driver has no world
 * until then.
 */
#include "support/FrontEndGame.h"

#include <gtest/gtest.h>

namespace ww::test {

FrontEndGame::FrontEndGame(AdvertService& frontAdverts, Painter& frontPainter)
    : program_(ProgramOptions{}, Program::Mode::Headless, {audio, frontAdverts, links, frontPainter, screen}),
      driver_(nullptr, [this] { frames(1); }) {
  program_.useStore(store);
  program_.log().setEcho(false);
  // The member is read when a world is built, so a test can set it after construction.
  program_.onWorldBuilt([this](World& world) {
    if (onWorldBuilt) onWorldBuilt(world);
  });
}

void FrontEndGame::start(const std::string& scene) {
  program_.setFirstScene(scene);
  std::string error;
  ASSERT_TRUE(program_.start(error)) << error;
  driver_.setWorld(program_.world());
  frames(1);
}

void FrontEndGame::frames(int count) {
  for (int i = 0; i < count; ++i) program_.runFrame(1.0 / 60);
}

void FrontEndGame::tap(const std::string& name) {
  GameObject* object = program_.world().find(name);
  // A failed assertion returns here, so the null object is not dereferenced.
  ASSERT_TRUE(object) << name;
  driver_.tap(*object);
}

}  // namespace ww::test
