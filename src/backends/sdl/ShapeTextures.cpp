#include "backends/sdl/ShapeTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ww {

namespace {
// How much of a pixel `distance` from the centre (to the pixel's centre) lies inside `radius`: the
// one-pixel ramp centred on the edge.
float cover(float distance, float radius) { return std::clamp(radius + 0.5f - distance, 0.0f, 1.0f); }
}  // namespace

ShapeTextures::ShapeTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

ShapeTextures::~ShapeTextures() { clear(); }

int ShapeTextures::texelRadius(float radius) {
  return std::clamp(static_cast<int>(std::lround(radius)), 1, kMaxRadius);
}

ShapeTextures::Disc ShapeTextures::disc(float radius) { return find(texelRadius(radius), 0); }

ShapeTextures::Disc ShapeTextures::ring(float radius, float width) {
  const int r = texelRadius(radius);
  const float stretch = std::max(radius, 1.0f) / static_cast<float>(r);
  const int quarters = std::clamp(static_cast<int>(std::lround(width / stretch * 4)), 1, 4 * r);
  return find(r, quarters);
}

void ShapeTextures::clear() {
  for (auto& [key, entry] : entries_)
    if (entry.disc.texture) SDL_DestroyTexture(entry.disc.texture);
  entries_.clear();
  ages_.clear();
  bytes_ = 0;
}

void ShapeTextures::dropOldest() {
  auto oldest = entries_.find(ages_.back());
  bytes_ -= oldest->second.bytes;
  if (oldest->second.disc.texture) SDL_DestroyTexture(oldest->second.disc.texture);
  entries_.erase(oldest);
  ages_.pop_back();
}

void ShapeTextures::dropUnusedSince(uint64_t mark) {
  while (!ages_.empty() && entries_.find(ages_.back())->second.lastUse < mark) dropOldest();
}

ShapeTextures::Disc ShapeTextures::find(int radius, int widthQuarters) {
  const Key key{radius, widthQuarters};
  ++uses_;
  if (auto found = entries_.find(key); found != entries_.end()) {
    ages_.splice(ages_.begin(), ages_, found->second.age);
    found->second.lastUse = uses_;
    return found->second.disc;
  }
  const int size = 2 * (radius + kBorder);
  const size_t bytes = static_cast<size_t>(size) * static_cast<size_t>(size) * 4;
  while (!ages_.empty() && bytes_ + bytes > kMaxBytes) dropOldest();
  Disc disc{make(radius, widthQuarters, size), radius, size};
  if (!disc.texture) return disc;
  ages_.push_front(key);
  bytes_ += bytes;
  entries_.emplace(key, Entry{disc, bytes, ages_.begin(), uses_});
  return disc;
}

SDL_Texture* ShapeTextures::make(int radius, int widthQuarters, int size) {
  std::vector<uint32_t> texels(static_cast<size_t>(size) * static_cast<size_t>(size));
  const float outer = static_cast<float>(radius);
  const float inner = outer - static_cast<float>(widthQuarters) / 4;
  const int half = size / 2;
  // One quarter worked out, mirrored into the other three (the centre lies between the middle texels).
  for (int y = 0; y < half; ++y)
    for (int x = 0; x < half; ++x) {
      const float d = std::hypot(static_cast<float>(half - x) - 0.5f, static_cast<float>(half - y) - 0.5f);
      float alpha = cover(d, outer);
      if (widthQuarters > 0) alpha = std::max(0.0f, alpha - cover(d, inner));
      // White, with the cover in alpha; ARGB, the format SDL_ttf's text comes in, so both are drawn
      // by the same pipeline (a software GL compiles a pipeline per texture format).
      const uint32_t texel = static_cast<uint32_t>(std::lround(alpha * 255)) << 24 | 0xFFFFFFu;
      for (int yy : {y, size - 1 - y})
        for (int xx : {x, size - 1 - x}) texels[static_cast<size_t>(yy * size + xx)] = texel;
    }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, texels.data(), size * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A GPU filters the stretched slices; the software renderer samples the nearest texel, so a slice
  // clipped to a part of the window draws the same pixels as when it is drawn whole.
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return texture;
}

}  // namespace ww
