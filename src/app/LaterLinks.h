#pragma once
// The program needs its link opener before its log exists; the real opener is made after and
// attached here.
//
//   LaterLinks links;
//   WindowGame game(options, window, audio, links);
//   DesktopLinkOpener opener(game.program().log());
//   links.attach(opener);
#include <string>

#include "platform/Services.h"

namespace ww {

class LaterLinks : public LinkOpener {
 public:
  bool open(const std::string& url) override { return target_ && target_->open(url); }
  int takeFailures() override { return target_ ? target_->takeFailures() : 0; }
  void attach(LinkOpener& target) { target_ = &target; }

 private:
  LinkOpener* target_ = nullptr;
};

}  // namespace ww
