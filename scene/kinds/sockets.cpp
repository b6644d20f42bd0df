#include "scene/kinds/sockets.h"

#include <algorithm>
#include <map>

#include "scene/steps.h"

namespace lb::scene {

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

int restFrame(const Sockets& set, const Socket& s) { return s.rest > 0 ? s.rest : set.rest; }

// What a filled socket shows: its parts, or itself when it has none.
std::vector<std::string> shownParts(const Socket& s) {
  return s.parts.empty() ? std::vector<std::string>{s.target} : s.parts;
}

std::vector<std::string> groupFlags(const Sockets& set, const SocketGroup& g) {
  std::vector<std::string> flags;
  for (const Socket& s : set.sockets)
    if (contains(g.targets, s.target)) flags.push_back(s.filled);
  return flags;
}

Obj plain(std::string name, std::string role, int frames, bool visible) {
  Obj o;
  o.name = std::move(name);
  o.role = std::move(role);
  o.frames = frames;
  o.visible = visible;
  return o;
}

// The socket as the kind draws it when the level has not: a drop target; for the step and play
// fills a clip that rests on frame 1 and on its rest frame.
Obj socketObject(const Sockets& set, const Socket& s) {
  if (set.fill == Sockets::Fill::Show) {
    Obj o = plain(s.target, "target", 1, !s.parts.empty());
    o.fills = s.parts.empty();  // shown in the place drawn under it
    return o;
  }
  int rest = restFrame(set, s);
  Obj o = plain(s.target, s.open.empty() ? "target" : "prop", rest, true);  // a prop takes the opening tap
  o.at(1, {scene::rest()});
  if (set.fill == Sockets::Fill::Play) o.at(rest, {scene::rest()});
  return o;
}

void ensure(ViewBuilder& view, Obj o) {
  if (!view.has(o.name)) view.add(std::move(o));
}

// The objects of one socket in its own view. A socket that shows itself is hidden until filled,
// so an empty place is drawn under it for the player to drop on.
void drawSocket(const Sockets& set, const Socket& s, ViewBuilder& view) {
  if (set.triggers) return;  // the trigger clips draw themselves
  ensure(view, socketObject(set, s));
  if (set.fill != Sockets::Fill::Show) return;
  if (s.parts.empty()) {
    Obj place = plain(s.target + "place", "target", 1, true);
    place.className = "SocketPlace";
    place.under = s.target;
    ensure(view, std::move(place));
  }
  for (const std::string& p : s.parts) {
    Obj part = plain(p, "picture", 1, false);
    part.covers = s.target;
    part.fills = true;
    ensure(view, std::move(part));
  }
}

// Copies in a view that only shows the sockets: pictures of the shown parts (show fill) or of the
// sockets themselves (step and play fills).
void drawCopies(const Sockets& set, ViewBuilder& view) {
  for (const Socket& s : set.sockets) {
    if (set.fill == Sockets::Fill::Show) {
      for (const std::string& p : shownParts(s)) ensure(view, plain(p, "picture", 1, false));
    } else if (!set.triggers) {
      ensure(view, socketObject(set, s).asPicture());
    }
  }
  for (const SocketGroup& g : set.groups)
    if (!g.indicator.empty()) ensure(view, plain(g.indicator, "picture", 1, false));
}

// The redraw of a view from the flags, for the sockets, parts and indicators that it draws.
Steps redraw(const Sockets& set, ViewBuilder& view) {
  Steps out;
  for (const Socket& s : set.sockets) {
    if (set.fill == Sockets::Fill::Show) {
      for (const std::string& p : shownParts(s))
        if (view.has(p)) out.push_back(showIf(p, {s.filled}));
      continue;
    }
    if (set.triggers || !view.has(s.target)) continue;
    if (!s.open.empty()) out.push_back(poseIf(s.target, {s.open}, 2));
    out.push_back(poseIf(s.target, {s.filled}, restFrame(set, s)));
  }
  for (const SocketGroup& g : set.groups)
    if (!g.indicator.empty() && view.has(g.indicator))
      out.push_back(when(all(groupFlags(set, g)), {show(g.indicator)}, {hide(g.indicator)}));
  return out;
}

// A release on the socket: fill it, use the slot up, set the flag; then the indicator of a group
// that this fill completes, and the counter.
DropTest fillTest(const Sockets& set, const Socket& s) {
  DropTest t;
  t.view = s.view;
  t.target = s.target;
  t.slots = set.slots;
  t.entry = "socket " + s.target;
  Needs fillable{{s.filled, 0}};
  if (!s.open.empty()) fillable.push_back({s.open, 1});
  (set.guard == Sockets::Guard::Inside ? t.inside : t.condition) = fillable;

  switch (set.fill) {
    case Sockets::Fill::Show:
      for (const std::string& p : shownParts(s)) t.effect.push_back(show(p));
      break;
    case Sockets::Fill::Step:
      t.effect.push_back(pose(s.target, restFrame(set, s)));
      break;
    case Sockets::Fill::Play:
      t.effect.push_back(play(s.target, s.open.empty() ? 2 : 3));
      break;
  }
  t.effect.push_back(hideSlot());
  t.effect.push_back(scene::set(s.filled));
  for (const SocketGroup& g : set.groups)
    if (!g.indicator.empty() && contains(g.targets, s.target))
      t.effect.push_back(when(all(groupFlags(set, g)), {show(g.indicator)}));
  if (set.counter >= 0) t.effect.push_back(countDown(set.counter));
  return t;
}

// The opening tap: a tap while the open flag is 0 puts the socket on frame 2 and sets the flag.
Prop openingTap(const Socket& s) {
  return Prop{.name = s.target, .flag = s.open, .rest = 2, .posed = true, .redraw = {poseIf(s.target, {s.open}, 2)}};
}

}  // namespace

void Sockets::addTo(LevelBuilder& level) const {
  // Views in the order their sockets first appear, each with its sockets in the set's order.
  std::vector<std::string> views;
  std::map<std::string, std::vector<const Socket*>> byView;
  for (const Socket& s : sockets) {
    if (!byView.count(s.view)) views.push_back(s.view);
    byView[s.view].push_back(&s);
  }

  for (const std::string& label : views) {
    ViewBuilder& view = level.view(label);
    std::vector<DropTest> tests;
    for (const Socket* s : byView[label]) {
      drawSocket(*this, *s, view);
      tests.push_back(fillTest(*this, *s));
    }
    for (const SocketGroup& g : groups) {
      auto first = std::find_if(sockets.begin(), sockets.end(), [&](const Socket& s) { return contains(g.targets, s.target); });
      if (g.indicator.empty() || first == sockets.end() || first->view != label) continue;
      Obj indicator = plain(g.indicator, "picture", 1, false);
      indicator.near = g.targets.back();
      ensure(view, std::move(indicator));
    }
    for (const Socket* s : byView[label])
      if (!s->open.empty()) view.prop(openingTap(*s));
    view.steps(redraw(*this, view));
    level.group(std::move(tests));
  }

  for (const std::string& label : copies) {
    ViewBuilder& view = level.view(label);
    drawCopies(*this, view);
    view.steps(redraw(*this, view));
  }
}

}  // namespace lb::scene
