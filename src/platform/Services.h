#pragma once
// Interfaces to the machine's services that are not the store, clock, random or log.
#include <functional>
#include <string>
#include <vector>

namespace ww {

// Plays named clips. Effects are fire-and-forget; music is one looping clip at a time.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void playEffect(const std::string& clip) = 0;
  // Called once a frame with the music that should be heard now ("" for none).
  virtual void setMusic(const std::string& clip, bool muted) = 0;
};

enum class AdOutcome { Failed, Skipped, Finished };

// A rewarded-video advert service. Placement "" is the default placement.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool isSupported() const = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  // The outcome, if a callback is given, reaches it on the frame thread in a later frame.
  virtual void show(const std::string& placement, std::function<void(AdOutcome)> onOutcome) = 0;
  // Called once a frame by the frame loop: delivers outcomes that are due.
  virtual void update(double unscaledSeconds) { (void)unscaledSeconds; }
};

// Opens web links on the desktop.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Returns false when the link is refused (not http or https) or could not be opened.
  virtual bool open(const std::string& url) = 0;
  // Links that could not be opened since the last call: those open() refused or could not hand to
  // an opener, and those whose opener gave up afterwards. The game tells the player so.
  virtual int takeFailures() { return 0; }
};

}  // namespace ww
