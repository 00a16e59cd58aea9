#pragma once
// A 32-bit hash of a name that is the same in every build on every machine (FNV-1a over its bytes),
// for what is chosen from a name and must not differ between the desktop and the browser:
// std::hash differs between standard libraries (libstdc++ on the desktop, libc++ in the browser).
//
//   static_assert(nameHash("") == 2166136261u);
#include <cstdint>
#include <string_view>

namespace ww {

constexpr uint32_t nameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace ww
