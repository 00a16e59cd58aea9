#pragma once
// The textures round shapes are cut from, made at the size they are drawn: a soft-edged disc for
// each corner radius (discs, rounded rectangles, pills and round-capped lines are nine slices of it:
// its quarters the corners, its middle column and row the edges, stretched) and a ring for each
// radius and width (outlines). Each is white with the shape's cover in alpha, so vertex colours or
// colour mods tint it; the centre lies between the two middle texels, a transparent border runs
// round it, and the edge ramps over one pixel as the old feathered rims did. A texture is made
// the first time its size is asked for and kept, least recently used first out, within kMaxBytes;
// clear() drops them all (the window changed size, or the renderer lost its textures).
//
//   ShapeTextures shapes(renderer);
//   ShapeTextures::Disc disc = shapes.disc(12.0f);   // disc.size texels a side, centre at size / 2
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace ww {

class ShapeTextures {
 public:
  static constexpr int kMaxRadius = 192;  // bigger shapes stretch the largest
  static constexpr int kBorder = 2;       // transparent texels round the edge, so filtering never clamps into it
  static constexpr int kInkRadius = 4;
  static constexpr size_t kMaxBytes = size_t{6} << 20;

  struct Disc {
    SDL_Texture* texture = nullptr;  // nullptr when it could not be made
    int radius = 0;                  // the radius it was made for, in texels
    int size = 0;                    // texels a side: twice the radius and the border
  };

  explicit ShapeTextures(SDL_Renderer* renderer);
  ~ShapeTextures();
  ShapeTextures(const ShapeTextures&) = delete;
  ShapeTextures& operator=(const ShapeTextures&) = delete;

  // The radius rounded to whole pixels (1 to kMaxRadius).
  static int texelRadius(float radius);

  Disc disc(float radius);
  // A ring `width` wide inside `radius`, as drawn at texelRadius(radius).
  Disc ring(float radius, float width);
  void clear();
  // A moment to sweep from: dropUnusedSince(mark) frees every texture not asked for since then.
  uint64_t useMark() const { return uses_; }
  void dropUnusedSince(uint64_t mark);
  // A texture whose middle texels are opaque white, and where to sample them: flat shapes drawn
  // through it go down the same pipeline as the textured ones.
  SDL_Texture* ink() { return disc(kInkRadius).texture; }
  static constexpr float kInkU = 0.5f, kInkV = 0.5f;

  size_t count() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  using Key = std::pair<int, int>;  // radius in texels, ring width in quarter texels (0 for a disc)
  struct Entry {
    Disc disc;
    size_t bytes;
    std::list<Key>::iterator age;
    uint64_t lastUse;
  };
  Disc find(int radius, int widthQuarters);
  void dropOldest();
  SDL_Texture* make(int radius, int widthQuarters, int size);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::map<Key, Entry> entries_;
  std::list<Key> ages_;  // most recent first
  size_t bytes_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace ww
