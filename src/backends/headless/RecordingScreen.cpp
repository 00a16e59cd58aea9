/*
 * Collects announcements and requests until a take call hands them over and empties the list, so
 * each is delivered at most once.
 */
#include "backends/headless/RecordingScreen.h"

#include <utility>

namespace ww {

void RecordingScreen::announce(const std::string& text) {
  said_.push_back(text);
  // One comes in per call, so one out suffices: the 201st drops the first.
  if (said_.size() > kKeptAnnouncements) said_.pop_front();
}

std::vector<std::string> RecordingScreen::takeAnnouncements() {
  std::vector<std::string> out(said_.begin(), said_.end());
  said_.clear();
  return out;
}

std::vector<ScreenRequest> RecordingScreen::takeRequests() { return std::exchange(requests_, {}); }

bool RecordingScreen::ask(ScreenRequest::Kind kind, const std::string& controlId) {
  const DescribedControl* control = current().control(controlId);
  // An id absent from the current description queues nothing.
  if (!control) return false;
  requests_.push_back({kind, *control, {}});
  return true;
}

bool RecordingScreen::press(const std::string& controlId) { return ask(ScreenRequest::Kind::Press, controlId); }

bool RecordingScreen::focus(const std::string& controlId) { return ask(ScreenRequest::Kind::Focus, controlId); }

}  // namespace ww
