#include "platform/World.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GridContainer.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/LineSegment.h"
#include "platform/Log.h"
#include "platform/Overlay.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

namespace ww {

struct World::Timer {
  double due;
  double interval;
  long sequence;
  Handle<Behaviour> owner;
  std::function<void(Behaviour&)> call;
  bool dead = false;
};

// Defers creation callbacks until the whole scene or prefab is built.
class World::BuildScope {
 public:
  explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
  ~BuildScope() {
    if (--world_.buildDepth_ == 0) world_.flushCreations();
  }

 private:
  World& world_;
};

namespace {
// Timers are due when game time reaches them; the slack absorbs the rounding of summed frame times.
constexpr double kTimerSlack = 1e-7;

// Every active object not being destroyed, depth first in hierarchy order; inactive subtrees are
// skipped whole. A template rather than std::function: the frame walks the tree several times.
template <class Visit>
void forEachActive(const std::vector<std::unique_ptr<GameObject>>& list, const Visit& visit) {
  for (const auto& o : list) {
    if (o->isDestroying() || !o->activeSelf()) continue;
    visit(*o);
    forEachActive(o->children(), visit);
  }
}
}  // namespace

World::World(Context& context, const SceneRegistry& scenes) : context_(context), scenes_(scenes) {}

World::~World() {
  timers_.clear();
  while (!roots_.empty()) destroyNow(*roots_.back());
}

// ---- objects ---------------------------------------------------------------------------------

GameObject& World::create(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& object = *owned;
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(owned));
  return object;
}

GameObject& World::instantiate(const Prefab& prefab, GameObject* parent) {
  BuildScope scope(*this);
  GameObject& root = create(prefab.name + "(Clone)", parent);
  if (prefab.build) prefab.build(root);
  return root;
}

void World::destroy(GameObject& object) {
  if (object.destroying_) return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(object);
  destroyQueue_.emplace_back(&object);
}

void World::detachFromParent(GameObject& object, std::unique_ptr<GameObject>& owned) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
  if (it == siblings.end()) return;
  owned = std::move(*it);
  siblings.erase(it);
}

// Gives the subtree's behaviours their last callbacks, then frees it.
void World::destroyNow(GameObject& object) {
  std::vector<Handle<Behaviour>> behaviours;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_)
      if (Behaviour* b = c->asBehaviour()) behaviours.emplace_back(b);
    for (auto& child : o.children_) collect(*child);
  };
  collect(object);
  for (auto& handle : behaviours) {
    Behaviour* b = handle.get();
    if (!b) continue;
    if (b->live_) {
      b->live_ = false;
      b->onDisable();
    }
    if (b->created_ && !b->isRemoved()) b->onDestroy();
  }
  std::unique_ptr<GameObject> owned;
  detachFromParent(object, owned);
}

void World::forEachObject(const std::function<void(GameObject&)>& visit) const {
  std::function<void(const std::vector<std::unique_ptr<GameObject>>&)> walk = [&](const auto& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      GameObject& o = *list[i];
      if (o.destroying_) continue;
      visit(o);
      walk(o.children_);
    }
  };
  walk(roots_);
}

namespace {
template <class Match>
GameObject* findActive(const std::vector<std::unique_ptr<GameObject>>& list, const Match& match) {
  for (const auto& o : list) {
    if (o->isDestroying() || !o->activeSelf()) continue;
    if (match(*o)) return o.get();
    if (GameObject* found = findActive(o->children(), match)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* World::find(const std::string& name) const {
  return findActive(roots_, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* World::findWithTag(const std::string& tag) const {
  return findActive(roots_, [&](const GameObject& o) { return o.tag() == tag; });
}

GameObject* World::findAny(const std::string& name) const {
  if (GameObject* active = find(name)) return active;
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::behaviourAdded(Behaviour& behaviour) {
  if (buildDepth_ > 0) {
    behaviour.awaitingBuild_ = true;
    pendingCreate_.emplace_back(&behaviour);
    return;
  }
  refreshLiveness(behaviour);
}

void World::flushCreations() {
  std::vector<Handle<Behaviour>> pending;
  pending.swap(pendingCreate_);
  for (auto& handle : pending)
    if (Behaviour* b = handle.get()) b->awaitingBuild_ = false;
  for (auto& handle : pending)
    if (Behaviour* b = handle.get()) refreshLiveness(*b);
}

void World::refreshLiveness(Behaviour& b) {
  if (b.awaitingBuild_ || b.isRemoved() || b.object().isDestroying()) return;
  const bool active = b.object().activeInHierarchy();
  if (active && !b.created_) {
    b.created_ = true;
    b.onCreate();
  }
  const bool live = b.isLive();
  if (live == b.live_) return;
  b.live_ = live;
  if (live)
    b.onEnable();
  else
    b.onDisable();
}

void World::refreshLiveness(GameObject& root) {
  std::vector<Handle<Behaviour>> behaviours;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    for (auto& c : o.components_)
      if (Behaviour* b = c->asBehaviour()) behaviours.emplace_back(b);
    for (auto& child : o.children_) collect(*child);
  };
  collect(root);
  for (auto& handle : behaviours)
    if (Behaviour* b = handle.get()) refreshLiveness(*b);
}

void World::componentRemoved(Component& component) { removeQueue_.emplace_back(&component); }

std::vector<Handle<Behaviour>> World::liveBehaviours() const {
  std::vector<Handle<Behaviour>> out;
  forEachActive(roots_, [&](const GameObject& o) {
    for (const auto& c : o.components_)
      if (Behaviour* b = c->asBehaviour(); b && b->live_ && !b->isRemoved()) out.emplace_back(b);
  });
  return out;
}

// ---- scenes ----------------------------------------------------------------------------------

void World::loadScene(const std::string& name) {
  if (!scenes_.find(name)) {
    context_.log.error("no scene named \"" + name + "\"");
    return;
  }
  nextScene_ = name;
}

bool World::loadSceneNow(const std::string& name) {
  if (!scenes_.find(name)) {
    context_.log.error("no scene named \"" + name + "\"");
    return false;
  }
  unloadScene();
  buildScene(name);
  return true;
}

void World::unloadScene() {
  std::vector<Handle<GameObject>> doomed;
  for (auto& root : roots_)
    if (!root->survivesLoads_) doomed.emplace_back(root.get());
  for (auto& handle : doomed)
    if (GameObject* o = handle.get()) destroyNow(*o);
}

void World::buildScene(const std::string& name) {
  sceneName_ = name;
  framesInScene_ = 0;
  pressedButton_ = nullptr;
  BuildScope scope(*this);
  (*scenes_.find(name))(*this);
}

void World::switchSceneIfAsked() {
  if (nextScene_.empty()) return;
  std::string name;
  name.swap(nextScene_);
  unloadScene();
  buildScene(name);
}

// ---- timers ----------------------------------------------------------------------------------

void World::schedule(Behaviour& owner, std::function<void(Behaviour&)> call, double seconds, double interval) {
  auto timer = std::make_unique<Timer>();
  timer->due = gameTime_ + std::max(0.0, seconds);
  timer->interval = interval;
  timer->sequence = timerSequence_++;
  timer->owner = &owner;
  timer->call = std::move(call);
  timers_.push_back(std::move(timer));
}

void World::runTimers() {
  std::vector<Timer*> due;
  for (auto& t : timers_)
    if (!t->dead && t->due <= gameTime_ + kTimerSlack) due.push_back(t.get());
  std::sort(due.begin(), due.end(),
            [](const Timer* a, const Timer* b) { return a->due != b->due ? a->due < b->due : a->sequence < b->sequence; });
  for (Timer* t : due) {
    Behaviour* owner = t->owner.get();
    if (!owner || owner->isRemoved() || owner->object().isDestroying()) {
      t->dead = true;
      continue;
    }
    if (t->interval > 0)
      t->due = std::max(t->due + t->interval, gameTime_ + kTimerSlack * 10);
    else
      t->dead = true;
    auto call = t->call;  // the call may schedule more timers
    call(*owner);
  }
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead || !t->owner; });
}

// ---- pointer ---------------------------------------------------------------------------------

void World::readPointer() {
  pointer_.pressed = pointer_.released = false;
  for (const PointerEvent& e : pointerEvents_) {
    pointer_.position = e.position;
    if (e.kind == PointerEvent::Kind::Down && !pointer_.held) {
      pointer_.pressed = true;
      pointer_.held = true;
    } else if (e.kind == PointerEvent::Kind::Up && pointer_.held) {
      pointer_.released = true;
      pointer_.held = false;
    }
  }
  pointerEvents_.clear();
}

bool World::overlayShown() const {
  return std::any_of(overlays_.begin(), overlays_.end(), [](const Overlay* o) { return o->isShown(); });
}

void World::removeOverlay(Overlay& overlay) { std::erase(overlays_, &overlay); }

void World::routePointerToOverlays() {
  if (pointer_.pressed) pressStartedOnOverlay_ = overlayShown();
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    if (!(*it)->isShown()) continue;
    (*it)->handlePointer(pointer_, viewport_);
    // The scene sees nothing of a pointer that an overlay took.
    pointer_.pressed = pointer_.released = false;
    pressedButton_ = nullptr;
    return;
  }
  if (pressStartedOnOverlay_ && pointer_.released) pointer_.released = false;
  if (!pointer_.held) pressStartedOnOverlay_ = false;
}

void World::routePointerToButtons() {
  if (pointer_.pressed) {
    GameObject* target = topmostUiTarget(pointer_.position);
    Button* button = target ? target->get<Button>() : nullptr;
    pressedButton_ = button && button->enabled() ? button : nullptr;
    if (pressedButton_) pressedButton_->pressedLook = true;
  }
  if (!pointer_.released) return;
  Button* button = pressedButton_.get();
  pressedButton_ = nullptr;
  if (!button) return;
  button->pressedLook = false;
  GameObject* target = topmostUiTarget(pointer_.position);
  if (target == &button->object() && button->enabled() && !button->isRemoved() && button->object().activeInHierarchy())
    button->click();
}

namespace {
struct Ordered {
  int layer;
  GameObject* object;
};

// Every active object with its draw layer, in hierarchy order.
void collectOrdered(const std::vector<std::unique_ptr<GameObject>>& list, int layer, std::vector<Ordered>& out) {
  for (const auto& o : list) {
    if (o->isDestroying() || !o->activeSelf()) continue;
    int own = layer;
    if (auto* canvas = o->get<Canvas>()) own = canvas->order;
    out.push_back({own, o.get()});
    collectOrdered(o->children(), own, out);
  }
}

std::vector<Ordered> orderedObjects(const std::vector<std::unique_ptr<GameObject>>& roots) {
  std::vector<Ordered> out;
  out.reserve(256);
  collectOrdered(roots, 0, out);
  std::stable_sort(out.begin(), out.end(), [](const Ordered& a, const Ordered& b) { return a.layer < b.layer; });
  return out;
}

bool takesUiInput(const GameObject& o) {
  if (o.get<Button>()) return true;
  const Image* image = o.get<Image>();
  return image && image->blocksInput;
}

GameObject* topmostUiTargetIn(const World& world, const std::vector<Ordered>& ordered, Vec2 pixel) {
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
    if (takesUiInput(*it->object) && world.drawnRect(*it->object).contains(pixel)) return it->object;
  return nullptr;
}

GameObject* topmostHoverAreaIn(const World& world, const std::vector<Ordered>& ordered, Vec2 pixel) {
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    const BoxCollider2D* collider = it->object->get<BoxCollider2D>();
    if (!collider || !collider->enabled()) continue;
    const GameObject& o = *it->object;
    const Vec2 local = collider->size.x > 0 || collider->size.y > 0 ? collider->size : o.size();
    const Vec3 scale = o.worldScale();
    if (world.viewport().toWindow(o.position(), {local.x * std::abs(scale.x), local.y * std::abs(scale.y)}).contains(pixel))
      return it->object;
  }
  return nullptr;
}
}  // namespace

GameObject* World::topmostUiTarget(Vec2 pixel) const { return topmostUiTargetIn(*this, orderedObjects(roots_), pixel); }

GameObject* World::topmostHoverArea(Vec2 pixel) const {
  return topmostHoverAreaIn(*this, orderedObjects(roots_), pixel);
}

void World::runHover() {
  if (overlayShown()) return;
  // One ordering serves both lookups.
  const auto ordered = orderedObjects(roots_);
  if (topmostUiTargetIn(*this, ordered, pointer_.position)) return;
  GameObject* area = topmostHoverAreaIn(*this, ordered, pointer_.position);
  if (!area) return;
  std::vector<Handle<Behaviour>> behaviours;
  for (auto* b : area->getAll<Behaviour>())
    if (b->live_) behaviours.emplace_back(b);
  for (auto& handle : behaviours)
    if (Behaviour* b = handle.get(); b && b->isLive()) b->onHover();
}

Vec3 World::screenToWorld(Vec2 pixel) const {
  Vec3 canvas = viewport_.toCanvas(pixel);
  if (GameObject* camera = findWithTag("MainCamera"); camera && camera->get<Camera>()) {
    const Vec3 at = camera->position();
    canvas.x += at.x;
    canvas.y += at.y;
  }
  canvas.z = 0;
  return canvas;
}

PixelRect World::drawnRect(const GameObject& object) const {
  if (const LineSegment* line = object.get<LineSegment>(); line && !object.get<Image>() && !object.get<Label>()) {
    const Vec2 a = viewport_.toWindow(line->points[0]), b = viewport_.toWindow(line->points[1]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  }
  const Vec3 scale = object.worldScale();
  const Vec2 size{object.size().x * std::abs(scale.x), object.size().y * std::abs(scale.y)};
  return viewport_.toWindow(object.position(), size);
}

bool World::drawsSomething(const GameObject& object) const {
  return object.get<Image>() || object.get<Label>() || object.get<LineSegment>();
}

std::vector<GameObject*> World::drawOrder() const {
  std::vector<GameObject*> out;
  for (const Ordered& o : orderedObjects(roots_))
    if (drawsSomething(*o.object)) out.push_back(o.object);
  return out;
}

void World::updateMusic() const {
  const SoundPlayer* music = nullptr;
  forEachActive(roots_, [&](const GameObject& o) {
    if (music) return;
    for (auto* player : o.getAll<SoundPlayer>())
      if (player->loop && player->playing && player->enabled()) {
        music = player;
        return;
      }
  });
  if (music)
    context_.audio.setMusic(music->clip.name, music->mute);
  else
    context_.audio.setMusic("", false);
}

void World::arrangeGrids() {
  forEachActive(roots_, [](const GameObject& o) {
    if (auto* grid = o.get<GridContainer>(); grid && grid->enabled()) grid->arrange();
  });
}

// ---- the frame -------------------------------------------------------------------------------

void World::runFirstFrames(const std::vector<Handle<Behaviour>>& snapshot) {
  for (auto& handle : snapshot) {
    Behaviour* b = handle.get();
    if (!b || b->started_ || !b->isLive()) continue;
    b->started_ = true;
    b->onFirstFrame();
  }
}

void World::runFrames(const std::vector<Handle<Behaviour>>& snapshot) {
  for (auto& handle : snapshot) {
    Behaviour* b = handle.get();
    if (b && b->started_ && b->isLive()) b->onFrame();
  }
}

void World::applyRemovals() {
  std::vector<Handle<Component>> removals;
  removals.swap(removeQueue_);
  for (auto& handle : removals) {
    Component* c = handle.get();
    if (!c) continue;
    if (Behaviour* b = c->asBehaviour()) {
      if (b->live_) {
        b->live_ = false;
        b->onDisable();
      }
      if (b->created_) b->onDestroy();
    }
    auto& list = c->owner_->components_;
    std::erase_if(list, [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
  }
  std::vector<Handle<GameObject>> doomed;
  doomed.swap(destroyQueue_);
  for (auto& handle : doomed)
    if (GameObject* o = handle.get()) destroyNow(*o);
}

void World::runFrame(double seconds) {
  // 1. Time: a stall counts for at most a third of a second; game time follows the time scale.
  unscaledFrameTime_ = std::clamp(seconds, 0.0, kMaxFrameSeconds);
  frameTime_ = unscaledFrameTime_ * timeScale_;
  gameTime_ += frameTime_;
  ++frameCount_;
  ++framesInScene_;

  // 2. Platform callbacks: outcomes of adverts shown in earlier frames reach their callbacks.
  context_.adverts.update(unscaledFrameTime_);

  // 3. Input: this frame's pointer events; a shown overlay takes them first, then the buttons.
  readPointer();
  routePointerToOverlays();
  routePointerToButtons();

  // 4. Hover callbacks on the world's hover areas, unless an overlay or a control is on top.
  runHover();

  // 5. First-frame hooks, then per-frame hooks, each over a snapshot of the live behaviours.
  runFirstFrames(liveBehaviours());
  runFrames(liveBehaviours());

  // 6. Delayed calls that are due; calls scheduled while they run wait for the next frame.
  runTimers();

  // 7. Removals and destruction, then the scene switch.
  applyRemovals();
  switchSceneIfAsked();

  // 8. The store makes this frame's writes durable.
  context_.prefs.commit();

  // 9. Layout and music for the front end, which draws after the frame.
  arrangeGrids();
  updateMusic();
}

}  // namespace ww
