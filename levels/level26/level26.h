// Level 26: a panel scene whose 31 views form a tree of rooms: room 1 (img1) opens through door 1
// into room 2 (img6), which has two side rooms (img17, img21); the first opens through door 2 into
// img18, the second into room 3 (img22), whose last door (img30) ends the level. The down button
// and the close buttons cls, cls2 and cls3 lead one step up the tree by label lists. Eighteen
// items fill the slots side1 .. side18 of the side panel; twelve drop rules, four unguarded dial
// locks (har, pra, gow, col) and the laptop's typed code lock; three keys in img30 send the scene
// to img31, where the exit animation plays by itself. The level plays no sound.
// The level is tables over the scene runtime; each file holds one table:
//   clips.cpp    the small clips by instance name and the pictures the room views show
//   views.cpp    the views: hotspots, close buttons, items, pictures and each view's redraw
//   puzzles.cpp  the release handler's drops, the four dial locks and the laptop's code lock
//   level.cpp    the panel scene and the module entry
#pragma once

#include <string>
#include <string_view>

#include "scene/builder.h"

namespace level26 {

// The laptop's answer word, a content setting of the level: six lowercase letters, typed into the
// laptop in img24 and shown by the opened book in img26 (movie11's bookword), which reads it from
// here, so the clue and the lock cannot disagree.
inline constexpr std::string_view kAnswerWord = "candle";

constexpr bool sixLowercaseLetters(std::string_view w) {
  if (w.size() != 6) return false;
  for (char c : w)
    if (c < 'a' || c > 'z') return false;
  return true;
}
static_assert(sixLowercaseLetters(kAnswerWord), "the answer word is six lowercase letters");

// A small clip of the level by instance name, with its frame steps.
lb::scene::Obj clip(const std::string& name);
// A picture in a room view of a close-up's object or item: no frame steps, takes no tap.
lb::scene::Obj picture(const std::string& name);

void addViews(lb::scene::LevelBuilder& level);
void addPuzzles(lb::scene::LevelBuilder& level);

lb::scene::Level buildLevel();

}  // namespace level26
