#pragma once
// Tells the player, over the game, that their progress cannot be saved (a full disk, a save the
// game may not write, another program's file in its place, the browser's storage full): a slim
// band along the bottom edge, shown while the store does not save and gone once saving works
// again. It takes no input, so the game plays on under it. The log keeps the technical line.
//
//   SaveNotice notice(program);
//   world.addOverlay(notice);          // the window draws it
//   page.showSaveNotice(notice.text());   // the browser's page shows the same words
#include <string>

#include "platform/Overlay.h"

namespace ww {

class Program;

class SaveNotice : public Overlay {
 public:
  // While saving fails and the game tries again; when it plays without saving for this run.
  static constexpr const char* kCannotSaveNow = "Your progress can't be saved right now";
  static constexpr const char* kNotSaving = "Your progress isn't being saved";

  explicit SaveNotice(Program& program) : program_(program) {}

  // What the notice says now; "" while saving works.
  std::string text() const;

  bool isShown() const override { return !text().empty(); }
  bool takesInput() const override { return false; }
  void handlePointer(const Pointer&, const Viewport&) override {}
  void draw(Painter& painter, const Viewport& viewport) const override;
  // The same words, for a screen reader.
  std::optional<DescribedGroup> describe(const Viewport& viewport) const override;

 private:
  Program& program_;
};

}  // namespace ww
