/*
 * Walks a path part by part: the first is looked up by name in the whole world, each later one
 * from the object found before it. The walk gives nullptr at the first part that is empty or leads
 * nowhere.
 */
#include "app/ObjectPath.h"

#include <charconv>
#include <vector>

#include "platform/World.h"

namespace ww {

namespace {
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    // At the last part the count is huge and substr stops at the end of the text; "a//b" gives an
    // empty middle part, which the caller refuses.
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

// "#", "#2x" or a number too large for size_t is no index, and the caller then tries it as a name,
// as it does a leading "#0".
bool parseChildIndex(const std::string& part, size_t& index) {
  if (part.size() < 2 || part[0] != '#') return false;
  const char* end = part.data() + part.size();
  auto [ptr, ec] = std::from_chars(part.data() + 1, end, index);
  return ec == std::errc() && ptr == end;
}

// The first active match under `scope` (or among all objects), else the first inactive one.
GameObject* firstMatch(const World& world, const GameObject* scope, const std::string& name) {
  GameObject* inactive = nullptr;
  GameObject* active = nullptr;
  world.forEachObject([&](GameObject& o) {
    if (active || o.name() != name) return;
    if (scope && !o.isDescendantOf(*scope)) return;
    if (o.activeInHierarchy())
      active = &o;
    else if (!inactive)
      inactive = &o;
  });
  return active ? active : inactive;
}
}  // namespace

GameObject* resolveObjectPath(const World& world, const std::string& path) {
  if (path.empty()) return nullptr;
  GameObject* current = nullptr;
  bool first = true;
  for (const std::string& part : splitPath(path)) {
    if (part.empty()) return nullptr;
    size_t index = 0;
    if (!first && parseChildIndex(part, index))
      current = current->child(index);
    else
      current = firstMatch(world, first ? nullptr : current, part);
    if (!current || current->isDestroying()) return nullptr;
    first = false;
  }
  return current;
}

}  // namespace ww
