#pragma once
// Scenes by name: each a builder that fills an empty world with its objects.
//
//   registry.add("GamePlay", buildGamePlay);
//   world.loadScene("GamePlay");     // at the end of this frame
#include <functional>
#include <map>
#include <string>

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

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace ww
