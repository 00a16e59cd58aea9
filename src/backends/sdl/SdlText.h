#pragma once
// Text for an SDL renderer through SDL2_ttf. Each label is measured and rendered once: one TTF_Font
// per weight, set to the pixel size asked for when it differs from the last (TTF_SetFontSize: the
// same glyphs as a face opened at that size, without a face and its glyph cache held per size), a
// cache of measured widths, and a cache of rendered textures keyed by text, pixel size, colour,
// weight and wrap width; every cache is bounded (least recently used first out). Alpha is applied
// when drawing, so a fading label reuses its texture.
//
//   SdlText text(renderer, boldPath, regularPath);
//   text.draw("LEVEL", box, 28, white, TextAlign::Center, true);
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
  static constexpr size_t kMaxTextureBytes = size_t{12} << 20;
  static constexpr size_t kMaxMeasures = 4096;

  // boldFont is required; regularFont may be empty (bold is used for both).
  SdlText(SDL_Renderer* renderer, const std::string& boldFont, const std::string& regularFont);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // False (with a reason) when the bold font could not be opened.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  void draw(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align, bool bold);
  // How wide draw() draws the text at that size, in pixels, as the font measures it.
  float width(const std::string& text, float sizePixels, bool bold);
  // Where draw() puts the text (an empty rectangle when it draws nothing).
  PixelRect drawnRect(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
                      bool bold);
  // Drops every texture (the renderer lost them); fonts and measurements stay.
  void dropTextures();
  // A moment to sweep from: dropUnusedSince(mark) frees every texture not drawn or placed since then.
  uint64_t useMark() const { return uses_; }
  void dropUnusedSince(uint64_t mark);

  size_t cachedTextures() const { return entries_.size(); }
  size_t cachedBytes() const { return bytes_; }
  size_t openFonts() const;

 private:
  using Key = std::tuple<std::string, int, uint32_t, bool, int, int>;
  struct Entry {
    SDL_Texture* texture;
    int w, h;
    size_t bytes;
    std::list<Key>::iterator age;
    uint64_t lastUse;
  };
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;  // the pixel size it is set to
  };
  struct Placed {
    const Entry* entry = nullptr;
    PixelRect at;
  };
  Placed place(const std::string& text, const PixelRect& box, float sizePixels, Color color, TextAlign align,
               bool bold);
  TTF_Font* font(int size, bool bold);
  int measuredWidth(const std::string& text, int size, bool bold);
  const Entry* lookup(const Key& key, const std::string& text, int size, Color color, bool bold, int wrap,
                      TextAlign align);
  void evictUntilRoom(size_t incomingBytes);
  void dropOldest();

  SDL_Renderer* renderer_;
  std::string boldPath_, regularPath_;
  bool ok_ = false;
  std::string error_;
  Face bold_, regular_;
  std::map<std::tuple<std::string, int, bool>, int> widths_;
  std::map<Key, Entry> entries_;
  std::list<Key> ages_;  // most recent first
  size_t bytes_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace ww
