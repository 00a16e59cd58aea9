/*
 * Decides whether buttons_ and dialog_ still stand by comparing a flat list of floats with the one
 * kept from the last change. The tree is walked for targets only when world.treeChanges() differs
 * from tree_, while key() runs on every refresh. If both the targets and the key match, refresh()
 * returns early and the costlier searches are skipped.
 */
#include "scenes/description/SightCache.h"

#include "platform/Button.h"
#include "platform/DrawOrder.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ReachableButtons.h"
#include "platform/TreeWalk.h"
#include "platform/World.h"

namespace ww {

namespace {
// A full-screen dimmer that blocks input, with its card first (SceneKit's makeDialog, the menus'
// loading cover).
bool isDialog(const GameObject& o) {
  const Image* image = o.get<Image>();
  const GameObject* card = o.child(0);
  return image && image->blocksInput && card && card->name() == "Card";
}

// The dialog a press in the middle of the window would land in.
GameObject* dialogInFront(const World& world) {
  const Viewport& viewport = world.viewport();
  const Vec2 middle{static_cast<float>(viewport.windowWidth()) / 2, static_cast<float>(viewport.windowHeight()) / 2};
  // The press may land on the card or something inside it, so the search climbs the parents until
  // it meets the dimmer.
  for (GameObject* o = world.drawOrder().topmostUiTarget(middle); o; o = o->parent())
    if (isDialog(*o)) return o;
  return nullptr;
}
}  // namespace

void SightCache::gatherTargets(const World& world) {
  // refresh() has moved the old list out, so this puts the vector back into a known empty state.
  targets_.clear();
  walkTree(world.roots(), Walk::Active, [&](GameObject& o) {
    const Image* image = o.get<Image>();
    if (o.get<Button>() || (image && image->blocksInput)) targets_.emplace_back(&o);
  });
}

std::vector<float> SightCache::key(const World& world) const {
  std::vector<float> key{static_cast<float>(world.viewport().windowWidth()),
                         static_cast<float>(world.viewport().windowHeight()), world.overlayShown() ? 1.0f : 0.0f};
  // Three numbers for the window and overlay, then five per target: two targets make 13.
  key.reserve(targets_.size() * 5 + 3);
  for (const Handle<GameObject>& target : targets_) {
    const GameObject* o = target.get();
    if (!o) continue;
    const PixelRect r = world.drawnRect(*o);
    const Button* button = o->get<Button>();
    key.insert(key.end(), {r.x, r.y, r.w, r.h, button && button->enabled() ? 1.0f : 0.0f});
  }
  return key;
}

bool SightCache::refresh(const World& world) {
  // False on the first call, so the first refresh always looks and returns true, even in an empty
  // scene.
  bool sameTargets = gathered_;
  if (!gathered_ || world.treeChanges() != tree_) {
    const std::vector<Handle<GameObject>> before = std::move(targets_);
    gatherTargets(world);
    tree_ = world.treeChanges();
    // The key holds no identities: a button replaced by another with the same rectangle and
    // enabled state shows up only in this comparison.
    sameTargets = gathered_ && before == targets_;
    gathered_ = true;
  }
  std::vector<float> now = key(world);
  if (sameTargets && now == key_) return false;
  key_ = std::move(now);
  buttons_ = buttonsInSight(world);
  dialog_ = world.overlayShown() ? nullptr : dialogInFront(world);
  return true;
}

}  // namespace ww
