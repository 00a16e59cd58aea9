#pragma once
// Teaches the first level of a fresh store: a fingertip that drags across the first word's letters
// on the wheel, leaving a trail, again and again, and the line "Drag across the letters to make a
// word" in the free band under the boxes. It never takes input (the wheel under it plays as ever),
// it steps aside while the player drags, and once the player has found a word it goes for good:
// the store keeps "onboardingDone" (a key of our own), so it never returns, restarts included.
//
// Its object holds the line (child "OnboardingText"), the fingertip ("OnboardingFinger") and the
// trail ("OnboardingTrail", a line segment).
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"

namespace ww {

class LevelHandler;

class Onboarding : public Behaviour {
 public:
  static constexpr const char* kLine = "Drag across the letters to make a word";
  // One showing of the drag: the fingertip appears, moves letter to letter, rests, fades, waits.
  static constexpr double kAppear = 0.35;
  static constexpr double kPerLetter = 0.6;
  static constexpr double kRest = 0.45;
  static constexpr double kFade = 0.3;
  static constexpr double kPause = 0.6;

  Handle<LevelHandler> level;

  // Whether a store would see the onboarding on the level it is about to play.
  static bool dueFor(int level, int unlock, int done);

  void onFirstFrame() override;
  void onFrame() override;

  // Where the fingertip is in its showing after `t` seconds, and how opaque; the stops are the
  // positions of the first word's letters on the wheel.
  struct Pose {
    Vec3 at{};
    float opacity = 0;
    size_t reached = 0;  // letters the trail has joined so far
  };
  static Pose poseAt(const std::vector<Vec3>& stops, double t);
  static double showingSeconds(size_t letters);

 private:
  bool aWordIsFound() const;
  std::vector<Vec3> stops() const;
  void finish();
  void hideFinger();
  void drawFinger(const Pose& pose, const std::vector<Vec3>& stops);

  double t_ = 0;
  bool running_ = false;
};

}  // namespace ww
