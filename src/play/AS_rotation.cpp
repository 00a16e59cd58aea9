#include "play/AS_rotation.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ww {

namespace {
// Keeps the angles in [0, 360) so a long spin never loses precision.
float wrapDegrees(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

void AS_rotation::onFrame() {
  if (world().reducedMotion()) return;
  const Vec3 r = object().localRotation() + Speed;
  object().setLocalRotation({wrapDegrees(r.x), wrapDegrees(r.y), wrapDegrees(r.z)});
}

}  // namespace ww
