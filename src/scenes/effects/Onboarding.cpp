/*
 * Plays a looping demonstration of tracing the first word over the letter slots until a word has
 * been found. onFirstFrame decides whether it is due and otherwise hides the whole object. While
 * running_ is set and the pointer is not held, onFrame builds the path with stops(), asks poseAt
 * for the finger's place and opacity at t_, and passes both to drawFinger. Once all the boxes of
 * one panel are found, finish stores the done flag and hides the object.
 */
#include "scenes/effects/Onboarding.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/PrefStore.h"
#include "platform/World.h"
#include "play/AnswerBox.h"
#include "play/BoardBand.h"
#include "play/LevelHandler.h"
#include "state/PrefKeys.h"

namespace ww {

namespace {
constexpr float kFingerAlpha = 0.7f;
constexpr float kTrailAlpha = 0.55f;

double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
}  // namespace

// BoardLayout asks the same question to decide whether to keep its strip free, so a change here
// also changes the size of the boxes.
bool Onboarding::dueFor(int level, int unlock, int done) { return level == 0 && unlock <= 1 && done == 0; }

// One full loop: a word of n letters has n - 1 moves between them, and a single letter has none.
double Onboarding::showingSeconds(size_t letters) {
  const double moves = letters > 1 ? static_cast<double>(letters - 1) : 0.0;
  return kAppear + moves * kPerLetter + kRest + kFade + kPause;
}

// Works out the pose from the time alone, by taking the length of each phase off t in turn:
// appear, move, rest, fade, pause. The phases must keep the order and lengths that showingSeconds
// adds up, or the loop would jump.
Onboarding::Pose Onboarding::poseAt(const std::vector<Vec3>& stops, double t) {
  Pose pose;
  if (stops.empty()) return pose;
  const double moves = static_cast<double>(stops.size() - 1);
  t = std::fmod(std::max(t, 0.0), showingSeconds(stops.size()));
  if (t < kAppear) {
    pose.at = stops.front();
    pose.opacity = static_cast<float>(t / kAppear);
    pose.reached = 1;
    return pose;
  }
  t -= kAppear;
  pose.opacity = 1;
  if (t < moves * kPerLetter) {
    // The whole part of the quotient picks the leg and the remainder is eased along it. With three
    // stops and 1.5 legs of time gone, leg is 1, the finger is halfway from the second stop to the
    // third, and reached is 2.
    const size_t leg = static_cast<size_t>(t / kPerLetter);
    const float e = static_cast<float>(easeInOut((t - static_cast<double>(leg) * kPerLetter) / kPerLetter));
    const Vec3 a = stops[leg], b = stops[leg + 1];
    pose.at = a + (b - a) * e;
    pose.reached = leg + 1;
    return pose;
  }
  t -= moves * kPerLetter;
  pose.at = stops.back();
  pose.reached = stops.size();
  if (t < kRest) return pose;
  t -= kRest;
  // After the fade the opacity stays 0 for the pause, until the fmod above starts the next loop.
  pose.opacity = t < kFade ? static_cast<float>(1 - t / kFade) : 0;
  return pose;
}

void Onboarding::onFirstFrame() {
  const LevelHandler* handler = level.get();
  const bool due = dueFor(keys::kLevel.read(prefs()), keys::kUnlock.read(prefs()), keys::kOnboardingDone.read(prefs()));
  // A path needs two stops to show a drag, so fewer end the demonstration before it starts,
  // without writing the done flag.
  if (!handler || !due || stops().size() < 2) {
    object().setActive(false);
    return;
  }
  running_ = true;
  if (GameObject* line = object().findChild("OnboardingText")) {
    const BoardBand band = BoardBand::of(*handler);
    Vec3 at = line->localPosition();
    at.y = band.middle();
    line->setLocalPosition(at);
  }
  hideFinger();
}

// The first word's letters, each on its own slot, in the order the word spells them.
std::vector<Vec3> Onboarding::stops() const {
  std::vector<Vec3> out;
  const LevelHandler* handler = level.get();
  if (!handler || handler->words.empty()) return out;
  // Marks slots already taken, so a letter that occurs twice in the word goes to two different
  // slots.
  std::vector<bool> used(handler->TextBoxAlpha.size(), false);
  const int letters = std::clamp(LevelHandler::inputtextbox, 0, static_cast<int>(handler->TextBoxAlpha.size()));
  for (char c : handler->words.front()) {
    for (int i = 0; i < letters; ++i) {
      const Label* label = handler->TextBoxAlpha[static_cast<size_t>(i)].get();
      const GameObject* holder =
          i < static_cast<int>(handler->TextBox.size()) ? handler->TextBox[static_cast<size_t>(i)].get() : nullptr;
      // A letter with no free matching slot is left out, which can make the path shorter than the
      // word.
      if (used[static_cast<size_t>(i)] || !label || !holder || label->text != std::string(1, c)) continue;
      used[static_cast<size_t>(i)] = true;
      out.push_back(holder->position());
      break;
    }
  }
  return out;
}

bool Onboarding::aWordIsFound() const {
  const LevelHandler* handler = level.get();
  if (!handler) return false;
  for (const auto& panel : handler->matchobject) {
    const GameObject* p = panel.get();
    // A panel without boxes is skipped, because all would stay true for it and count as a found
    // word.
    if (!p || p->childCount() == 0) continue;
    bool all = true;
    for (const auto& box : p->children()) all = all && isFound(*box);
    if (all) return true;
  }
  return false;
}

void Onboarding::finish() {
  keys::kOnboardingDone.write(prefs(), 1);
  running_ = false;
  object().setActive(false);
}

void Onboarding::hideFinger() {
  if (GameObject* finger = object().findChild("OnboardingFinger")) finger->setActive(false);
  if (GameObject* trail = object().findChild("OnboardingTrail")) trail->setActive(false);
}

void Onboarding::drawFinger(const Pose& pose, const std::vector<Vec3>& stops) {
  GameObject* finger = object().findChild("OnboardingFinger");
  GameObject* trail = object().findChild("OnboardingTrail");
  if (finger) {
    finger->setActive(pose.opacity > 0);
    finger->setPosition(pose.at);
    for (Image* image : finger->getInChildren<Image>()) {
      image->color.a = kFingerAlpha * pose.opacity;
      image->outlineColor.a = pose.opacity;
    }
  }
  // The trail runs from the first letter through every letter reached to the fingertip; the
  // segment object shows one stretch, so the trail holds one child segment per stretch.
  if (!trail) return;
  trail->setActive(pose.opacity > 0);
  for (size_t i = 0; i < trail->childCount(); ++i) {
    GameObject* stretch = trail->child(i);
    LineSegment* line = stretch->get<LineSegment>();
    // A path of n stops has n - 1 stretches, which caps the count once reached equals n. Child
    // segments beyond that are hidden.
    const bool used = i < std::min(pose.reached, stops.size() - 1);
    stretch->setActive(used);
    if (!used || !line) continue;
    const Vec3 from = stops[i];
    // Stretches already passed end on their next letter, and the newest ends at the fingertip.
    // With reached at 2, stretch 0 joins the first two stops and stretch 1 follows the finger.
    const Vec3 to = i + 1 < pose.reached ? stops[i + 1] : pose.at;
    line->setPosition(0, from);
    line->setPosition(1, to);
    line->material.color.a = kTrailAlpha * pose.opacity;
  }
}

void Onboarding::onFrame() {
  if (!running_) return;
  // Checked before the pointer, so a found word ends the demonstration even while the player is
  // still holding.
  if (aWordIsFound()) {
    finish();
    return;
  }
  // While the player drags, the fingertip steps aside; it starts its showing over afterwards.
  if (world().pointer().held) {
    t_ = 0;
    hideFinger();
    return;
  }
  t_ += frameTime();
  // Read again each frame, so the path follows the letters if their slots change.
  const std::vector<Vec3> path = stops();
  // With motion turned down the fingertip rests on the word's last letter, the whole trail drawn.
  const double atRest = kAppear + static_cast<double>(path.size() > 1 ? path.size() - 1 : 0) * kPerLetter;
  drawFinger(poseAt(path, world().reducedMotion() ? atRest : t_), path);
}

}  // namespace ww
