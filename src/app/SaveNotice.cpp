#include "app/SaveNotice.h"

#include "app/Program.h"
#include "platform/Painter.h"

namespace ww {

namespace {
// The band in canvas units (origin at the centre, y up): along the bottom edge, below the controls
// of every screen (the lowest, the menus' Back buttons, end 48 units above it), in the warning's
// amber so that it is seen at once.
constexpr float kBandHeight = 48;
constexpr Vec3 kBandCentre{0, -Viewport::kCanvasHeight / 2 + kBandHeight / 2, 0};
constexpr float kTextSize = 34;
constexpr Color kBand{0.98f, 0.69f, 0.18f, 1};
constexpr Color kText{0.08f, 0.09f, 0.14f, 1};
}  // namespace

std::string SaveNotice::text() const {
  SqliteStore* store = program_.saveFile();
  if (!store) return "";
  switch (store->saving()) {
    case SqliteStore::Saving::Yes:
      return "";
    case SqliteStore::Saving::Retrying:
      return kCannotSaveNow;
    case SqliteStore::Saving::No:
      break;
  }
  return kNotSaving;
}

std::optional<DescribedGroup> SaveNotice::describe(const Viewport&) const {
  const std::string words = text();
  if (words.empty()) return std::nullopt;
  return DescribedGroup{"saving", "", {words}, {}};
}

void SaveNotice::draw(Painter& painter, const Viewport& viewport) const {
  const std::string words = text();
  if (words.empty()) return;
  const PixelRect band = viewport.toWindow(kBandCentre, {Viewport::kCanvasWidth, kBandHeight});
  painter.fillRoundedRect(band, 0, kBand, kBand);
  painter.drawText(words, band, kTextSize * viewport.scale(), kText, TextAlign::Center, true);
}

}  // namespace ww
