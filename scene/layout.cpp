#include "scene/layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace lb::scene {

namespace {

constexpr double kSlotPitch = 40, kSlotSize = 36, kSlotTop = 8, kSlotLeft = 6;
constexpr int kSlotRows = 10;
constexpr double kTopY = 6, kBottomY = 428, kBarH = 44;
// The host draws its own controls over the top band from here to the right edge (its coin
// total, video and menu buttons); the level's top controls stay left of it.
constexpr double kHostBandLeft = 520;
constexpr double kViewTop = 56, kViewBottom = 420, kRight = 794;
constexpr double kMinScale = 0.3;

struct Size {
  double w, h;
};

Size roleSize(const std::string& role) {
  static const std::map<std::string, Size> sizes = {
      {"hotspot", {96, 72}}, {"prop", {88, 72}}, {"target", {96, 72}}, {"clip", {96, 72}},
      {"item", {44, 44}},    {"dial", {40, 40}}, {"button", {64, 44}}, {"slot", {kSlotSize, kSlotSize}},
  };
  auto it = sizes.find(role);
  return it == sizes.end() ? Size{80, 60} : it->second;
}

Size baseSize(const Obj& o) {
  if (o.text) return {o.w > 0 ? o.w : 40, o.h > 0 ? o.h : 22};
  Size s = roleSize(o.role);
  return {o.w > 0 ? o.w : s.w, o.h > 0 ? o.h : s.h};
}

// An object and what is drawn over and under it, in one place.
struct Cell {
  std::string anchor;
  std::string near;
  std::vector<LaidOut> members;  // back to front
  double w = 0, h = 0;
};

struct Flowed {
  double w = 0, h = 0;
};

// Lays objects out at a scale: the cells in order, and the objects with a fixed place.
void makeCells(const std::vector<Obj>& objs, double scale, std::vector<Cell>& cells, std::vector<LaidOut>& fixed) {
  std::map<std::string, std::size_t> cellOf;
  auto isAnchor = [&](const Obj& o) {
    if (o.place) return false;
    const std::string& partner = !o.covers.empty() ? o.covers : o.under;
    if (partner.empty()) return true;
    return std::none_of(objs.begin(), objs.end(), [&](const Obj& x) { return x.name == partner && &x != &o; });
  };
  for (const Obj& o : objs) {
    if (o.place) {
      LaidOut lo = layOutObject(o, scale);
      lo.rect.x = o.place->x;
      lo.rect.y = o.place->y;
      if (o.place->w > 0) lo.rect.w = o.place->w;
      if (o.place->h > 0) lo.rect.h = o.place->h;
      fixed.push_back(std::move(lo));
      continue;
    }
    if (!isAnchor(o)) continue;
    Cell c;
    c.anchor = o.name;
    c.near = o.near;
    c.members.push_back(layOutObject(o, scale));
    cellOf[o.name] = cells.size();
    cells.push_back(std::move(c));
  }
  // Attach covers (drawn over) and unders (drawn under) to their partners' cells.
  for (const Obj& o : objs) {
    if (o.place || isAnchor(o)) continue;
    bool over = !o.covers.empty();
    const std::string& partner = over ? o.covers : o.under;
    auto it = cellOf.find(partner);
    if (it == cellOf.end()) continue;  // the partner is itself attached: the check names it
    Cell& c = cells[it->second];
    LaidOut lo = layOutObject(o, scale);
    if (over) {
      lo.coverOf = partner;
      c.members.push_back(std::move(lo));
    } else {
      c.members.insert(c.members.begin(), std::move(lo));
    }
  }
  // Objects laid out next to another follow it (and what follows them).
  std::vector<std::string> anchors;
  for (auto& c : cells) anchors.push_back(c.anchor);
  auto follows = [&](std::size_t j) {
    const std::string& n = cells[j].near;
    return !n.empty() && n != anchors[j] && std::find(anchors.begin(), anchors.end(), n) != anchors.end();
  };
  std::vector<Cell> ordered;
  std::vector<bool> done(cells.size(), false);
  std::function<void(std::size_t)> emit = [&](std::size_t i) {
    done[i] = true;
    ordered.push_back(std::move(cells[i]));
    for (std::size_t j = 0; j < anchors.size(); ++j)
      if (!done[j] && follows(j) && cells[j].near == anchors[i]) emit(j);
  };
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (!done[i] && !follows(i)) emit(i);
  for (std::size_t i = 0; i < cells.size(); ++i)  // objects that follow one another in a ring
    if (!done[i]) emit(i);
  cells = std::move(ordered);
  for (Cell& c : cells) {
    for (auto& m : c.members) {
      c.w = std::max(c.w, m.rect.w);
      c.h = std::max(c.h, m.rect.h);
    }
  }
}

// Rows of cells within a width; each member centred in its cell. Returns the extent used.
Flowed flow(std::vector<Cell>& cells, double width, double gap) {
  Flowed used;
  double x = 0, y = 0, rowH = 0;
  for (Cell& c : cells) {
    if (x > 0 && x + c.w > width) {
      y += rowH + gap;
      x = 0;
      rowH = 0;
    }
    for (auto& m : c.members) {
      m.rect.x = x + (c.w - m.rect.w) / 2;
      m.rect.y = y + (c.h - m.rect.h) / 2;
    }
    used.w = std::max(used.w, x + c.w);
    x += c.w + gap;
    rowH = std::max(rowH, c.h);
  }
  used.h = cells.empty() ? 0 : y + rowH;
  return used;
}

std::vector<LaidOut> flatten(std::vector<Cell>& cells, std::vector<LaidOut>& fixed, double dx, double dy) {
  std::vector<LaidOut> out;
  for (Cell& c : cells)
    for (auto& m : c.members) {
      m.rect.x += dx;
      m.rect.y += dy;
      out.push_back(std::move(m));
    }
  for (auto& f : fixed) out.push_back(std::move(f));
  return out;
}

}  // namespace

Rect ScreenGeometry::button(const std::string& name) const {
  auto it = buttons.find(name);
  return it == buttons.end() ? Rect{} : it->second;
}

ScreenGeometry screenGeometry(const Level& level) {
  ScreenGeometry g;
  int cols = std::max(2, (level.slotCount + kSlotRows - 1) / kSlotRows);
  for (int k = 0; k < level.slotCount; ++k) {
    double x = kSlotLeft + (k / kSlotRows) * kSlotPitch;
    double y = kSlotTop + (k % kSlotRows) * kSlotPitch;
    g.slots.push_back({x, y, kSlotSize, kSlotSize});
  }
  for (int i = 0; i < level.counters; ++i)
    g.counters.push_back(
        {kSlotLeft + (i % 2) * kSlotPitch, kSlotTop + kSlotRows * kSlotPitch + 6 + (i / 2) * 22, 38, 20});
  g.viewLeft = kSlotLeft + cols * kSlotPitch + 8;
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
  return g;
}

LaidOut layOutObject(const Obj& obj, double scale) {
  LaidOut lo;
  lo.obj = &obj;
  Size b = baseSize(obj);
  b.w *= scale;
  b.h *= scale;
  lo.rect = {0, 0, b.w, b.h};
  if (obj.children.empty()) return lo;

  double pad = 4 * scale, gap = 6 * scale;
  std::vector<Cell> cells;
  std::vector<LaidOut> fixed;
  makeCells(obj.children, scale, cells, fixed);
  double cellW = 0;
  for (auto& c : cells) cellW = std::max(cellW, c.w);
  double cols = std::ceil(std::sqrt(static_cast<double>(cells.size())));
  double width = std::max(b.w - 2 * pad, cols * (cellW + gap) - gap);
  Flowed used = flow(cells, width, gap);
  lo.rect.w = std::max(b.w, used.w + 2 * pad);
  lo.rect.h = std::max(b.h, used.h + 2 * pad);
  lo.children = flatten(cells, fixed, (lo.rect.w - used.w) / 2, (lo.rect.h - used.h) / 2);
  return lo;
}

AreaLayout layOutArea(const std::vector<Obj>& objects, const Rect& area) {
  AreaLayout out;
  for (double scale = 1;; scale *= 0.9) {
    std::vector<Cell> cells;
    std::vector<LaidOut> fixed;
    makeCells(objects, scale, cells, fixed);
    Flowed used = flow(cells, area.w, 10 * scale);
    bool fits = used.w <= area.w && used.h <= area.h;
    if (fits || scale * 0.9 < kMinScale) {
      out.fits = fits;
      out.scale = scale;
      out.objects = flatten(cells, fixed, area.x + std::max(0.0, (area.w - used.w) / 2),
                            area.y + std::max(0.0, (area.h - used.h) / 2));
      return out;
    }
  }
}

}  // namespace lb::scene
