#pragma once
// Text for an SDL renderer through SDL2_ttf: one font per weight, sized per call, and a bounded
// cache of rendered textures keyed by text, pixel size, colour, weight and wrap width (least
// recently used first out). Alpha is applied when drawing, so a fading label reuses its texture.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/Label.h"
#include "platform/Vec.h"
#include "platform/Viewport.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ww {

class SdlText {
 public:
  static constexpr size_t kMaxTextures = 768;
  static constexpr size_t kMaxTextureBytes = size_t{24} << 20;

  // boldFont is required; regularFont may be empty (bold is used for both).
  SdlText(SDL_Renderer* renderer, const std::string& boldFont, const std::string& regularFont);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // False (with a reason) when the bold font could not be opened.
  bool ok() const { return bold_ != nullptr; }
  const std::string& error() const { return error_; }

  void draw(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align, bool bold);

  size_t cachedTextures() const { return entries_.size(); }
  size_t cachedBytes() const { return bytes_; }

 private:
  using Key = std::tuple<std::string, int, uint32_t, bool, int, int>;
  struct Entry {
    SDL_Texture* texture;
    int w, h;
    size_t bytes;
    std::list<Key>::iterator age;
  };
  const Entry* lookup(const Key& key, const std::string& text, int size, Color color, bool bold, int wrap,
                      TextAlign align);
  void evictUntilRoom(size_t incomingBytes);

  SDL_Renderer* renderer_;
  TTF_Font* bold_ = nullptr;
  TTF_Font* regular_ = nullptr;
  std::string error_;
  std::map<Key, Entry> entries_;
  std::list<Key> ages_;  // most recent first
  size_t bytes_ = 0;
};

}  // namespace ww
