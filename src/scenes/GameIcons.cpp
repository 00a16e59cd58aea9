/*
 * Keeps the game's icons as drawings made of simple shapes and adds them to an Icons registry by
 * name. Each drawing is a small function that calls an IconPen with positions and sizes given as
 * fractions of the icon's square, x to the right and y downwards. Shapes are painted in the order
 * of the calls, so details in p.shade() come after the shape they lie on.
 */
#include "scenes/GameIcons.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace ww {

namespace {

constexpr float kPi = 3.14159265358979f;

// The box ends at 0.28, past the triangle's tip at 0.16, so the two overlap and read as one shape.
// Both sound icons start from this, which keeps their speakers identical.
void speaker(const IconPen& pen) {
  pen.box(0.08f, 0.36f, 0.2f, 0.28f, 0.04f);
  pen.triangle({0.16f, 0.5f}, {0.5f, 0.12f}, {0.5f, 0.88f});
}

// The stems stand inside their heads' edges, so a stem and its head never meet edge to edge.
void note(const IconPen& pen) {
  pen.disc(0.3f, 0.76f, 0.14f);
  pen.disc(0.72f, 0.66f, 0.14f);
  pen.line(0.4f, 0.76f, 0.4f, 0.2f, 0.08f);
  pen.line(0.82f, 0.66f, 0.82f, 0.1f, 0.08f);
  pen.line(0.4f, 0.2f, 0.82f, 0.1f, 0.14f);
}

// A five-pointed star: a disc through its inner corners and a spike on each side of it. No two
// shapes meet along an edge (the spikes' bases lie inside the disc), so no seam shows.
void star(const IconPen& pen, float u, float v, float outer, float inner) {
  // Even corners lie on the outer circle and odd ones on the inner, 36 degrees apart. Corner 0 is
  // at -90 degrees, where the sine is -1, so it lands at v - outer, the top of the star.
  const auto corner = [&](int i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kPi / 180;
    return Vec2{u + r * std::cos(a), v + r * std::sin(a)};
  };
  // Each spike joins an outer corner to the inner corners on either side. Adding 9 modulo 10 steps
  // back by one without going negative: i = 0 uses corners 9, 0 and 1.
  for (int i = 0; i < 10; i += 2) pen.triangle(corner((i + 9) % 10), corner(i), corner(i + 1));
  pen.disc(u, v, inner);
}

void arrowHead(const IconPen& pen, Vec2 tip, Vec2 direction, float size) {
  const Vec2 back{tip.x - direction.x * size, tip.y - direction.y * size};
  const Vec2 side{-direction.y * size * 0.6f, direction.x * size * 0.6f};
  pen.triangle(tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y});
}

// The table is built on the first call and then kept. Its names are what images ask for, such as
// "check" on a claimed day and "gift" on an answer box, so renaming an entry means changing its
// users too.
const std::vector<std::pair<const char*, Icons::Drawing>>& drawings() {
  static const std::vector<std::pair<const char*, Icons::Drawing>> table = {
      {"pause",
       [](const IconPen& p) {
         p.box(0.2f, 0.12f, 0.2f, 0.76f, 0.05f);
         p.box(0.6f, 0.12f, 0.2f, 0.76f, 0.05f);
       }},
      {"play", [](const IconPen& p) { p.triangle({0.25f, 0.1f}, {0.25f, 0.9f}, {0.88f, 0.5f}); }},
      {"next",
       [](const IconPen& p) {
         p.triangle({0.15f, 0.12f}, {0.15f, 0.88f}, {0.7f, 0.5f});
         p.box(0.72f, 0.12f, 0.14f, 0.76f, 0.04f);
       }},
      {"shuffle",
       [](const IconPen& p) {
         p.polyline({{0.08f, 0.28f}, {0.32f, 0.28f}, {0.62f, 0.72f}, {0.8f, 0.72f}}, 0.1f);
         p.polyline({{0.08f, 0.72f}, {0.32f, 0.72f}, {0.62f, 0.28f}, {0.8f, 0.28f}}, 0.1f);
         // The heads reach from 0.76 to 0.96, so the lines, which end at 0.8, run a little way
         // into them and leave no gap.
         arrowHead(p, {0.96f, 0.28f}, {1, 0}, 0.2f);
         arrowHead(p, {0.96f, 0.72f}, {1, 0}, 0.2f);
       }},
      {"bulb",
       [](const IconPen& p) {
         p.disc(0.5f, 0.4f, 0.3f);
         p.box(0.36f, 0.6f, 0.28f, 0.14f, 0.03f);
         p.box(0.38f, 0.76f, 0.24f, 0.08f, 0.03f, p.shade());
         p.box(0.42f, 0.86f, 0.16f, 0.07f, 0.03f, p.shade());
         p.arc(0.5f, 0.4f, 0.16f, 200, 260, 0.05f);
       }},
      {"sound-on",
       [](const IconPen& p) {
         speaker(p);
         // The angles are in degrees with 0 pointing right, so -45 to 45 opens both waves away
         // from the speaker.
         p.arc(0.52f, 0.5f, 0.2f, -45, 45, 0.07f);
         p.arc(0.52f, 0.5f, 0.38f, -45, 45, 0.07f);
       }},
      {"sound-off",
       [](const IconPen& p) {
         speaker(p);
         p.line(0.62f, 0.34f, 0.92f, 0.66f, 0.09f);
         p.line(0.92f, 0.34f, 0.62f, 0.66f, 0.09f);
       }},
      {"music-on", [](const IconPen& p) { note(p); }},
      {"music-off",
       [](const IconPen& p) {
         note(p);
         // The shaded stroke is 0.1 wide and the plain one 0.06, which leaves a border of 0.02 on
         // each side. In the opposite order the wider stroke would cover the other.
         p.line(0.06f, 0.06f, 0.94f, 0.94f, 0.1f, p.shade());
         p.line(0.06f, 0.06f, 0.94f, 0.94f, 0.06f);
       }},
      // The rim and the star stamped on a coin; the coin's own disc is the image it is drawn on.
      {"coin",
       [](const IconPen& p) {
         p.ring(0.5f, 0.5f, 0.46f, 0.08f);
         // A five-pointed star reaches further up than down, here 0.3 against about 0.24. Centring
         // it at 0.53 makes it span 0.23 to 0.77, which is the middle of the coin.
         star(p, 0.5f, 0.53f, 0.3f, 0.13f);
       }},
      {"gift",
       [](const IconPen& p) {
         p.box(0.14f, 0.44f, 0.72f, 0.5f, 0.05f);
         p.box(0.08f, 0.3f, 0.84f, 0.16f, 0.04f);
         // The ribbon runs from the lid's top at 0.3 to the box's bottom at 0.94, and is drawn
         // after both so that it lies over them.
         p.box(0.44f, 0.3f, 0.12f, 0.64f, 0, p.shade());
         // The bow's loops reach down into the lid rather than meeting it edge to edge.
         p.ring(0.36f, 0.21f, 0.11f, 0.06f);
         p.ring(0.64f, 0.21f, 0.11f, 0.06f);
       }},
      {"star", [](const IconPen& p) { star(p, 0.5f, 0.54f, 0.5f, 0.2f); }},
      {"lock",
       [](const IconPen& p) {
         p.line(0.3f, 0.46f, 0.3f, 0.3f, 0.1f);
         p.line(0.7f, 0.46f, 0.7f, 0.3f, 0.1f);
         // With y downwards, 180 to 360 degrees passes over the top and joins the legs at 0.5 -
         // 0.2 and 0.5 + 0.2. The body starts at 0.44 and so covers the legs' lower ends at 0.46.
         p.arc(0.5f, 0.3f, 0.2f, 180, 360, 0.1f);
         p.box(0.16f, 0.44f, 0.68f, 0.5f, 0.08f);
         p.disc(0.5f, 0.64f, 0.07f, p.shade());
         p.box(0.47f, 0.66f, 0.06f, 0.14f, 0.02f, p.shade());
       }},
      {"back",
       [](const IconPen& p) {
         p.line(0.86f, 0.5f, 0.22f, 0.5f, 0.14f);
         p.line(0.18f, 0.5f, 0.46f, 0.2f, 0.14f);
         p.line(0.18f, 0.5f, 0.46f, 0.8f, 0.14f);
       }},
      {"close",
       [](const IconPen& p) {
         p.line(0.18f, 0.18f, 0.82f, 0.82f, 0.14f);
         p.line(0.82f, 0.18f, 0.18f, 0.82f, 0.14f);
       }},
      {"cart",
       [](const IconPen& p) {
         p.polyline({{0.04f, 0.16f}, {0.2f, 0.16f}, {0.32f, 0.66f}, {0.82f, 0.66f}}, 0.08f);
         // The basket: its middle a box, its slanted ends triangles whose inner edges lie inside the
         // box, so no seam shows where the pieces meet.
         p.box(0.31f, 0.28f, 0.53f, 0.28f, 0);
         p.triangle({0.24f, 0.28f}, {0.45f, 0.28f}, {0.31f, 0.56f});
         p.triangle({0.7f, 0.28f}, {0.94f, 0.28f}, {0.84f, 0.56f});
         p.disc(0.38f, 0.84f, 0.09f);
         p.disc(0.76f, 0.84f, 0.09f);
       }},
      {"home",
       [](const IconPen& p) {
         p.triangle({0.04f, 0.5f}, {0.5f, 0.08f}, {0.96f, 0.5f});
         p.box(0.18f, 0.46f, 0.64f, 0.46f, 0.03f);
         p.box(0.41f, 0.62f, 0.18f, 0.3f, 0.03f, p.shade());
       }},
      {"calendar",
       [](const IconPen& p) {
         p.box(0.08f, 0.18f, 0.84f, 0.74f, 0.08f);
         p.box(0.08f, 0.18f, 0.84f, 0.18f, 0.06f, p.shade());
         p.line(0.3f, 0.08f, 0.3f, 0.26f, 0.08f, p.shade());
         p.line(0.7f, 0.08f, 0.7f, 0.26f, 0.08f, p.shade());
         // Squares of 0.14 every 0.22 leave gaps of 0.08. The columns start at 0.2, 0.42 and 0.64,
         // so the last ends at 0.78, inside the page's right edge at 0.92.
         for (int row = 0; row < 2; ++row)
           for (int col = 0; col < 3; ++col)
             p.box(0.2f + 0.22f * static_cast<float>(col), 0.46f + 0.22f * static_cast<float>(row), 0.14f, 0.14f,
                   0.02f, p.shade());
       }},
      {"check", [](const IconPen& p) { p.polyline({{0.14f, 0.52f}, {0.4f, 0.78f}, {0.88f, 0.24f}}, 0.15f); }},
      {"video",
       [](const IconPen& p) {
         p.box(0.04f, 0.24f, 0.62f, 0.52f, 0.08f);
         p.triangle({0.62f, 0.5f}, {0.96f, 0.24f}, {0.96f, 0.76f});
       }},
      {"settings",
       [](const IconPen& p) {
         // Four bars turned by 0, 45, 90 and 135 degrees give eight teeth, since each bar is 0.92
         // long and sticks out of the 0.68 wide disc at both ends.
         for (int i = 0; i < 4; ++i) p.box(0.4f, 0.04f, 0.2f, 0.92f, 0.04f, p.color(), 45.0f * static_cast<float>(i));
         p.disc(0.5f, 0.5f, 0.34f);
         p.disc(0.5f, 0.5f, 0.14f, p.shade());
       }},
      {"paw",
       [](const IconPen& p) {
         p.disc(0.5f, 0.66f, 0.24f);
         p.disc(0.16f, 0.42f, 0.1f);
         p.disc(0.36f, 0.2f, 0.11f);
         p.disc(0.64f, 0.2f, 0.11f);
         p.disc(0.84f, 0.42f, 0.1f);
       }},
      {"menu",
       [](const IconPen& p) {
         // The bars start at 0.16, 0.46 and 0.76, each 0.12 high, so the last one ends at 0.88.
         for (int i = 0; i < 3; ++i) p.box(0.1f, 0.16f + 0.3f * static_cast<float>(i), 0.8f, 0.12f, 0.06f);
       }},
  };
  return table;
}

}  // namespace

// Adds the drawings in table order to a registry that belongs to the caller; no reference to it is
// kept here.
void registerGameIcons(Icons& icons) {
  for (const auto& [name, drawing] : drawings()) icons.add(name, drawing);
}

}  // namespace ww
