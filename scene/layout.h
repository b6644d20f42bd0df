// Where things stand on the 800 x 480 stage. The inventory slots stand in columns at the left with
// the counters under them; the movement buttons along the bottom; the close button, the mute
// switch and the pause button along the top, clear of the shell's own controls at the top right.
// Each view lays its objects out in rows over the rest of the stage, scaled down until they fit;
// an object drawn over (or under) another takes that one's place, except that nothing is drawn
// under what takes taps: such an object stands beside it. Fixed places inside a holder shrink with
// the holder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/display_object.h"
#include "scene/content.h"

namespace lb::scene {

// A stack counter's text on its slot's home tile, a badge inside the tile's lower right corner,
// clear of its frame (the tile's name keeps to the band above it).
inline constexpr double kStackCountWidth = 26, kStackCountHeight = 14, kStackCountInset = 4;
// The counts of sets (items that keep tiles of their own) stand one a line under the tiles (two a
// line, this far apart, where there are more than lines), from the first counter's place to this
// short of the view.
inline constexpr double kSetCountPitch = 22, kSetCountGap = 12, kSetCountApart = 4;
inline constexpr double kStageHeight = 480;

struct ScreenGeometry {
  Rect viewArea{};
  std::vector<Rect> slots{};              // slot K-1 -> its home
  std::vector<Rect> counters{};           // counter i -> its text field
  std::map<std::string, Rect> buttons{};  // the persistent buttons' places
  double viewLeft = 0;
  std::vector<Rect> bandGaps{};  // the stretches of the bottom band no button takes, left to right
  Rect button(const std::string& name) const;
};

// Places pictures of the level timeline that have no place of their own, left to right in the
// bottom band's gaps, each as tall as the band allows. Returns false when they do not all fit.
bool placeInBand(const ScreenGeometry& g, std::vector<Obj>& pictures);

ScreenGeometry screenGeometry(const Level& level);

// The width an object's label needs at the smallest label size, roughly: its longest word (the
// name, or the frame count the art adds to it) wrapped on its own line; never under the smallest
// width a thing is drawn at.
double minWidth(const Obj& o);

// An object with its place in its parent and its children's places.
struct LaidOut {
  const Obj* obj = nullptr;
  Rect rect{};                      // relative to the parent
  std::vector<LaidOut> children{};  // in drawing order
  std::vector<std::string> coverOf{};  // the siblings it covers, if any
};

struct AreaLayout {
  std::vector<LaidOut> objects{};  // in drawing order
  bool fits = true;
  double scale = 1;
};

// The roles whose objects take taps. Nothing but a declared cover lies over or under one of them:
// an object named to be drawn under one is laid beside it instead.
bool takesTaps(const std::string& role);

// Lays out objects over an area (positions relative to the area's parent, the scene clip).
AreaLayout layOutArea(const std::vector<Obj>& objects, const Rect& area);
// Lays out one object at a given size scale, at (0, 0).
// `onView`: it stands on the view itself, not inside another object.
LaidOut layOutObject(const Obj& obj, double scale, bool onView = false);

}  // namespace lb::scene
