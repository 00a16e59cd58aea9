#pragma once
// Plays the pointer as a player would: taps, presses, releases and drags across the wheel.
// The automation runner and the tests both use it, so a test drives exactly what a script does.
//
//   PointerDriver driver(&world, [&] { game.runFrame(); });
//   driver.tap(*world.find("play"));
//   driver.drag("FOR");
#include <functional>
#include <string>

#include "platform/World.h"

namespace ww {

// The untaken letter slot "CTextBox1".."CTextBox6" that shows the letter, or nullptr; a taken slot
// shows its highlight (child 1 of its holder).
GameObject* untakenLetterSlot(const World& world, const std::string& letter);

class PointerDriver {
 public:
  PointerDriver(World* world, std::function<void()> runFrame) : world_(world), runFrame_(std::move(runFrame)) {}
  void setWorld(World& world) { world_ = &world; }

  // The centre of the object as drawn, in window pixels.
  Vec2 centreOf(const GameObject& object) const;
  void pointerTo(const GameObject& object) { moveTo(centreOf(object)); }
  void pointerAt(Vec3 canvasPoint) { moveTo(world_->viewport().toWindow(canvasPoint)); }
  void moveTo(Vec2 pixel);
  // The button goes down / up in the next frame; one frame runs.
  void press();
  void release();
  // Pointer to the object's centre, press, one frame, release, one frame.
  void tap(const GameObject& object);
  // Spells the word on the wheel, pressing on the first letter; false when a letter has no untaken
  // slot (released again when the press had happened).
  bool drag(const std::string& word, std::string* missing = nullptr);

  // The untaken letter slot "CTextBox1".."CTextBox6" that shows the letter, or nullptr.
  GameObject* untakenSlotFor(const std::string& letter) const;

 private:
  World* world_;
  std::function<void()> runFrame_;
  Vec2 position_{-1, -1};
};

}  // namespace ww
