#include "scene/layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

namespace lb::scene {

namespace {

// Tiles are wider than tall so that the item a tile holds can be named on one line.
constexpr double kSlotPitch = 40, kSlotSize = 36, kSlotWidth = 54, kSlotColumnPitch = 58, kSlotTop = 8, kSlotLeft = 6;
constexpr int kSlotRows = 10;
constexpr double kTopY = 6, kBottomY = 428, kBarH = 44;
// The host draws its own controls over the top band from here to the right edge (its coin
// total, video and menu buttons); the level's top controls stay left of it.
constexpr double kHostBandLeft = 520;
constexpr double kViewTop = 56, kViewBottom = 420, kRight = 794;
constexpr double kMinScale = 0.3;
// The smallest a thing is drawn: room for a short name and its frame at the smallest label size.
constexpr double kMinWidth = 34, kMinHeight = 24;
// A place's name keeps clear of its brackets, and a row of copies of what fits stands under it.
constexpr double kPlacePadding = 14, kPlaceMinHeight = 40;
// What fills a place stands this far inside it: under a line of its name at the name's own size,
// clear of its brackets, the parts this far apart.
constexpr double kFillTop = 20, kFillInset = 6, kFillGap = 4;
// A character's width at the smallest label size, with room around the text.
constexpr double kCharWidth = 5.2, kLabelPadding = 8;
// A holder keeps a band along its top for its own name, clear of what it holds.
constexpr double kLabelBand = kHolderLabelBand;

struct Size {
  double w, h;
};

Size roleSize(const std::string& role) {
  static const std::map<std::string, Size> sizes = {
      {"hotspot", {96, 72}}, {"prop", {88, 72}}, {"target", {96, 72}}, {"clip", {96, 72}},
      {"item", {44, 44}},    {"dial", {40, 40}}, {"button", {64, 44}}, {"slot", {kSlotWidth, kSlotSize}},
  };
  auto it = sizes.find(role);
  return it == sizes.end() ? Size{80, 60} : it->second;
}

// How many lines of its band a holder's name takes at the smallest label size (at most three:
// a longer name wraps over what it holds).
// `text`: the width of its name and frame count (Prepared::labelText).
double labelLines(double text, double width) {
  return std::clamp(std::ceil(text / std::max(1.0, width - 4)), 1.0, 3.0);
}

Size baseSize(const Obj& o) {
  if (o.text) return {o.w > 0 ? o.w : 40, o.h > 0 ? o.h : 22};
  Size s = roleSize(o.role);
  return {o.w > 0 ? o.w : s.w, o.h > 0 ? o.h : s.h};
}

// An object and what is drawn over and under it, in one place.
struct Lane {
  std::vector<LaidOut> members;  // back to front
  double w = 0, h = 0;
};

// One place of the rows: a lane per object, side by side (several when a cover lies over several
// siblings), and the covers that span every lane, drawn over them all.
struct Cell {
  std::vector<Lane> lanes;
  std::vector<LaidOut> spans;
  double w = 0, h = 0;
};

struct Flowed {
  double w = 0, h = 0;
};

const std::string& partnerOf(const Obj& o) { return !o.covers.empty() ? o.covers.front() : o.under; }

// Lanes of these widths (summed in order) side by side, with the gap between them.
double sideBySide(double widths, std::size_t lanes, double scale) {
  if (lanes > 1) widths += 6 * scale * static_cast<double>(lanes - 1);
  return widths;
}

// The lanes side by side, with the gap between them.
double lanesWidth(const Cell& c, double scale) {
  double w = 0;
  for (const Lane& lane : c.lanes) w += lane.w;
  return sideBySide(w, c.lanes.size(), scale);
}

// The band a cover stretched over `lanes` lanes keeps along its top for its name, clear of what it
// lies over once it opens (one over a single thing takes that thing's place).
double spanNameBand(std::size_t lanes) { return lanes > 1 ? kLabelBand : 0; }

// A cell's extent as its lanes and spans are added in order: each lane as large as its largest
// member, the lanes side by side, and the spans over them all (stretched over several lanes).
// Both the layout and the sizing that picks its scale go through it.
struct CellExtent {
  double scale;
  std::size_t lanes;
  double lanesW = 0, lanesH = 0, w = 0, h = 0;

  static void grow(Size& lane, const Size& member) {
    lane.w = std::max(lane.w, member.w);
    lane.h = std::max(lane.h, member.h);
  }
  void lane(const Size& l) { lanesH = std::max(lanesH, l.h); }
  // Once every lane is in: `width` is their width side by side.
  void lanesDone(double width) {
    lanesW = width;
    w = lanesW;
    h = lanesH;
  }
  // A span's size over the lanes, with its name's band.
  Size stretched(const Size& span) const {
    if (lanes <= 1) return span;
    double pad = 4 * scale;
    return {std::max(span.w, lanesW + 2 * pad), std::max(span.h, lanesH + 2 * pad + spanNameBand(lanes))};
  }
  void span(const Size& s) {
    w = std::max(w, s.w);
    h = std::max(h, s.h);
  }
};

// Cells in rows within a width, in order: where each goes, and the extent used. Both the layout
// and the sizing that picks its scale go through it.
struct Rows {
  double width, gap;
  double x = 0, y = 0, rowH = 0;
  Flowed used{};
  bool any = false;

  // The corner of the next cell, of this size.
  Point next(double w, double h) {
    if (x > 0 && x + w > width) {
      y += rowH + gap;
      x = 0;
      rowH = 0;
    }
    Point at{x, y};
    used.w = std::max(used.w, x + w);
    x += w + gap;
    rowH = std::max(rowH, h);
    any = true;
    return at;
  }
  Flowed extent() const { return {used.w, any ? y + rowH : 0}; }
};

// Sizes the lanes and the cell; stretches the spanning covers over every lane.
void sizeCell(Cell& c, double scale) {
  CellExtent e{scale, c.lanes.size()};
  for (Lane& lane : c.lanes) {
    Size l{lane.w, lane.h};
    for (auto& m : lane.members) CellExtent::grow(l, {m.rect.w, m.rect.h});
    lane.w = l.w;
    lane.h = l.h;
    e.lane(l);
  }
  e.lanesDone(lanesWidth(c, scale));
  for (LaidOut& span : c.spans) {
    Size st = e.stretched({span.rect.w, span.rect.h});
    if (c.lanes.size() > 1) {
      for (LaidOut& child : span.children) {  // what the cover holds stays centred in it
        child.rect.x += (st.w - span.rect.w) / 2;
        child.rect.y += (st.h - span.rect.h) / 2;
      }
      span.rect.w = st.w;
      span.rect.h = st.h;
    }
    e.span({span.rect.w, span.rect.h});
  }
  c.w = e.w;
  c.h = e.h;
}

// Which object goes into which cell and lane, in the order of the rows: it depends only on the
// objects, not on the scale, so an area tried at several scales plans once.
struct Member {
  const Obj* obj;
  bool cover;  // drawn over the siblings it covers
};
struct LanePlan {
  std::vector<Member> members;  // back to front
};
struct CellPlan {
  std::vector<LanePlan> lanes;
  std::vector<const Obj*> spans;
};
struct Plan {
  std::vector<CellPlan> cells;  // in the order of the rows
  std::vector<const Obj*> fixed;
};

Plan planCells(const std::vector<Obj>& objs) {
  // Most lists (what a clip holds) have no covers, unders or neighbours: a cell each, in order.
  if (std::none_of(objs.begin(), objs.end(),
                   [](const Obj& o) { return !o.covers.empty() || !o.under.empty() || !o.near.empty(); })) {
    Plan plan;
    for (const Obj& o : objs) {
      if (o.place)
        plan.fixed.push_back(&o);
      else
        plan.cells.push_back({{{{{&o, false}}}}, {}});
    }
    return plan;
  }
  std::unordered_map<std::string_view, int> named;
  named.reserve(objs.size());
  for (const Obj& x : objs) ++named[x.name];
  auto exists = [&](const std::string& name, const Obj* besides) {
    auto it = named.find(name);
    return it != named.end() && it->second - (besides->name == name ? 1 : 0) > 0;
  };
  auto isAnchor = [&](const Obj& o) {
    if (o.place) return false;
    const std::string& partner = partnerOf(o);
    return partner.empty() || !exists(partner, &o);
  };
  // The further siblings under a cover of several join the cell of its first, as lanes.
  std::unordered_map<std::string_view, std::string_view> joins;
  for (const Obj& o : objs) {
    if (o.place || o.covers.size() < 2 || isAnchor(o)) continue;
    for (std::size_t k = 1; k < o.covers.size(); ++k)
      if (o.covers[k] != o.covers.front()) joins.emplace(o.covers[k], o.covers.front());
  }
  Plan plan;
  std::vector<CellPlan>& cells = plan.cells;
  std::vector<const Obj*> anchors;  // each cell's first object
  std::unordered_map<std::string_view, std::pair<std::size_t, std::size_t>> laneOf;  // name -> cell, lane
  laneOf.reserve(objs.size());
  auto newCell = [&](const Obj& o) {
    CellPlan c;
    c.lanes.push_back({{{&o, false}}});
    laneOf[o.name] = {cells.size(), 0};
    cells.push_back(std::move(c));
    anchors.push_back(&o);
  };
  for (const Obj& o : objs) {
    if (o.place) {
      plan.fixed.push_back(&o);
      continue;
    }
    if (isAnchor(o) && !joins.count(o.name)) newCell(o);
  }
  for (const Obj& o : objs) {
    auto j = joins.find(o.name);
    if (o.place || !isAnchor(o) || j == joins.end()) continue;
    auto at = laneOf.find(j->second);
    if (at == laneOf.end()) {  // the first covered one is itself attached: this one stands alone
      newCell(o);
      continue;
    }
    CellPlan& c = cells[at->second.first];
    laneOf[o.name] = {at->second.first, c.lanes.size()};
    c.lanes.push_back({{{&o, false}}});
  }
  // Attach covers (drawn over) and unders (drawn under) to their partners' lanes; a cover of
  // several spans its cell.
  for (const Obj& o : objs) {
    if (o.place || isAnchor(o)) continue;
    bool over = !o.covers.empty();
    auto it = laneOf.find(partnerOf(o));
    if (it == laneOf.end()) continue;  // the partner is itself attached: the check names it
    CellPlan& c = cells[it->second.first];
    auto& members = c.lanes[it->second.second].members;
    if (over) {
      if (o.covers.size() > 1)
        c.spans.push_back(&o);
      else
        members.push_back({&o, true});
    } else if (takesTaps(o.role) || std::any_of(members.begin(), members.end(), [&](const Member& m) {
                 return m.obj->name == partnerOf(o) && takesTaps(m.obj->role);
               })) {
      laneOf[o.name] = {it->second.first, c.lanes.size()};
      c.lanes.push_back({{{&o, false}}});
    } else {
      members.insert(members.begin(), {&o, false});
    }
  }
  // Objects laid out next to another follow it (and what follows them).
  std::unordered_map<std::string_view, int> anchorNames;
  for (const Obj* a : anchors) ++anchorNames[a->name];
  auto follows = [&](std::size_t j) {
    const std::string& n = anchors[j]->near;
    return !n.empty() && n != anchors[j]->name && anchorNames.count(n);
  };
  std::unordered_map<std::string_view, std::vector<std::size_t>> followers;  // anchor name -> the cells that follow it
  for (std::size_t j = 0; j < cells.size(); ++j)
    if (follows(j)) followers[anchors[j]->near].push_back(j);
  std::vector<CellPlan> ordered;
  std::vector<bool> done(cells.size(), false);
  std::function<void(std::size_t)> emit = [&](std::size_t i) {
    done[i] = true;
    ordered.push_back(std::move(cells[i]));
    auto f = followers.find(anchors[i]->name);
    if (f == followers.end()) return;
    for (std::size_t j : f->second)
      if (!done[j]) emit(j);
  };
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (!done[i] && !follows(i)) emit(i);
  for (std::size_t i = 0; i < cells.size(); ++i)  // objects that follow one another in a ring
    if (!done[i]) emit(i);
  cells = std::move(ordered);
  return plan;
}

// What the layout needs of an object at every scale it tries, worked out once: its size before
// scaling, the width its label needs, and the plan of what it holds.
struct Prepared {
  Size base{};
  double minWidth = 0;
  double labelText = 0;  // the width of its name (and frame count) as a holder's label
  Plan children{};
};

// The prepared facts of every object of one layout, by object. An area tried at several scales
// prepares each object once.
class Preparations {
 public:
  const Prepared& of(const Obj& o) {
    auto [it, fresh] = known_.try_emplace(&o);
    if (fresh) {
      Prepared& p = it->second;
      p.base = baseSize(o);
      p.minWidth = minWidth(o);
      const std::string& label = o.caption.empty() ? o.name : o.caption;
      std::size_t frames = o.frames > 1 ? std::to_string(o.frames).size() * 2 + 2 : 0;
      p.labelText = kCharWidth * static_cast<double>(label.size() + frames);
      if (!o.children.empty()) p.children = planCells(o.children);
    }
    return it->second;
  }

 private:
  std::unordered_map<const Obj*, Prepared> known_{};
};

LaidOut layOut(const Obj& obj, double scale, bool onView, Preparations& prepared);

// An object's own size at a scale: however small it is asked to be, a thing drawn without text of
// its own stays large enough to carry its name, keeping its shape.
// A place that takes something (a drop spot that holds nothing) stays large enough for its name
// on one line above a row of the copies of what fits it.
Size ownSize(const Prepared& facts, const Obj& obj, double scale) {
  Size b = facts.base;
  bool place = obj.dropSpot && obj.children.empty();
  double minWidth = place ? std::max(facts.minWidth, kPlacePadding + facts.labelText) : facts.minWidth;
  double minHeight = place ? kPlaceMinHeight : kMinHeight;
  double grow = obj.text || b.w <= 0 || b.h <= 0
                    ? 1
                    : std::max({1.0, minWidth / (b.w * scale), minHeight / (b.h * scale)});
  b.w *= scale * grow;
  b.h *= scale * grow;
  return b;
}

// A holder's extent around the rows of what it holds (`cells` cells, the widest `cellW`): its own
// size `b`, or the rows with a margin, and its name's band on top. `rows(width)` flows the cells
// at that width and returns their extent, which `used` receives. A holder leaves its top band to
// its name. Things at fixed places move down with it only in a holder that stands on the view
// itself: inside it, what moves over them (a blocker) is placed in the same holder's units, and
// moves with them.
template <class FlowRows>
Size holderExtent(const Prepared& facts, Size b, double cellW, std::size_t cells, double scale, bool onView,
                  FlowRows&& rows, Flowed& used, double& band) {
  double pad = 4 * scale, gap = 6 * scale;
  double cols = std::ceil(std::sqrt(static_cast<double>(cells)));
  double width = std::max(b.w - 2 * pad, cols * (cellW + gap) - gap);
  used = rows(width, gap);
  Size r;
  r.w = std::max(b.w, used.w + 2 * pad);
  band = facts.children.fixed.empty() || onView ? kLabelBand * labelLines(facts.labelText, r.w) : 0;
  r.h = std::max(b.h, used.h + 2 * pad) + band;
  return r;
}

// The sizes alone, for picking the scale an area is laid out at: what an object and a cell of the
// rows take, through the same arithmetic as the layout, without laying anything out.
Size sizeOf(const Obj& obj, double scale, bool onView, Preparations& prepared);

Size cellSize(const CellPlan& p, double scale, bool onView, Preparations& prepared) {
  CellExtent e{scale, p.lanes.size()};
  double widths = 0;
  for (const LanePlan& lane : p.lanes) {
    Size l{0, 0};
    for (const Member& m : lane.members) CellExtent::grow(l, sizeOf(*m.obj, scale, onView, prepared));
    e.lane(l);
    widths += l.w;
  }
  e.lanesDone(sideBySide(widths, p.lanes.size(), scale));
  for (const Obj* span : p.spans) e.span(e.stretched(sizeOf(*span, scale, onView, prepared)));
  return {e.w, e.h};
}

Size sizeOf(const Obj& obj, double scale, bool onView, Preparations& prepared) {
  const Prepared& facts = prepared.of(obj);
  Size b = ownSize(facts, obj, scale);
  if (obj.children.empty()) return b;
  std::vector<Size> cells;
  cells.reserve(facts.children.cells.size());
  double cellW = 0;
  for (const CellPlan& p : facts.children.cells) {
    cells.push_back(cellSize(p, scale, false, prepared));
    cellW = std::max(cellW, cells.back().w);
  }
  Flowed used;
  double band = 0;
  return holderExtent(
      facts, b, cellW, cells.size(), scale, onView,
      [&](double width, double gap) {
        Rows rows{width, gap};
        for (const Size& c : cells) rows.next(c.w, c.h);
        return rows.extent();
      },
      used, band);
}

// Whether the cells of an area fit it at a scale, from their sizes alone.
bool fitsAt(const Plan& plan, double scale, const Rect& area, Preparations& prepared) {
  Rows rows{area.w, 10 * scale};
  for (const CellPlan& p : plan.cells) {
    Size c = cellSize(p, scale, true, prepared);
    rows.next(c.w, c.h);
  }
  Flowed used = rows.extent();
  return used.w <= area.w && used.h <= area.h;
}

// Lays a plan out at a scale: the cells in order, and the objects with a fixed place. A fixed place
// inside a holder is in the holder's own units and shrinks with it (`placeScale` = scale); one on
// the stage stays where it is (1).
void makeCells(const Plan& plan, double scale, std::vector<Cell>& cells, std::vector<LaidOut>& fixed,
               double placeScale, bool onView, Preparations& prepared) {
  auto laidOut = [&](const Obj& o, bool cover) {
    LaidOut lo = layOut(o, scale, onView, prepared);
    if (cover) lo.coverOf = o.covers;
    return lo;
  };
  for (const Obj* o : plan.fixed) {
    LaidOut lo = laidOut(*o, true);  // a lid in a place of its own: the check tests that it covers
    lo.rect.x = o->place->x * placeScale;
    lo.rect.y = o->place->y * placeScale;
    if (o->place->w > 0) lo.rect.w = o->place->w * placeScale;
    if (o->place->h > 0) lo.rect.h = o->place->h * placeScale;
    fixed.push_back(std::move(lo));
  }
  cells.reserve(plan.cells.size());
  for (const CellPlan& p : plan.cells) {
    Cell c;
    c.lanes.reserve(p.lanes.size());
    for (const LanePlan& l : p.lanes) {
      Lane& lane = c.lanes.emplace_back();
      lane.members.reserve(l.members.size());
      for (const Member& m : l.members) lane.members.push_back(laidOut(*m.obj, m.cover));
    }
    c.spans.reserve(p.spans.size());
    for (const Obj* span : p.spans) c.spans.push_back(laidOut(*span, true));
    sizeCell(c, scale);
    cells.push_back(std::move(c));
  }
}

// What fills the back member of a lane (a socket's parts, a socket over its place) stands inside
// it, under the band of its name and clear of its brackets, side by side, so that no name covers
// another.
void fillInside(Lane& lane) {
  if (lane.members.size() < 2 || !lane.members.front().obj || lane.members.front().obj->fills) return;
  std::vector<LaidOut*> inner;
  for (auto& m : lane.members)
    if (m.obj && m.obj->fills) inner.push_back(&m);
  if (inner.empty()) return;
  const Rect base = lane.members.front().rect;
  const double n = static_cast<double>(inner.size());
  double w = (base.w - 2 * kFillInset - kFillGap * (n - 1)) / n, h = base.h - kFillTop - kFillInset;
  if (w <= 0 || h <= 0) return;
  double x = base.x + kFillInset;
  for (LaidOut* m : inner) {
    m->rect = Rect{x, base.y + kFillTop, w, h};
    x += w + kFillGap;
  }
}

// Places a cell's lanes side by side and its spans over them, the cell's corner at (x, y).
void place(Cell& c, double x, double y, double scale) {
  double gap = 6 * scale;
  double lx = x + (c.w - lanesWidth(c, scale)) / 2;
  double band = c.spans.empty() ? 0 : spanNameBand(c.lanes.size());
  for (Lane& lane : c.lanes) {
    for (auto& m : lane.members) {
      m.rect.x = lx + (lane.w - m.rect.w) / 2;
      m.rect.y = y + band + (c.h - band - m.rect.h) / 2;
    }
    fillInside(lane);
    lx += lane.w + gap;
  }
  for (auto& s : c.spans) {
    s.rect.x = x + (c.w - s.rect.w) / 2;
    s.rect.y = y + (c.h - s.rect.h) / 2;
  }
}

// Rows of cells within a width. Returns the extent used.
Flowed flow(std::vector<Cell>& cells, double width, double gap, double scale) {
  Rows rows{width, gap};
  for (Cell& c : cells) {
    Point at = rows.next(c.w, c.h);
    place(c, at.x, at.y, scale);
  }
  return rows.extent();
}

std::vector<LaidOut> flatten(std::vector<Cell>& cells, std::vector<LaidOut>& fixed, double dx, double dy) {
  std::vector<LaidOut> out;
  std::size_t n = fixed.size();
  for (const Cell& c : cells) {
    n += c.spans.size();
    for (const Lane& lane : c.lanes) n += lane.members.size();
  }
  out.reserve(n);
  auto emit = [&](LaidOut& m) {
    m.rect.x += dx;
    m.rect.y += dy;
    out.push_back(std::move(m));
  };
  for (Cell& c : cells) {
    for (Lane& lane : c.lanes)
      for (auto& m : lane.members) emit(m);
    for (auto& s : c.spans) emit(s);
  }
  for (auto& f : fixed) out.push_back(std::move(f));
  return out;
}

}  // namespace

// The width its label needs at the smallest label size, roughly: its longest word (the name, or
// the frame count the art adds to it) wrapped on its own line.
double minWidth(const Obj& o) {
  const std::string& label = o.caption.empty() ? o.name : o.caption;
  std::size_t frames = o.frames > 1 ? std::to_string(o.frames).size() * 2 + 1 : 0;
  std::size_t longest = frames, word = 0;
  for (char c : label) {
    word = c == ' ' ? 0 : word + 1;
    longest = std::max(longest, word);
  }
  return std::max(kMinWidth, kLabelPadding + kCharWidth * static_cast<double>(longest));
}

bool takesTaps(const std::string& role) {
  return role == "hotspot" || role == "item" || role == "dial" || role == "prop" || role == "button" || role == "slot" ||
         role == "field";
}

Rect ScreenGeometry::button(const std::string& name) const {
  auto it = buttons.find(name);
  return it == buttons.end() ? Rect{} : it->second;
}

ScreenGeometry screenGeometry(const Level& level) {
  ScreenGeometry g;
  int cols = std::max(2, (level.slotCount + kSlotRows - 1) / kSlotRows);
  for (int k = 0; k < level.slotCount; ++k) {
    double x = kSlotLeft + (k / kSlotRows) * kSlotColumnPitch;
    double y = kSlotTop + (k % kSlotRows) * kSlotPitch;
    g.slots.push_back({x, y, kSlotWidth, kSlotSize});
  }
  for (int i = 0; i < level.counters; ++i)
    g.counters.push_back(
        {kSlotLeft + (i % 2) * kSlotColumnPitch, kSlotTop + kSlotRows * kSlotPitch + 6 + (i / 2) * kSetCountPitch, 38, 20});
  g.viewLeft = kSlotLeft + cols * kSlotColumnPitch + 8;
  g.viewArea = {g.viewLeft, kViewTop, kRight - g.viewLeft, kViewBottom - kViewTop};
  // Movement buttons along the bottom, the close button and the sound controls along the top.
  double left = g.viewLeft, right = kRight - 70, middle = g.viewLeft + (kRight - g.viewLeft) / 2 - 35;
  g.buttons = {{"leftbtn", {left, kBottomY, 70, kBarH}},   {"rightbtn", {right, kBottomY, 70, kBarH}},
               {"downbtn", {middle, kBottomY, 70, kBarH}}, {"closebtn", {kHostBandLeft - 76, kTopY, 64, kBarH}},
               {"pausebtn", {kHostBandLeft - 140, kTopY, 52, kBarH}}, {"mute", {kHostBandLeft - 198, kTopY, 52, kBarH}}};
  // A level's further persistent buttons: between the left and the middle ones, then on the right.
  std::vector<double> free = {left + 80, left + 160, middle + 80, middle + 160};
  std::size_t next = 0;
  for (const std::string& b : level.navButtons)
    if (!g.buttons.count(b) && next < free.size()) g.buttons[b] = {free[next++], kBottomY, 70, kBarH};
  if (!level.closeButton.empty() && !g.buttons.count(level.closeButton))
    g.buttons[level.closeButton] = g.buttons.at("closebtn");
  std::vector<std::pair<double, double>> taken;
  for (const auto& [name, r] : g.buttons)
    if (r.y == kBottomY) taken.emplace_back(r.x, r.x + r.w);
  std::sort(taken.begin(), taken.end());
  double x = g.viewLeft;
  for (const auto& [from, to] : taken) {
    if (from - x >= 24) g.bandGaps.push_back({x + 4, kBottomY, from - x - 8, kBarH});
    x = std::max(x, to);
  }
  if (kRight - x >= 24) g.bandGaps.push_back({x + 4, kBottomY, kRight - x - 8, kBarH});
  return g;
}

bool placeInBand(const ScreenGeometry& g, std::vector<Obj>& pictures) {
  constexpr double kGap = 2, kHeight = 36;
  std::size_t gap = 0;
  double x = g.bandGaps.empty() ? 0 : g.bandGaps.front().x;
  for (Obj& o : pictures) {
    if (o.place) continue;
    Size s = baseSize(o);
    double h = std::min(kHeight, s.h), w = std::max(h, s.w * h / s.h);
    while (gap < g.bandGaps.size() && x + w > g.bandGaps[gap].x + g.bandGaps[gap].w)
      if (++gap < g.bandGaps.size()) x = g.bandGaps[gap].x;
    if (gap == g.bandGaps.size()) return false;
    const Rect& band = g.bandGaps[gap];
    o.place = Rect{x, band.y + (band.h - h) / 2, w, h};
    x += w + kGap;
  }
  return true;
}

namespace {

LaidOut layOut(const Obj& obj, double scale, bool onView, Preparations& prepared) {
  const Prepared& facts = prepared.of(obj);
  LaidOut lo;
  lo.obj = &obj;
  Size b = ownSize(facts, obj, scale);
  lo.rect = {0, 0, b.w, b.h};
  if (obj.children.empty()) return lo;

  std::vector<Cell> cells;
  std::vector<LaidOut> fixed;
  makeCells(facts.children, scale, cells, fixed, scale, false, prepared);
  double cellW = 0;
  for (auto& c : cells) cellW = std::max(cellW, c.w);
  Flowed used;
  double band = 0;
  Size r = holderExtent(
      facts, b, cellW, cells.size(), scale, onView,
      [&](double width, double gap) { return flow(cells, width, gap, scale); }, used, band);
  lo.rect.w = r.w;
  lo.rect.h = r.h;
  lo.children = flatten(cells, fixed, (lo.rect.w - used.w) / 2, band + (lo.rect.h - band - used.h) / 2);
  if (onView)
    for (std::size_t i = lo.children.size() - fixed.size(); i < lo.children.size(); ++i) lo.children[i].rect.y += band;
  return lo;
}

}  // namespace

LaidOut layOutObject(const Obj& obj, double scale, bool onView) {
  Preparations prepared;
  return layOut(obj, scale, onView, prepared);
}

AreaLayout layOutArea(const std::vector<Obj>& objects, const Rect& area) {
  AreaLayout out;
  Plan plan = planCells(objects);
  Preparations prepared;
  // A scale is laid out only once its sizes fit, or when it is the last one tried.
  for (double scale = 1;; scale *= 0.9) {
    bool last = scale * 0.9 < kMinScale;
    if (!last && !fitsAt(plan, scale, area, prepared)) continue;
    std::vector<Cell> cells;
    std::vector<LaidOut> fixed;
    makeCells(plan, scale, cells, fixed, 1, true, prepared);
    Flowed used = flow(cells, area.w, 10 * scale, scale);
    bool fits = used.w <= area.w && used.h <= area.h;
    if (fits || last) {
      out.fits = fits;
      out.scale = scale;
      out.objects = flatten(cells, fixed, area.x + std::max(0.0, (area.w - used.w) / 2),
                            area.y + std::max(0.0, (area.h - used.h) / 2));
      return out;
    }
  }
}

}  // namespace lb::scene
