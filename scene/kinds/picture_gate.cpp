/*
 * Builds a drop target that collects pictures, and hotspots that wait for all of them. The
 * pictures' flags link the two halves: the drop set receives one per piece, and open() turns the
 * same flags into each hotspot's condition. Objects are placed in the view before the drop set
 * that refers to them is added.
 */
#include "scene/kinds/picture_gate.h"

#include "scene/compile.h"
#include "scene/kinds/drop_set.h"
#include "scene/objects.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const PictureGate& g) {
  std::vector<std::string> out;
  std::string name = kindEntry("picture gate", g.target);
  if (g.view.empty()) out.push_back(name + ": no view");
  if (g.target.empty()) out.push_back(name + ": no target");
  if (g.pictures.empty()) out.push_back(name + ": no pictures");
  for (const PictureGate::Picture& p : g.pictures)
    if (p.slot.empty() || p.flag.empty() || p.shows.empty())
      out.push_back(name + ": a picture needs a slot, a flag and the picture it shows");
  if (g.hotspots.empty()) out.push_back(name + ": no gated hotspots");
  // An empty destination is allowed when the hotspot's name ends in a number: click7 then leads to
  // img7.
  for (const PictureGate::Gated& h : g.hotspots)
    if (h.hotspot.empty() || (h.to.empty() && trailingNumber(h.hotspot) == 0))
      out.push_back(name + ": gated hotspot '" + h.hotspot + "' leads nowhere");
  return out;
}

}  // namespace

Needs PictureGate::open() const {
  Needs out;
  for (const Picture& p : pictures) out.push_back({p.flag});
  return out;
}

void PictureGate::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  ViewBuilder& v = level.view(view);
  // A target or picture already in the view is kept as it stands, so a level can draw its own
  // beforehand. This also lets two entries share one picture without drawing it twice.
  if (!v.has(target)) v.add(still(target, "target", 1));
  for (const Picture& p : pictures) {
    if (v.has(p.shows)) continue;
    Obj picture = parts({p.shows})[0];
    picture.near = target;
    v.add(std::move(picture));
  }
  DropSet set{.view = view, .target = target};
  for (const Picture& p : pictures) set.pieces.push_back({.slot = p.slot, .flag = p.flag, .shows = p.shows});
  level.add(set);
  for (const Gated& h : hotspots) {
    std::string to = h.to.empty() ? "img" + std::to_string(trailingNumber(h.hotspot)) : h.to;
    v.hotspot({.name = h.hotspot, .open = open(), .openTo = to,
               .click = h.click ? Hotspot::Click::Onward : Hotspot::Click::None});
  }
}

}  // namespace lb::scene
