// The check of a level's tables at load: every name used exists, every flag is declared, no step
// sends a clip beyond its frames. Each fault names the level, the table and the entry.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "scene/clue_codes.h"
#include "scene/compile.h"
#include "scene/tables.h"

namespace lb::scene {

namespace {

// The objects of some trees by dotted path. A path names the object drawn last when several
// share it. Paths of objects inside others are kept here; a top-level object's path is its name.
class Tree {
 public:
  // Indexes the trees; `each` (when given) also sees every object, parents before children.
  template <class Each>
  void index(const std::vector<Obj>& objects, Each&& each) {
    add(objects, std::string_view{}, each);
  }
  void index(const std::vector<Obj>& objects) {
    index(objects, [](const Obj&) {});
  }
  const Obj* find(const std::string& path) const {
    auto it = byPath_.find(path);
    return it == byPath_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<std::string_view, const Obj*> byPath_{};
  std::deque<std::string> paths_{};  // the paths of nested objects, which the index points into

  template <class Each>
  void add(const std::vector<Obj>& objects, std::string_view prefix, Each& each) {
    for (const Obj& o : objects) {
      std::string_view path = o.name;
      if (!prefix.empty()) {
        std::string& p = paths_.emplace_back();
        p.reserve(prefix.size() + 1 + o.name.size());
        p.append(prefix).append(1, '.').append(o.name);
        path = p;
      }
      byPath_.insert_or_assign(path, &o);
      each(o);
      add(o.children, path, each);
    }
  }
};

// The objects steps may name: a view's own (or a clip's), then the persistent ones. Each tree is
// indexed once and looked up in place, never merged into a copy.
struct Lookup {
  const Tree* first = nullptr;
  const Tree* second = nullptr;
  const Obj* find(const std::string& path) const {
    for (const Tree* t : {first, second}) {
      if (!t) continue;
      if (const Obj* o = t->find(path)) return o;
    }
    return nullptr;
  }
};

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

class Checker {
 public:
  Checker(const Level& level, const std::map<std::string, ItemDef>& items, const std::vector<Obj>& persistent)
      : L_(level), items_(items), persistentObjs_(persistent) {
    for (const auto* family : {&L_.takenFlags, &L_.stateFlags, &L_.otherFields, &L_.mainFlags})
      fields_.insert(family->begin(), family->end());
    for (int i = 0; i < L_.counters; ++i) fields_.insert(counterField(i));
    fields_.insert({"soundStatus", "pauseStatus"});
    for (int k = 1; k <= L_.slotCount; ++k) slots_.insert(numbered(L_.slotPrefix, k));
    viewTrees_.resize(L_.views.size());
    for (std::size_t i = 0; i < L_.views.size(); ++i) {
      const ViewDef& v = L_.views[i];
      views_[v.label] = &v;
      viewTrees_[i].index(v.objects, [&](const Obj& o) {
        std::vector<const ViewDef*>& in = drawnIn_[o.name];
        if (in.empty() || in.back() != &v) in.push_back(&v);
      });
    }
    persistent_.index(persistentObjs_);
  }

  std::vector<std::string> run() {
    checkTimeline();
    checkViews();
    checkNavigation();
    checkInspect();
    checkItems();
    checkDrops();
    Where setUp{"set-up", [] { return std::string("scene set-up"); }, {&persistent_}, {&persistent_}};
    checkSteps(L_.setUp, setUp);
    checkSlotDrawings();
    checkClips(L_.persistent, {&persistent_}, "");
    return problems_;
  }

 private:
  struct Where {
    std::string_view table{};
    std::function<std::string()> entry{};  // the entry's name, made only for a fault
    Lookup scene{};          // objects reached from the scene clip
    Lookup self{};           // objects reached from the clip whose frame runs
    std::string_view view{};  // the view the steps run in, if one
  };
  // An entry whose name is at hand.
  static std::function<std::string()> named(const std::string& entry) {
    return [&entry] { return entry; };
  }

  const Level& L_;
  const std::map<std::string, ItemDef>& items_;
  std::unordered_set<std::string> fields_{}, slots_{};
  std::unordered_map<std::string_view, const ViewDef*> views_{};
  std::vector<Tree> viewTrees_{};  // each view's own objects, by the view's place in the tables
  std::unordered_map<std::string_view, std::vector<const ViewDef*>> drawnIn_{};  // object name -> the views drawing it
  const std::vector<Obj>& persistentObjs_;
  Tree persistent_{};
  std::vector<std::string> problems_{};
  std::set<std::string> seen_{};

  void problem(std::string_view table, const std::string& entry, const std::string& what) {
    std::string msg = "level " + std::to_string(L_.number) + ", " + std::string(table) + ", " + entry + ": " + what;
    if (seen_.insert(msg).second) problems_.push_back(std::move(msg));
  }

  void field(const std::string& f, std::string_view table, const std::string& entry) {
    if (!fields_.count(f)) problem(table, entry, "undeclared flag " + quoted(f));
  }

  void slot(const std::string& s, std::string_view table, const std::string& entry) {
    if (!slots_.count(s)) problem(table, entry, "unknown slot " + quoted(s));
  }

  bool knownView(const std::string& v) const {
    auto it = views_.find(v);
    return it != views_.end() && it->second->frame != 0;
  }

  void viewName(const std::string& v, std::string_view table, const std::string& entry) {
    if (!knownView(v)) problem(table, entry, "unknown view " + quoted(v));
  }

  Lookup inView(const ViewDef& v) const {
    return {&viewTrees_.at(static_cast<std::size_t>(&v - L_.views.data())), &persistent_};
  }

  std::string in(const Where& w) const { return w.view.empty() ? "" : " in view " + std::string(w.view); }

  void checkSteps(const Steps& steps, const Where& w) {
    for (const Step& s : steps) {
      // The entry's text is made only for a step with a fault.
      auto entry = [&] { return w.entry() + " (" + s.text + ")"; };
      for (const ObjectRef& r : s.objects) {
        const Lookup& tree = r.path.scope == Scope::Self ? w.self : w.scene;
        if (r.path.path.empty()) continue;
        const Obj* o = tree.find(r.path.path);
        if (!o) {
          problem(w.table, entry(), "unknown instance name " + quoted(r.path.path) + in(w));
          continue;
        }
        if (r.frame > o->frames)
          problem(w.table, entry(),
                  "frame " + std::to_string(r.frame) + " is beyond the " + std::to_string(o->frames) + " frames of " +
                      r.path.path);
      }
      for (const std::string& f : s.fields)
        if (!fields_.count(f)) field(f, w.table, entry());
      for (const std::string& v : s.views)
        if (!knownView(v)) viewName(v, w.table, entry());
      for (const std::string& sl : s.slots)
        if (!slots_.count(sl)) slot(sl, w.table, entry());
      for (const std::string& item : s.items)
        if (!items_.count(item)) problem(w.table, entry(), "item " + quoted(item) + " has no pick-up rule");
      checkSteps(s.inner, w);
    }
  }

  void checkTimeline() {
    if (!(1 < L_.startFrame && L_.startFrame < L_.gameFrame && L_.gameFrame < L_.goverFrame))
      problem("timeline", "stages", "the stage frames must rise after frame 1");
    for (const Obj& o : L_.timelinePictures) {
      std::string entry = o.name.empty() ? "(no name)" : o.name;
      if (o.name.empty()) problem("timeline", entry, "a picture needs an instance name");
      if (!o.steps.empty() || !o.children.empty()) problem("timeline", entry, "a picture has no steps or children");
    }
  }

  // A code a level writes itself must open a lock: it is checked against the locks' own codes,
  // which the clue views spell, so the two cannot drift apart.
  void checkWrittenCodes() {
    std::vector<std::string> codes;
    bool collected = false;  // the codes are gathered only for a level that writes one
    for (const ViewDef& v : L_.views)
      for (const Obj& o : v.objects) {
        if (o.name != kClueText || !o.text) continue;
        if (!collected) codes = lockCodes(L_);
        collected = true;
        std::string rest = o.initialText;
        bool known = !rest.empty();
        for (std::size_t at = 0; known && at <= rest.size();) {
          std::size_t end = std::min(rest.find(" / ", at), rest.size());
          known = std::find(codes.begin(), codes.end(), rest.substr(at, end - at)) != codes.end();
          at = end + 3;
        }
        if (!known) problem("views", v.label, "the code " + quoted(o.initialText) + " written here opens no lock");
      }
  }

  void checkViews() {
    checkWrittenCodes();
    std::map<int, std::string> frames{};
    for (const ViewDef& v : L_.views) {
      if (v.frame == 0) {
        problem("views", v.label, "view " + quoted(v.label) + " is used but not declared");
        continue;
      }
      if (v.frame < 2) problem("views", v.label, "frame " + std::to_string(v.frame) + " is the set-up's");
      if (auto [it, fresh] = frames.emplace(v.frame, v.label); !fresh)
        problem("views", v.label, "frame " + std::to_string(v.frame) + " is also view " + it->second);
      std::unordered_set<std::string_view> names{};
      names.reserve(v.objects.size());
      for (const Obj& o : v.objects)
        if (!names.insert(o.name).second) problem("views", v.label, "two objects named " + quoted(o.name));

      Lookup tree = inView(v);
      checkSteps(v.enter, {"views", [&v] { return v.label + " set-up"; }, tree, tree, v.label});
      checkClips(v.objects, tree, v.label);
    }
    auto start = views_.find(L_.startView);
    if (start == views_.end() || !start->second->main)
      problem("views", "start view", quoted(L_.startView) + " is not a main view");
    if (!L_.mainFlags.empty() && static_cast<int>(L_.mainFlags.size()) != L_.mainViews)
      problem("views", "main-view flags",
              std::to_string(L_.mainFlags.size()) + " flags for " + std::to_string(L_.mainViews) + " main views");
  }

  // A slot drawn as a clip: it must be a slot, and its frame steps see the persistent objects.
  void checkSlotDrawings() {
    for (const auto& [name, drawing] : L_.slotDrawings) slot(name, "slots", "drawing of " + name);
    for (const Obj& o : persistentObjs_) {
      const std::vector<Obj>& slots = o.name == L_.slotHolder ? o.children : std::vector<Obj>{o};
      for (const Obj& s : slots)
        if (L_.slotDrawings.count(s.name)) checkClips({s}, {&persistent_}, "");
    }
  }

  // The frame steps of every clip in a view, with the objects of that view.
  void checkClips(const std::vector<Obj>& objects, const Lookup& view, const std::string& label) {
    for (const Obj& o : objects) {
      if (!o.steps.empty()) {
        Tree own{};  // only a clip with frame steps needs its own objects
        own.index(o.children);
        for (const auto& [frame, steps] : o.steps) {
          auto entry = [&o, frame = frame] { return o.name + " frame " + std::to_string(frame); };
          if (frame < 1 || frame > o.frames)
            problem("clips", entry(),
                    "frame " + std::to_string(frame) + " is beyond the " + std::to_string(o.frames) + " frames of " +
                        o.name);
          checkSteps(steps, {"clips", entry, view, {&own}, label});
        }
      }
      for (const Obj& c : o.children)
        if (c.first > o.frames)
          problem(
              "clips", o.name,
              quoted(c.name) + " is placed on frame " + std::to_string(c.first) + " of " + std::to_string(o.frames));
      checkClips(o.children, view, label);
    }
  }

  void checkNavigation() {
    for (const NavRow& row : L_.nav) {
      auto it = views_.find(row.view);
      if (it == views_.end() || !it->second->main)
        problem("navigation", row.view, quoted(row.view) + " is not a main view");
      for (const auto& [button, target] : row.moves) viewName(target, "navigation", row.view + " " + button);
    }
    if (!L_.returnLists.empty() && !L_.marks.empty())
      problem("navigation", "return", "a level returns by label lists or by close-up marks, not both");
    if ((!L_.returnLists.empty() || !L_.marks.empty()) && L_.closeButton.empty())
      problem("navigation", "return", "no close button to return with");
    for (const ReturnList& r : L_.returnLists) {
      std::string entry = "return to " + r.to;
      viewName(r.to, "navigation", entry);
      for (const std::string& l : r.labels) viewName(l, "navigation", entry);
    }
    for (const CloseUpMark& m : L_.marks) {
      std::string entry = "mark " + m.flag;
      field(m.flag, "navigation", entry);
      mainView(m.view, entry);
      for (const std::string& c : m.closeUps) viewName(c, "navigation", entry);
    }
    for (const std::string& v : L_.closeButtonAlso) mainView(v, "close button also in " + v);
  }

  void mainView(const std::string& v, const std::string& entry) {
    auto it = views_.find(v);
    if (it == views_.end() || !it->second->main) problem("navigation", entry, quoted(v) + " is not a main view");
  }

  void checkInspect() {
    for (const auto& [s, v] : L_.inspect) {
      slot(s, "inspect slots", s);
      viewName(v, "inspect slots", s);
    }
  }

  void checkItems() {
    for (const auto& [name, d] : items_) {
      std::string entry = name;
      slot(d.slot, "items", entry);
      field(d.taken, "items", entry);
      if (d.counter >= L_.counters) problem("items", entry, "no counter " + counterField(d.counter));
      for (const std::string& h : d.hides) slot(h, "items", entry);
      for (const Need& n : d.needs) field(n.field, "items", entry);
      // The pick-up runs in a view that draws the item: its steps see that view's objects too.
      auto drawing = drawnIn_.find(name);
      if (drawing == drawnIn_.end()) {
        checkSteps(d.extra, {"items", named(entry), {&persistent_}, {&persistent_}});
        continue;
      }
      for (const ViewDef* v : drawing->second)
        checkSteps(d.extra, {"items", named(entry), inView(*v), inView(*v), v->label});
    }
  }

  void checkDrops() {
    for (const DropGroup& g : L_.drops) {
      for (const DropTest& t : g.tests) {
        std::string entry = "entry " + t.entry + " (" + t.view + ": ";
        for (std::size_t i = 0; i < t.slots.size(); ++i) entry += (i ? "/" : "") + t.slots[i];
        entry += " on " + t.target + ")";
        if (t.view != g.tests.front().view)
          problem("drops", entry, "a view group holds tests of " + g.tests.front().view + " and " + t.view);
        // A test of no view names a target among the persistent objects (in an overlay).
        auto v = views_.find(t.view);
        if (!t.view.empty() && (v == views_.end() || v->second->frame == 0)) {
          problem("drops", entry, "unknown view " + quoted(t.view));
          continue;
        }
        Lookup tree = t.view.empty() ? Lookup{&persistent_} : inView(*v->second);
        if (!tree.find(t.target))
          problem("drops", entry,
                  "unknown instance name " + quoted(t.target) +
                      (t.view.empty() ? " among the objects of every view" : " in view " + t.view));
        if (t.slots.empty()) problem("drops", entry, "no slot");
        for (const std::string& s : t.slots) slot(s, "drops", entry);
        for (const Needs* n : {&t.condition, &t.inside})
          for (const Need& need : *n) field(need.field, "drops", entry);
        checkSteps(t.effect, {"drops", named(entry), tree, tree, t.view});
      }
    }
  }
};

}  // namespace

std::vector<std::string> checkTables(const Level& level, const std::map<std::string, ItemDef>& items,
                                     const std::vector<Obj>& persistent) {
  return Checker(level, items, persistent).run();
}

std::vector<std::string> checkTables(const Level& level) {
  std::map<std::string, ItemDef> items = itemDefs(level);
  return checkTables(level, items, persistentObjects(level, items));
}

}  // namespace lb::scene
