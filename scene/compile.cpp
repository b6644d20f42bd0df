#include "scene/compile.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "scene/layout.h"
#include "scene/scene_clip.h"
#include "scene/tables.h"
#include "scene/timeline.h"

namespace lb::scene {

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += (s.empty() ? "" : "\n") + l;
  return s;
}

// A frame's steps stay in the compiled level's tables; the script reaches them through the level,
// and does nothing once the level is gone.
FrameScript frameScript(std::weak_ptr<const Steps> steps) {
  return [steps](Clip& clip) {
    SceneClip* scene = SceneClip::of(clip);
    if (!scene) return;
    std::shared_ptr<const Steps> held = steps.lock();
    if (!held) return;
    StepContext ctx{*scene, clip};
    SceneClip::runSteps(*held, ctx);
  };
}

// Builds the symbols of laid-out objects whose tables the compiled level holds.
struct SymbolMaker {
  std::shared_ptr<const CompiledLevel> level;

  Placement placement(const LaidOut& lo, int first, int last) const {
    Placement p;
    p.symbol = symbol(lo);
    p.name = lo.obj->name;
    p.x = lo.rect.x;
    p.y = lo.rect.y;
    p.first = first;
    p.last = last;
    p.visible = lo.obj->visible;
    return p;
  }

  SymbolPtr symbol(const LaidOut& lo) const {
    const Obj& o = *lo.obj;
    auto s = std::make_shared<Symbol>();
    s->className = o.className.empty() ? o.name : o.className;
    s->role = o.role;
    s->caption = o.caption;
    s->covers = lo.coverOf;
    s->dropSpot = o.dropSpot;
    // A picture of a lock takes no taps: its pieces never move, and look so.
    s->stillPiece = o.picture && o.role == "dial";
    s->undoneByLeaving = o.undoneByLeaving;
    s->kind = !o.text ? Symbol::Kind::Clip : o.editable ? Symbol::Kind::EditableText : Symbol::Kind::Text;
    s->initialText = o.initialText;
    s->frames = std::max(1, o.frames);
    s->w = lo.rect.w;
    s->h = lo.rect.h;
    s->autoPlay = o.autoPlay;
    for (const auto& [frame, steps] : o.steps)
      s->scripts.emplace_hint(s->scripts.end(), frame, frameScript(std::shared_ptr<const Steps>(level, &steps)));
    s->children.reserve(lo.children.size());
    for (const LaidOut& c : lo.children) s->children.push_back(placement(c, c.obj->first, c.obj->last));
    return s;
  }
};

// Marks every object that a drop test of its view names as its target, so that the placeholder
// art can show where a carried thing goes even while the target is hidden (the artwork would). A
// test of no view names an object of an overlay, among the persistent objects.
void markDropSpots(Level& level, std::vector<Obj>& persistent) {
  std::unordered_map<std::string_view, std::vector<std::vector<Obj>*>> byLabel;
  for (ViewDef& v : level.views) byLabel[v.label].push_back(&v.objects);
  byLabel[""].push_back(&persistent);
  for (const DropGroup& group : level.drops)
    for (const DropTest& test : group.tests) {
      auto views = byLabel.find(test.view);
      if (views == byLabel.end()) continue;
      for (std::vector<Obj>* objects : views->second)
        if (Obj* found = objectAt(*objects, test.target)) found->dropSpot = true;
    }
}

LaidOut placedAt(const Obj& o) {
  LaidOut lo = layOutObject(o, 1);
  if (o.place) {
    lo.rect.x = o.place->x;
    lo.rect.y = o.place->y;
    if (o.place->w > 0) lo.rect.w = o.place->w;
    if (o.place->h > 0) lo.rect.h = o.place->h;
  }
  return lo;
}

}  // namespace

LevelError::LevelError(std::vector<std::string> problems)
    : std::runtime_error(joined(problems)), problems_(std::move(problems)) {}

std::string kindEntry(const std::string& kind, const std::string& name) {
  return kind + " " + (name.empty() ? std::string("(no name)") : name);
}

const ViewInfo* CompiledLevel::view(const std::string& label) const {
  auto it = viewIndex.find(label);
  return it == viewIndex.end() ? nullptr : &views[it->second];
}

const ItemDef* CompiledLevel::item(const std::string& name) const {
  auto it = items.find(name);
  return it == items.end() ? nullptr : &it->second;
}

std::shared_ptr<const CompiledLevel> compile(Level level) {
  auto out = std::make_shared<CompiledLevel>();
  out->items = itemDefs(level);
  out->persistent = persistentObjects(level, out->items);
  if (auto problems = checkTables(level, out->items, out->persistent); !problems.empty())
    throw LevelError(std::move(problems));
  markDropSpots(level, out->persistent);
  out->content = std::move(level);
  const Level& L = out->content;
  // Every object laid out below is one of the compiled level's own (or the plain background), so
  // that the frame scripts can reach their steps there.
  const SymbolMaker make{out};

  ScreenGeometry g = screenGeometry(L);
  out->viewArea = g.viewArea;
  for (int k = 1; k <= L.slotCount; ++k)
    out->slotHomes[numbered(L.slotPrefix, k)] = g.slots[static_cast<std::size_t>(k - 1)];

  int mainIndex = 0;
  std::unordered_map<std::string_view, std::vector<std::size_t>> byLabel;  // every view of each label
  out->views.reserve(L.views.size());
  for (std::size_t i = 0; i < L.views.size(); ++i) {
    ViewInfo vi;
    vi.def = &L.views[i];
    if (vi.def->main) vi.mainIndex = mainIndex++;
    byLabel[vi.def->label].push_back(i);
    out->viewIndex[vi.def->label] = i;
    out->views.push_back(std::move(vi));
  }
  auto eachView = [&](const std::string& label, auto&& fn) {
    if (auto it = byLabel.find(label); it != byLabel.end())
      for (std::size_t i : it->second) fn(out->views[i]);
  };
  for (const NavRow& row : L.nav) eachView(row.view, [&](ViewInfo& vi) { vi.nav = &row; });  // the last row holds
  // A group of no view (a target in an overlay) is tried in every view, in its place in the table.
  for (const DropGroup& group : L.drops) {
    if (group.tests.empty()) continue;
    const std::string& label = group.tests.front().view;
    if (label.empty())
      for (ViewInfo& vi : out->views) vi.drops.push_back(&group);
    else
      eachView(label, [&](ViewInfo& vi) { vi.drops.push_back(&group); });
  }

  auto scene = std::make_shared<Symbol>();
  scene->className = L.sceneClass;
  scene->role = "scene";
  scene->w = 800;
  scene->h = 480;
  scene->scripts[1] = SceneClip::setUpScript();

  std::size_t placements = out->persistent.size();
  for (const ViewDef& v : L.views) placements += 1 + v.objects.size();
  scene->children.reserve(placements);
  // The views' own objects first: they are drawn under the persistent ones.
  Obj background;
  background.role = "background";
  for (std::size_t i = 0; i < L.views.size(); ++i) {
    const ViewDef& v = L.views[i];
    scene->frames = std::max(scene->frames, v.frame);
    scene->labels.emplace_back(v.label, v.frame);
    scene->scripts[v.frame] = SceneClip::viewScript(i);

    background.name = v.label;
    LaidOut bg{&background, g.viewArea};
    out->views[i].placedFrom = scene->children.size();
    scene->children.push_back(make.placement(bg, v.frame, v.frame));

    AreaLayout laid = layOutArea(v.objects, g.viewArea);
    if (!laid.fits)
      out->layoutProblems.push_back("level " + std::to_string(L.number) + ", views, " + v.label +
                                    ": its objects do not fit the view even at a third of their size");
    for (const LaidOut& lo : laid.objects) scene->children.push_back(make.placement(lo, v.frame, v.frame));
    out->views[i].placedTo = scene->children.size();
  }
  for (const Obj& o : out->persistent) {
    LaidOut lo = placedAt(o);
    std::size_t at = scene->children.size();
    scene->children.push_back(make.placement(lo, 1, 0));
    // An overlay is closed when a view is entered: it is checked on its own, open.
    if (o.role == "overlay") {
      OverlayInfo& ov = out->overlays.emplace_back();
      ov.name = o.name;
      ov.placed = at;
      for (const DropGroup& group : L.drops)
        if (!group.tests.empty() && group.tests.front().view.empty()) ov.drops.push_back(&group);
    } else {
      out->persistentPlaced.push_back(at);
    }
  }
  // The timeline's pictures lie over the scene on every view; those without a place of their own
  // stand in the free parts of the bottom band.
  if (!placeInBand(g, out->content.timelinePictures))
    out->layoutProblems.push_back("level " + std::to_string(L.number) +
                                  ", timeline: its pictures do not fit the free parts of the bottom band");
  for (const Obj& o : L.timelinePictures) {
    LaidOut lo = placedAt(o);
    out->timelinePictures.push_back(make.placement(lo, 1, 0));
  }

  std::weak_ptr<const CompiledLevel> weak = out;
  scene->make = [weak]() -> std::shared_ptr<Clip> { return std::make_shared<SceneClip>(weak.lock()); };
  out->scene = scene;
  out->timeline = LevelTimeline::buildSymbol(out, scene);
  return out;
}

std::shared_ptr<Clip> createLevelRoot(Level level) { return Clip::create(compile(std::move(level))->timeline); }

// ---------------------------------------------------------------------------------------------
// Layout check

namespace {

bool within(const std::string& path, const std::string& ancestor) {
  return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
         path[ancestor.size()] == '.';
}

bool blocks(const DrawnBox& b) { return !b.text && b.role != "background"; }

// `outer` lies over the whole of `inner`.
bool spans(const Rect& outer, const Rect& inner) {
  return !outer.empty() && outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The rules for one arrangement of boxes (a view, or an overlay open) and the drops tried there.
void checkBoxes(const CompiledLevel& level, const std::vector<const DrawnBox*>& boxes,
                const std::vector<const DropGroup*>& drops, const std::string& where, std::vector<std::string>& out) {
  const Rect stage{0, 0, 800, 480};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const DrawnBox& t = *boxes[i];
    Rect r = t.rect;
    if (!r.empty() && (r.x < stage.x || r.y < stage.y || r.x + r.w > stage.w || r.y + r.h > stage.h))
      out.push_back(where + t.path + " lies off the stage");
    if (!takesTaps(t.role) || r.empty()) continue;
    // Nothing but a declared cover may lie over a tap target, nor under it: a box over one takes
    // its taps where they meet, and one under it looks tappable where the target takes the taps.
    // Holders and what they hold share their place by design; so do a cover (or its parts) and
    // what it covers (or its parts).
    auto coverOf = [&](const DrawnBox& x, const DrawnBox& y) {
      return std::any_of(x.coverOf.begin(), x.coverOf.end(),
                         [&](const std::string& c) { return c == y.path || within(y.path, c); });
    };
    auto partOfCoverOf = [&](const DrawnBox& x, const DrawnBox& y) {
      return coverOf(x, y) || std::any_of(boxes.begin(), boxes.end(), [&](const DrawnBox* h) {
               return within(x.path, h->path) && coverOf(*h, y);
             });
    };
    for (std::size_t j = 0; j < boxes.size(); ++j) {
      const DrawnBox& b = *boxes[j];
      if (j == i || !blocks(b) || within(b.path, t.path) || within(t.path, b.path) || !b.rect.overlaps(r)) continue;
      if (partOfCoverOf(b, t) || partOfCoverOf(t, b)) continue;
      // Two tap targets that meet are named once, by the one drawn under.
      if (j < i && takesTaps(b.role)) continue;
      out.push_back(where + t.path + (j > i ? " lies under " : " lies over ") + b.path);
      break;
    }
  }
  // Every cover is drawn after each thing it covers and over it. A lid lies over the whole of what
  // takes taps (an item, a hotspot, or what holds one), so that no part of it takes a tap while
  // the lid is closed; a picture drawn in another's place (a socket's part) and a lid over what
  // takes no taps (a drop target) lie over its centre, or inside it.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const DrawnBox& cover = *boxes[i];
    auto before = boxes.begin() + static_cast<std::ptrdiff_t>(i);
    for (const std::string& covered : cover.coverOf) {
      auto t = std::find_if(boxes.begin(), before, [&](const DrawnBox* b) { return b->path == covered; });
      if (t == before) {
        out.push_back(where + cover.path + " does not lie over " + covered);
        continue;
      }
      bool lid = cover.role != "picture" && std::any_of(boxes.begin(), boxes.end(), [&](const DrawnBox* b) {
                   return (b->path == covered || within(b->path, covered)) && takesTaps(b->role);
                 });
      bool over = cover.rect.contains((*t)->rect.centre()) || spans((*t)->rect, cover.rect);  // or inside it
      if (lid ? !spans(cover.rect, (*t)->rect) : !over)
        out.push_back(where + cover.path + " does not lie over " + (lid ? "all of " : "") + covered);
    }
  }
  for (const DropGroup* group : drops)
    for (const DropTest& test : group->tests) {
      Rect target;
      for (const DrawnBox* b : boxes)
        if (b->path == test.target || within(b->path, test.target)) target = target.united(b->rect);
      for (const std::string& s : test.slots) {
        auto home = level.slotHomes.find(s);
        if (home != level.slotHomes.end() && home->second.overlaps(target))
          out.push_back(where + "the home of " + s + " lies over " + test.target + ", which accepts it");
      }
    }
}

// A placed object and everything inside it, as drawn, in stage co-ordinates.
void collectDrawn(const Placement& p, double ox, double oy, const std::string& prefix, std::vector<DrawnBox>& out) {
  const Symbol& s = *p.symbol;
  std::string path = prefix.empty() ? p.name : prefix + "." + p.name;
  Rect r{ox + p.x, oy + p.y, s.w, s.h};
  DrawnBox& b = out.emplace_back(DrawnBox{path, s.role, r, s.kind != Symbol::Kind::Clip});
  for (const std::string& covered : s.covers) b.coverOf.push_back(prefix.empty() ? covered : prefix + "." + covered);
  for (const Placement& c : s.children) collectDrawn(c, r.x, r.y, path, out);
}

// The persistent objects that are no overlays, then the timeline's pictures: on every view.
std::vector<DrawnBox> persistentBoxes(const CompiledLevel& level) {
  std::vector<DrawnBox> out;
  for (std::size_t at : level.persistentPlaced) collectDrawn(level.scene->children[at], 0, 0, "", out);
  for (const Placement& p : level.timelinePictures) collectDrawn(p, 0, 0, "", out);
  return out;
}

std::vector<DrawnBox> ownBoxes(const CompiledLevel& level, const ViewInfo& view) {
  std::vector<DrawnBox> out;
  for (std::size_t at = view.placedFrom; at < view.placedTo; ++at) collectDrawn(level.scene->children[at], 0, 0, "", out);
  return out;
}

std::vector<DrawnBox> ownBoxes(const CompiledLevel& level, const OverlayInfo& overlay) {
  std::vector<DrawnBox> out;
  collectDrawn(level.scene->children[overlay.placed], 0, 0, "", out);
  return out;
}

// The boxes of two lists, the first drawn under the second.
std::vector<const DrawnBox*> stacked(const std::vector<DrawnBox>& under, const std::vector<DrawnBox>& over) {
  std::vector<const DrawnBox*> out;
  out.reserve(under.size() + over.size());
  for (const auto* list : {&under, &over})
    for (const DrawnBox& b : *list) out.push_back(&b);
  return out;
}

}  // namespace

std::vector<DrawnBox> drawnBoxes(const CompiledLevel& level, const ViewInfo& view) {
  std::vector<DrawnBox> out = ownBoxes(level, view);
  for (DrawnBox& b : persistentBoxes(level)) out.push_back(std::move(b));
  return out;
}

std::vector<DrawnBox> drawnBoxes(const CompiledLevel& level, const OverlayInfo& overlay) {
  std::vector<DrawnBox> out = persistentBoxes(level);
  for (DrawnBox& b : ownBoxes(level, overlay)) out.push_back(std::move(b));
  return out;
}

std::vector<std::string> checkLayout(const CompiledLevel& level) {
  std::vector<std::string> out = level.layoutProblems;
  std::string prefix = "level " + std::to_string(level.content.number) + ", views, ";
  const std::vector<DrawnBox> persistent = persistentBoxes(level);
  for (const ViewInfo& v : level.views)
    checkBoxes(level, stacked(ownBoxes(level, v), persistent), v.drops, prefix + v.def->label + ": ", out);
  for (const OverlayInfo& o : level.overlays)
    checkBoxes(level, stacked(persistent, ownBoxes(level, o)), o.drops, prefix + "overlay " + o.name + " open: ", out);
  return out;
}

}  // namespace lb::scene
