#include "platform/World.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/DrawOrder.h"
#include "platform/GridContainer.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"
#include "platform/TreeWalk.h"

namespace ww {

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
// The behaviours on an object, as handles: callbacks may remove them while the caller loops.
void collectBehaviours(const GameObject& o, std::vector<Handle<Behaviour>>& out) {
  for (auto& c : o.components())
    if (Behaviour* b = c->asBehaviour()) out.emplace_back(b);
}
}  // namespace

// What the frame reads of the tree every frame, kept until the tree changes.
struct World::FrameLists {
  unsigned long liveTakenAt = 0;
  std::vector<Handle<Behaviour>> live;
  unsigned long layoutTakenAt = 0;
  std::vector<Handle<GridContainer>> grids;  // each active object's first grid
  std::vector<Handle<SoundPlayer>> players;  // every sound player on an active object
};

World::World(Context& context, const SceneRegistry& scenes)
    : context_(context), scenes_(scenes), treeChanges_(1), lists_(std::make_unique<FrameLists>()) {}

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
  treeChanged();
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
  walkSubtree(object, Walk::All, [](GameObject& o) { o.destroying_ = true; });
  destroyQueue_.emplace_back(&object);
  treeChanged();
}

void World::detachFromParent(GameObject& object, std::unique_ptr<GameObject>& owned) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
  if (it == siblings.end()) return;
  owned = std::move(*it);
  siblings.erase(it);
  treeChanged();
}

// Gives the subtree's behaviours their last callbacks, then frees it.
void World::destroyNow(GameObject& object) {
  std::vector<Handle<Behaviour>> behaviours;
  walkSubtree(object, Walk::All, [&](GameObject& o) {
    o.destroying_ = true;
    collectBehaviours(o, behaviours);
  });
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
  walkTree(roots_, Walk::NotDestroying, visit);
}

namespace {
// Whether a walk of this kind reaches the object: it and every object above it are entered.
bool reachedBy(const GameObject& object, Walk which) {
  for (const GameObject* o = &object; o; o = o->parent())
    if ((which != Walk::All && o->isDestroying()) || (which == Walk::Active && !o->activeSelf())) return false;
  return true;
}

// The object and those above it, its root first.
std::vector<const GameObject*> lineOf(const GameObject& object) {
  std::vector<const GameObject*> line;
  for (const GameObject* o = &object; o; o = o->parent()) line.push_back(o);
  std::reverse(line.begin(), line.end());
  return line;
}

size_t positionAmong(const std::vector<std::unique_ptr<GameObject>>& siblings, const GameObject* object) {
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == object) return i;
  return siblings.size();
}

// A walk depth first in hierarchy order reaches `a` before `b`.
bool walkedBefore(const GameObject& a, const GameObject& b, const std::vector<std::unique_ptr<GameObject>>& roots) {
  const std::vector<const GameObject*> lineA = lineOf(a), lineB = lineOf(b);
  size_t depth = 0;
  while (depth < lineA.size() && depth < lineB.size() && lineA[depth] == lineB[depth]) ++depth;
  if (depth == lineA.size() || depth == lineB.size()) return lineA.size() < lineB.size();  // above it
  const auto& siblings = depth == 0 ? roots : lineA[depth - 1]->children();
  return positionAmong(siblings, lineA[depth]) < positionAmong(siblings, lineB[depth]);
}
}  // namespace

GameObject* World::firstIndexed(const ObjectIndex& index, const std::string& key, Walk which) const {
  GameObject* first = nullptr;
  for (GameObject* o : index.objectsWith(key))
    if (reachedBy(*o, which) && (!first || walkedBefore(*o, *first, roots_))) first = o;
  return first;
}

GameObject* World::find(const std::string& name) const { return firstIndexed(names_, name, Walk::Active); }

GameObject* World::findWithTag(const std::string& tag) const { return firstIndexed(tags_, tag, Walk::Active); }

GameObject* World::findAny(const std::string& name) const {
  if (GameObject* active = find(name)) return active;
  return firstIndexed(names_, name, Walk::NotDestroying);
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
  treeChanged();
  if (live)
    b.onEnable();
  else
    b.onDisable();
}

void World::refreshLiveness(GameObject& root) {
  treeChanged();
  std::vector<Handle<Behaviour>> behaviours;
  walkSubtree(root, Walk::All, [&](GameObject& o) { collectBehaviours(o, behaviours); });
  for (auto& handle : behaviours)
    if (Behaviour* b = handle.get()) refreshLiveness(*b);
}

void World::componentRemoved(Component& component) { removeQueue_.emplace_back(&component); }

const std::vector<Handle<Behaviour>>& World::liveBehaviours() {
  if (lists_->liveTakenAt == treeChanges_) return lists_->live;
  std::vector<Handle<Behaviour>>& out = lists_->live;
  out.clear();
  walkTree(roots_, Walk::Active, [&](const GameObject& o) {
    for (const auto& c : o.components_)
      if (Behaviour* b = c->asBehaviour(); b && b->live_ && !b->isRemoved()) out.emplace_back(b);
  });
  lists_->liveTakenAt = treeChanges_;
  return out;
}

const DrawOrder& World::drawOrder() const {
  if (!drawOrder_ || drawOrderTakenAt_ != treeChanges_ || !drawOrder_->layersHold()) {
    drawOrder_ = std::make_unique<DrawOrder>(roots_, viewport_);
    drawOrderTakenAt_ = treeChanges_;
  }
  return *drawOrder_;
}

// ---- scenes ----------------------------------------------------------------------------------

void World::reportBindingFault(const std::string& text) {
  context_.log.error(text);
  if (bindingFault_) bindingFault_(text);
}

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
  pointerRouter_.forgetPressedButton();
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

// ---- timers and the pointer ------------------------------------------------------------------

void World::schedule(Behaviour& owner, std::function<void(Behaviour&)> call, double seconds, double interval) {
  timers_.add(owner, std::move(call), gameTime_ + std::max(0.0, seconds), interval);
}

void World::runHover() {
  GameObject* area = pointerRouter_.hoveredArea(drawOrder());
  if (!area) return;
  std::vector<Handle<Behaviour>> behaviours;
  for (auto* b : area->getAll<Behaviour>())
    if (b->live_) behaviours.emplace_back(b);
  for (auto& handle : behaviours)
    if (Behaviour* b = handle.get(); b && b->isLive()) b->onHover();
}

Vec3 World::screenToWorld(Vec2 pixel) const {
  Vec3 canvas = viewport_.toCanvas(pixel);
  if (GameObject* camera = findWithTag(Camera::kMainTag); camera && camera->get<Camera>()) {
    const Vec3 at = camera->position();
    canvas.x += at.x;
    canvas.y += at.y;
  }
  canvas.z = 0;
  return canvas;
}

PixelRect World::drawnRect(const GameObject& object) const { return DrawOrder::drawnRect(object, viewport_); }

// Every frame ends with this: the grids and players are looked for again only when the tree changed.
void World::arrangeGridsAndPickMusic() {
  if (lists_->layoutTakenAt != treeChanges_) {
    lists_->grids.clear();
    lists_->players.clear();
    walkTree(roots_, Walk::Active, [&](const GameObject& o) {
      bool gridSeen = false;  // an object's first grid, when enabled, lays out its children
      for (const auto& c : o.components()) {
        if (c->isRemoved()) continue;
        if (auto* grid = GameObject::as<GridContainer>(c.get()); grid && !gridSeen) {
          gridSeen = true;
          lists_->grids.emplace_back(grid);
        } else if (auto* player = GameObject::as<SoundPlayer>(c.get())) {
          lists_->players.emplace_back(player);
        }
      }
    });
    lists_->layoutTakenAt = treeChanges_;
  }
  for (const Handle<GridContainer>& handle : lists_->grids)
    if (GridContainer* grid = handle.get(); grid && grid->enabled()) grid->arrange();
  const SoundPlayer* music = nullptr;
  for (const Handle<SoundPlayer>& handle : lists_->players)
    if (const SoundPlayer* player = handle.get(); player && player->loop && player->playing && player->enabled()) {
      music = player;
      break;
    }
  if (music)
    context_.audio.setMusic(music->clip.name, music->mute);
  else
    context_.audio.setMusic("", false);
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
    treeChanged();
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

  // 3. Input (PointerRouter): this frame's pointer events; a shown overlay takes them first, then the
  //    topmost button or blocking panel.
  pointerRouter_.readEvents();
  pointerRouter_.routeToOverlays(viewport_);
  pointerRouter_.routeToControls(drawOrder());

  // 4. Hover callbacks on the world's hover areas, unless an overlay or a control is on top.
  runHover();

  // 5. First-frame hooks, then per-frame hooks, each over a snapshot of the live behaviours.
  runFirstFrames(liveBehaviours());
  runFrames(liveBehaviours());

  // 6. Delayed calls that are due (TimerQueue); calls scheduled while they run wait for the next frame.
  timers_.runDue(gameTime_);

  // 7. Removals and destruction, then the scene switch.
  applyRemovals();
  switchSceneIfAsked();

  // 8. The store makes this frame's writes durable.
  context_.prefs.commit();

  // 9. Layout and music for the front end, which draws after the frame.
  arrangeGridsAndPickMusic();
}

}  // namespace ww
