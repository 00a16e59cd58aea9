#pragma once
// The screen description in the browser: the page's own text and buttons beside the canvas
// (page/page-description.js builds them with DOM and ARIA), so a screen reader reads and plays the
// game. The game's description goes to the page as JSON when it changes, announcements to the
// page's polite live region; what the player does there comes back through the functions the page
// calls (a control pressed or focused, a key typed with the focus on the page's controls, the
// prefers-reduced-motion setting), and the front end acts it out through the pointer next frame.
//
//   PageDescription page;                                 // one a page
//   WindowGame game(options, window, audio, links, &page);
#include <string>
#include <vector>

#include "platform/ScreenDescription.h"

namespace ww {

class PageDescription : public ScreenDescription {
 public:
  PageDescription();
  ~PageDescription() override;
  PageDescription(const PageDescription&) = delete;
  PageDescription& operator=(const PageDescription&) = delete;

  bool listening() const override { return true; }
  void announce(const std::string& text) override;
  void focusOn(const std::string& controlId) override;
  bool prefersReducedMotion() const override { return reducedMotion_; }
  std::vector<ScreenRequest> takeRequests() override;

  // What the page asks, by the id of a control of the current description.
  void pressed(const std::string& controlId);
  void focused(const std::string& controlId);
  void typed(KeyPress key) { requests_.push_back({ScreenRequest::Kind::Key, {}, key}); }
  void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }

  // The page's description, while there is one.
  static PageDescription* page() { return page_; }

 protected:
  void described(const DescribedScreen& screen) override;

 private:
  void ask(ScreenRequest::Kind kind, const std::string& controlId);

  std::vector<ScreenRequest> requests_;
  bool reducedMotion_ = false;
  static PageDescription* page_;
};

}  // namespace ww
