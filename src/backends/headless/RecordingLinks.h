#pragma once
// Headless links: nothing is opened; http(s) links are recorded, anything else refused.
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace ww {

class RecordingLinks : public LinkOpener {
 public:
  bool open(const std::string& url) override;
  int takeFailures() override { return std::exchange(refused_, 0); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
  int refused_ = 0;
};

}  // namespace ww
