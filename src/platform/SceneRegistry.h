#pragma once
// Scenes by name: each a builder that fills an empty world with its objects; and the icons their
// images name, which the drawer draws.
//
//   registry.add("GamePlay", buildGamePlay);
//   registry.icons().add("pause", drawPause);
//   world.loadScene("GamePlay");     // at the end of this frame
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Icons.h"

namespace ww {

class World;

class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;
  void add(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
  const Builder* find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
  }

  Icons& icons() { return icons_; }
  const Icons& icons() const { return icons_; }

 private:
  std::map<std::string, Builder> builders_;
  Icons icons_;
};

}  // namespace ww
