#pragma once
// Draws the world's current frame into a PNG file with a software renderer (no display needed).
#include <string>

namespace ww {

class World;

class Screenshotter {
 public:
  virtual ~Screenshotter() = default;
  // False with a one-line reason in `error` when the file could not be written.
  virtual bool write(const World& world, const std::string& path, std::string& error) = 0;
};

}  // namespace ww
