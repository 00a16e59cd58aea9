#pragma once
// Automation object paths: "name", "a/b/c" (each later name among the descendants of the one
// before), and "#N" for the N-th direct child. At each step the first active match in hierarchy
// order is taken, an inactive one only when no active one matches.
#include <string>

namespace ww {

class GameObject;
class World;

GameObject* resolveObjectPath(const World& world, const std::string& path);

}  // namespace ww
