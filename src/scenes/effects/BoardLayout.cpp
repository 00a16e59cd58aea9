#include "scenes/effects/BoardLayout.h"

#include <algorithm>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/TreeWalk.h"
#include "play/AnswerBox.h"
#include "play/LevelHandler.h"
#include "scenes/effects/Onboarding.h"
#include "state/PrefKeys.h"

namespace ww {

namespace {
bool isAnswerBox(const GameObject& o) { return o.get<Image>() && o.childCount() >= 3 && o.child(1)->get<Image>(); }

// A rectangle in the holder's own units.
struct Extent {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float bottom = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::lowest();
  float largestBox = 0;

  bool empty() const { return left > right; }
  void add(Vec3 centre, Vec2 size) {
    left = std::min(left, centre.x - size.x / 2);
    right = std::max(right, centre.x + size.x / 2);
    bottom = std::min(bottom, centre.y - size.y / 2);
    top = std::max(top, centre.y + size.y / 2);
  }
};

// Where an object is, and how big, in the holder's units.
Vec3 inHolder(const GameObject& holder, const GameObject& o) {
  const Vec3 scale = holder.worldScale();
  const Vec3 d = o.position() - holder.position();
  return {d.x / scale.x, d.y / scale.y, 0};
}
Vec2 sizeInHolder(const GameObject& holder, const GameObject& o) {
  const Vec3 scale = holder.worldScale();
  const Vec2 drawn = o.worldSize();
  return {drawn.x / scale.x, drawn.y / scale.y};
}

// The shown boxes of the holder, alone and with their gift markers (shown or not: the layout is the
// same with and without the gift).
struct Content {
  Extent boxes;
  Extent withMarkers;
};
Content shownBoxes(GameObject& holder) {
  Content content;
  walkSubtree(holder, Walk::Active, [&](GameObject& o) {
    if (!isAnswerBox(o)) return;
    const Vec2 size = sizeInHolder(holder, o);
    content.boxes.add(inHolder(holder, o), size);
    content.withMarkers.add(inHolder(holder, o), size);
    content.boxes.largestBox = std::max(content.boxes.largestBox, size.x);
    if (const GameObject* marker = giftIconOf(o))
      content.withMarkers.add(inHolder(holder, *marker), sizeInHolder(holder, *marker));
  });
  return content;
}
}  // namespace

BoardLayout::Fit BoardLayout::fitFor(float width, float height, float box, bool onboarding) {
  const float bottom = kBottom + (onboarding ? kOnboardingStrip : 0);
  Fit fit;
  fit.scale = std::min({2 * kHalfWidth / std::max(width, 1.0f), (kTop - bottom) / std::max(height, 1.0f),
                        kLargestBox / std::max(box, 1.0f)});
  fit.centre = {0, (kTop + bottom) / 2, 0};
  return fit;
}

void BoardLayout::onCreate() {
  const LevelHandler* handler = level.get();
  if (!handler) return;
  PrefStore& store = prefs();
  const bool onboarding =
      Onboarding::dueFor(keys::kLevel.read(store), keys::kUnlock.read(store), keys::kOnboardingDone.read(store));
  if (GameObject* rows = handler->GreaterSix.get(); rows && rows->activeInHierarchy()) layOut(*rows, onboarding);
  for (const auto& panel : handler->matchobject)
    if (GameObject* p = panel.get(); p && p->parent()) {
      layOut(*p->parent(), onboarding);
      break;
    }
}

void BoardLayout::layOut(GameObject& holder, bool onboarding) {
  const Content content = shownBoxes(holder);
  if (content.boxes.empty()) return;
  // Sized with room for the markers, centred on the boxes, so the grid stands in the middle.
  const Extent& room = content.withMarkers;
  const Fit fit = fitFor(room.right - room.left, room.top - room.bottom, content.boxes.largestBox, onboarding);
  const Extent& boxes = content.boxes;
  const Vec3 middle{(boxes.left + boxes.right) / 2, (boxes.bottom + boxes.top) / 2, 0};
  // The holder's parent sits at scale 1: its local units are canvas units.
  const Vec3 parentAt = holder.parent() ? holder.parent()->position() : Vec3{};
  const Vec3 at = fit.centre - parentAt - middle * fit.scale;
  holder.setLocalScale({fit.scale, fit.scale, 1});
  holder.setLocalPosition({at.x, at.y, holder.localPosition().z});
}

}  // namespace ww
