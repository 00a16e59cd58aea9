#pragma once
// The free band of the game screen between the lowest answer boxes and what stands above the wheel
// (the praise caption, the built word's plate). A small level leaves a tall band there; the
// onboarding line and the word-meaning card use it. Canvas units, y up; only meaningful once the
// level has placed its boxes (first frame on).
//
//   const BoardBand band = BoardBand::of(level);
//   if (band.height() >= 120) line.setLocalPosition({0, band.middle(), 0});
namespace ww {

class LevelHandler;

struct BoardBand {
  // The band never reaches below this: the praise caption and the built word's plate start here.
  static constexpr float kFloor = -10;

  float top = kFloor;  // the lowest active box's bottom edge
  float bottom = kFloor;

  float height() const { return top - bottom; }
  float middle() const { return (top + bottom) / 2; }

  // The band below the active answer boxes of either layout; empty (height 0) when they reach down
  // to the floor or no box is shown.
  static BoardBand of(const LevelHandler& level);
};

}  // namespace ww
