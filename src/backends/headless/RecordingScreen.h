#pragma once
// The headless screen description: it keeps the current description and what was said, for tests
// and scripts to read, and lets a test press or focus a described control as a page would.
//
//   RecordingScreen screen;
//   ... frames ...
//   screen.current().dialog->label;        // "Paused"
//   screen.takeAnnouncements();            // {"FOR: found"}
//   screen.press("ResumeButton");          // acted out by the front end in the next frame
#include <deque>
#include <string>
#include <vector>

#include "platform/ScreenDescription.h"

namespace ww {

class RecordingScreen : public ScreenDescription {
 public:
  // A long run keeps only the latest announcements.
  static constexpr size_t kKeptAnnouncements = 200;

  bool listening() const override { return listening_; }
  void setListening(bool listening) { listening_ = listening; }
  void announce(const std::string& text) override;
  void focusOn(const std::string& controlId) override { focused_ = controlId; }
  bool prefersReducedMotion() const override { return reducedMotion_; }
  void setPrefersReducedMotion(bool reduced) { reducedMotion_ = reduced; }
  std::vector<ScreenRequest> takeRequests() override;

  // What was said since the last call, oldest first.
  std::vector<std::string> takeAnnouncements();
  // How many times the description changed.
  long descriptionsMade() const { return descriptions_; }
  // The control the keyboard's focus is on, as the front end said ("" for none).
  const std::string& focused() const { return focused_; }

  // Asks, as a page would, for the control of that id to be pressed or focused, or a key typed;
  // false when the current description has no such control.
  bool press(const std::string& controlId);
  bool focus(const std::string& controlId);
  void type(KeyPress key) { requests_.push_back({ScreenRequest::Kind::Key, {}, key}); }

 protected:
  void described(const DescribedScreen&) override { ++descriptions_; }

 private:
  bool ask(ScreenRequest::Kind kind, const std::string& controlId);

  bool listening_ = true;
  bool reducedMotion_ = false;
  long descriptions_ = 0;
  std::deque<std::string> said_;
  std::string focused_;
  std::vector<ScreenRequest> requests_;
};

}  // namespace ww
