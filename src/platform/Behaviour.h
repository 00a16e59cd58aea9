#pragma once
// Behaviours: components with code. The world calls their hooks on the frame thread.
//
//   class Glow : public Behaviour {
//     void onFirstFrame() override { callLater(&Glow::hide, 1.0); }
//     void hide() { object().setActive(false); }
//   };
#include <string>

#include "platform/Component.h"
#include "platform/Context.h"  // the services a behaviour reaches
#include "platform/Operations.h"
#include "platform/Vec.h"

namespace ww {

class Behaviour : public Component {
 public:
  ~Behaviour() override = default;

  // Once, when the behaviour's object is first active: at scene build for active objects (after the
  // whole scene is built), at once for a behaviour attached at run time to an active object, or when
  // an inactive object is first shown. May create and find objects; the frame has not started.
  virtual void onCreate() {}
  // When the behaviour becomes enabled and active, and when it stops being so.
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, before the first onFrame, in the first frame in which it is enabled and active. Every
  // onCreate of a freshly loaded scene has run by then.
  virtual void onFirstFrame() {}
  // Every frame while enabled and active. Changes to the tree take effect as the runtime documents
  // (destroy and remove at the end of the frame; new behaviours start next frame).
  virtual void onFrame() {}
  // Every frame while the pointer is over an enabled box collider on this behaviour's object.
  virtual void onHover() {}
  // When the behaviour or its object is destroyed, the scene's unload included. Must not schedule.
  virtual void onDestroy() {}

  // The operations that buttons, messages and scripts may call by name.
  virtual const Operations& operations() const;
  // Runs the named operation; false when this class has none of that name.
  bool invoke(const std::string& operation, GameObject* button = nullptr);

  // Enabled, on an active object, and not removed.
  bool isLive() const;
  void setEnabled(bool enabled) override;

  // Delayed calls in game time (scaled by the time scale; scale 0 holds them). They are dropped
  // with the behaviour.
  template <class T>
  void callLater(void (T::*method)(), double seconds) {
    scheduleCall(makeCall(method), seconds, 0.0);
  }
  template <class T>
  void callRepeating(void (T::*method)(), double firstAfter, double interval) {
    scheduleCall(makeCall(method), firstAfter, interval);
  }

 protected:
  Behaviour() { behaviour_ = this; }

  // The world's services.
  PrefStore& prefs() const;
  Clock& clock() const;
  Random& random() const;
  Log& log() const;
  AudioOut& audio() const;
  AdvertService& adverts() const;
  LinkOpener& links() const;
  const Settings& settings() const;

  // Frame time of this frame in seconds, scaled by the time scale.
  double frameTime() const;

 private:
  friend class World;
  template <class T>
  static std::function<void(Behaviour&)> makeCall(void (T::*method)()) {
    return [method](Behaviour& b) { (static_cast<T&>(b).*method)(); };
  }
  void scheduleCall(std::function<void(Behaviour&)> call, double seconds, double interval);

  bool created_ = false;
  bool live_ = false;     // what onEnable/onDisable last told it
  bool started_ = false;  // onFirstFrame has run
  bool awaitingBuild_ = false;  // added while a scene or prefab is being built
};

}  // namespace ww
