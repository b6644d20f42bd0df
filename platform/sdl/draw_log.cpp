#include "platform/sdl/draw_log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace lb::sdl {

bool alike(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 90; }

std::string viewNumber(const std::string& view) {
  std::size_t digits = view.find_last_not_of("0123456789") + 1;
  return digits < view.size() ? view.substr(digits) : view;
}

namespace {

// `cover` is a lid over `path` or over what holds it: it hides it by design.
bool hides(const DrawLog::Box& cover, const std::string& path) {
  std::string parent = cover.path.substr(0, cover.path.rfind('.') + 1);
  return std::any_of(cover.covers.begin(), cover.covers.end(), [&](const std::string& c) {
    std::string hidden = parent + c;
    return path == hidden || path.rfind(hidden + ".", 0) == 0;
  });
}

bool within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::string colourName(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

std::string place(const Rect& r) {
  return std::to_string(std::lround(r.x)) + "," + std::to_string(std::lround(r.y)) + " " +
         std::to_string(std::lround(r.w)) + "x" + std::to_string(std::lround(r.h));
}

// A token whose colour is alike the topmost opaque box drawn before it under its centre shows
// only its outline.
void tokensAgainstWhatLiesUnder(const DrawLog& log, std::vector<std::string>& out) {
  for (std::size_t i = 0; i < log.boxes.size(); ++i) {
    const DrawLog::Box& token = log.boxes[i];
    if (token.role != "item" || !token.filled) continue;
    for (std::size_t j = i; j-- > 0;) {
      const DrawLog::Box& under = log.boxes[j];
      if (!under.opaque || !under.at.contains(token.at.centre())) continue;
      if (under.filled && alike(token.fill, under.fill))
        out.push_back(token.path + " is a token " + colourName(token.fill) + " alike " + under.path + " " +
                      colourName(under.fill) + " under it");
      break;
    }
  }
}

// A notice shows for a moment over whatever lies there: it must leave every button free.
void noticesOverButtons(const DrawLog& log, std::vector<std::string>& out) {
  std::set<std::string> notices;
  for (const DrawLog::Box& b : log.boxes)
    if (b.role == "notice") notices.insert(b.path);
  std::set<std::pair<std::string, std::string>> named;  // each notice and button once
  for (const DrawLog::Box& n : log.boxes) {
    if (!notices.count(n.layer)) continue;
    Rect area{n.at.x + 1, n.at.y + 1, n.at.w - 2, n.at.h - 2};
    for (const DrawLog::Box& b : log.boxes)
      if (b.button && b.layer != n.layer && b.at.overlaps(area) && named.insert({n.layer, b.path}).second)
        out.push_back("the notice " + n.layer + " lies over the button " + b.path + " (" + place(n.at) + " over " +
                      place(b.at) + ")");
  }
}

// A copy of what fits a drop spot, or its count, drawn outside the spot's box (a pixel of slack
// for rounding): it would seem to belong to what lies there.
void copiesOutsideTheirPlace(const DrawLog& log, std::vector<std::string>& out) {
  const std::string suffix = " (what fits)";
  for (std::size_t i = 0; i < log.boxes.size(); ++i) {
    const DrawLog::Box& copy = log.boxes[i];
    if (copy.role != "fits" || !copy.path.ends_with(suffix)) continue;
    std::string spot = copy.path.substr(0, copy.path.size() - suffix.size());
    for (std::size_t j = i; j-- > 0;) {
      if (log.boxes[j].path != spot) continue;
      const Rect& at = log.boxes[j].at;
      if (!within(copy.at, Rect{at.x - 1, at.y - 1, at.w + 2, at.h + 2}))
        out.push_back(copy.path + " at " + place(copy.at) + " lies outside " + spot + " at " + place(at));
      break;
    }
  }
}

// A bracket of a place that takes something, covered by an opaque box drawn after it (a piece it
// holds, a sibling shown later): the place no longer shows where it is. A lid over the place hides
// it by design.
void bracketsCovered(const DrawLog& log, std::vector<std::string>& out) {
  std::set<std::size_t> named;
  for (std::size_t m = 0; m < log.marks.size(); ++m) {
    const DrawLog::Mark& bar = log.marks[m];
    if (!bar.bracket || bar.box >= log.boxes.size() || named.count(bar.box)) continue;
    const DrawLog::Box& spot = log.boxes[bar.box];
    Rect inner{bar.at.x + 1, bar.at.y + 1, bar.at.w - 2, bar.at.h - 2};
    for (std::size_t j = bar.order; j < log.boxes.size(); ++j) {
      const DrawLog::Box& b = log.boxes[j];
      if (!b.opaque || !b.at.overlaps(inner) || (!b.layer.empty() && b.layer != bar.layer) || hides(b, spot.path))
        continue;
      out.push_back("a bracket of " + spot.path + " at " + place(bar.at) + " lies under " + b.path);
      named.insert(bar.box);
      break;
    }
  }
}

// A way out whose badge does not name the view it leads to: the player could not tell a passage
// from a close-up without opening it.
void waysOutWithoutTheirView(const DrawLog& log, std::vector<std::string>& out) {
  for (const DrawLog::Lead& l : log.leads)
    if (l.shown.empty() || l.shown.find(viewNumber(l.to)) == std::string::npos)
      out.push_back(log.boxes[l.box].path + " leads to " + l.to + " but its badge does not name it" +
                    (l.shown.empty() ? "" : " (\"" + l.shown + "\")"));
}

}  // namespace

std::vector<std::string> DrawLog::problems() const {
  std::vector<std::string> out;
  for (const Label& l : labels) {
    const Box& owner = boxes[l.owner];
    std::string what = owner.path + " \"" + l.text + "\"";
    bool spills = l.at.w > l.box.w + 1;
    if (spills)
      out.push_back(what + " is wider than its room (" + std::to_string(std::lround(l.at.w)) + " px in " +
                    std::to_string(std::lround(l.box.w)) + ")");
    // A pixel of slack: neighbours laid edge to edge touch after rounding.
    Rect text{l.at.x + 1, l.at.y + 1, l.at.w - 2, l.at.h - 2};
    // Covered by an opaque box drawn after it, or by another's text; the first cause is named.
    auto sameLayer = [&](const Box& b) { return b.layer.empty() || b.layer == owner.layer; };
    std::string cover;
    // A see-through box (a hotspot, an opened lid) counts too: its frame and its name cross the text.
    // A place's own copies of what fits are laid out clear of its label.
    for (std::size_t j = l.order; j < boxes.size() && cover.empty(); ++j)
      if (boxes[j].at.overlaps(text) && sameLayer(boxes[j]) && !hides(boxes[j], owner.path) &&
          (boxes[j].opaque || boxes[j].role == "hotspot" || boxes[j].role == "opened"))
        cover = boxes[j].path;
    for (const Label& later : labels)
      if (cover.empty() && &later > &l && later.owner != l.owner && later.at.overlaps(text) &&
          sameLayer(boxes[later.owner]) && !hides(boxes[later.owner], owner.path))
        cover = "the text \"" + later.text + "\" of " + boxes[later.owner].path;
    if (!cover.empty()) out.push_back(what + " lies under " + cover);
    // A holder's name drawn over what it holds, which the band along its top keeps clear of.
    for (std::size_t j = l.owner + 1; j < l.order; ++j)
      if (boxes[j].opaque && boxes[j].path.rfind(owner.path + ".", 0) == 0 && boxes[j].at.overlaps(text)) {
        out.push_back(what + " lies over " + boxes[j].path + ", which it holds");
        break;
      }
    // Into the frame its owner draws inside its edge (a label that spills is named for that).
    if (owner.border > 0 && !spills) {
      float b = owner.border;
      Rect inner{owner.at.x + b, owner.at.y + b, owner.at.w - 2 * b, owner.at.h - 2 * b};
      if (!within(text, inner))
        out.push_back(what + " reaches into its border of " + std::to_string(std::lround(b)) + " px (drawn at " +
                      place(l.at) + " in " + place(owner.at) + ")");
    }
    // Over or under a mark of its layer, unless it is written on the mark.
    for (const Mark& m : marks)
      if ((m.layer.empty() || m.layer == owner.layer) && m.at.overlaps(text) && !within(l.box, m.at) &&
          !(m.box < boxes.size() && hides(boxes[m.box], owner.path))) {
        out.push_back(what + " meets a mark at " + place(m.at));
        break;
      }
  }
  tokensAgainstWhatLiesUnder(*this, out);
  noticesOverButtons(*this, out);
  copiesOutsideTheirPlace(*this, out);
  bracketsCovered(*this, out);
  waysOutWithoutTheirView(*this, out);
  return out;
}

}  // namespace lb::sdl
