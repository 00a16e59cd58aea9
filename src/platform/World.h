#pragma once
// The world: the loaded scene's object tree and its lifecycle, scene loading, game time, and the
// frame (runFrame), which calls the other parts of the runtime in their order: the pointer router
// (PointerRouter), the delayed calls (TimerQueue), the store's commit. The drawer (SceneDrawer) paints
// the result in draw order (DrawOrder) after the frame.
//
//   World world(context, scenes);
//   world.loadSceneNow("levelSelection");
//   world.queuePointer({PointerEvent::Kind::Down, {270, 480}});
//   world.runFrame(1.0 / 60);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Context.h"
#include "platform/GameObject.h"
#include "platform/ObjectIndex.h"
#include "platform/Pointer.h"
#include "platform/PointerRouter.h"
#include "platform/Prefab.h"
#include "platform/SceneRegistry.h"
#include "platform/TimerQueue.h"
#include "platform/TreeWalk.h"
#include "platform/Viewport.h"

namespace ww {

class Behaviour;
class DrawOrder;
class GridContainer;
class MessageObserver;
class SoundPlayer;
class Overlay;

class World {
 public:
  // A single frame never counts for more than this, so a stall does not leap timers.
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

  World(Context& context, const SceneRegistry& scenes);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Context& context() const { return context_; }

  // Objects. A new object is shown, at the top level unless a parent is given.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  GameObject& instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame.
  void destroy(GameObject& object);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Lookups among active objects, in hierarchy order (through an index of names and tags, not a walk).
  GameObject* find(const std::string& name) const;
  GameObject* findWithTag(const std::string& tag) const;
  // The first object of that name, active ones first, then inactive ones.
  GameObject* findAny(const std::string& name) const;
  // The first behaviour or component of class T on any loaded object (inactive included).
  template <class T>
  T* findOfType() const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
      if (!found) found = o.get<T>();
    });
    return found;
  }
  // Every object not being destroyed, depth first in hierarchy order.
  void forEachObject(const std::function<void(GameObject&)>& visit) const;

  // Moves on whenever the tree changes: an object made, moved, shown, hidden or destroyed, a
  // component added or removed, a behaviour coming alive or going still. Equal counts mean the
  // same objects in the same order (what each shows may still have changed).
  unsigned long treeChanges() const { return treeChanges_; }
  // The draw order of the tree as it is, taken again only when the tree or a canvas's layer changed.
  const DrawOrder& drawOrder() const;

  // Scenes: loaded at the end of the frame; objects marked to survive loads are kept.
  void loadScene(const std::string& name);
  // Builds a scene at once, outside any frame (start-up, tests). False when the name is unknown.
  bool loadSceneNow(const std::string& name);
  bool hasScene(const std::string& name) const { return scenes_.find(name) != nullptr; }
  // The scenes the world builds and the icons their images name.
  const SceneRegistry& scenes() const { return scenes_; }
  const std::string& sceneName() const { return sceneName_; }
  // Frames run since the current scene was built (its first frame is frame 1).
  long framesInScene() const { return framesInScene_; }

  // Time.
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double frameTime() const { return frameTime_; }
  double unscaledFrameTime() const { return unscaledFrameTime_; }
  double gameTime() const { return gameTime_; }
  long frameCount() const { return frameCount_; }

  // Effects end at once, showing where they would come to rest: no fly-ins, glides, shakes, fades,
  // pops or count-ups. The game's own timings are the same either way.
  bool reducedMotion() const { return reducedMotion_; }
  void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }

  // Pointer (routed by the PointerRouter) and window.
  const Pointer& pointer() const { return pointerRouter_.pointer(); }
  void queuePointer(PointerEvent event) { pointerRouter_.queue(event); }
  Viewport& viewport() { return viewport_; }
  const Viewport& viewport() const { return viewport_; }
  // A window pixel in world coordinates through the main camera, at depth 0.
  Vec3 screenToWorld(Vec2 pixel) const;
  // The object's drawn rectangle in window pixels (DrawOrder::drawnRect through this viewport).
  PixelRect drawnRect(const GameObject& object) const;

  // Platform overlays, topmost last, kept by the pointer router. The world does not own them.
  void addOverlay(Overlay& overlay) { pointerRouter_.addOverlay(overlay); }
  void removeOverlay(Overlay& overlay) { pointerRouter_.removeOverlay(overlay); }
  const std::vector<Overlay*>& overlays() const { return pointerRouter_.overlays(); }
  // An overlay that takes input is shown: the scene gets no pointer and no keys.
  bool overlayShown() const { return pointerRouter_.overlayShown(); }

  // Who hears of every message sent to this world's objects (scripts, tests); nullptr for no one.
  // The world does not own it.
  void observeMessages(MessageObserver* observer) { messageObserver_ = observer; }
  MessageObserver* messageObserver() const { return messageObserver_; }

  // A button bound to an operation its behaviour does not have (Button::bind): an error line in
  // the log, and the handler's business besides (tests fail on it).
  void onBindingFault(std::function<void(const std::string&)> handler) { bindingFault_ = std::move(handler); }
  void reportBindingFault(const std::string& text);

  // One frame of the game. The one place that owns the frame order.
  void runFrame(double seconds);

 private:
  // The runtime's own classes tell the world about changes to the tree and ask it for timers.
  friend class Behaviour;
  friend class GameObject;
  class BuildScope;

  void treeChanged() { ++treeChanges_; }
  void behaviourAdded(Behaviour& behaviour);
  void refreshLiveness(GameObject& root);
  void refreshLiveness(Behaviour& behaviour);
  void componentRemoved(Component& component);
  void schedule(Behaviour& owner, std::function<void(Behaviour&)> call, double seconds, double interval);

  void runHover();
  void runFirstFrames(const std::vector<Handle<Behaviour>>& snapshot);
  void runFrames(const std::vector<Handle<Behaviour>>& snapshot);
  void applyRemovals();
  void switchSceneIfAsked();
  // Grids lay out their children; the music to be heard is the first active looping player that plays.
  void arrangeGridsAndPickMusic();
  // The live behaviours in hierarchy order, as handles: taken again only when the tree changed.
  const std::vector<Handle<Behaviour>>& liveBehaviours();
  // The first object of the index's under that key that the walk would enter, in hierarchy order.
  GameObject* firstIndexed(const ObjectIndex& index, const std::string& key, Walk which) const;

  void unloadScene();
  void buildScene(const std::string& name);
  void flushCreations();
  void destroyNow(GameObject& object);
  void detachFromParent(GameObject& object, std::unique_ptr<GameObject>& owned);

  Context& context_;
  const SceneRegistry& scenes_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> removeQueue_;
  std::vector<Handle<Behaviour>> pendingCreate_;
  TimerQueue timers_;
  int buildDepth_ = 0;

  std::string sceneName_;
  std::string nextScene_;
  long framesInScene_ = 0;

  double timeScale_ = 1;
  double frameTime_ = 0;
  double unscaledFrameTime_ = 0;
  double gameTime_ = 0;
  long frameCount_ = 0;
  bool reducedMotion_ = false;

  PointerRouter pointerRouter_;
  Viewport viewport_;
  MessageObserver* messageObserver_ = nullptr;
  std::function<void(const std::string&)> bindingFault_;

  ObjectIndex names_;
  ObjectIndex tags_;
  unsigned long treeChanges_ = 0;
  // What the frame reads of the tree, each with the count of changes it was taken at.
  struct FrameLists;
  std::unique_ptr<FrameLists> lists_;
  mutable std::unique_ptr<DrawOrder> drawOrder_;
  mutable unsigned long drawOrderTakenAt_ = 0;
};

}  // namespace ww
