#pragma once
// A sound player with a clip. A looping player is music: while it plays, is active and is the first
// such player in the scene, the world keeps its clip playing (silently when muted). Any other play()
// starts the clip once as an effect.
#include <string>

#include "platform/Component.h"

namespace ww {

struct SoundClip {
  std::string name;
};

class SoundPlayer final : public Component {
 public:
  SoundClip clip;
  bool loop = false;
  bool mute = false;
  bool playing = false;  // music only

  void play();
  void stop() { playing = false; }
};

}  // namespace ww
