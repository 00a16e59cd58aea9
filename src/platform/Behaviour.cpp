/*
 * Connects a behaviour to its world: named operations are looked up and run here, while liveness
 * changes, delayed calls and services go through the world.
 */
#include "platform/Behaviour.h"

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ww {

// One empty table is shared by the classes that declare no operations, so invoke returns false for
// them.
const Operations& Behaviour::operations() const {
  static const Operations none;
  return none;
}

// Without a button, the operation receives the behaviour's own object, since calls take a
// reference.
bool Behaviour::invoke(const std::string& operation, GameObject* button) {
  const Operations::Call* call = operations().find(operation);
  if (!call) return false;
  (*call)(*this, button ? *button : object());
  return true;
}

bool Behaviour::isLive() const {
  return enabled() && !isRemoved() && !object().isDestroying() && object().activeInHierarchy();
}

void Behaviour::setEnabled(bool enabled) {
  // Setting the current value again stops here, without a liveness refresh.
  if (enabled == this->enabled()) return;
  // The flag is stored before the refresh, so isLive already gives the new answer.
  Component::setEnabled(enabled);
  world().refreshLiveness(*this);
}

void Behaviour::scheduleCall(std::function<void(Behaviour&)> call, double seconds, double interval) {
  world().schedule(*this, std::move(call), seconds, interval);
}

PrefStore& Behaviour::prefs() const { return world().context().prefs; }
Clock& Behaviour::clock() const { return world().context().clock; }
Random& Behaviour::random() const { return world().context().random; }
Log& Behaviour::log() const { return world().context().log; }
AudioOut& Behaviour::audio() const { return world().context().audio; }
AdvertService& Behaviour::adverts() const { return world().context().adverts; }
LinkOpener& Behaviour::links() const { return world().context().links; }
const Settings& Behaviour::settings() const { return world().context().settings; }
double Behaviour::frameTime() const { return world().frameTime(); }

}  // namespace ww
