// The record of one draw of the placeholder art, and the checks read from it: a text cut off or
// covered, a text over a mark, a token that does not stand out from what lies under it, a notice
// over a button, a copy of what fits a drop spot outside it. The render test draws every screen and view into one and fails on what it finds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/display_object.h"
#include "platform/sdl/class_colour.h"

namespace lb::sdl {

// Whether two colours are too close for the edge between them to show.
bool alike(Rgb a, Rgb b);

// The short form of a view's name that a way out's badge may show where the whole name finds no
// room: the number it ends in ("img26" -> "26"), or the whole name where it ends in none.
std::string viewNumber(const std::string& view);

// What one draw laid down, in window pixels and drawing order: every object's box and every
// label with the box it was fitted to. Checks read it to find text that is cut off or covered.
struct DrawLog {
  struct Box {
    std::string path;  // dotted instance names from the stage
    Rect at;
    bool opaque = true;  // hides what lies under it (hotspots and opened lids are see-through)
    // The nearest panel, dialog, notice, overlay or cover it belongs to ("" for none). Such a
    // layer is meant to hide what lies under it; within one layer nothing may hide a text.
    std::string layer;
    std::vector<std::string> covers;  // the siblings it hides by design (a lid over its items)
    std::string role;
    bool button = false;  // answers a tap as a button (buttonMode or role "button")
    float border = 0;     // the width of the frame drawn inside its edge: no label may reach into it
    bool filled = false;  // drawn filled in `fill` (an opaque placeholder fill)
    Rgb fill{};
  };
  // A mark drawn over the art (a bar of a drop target's brackets, a dash of its outline): no
  // label may lie under or over one, but for a label written on the mark itself.
  struct Mark {
    Rect at;
    std::string layer;
    std::size_t box = 0;  // the box it is drawn on (a lid's marks lie over what the lid hides)
    std::size_t order = 0;  // the boxes drawn before it
    bool bracket = false;   // a bar of a drop target's brackets
  };
  struct Label {
    std::string text;
    std::size_t owner = 0;  // index into boxes
    std::size_t order = 0;  // the boxes drawn before it
    Rect box, at;           // the room it was given, and where it was drawn
  };
  // An object whose tap changes the view: where it leads, and the name its badge was drawn with
  // ("" when none was).
  struct Lead {
    std::size_t box = 0;
    std::string to, shown;
  };
  std::vector<Box> boxes;
  std::vector<Label> labels;
  std::vector<Mark> marks;
  std::vector<Lead> leads;
  // One line per label wider than its room, lying under an opaque box drawn after its owner or
  // over a mark, or reaching into its owner's border; per token whose colour is alike what lies
  // under it; per box of a notice that lies over a button of another layer; per copy of what fits
  // a drop spot, or its count, drawn outside the spot's box.
  std::vector<std::string> problems() const;
};

}  // namespace lb::sdl
