#pragma once
// The messages a game sent since the recorder was made, as (target name, message) pairs, across
// restarts and scene loads; the harness hears every message of every world it builds.
//
//   MessageRecorder recorder(game);
//   game.tap("FreeCoinsButton");
//   EXPECT_EQ(recorder.sent(), (Sent{{"GameObjectAds", "ShowAdReward"}}));
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/GameHarness.h"

namespace ww::test {

using Sent = std::vector<std::pair<std::string, std::string>>;

class MessageRecorder {
 public:
  explicit MessageRecorder(const GameHarness& game) : game_(game), from_(game.messagesSent().size()) {}

  Sent sent() const {
    Sent out;
    const auto& all = game_.messagesSent();
    for (size_t i = from_; i < all.size(); ++i) out.emplace_back(all[i].target, all[i].name);
    return out;
  }
  // How many times this message went to an object of that name.
  int count(const std::string& target, const std::string& message) const {
    const Sent all = sent();
    return static_cast<int>(std::count(all.begin(), all.end(), std::make_pair(target, message)));
  }

 private:
  const GameHarness& game_;
  size_t from_;
};

}  // namespace ww::test
