#include "scene/clue_codes.h"

#include <algorithm>
#include <functional>
#include <set>

namespace lb::scene {

namespace {

void eachStep(const Steps& steps, const std::function<void(const Step&)>& fn) {
  for (const Step& s : steps) {
    fn(s);
    eachStep(s.inner, fn);
  }
}

void eachObjectStep(const std::vector<Obj>& objects, const std::function<void(const Step&)>& fn) {
  for (const Obj& o : objects) {
    for (const auto& [frame, steps] : o.steps) eachStep(steps, fn);
    eachObjectStep(o.children, fn);
  }
}

// Every lock code of the level, wherever its step lies, in table order and without repeats (a
// lock whose pieces are copied into several views names its code once per view).
std::vector<Step::Code> allCodes(const Level& level) {
  std::vector<Step::Code> out;
  auto collect = [&out](const Step& s) {
    for (const Step::Code& c : s.codes) {
      bool known = std::any_of(out.begin(), out.end(),
                               [&c](const Step::Code& k) {
                                 return k.targets == c.targets && k.needs == c.needs && k.lock == c.lock;
                               });
      if (!known) out.push_back(c);
    }
  };
  eachStep(level.setUp, collect);
  for (const ViewDef& v : level.views) {
    eachStep(v.enter, collect);
    eachObjectStep(v.objects, collect);
  }
  eachObjectStep(level.persistent, collect);
  for (const auto& [slot, drawing] : level.slotDrawings) {
    for (const auto& [frame, steps] : drawing.steps) eachStep(steps, collect);
    eachObjectStep(drawing.children, collect);
  }
  for (const DropGroup& g : level.drops)
    for (const DropTest& t : g.tests) eachStep(t.effect, collect);
  return out;
}

std::string textFor(const std::vector<Step::Code>& codes, const ViewDef& view) {
  std::string text;
  for (const Step::Code& c : codes) {
    bool needed = std::any_of(view.seenFlags.begin(), view.seenFlags.end(), [&c](const std::string& f) {
      return std::find(c.needs.begin(), c.needs.end(), f) != c.needs.end();
    });
    if (needed) text += (text.empty() ? "" : " / ") + namedCode(c);
  }
  return text;
}

// Whether the lock's pieces (or its clip, for a click stepper) stand in the view.
bool piecesIn(const ViewDef& view, const std::string& lock) {
  bool found = false;
  std::function<void(const std::vector<Obj>&)> walk = [&](const std::vector<Obj>& objects) {
    for (const Obj& o : objects) {
      if (o.name == lock || o.name == lock + "1") found = true;
      walk(o.children);
    }
  };
  walk(view.objects);
  return found;
}

bool showsCode(const Step& s) {
  return std::any_of(s.objects.begin(), s.objects.end(), [](const ObjectRef& o) { return o.path.path == kClueText; }) ||
         std::any_of(s.inner.begin(), s.inner.end(), showsCode);
}

// The flags the view reads in the steps that show its written code (the code appears once they
// hold).
std::vector<std::string> flagsShowingCode(const Level& level, const ViewDef& view) {
  std::vector<std::string> out;
  auto collect = [&out](const Step& s) {
    if (showsCode(s)) out.insert(out.end(), s.fields.begin(), s.fields.end());
  };
  eachStep(view.enter, collect);
  eachObjectStep(view.objects, collect);
  for (const DropGroup& g : level.drops)
    for (const DropTest& t : g.tests)
      if (t.view == view.label) eachStep(t.effect, collect);
  return out;
}

// The name a written code's digits belong to: the one lock whose code they are; among several,
// the one whose pieces stand in the view that writes it, else the one that needs a flag the view
// shows the code under ("": none, or no way to tell).
std::string lockOf(const Level& level, const std::vector<Step::Code>& codes, const ViewDef& view,
                   const std::string& digits) {
  std::vector<const Step::Code*> found;
  for (const Step::Code& c : codes)
    if (spelledCode(c.targets) == digits &&
        std::none_of(found.begin(), found.end(), [&c](const Step::Code* f) { return f->name() == c.name(); }))
      found.push_back(&c);
  auto only = [&found](const std::function<bool(const Step::Code&)>& keep) -> std::string {
    std::vector<const Step::Code*> kept;
    std::copy_if(found.begin(), found.end(), std::back_inserter(kept), [&](const Step::Code* c) { return keep(*c); });
    return kept.size() == 1 ? kept.front()->name() : "";
  };
  if (found.size() == 1) return found.front()->name();
  if (std::string here = only([&](const Step::Code& c) { return piecesIn(view, c.lock); }); !here.empty()) return here;
  std::vector<std::string> flags = flagsShowingCode(level, view);
  return only([&](const Step::Code& c) {
    return std::any_of(c.needs.begin(), c.needs.end(),
                       [&](const std::string& n) { return std::find(flags.begin(), flags.end(), n) != flags.end(); });
  });
}

// The same code of the same lock, wherever its steps lie.
bool sameCode(const Step::Code& a, const Step::Code& b) {
  return a.targets == b.targets && a.needs == b.needs && a.lock == b.lock;
}

void eachCodeIn(Steps& steps, const std::function<void(Step::Code&)>& fn) {
  for (Step& s : steps) {
    for (Step::Code& c : s.codes) fn(c);
    eachCodeIn(s.inner, fn);
  }
}

void eachCodeIn(std::vector<Obj>& objects, const std::function<void(Step::Code&)>& fn) {
  for (Obj& o : objects) {
    for (auto& [frame, steps] : o.steps) eachCodeIn(steps, fn);
    eachCodeIn(o.children, fn);
  }
}

// Every lock code of the level with the view whose steps name it ("" : none, a drop's or the
// set-up's).
void eachCode(Level& level, const std::function<void(Step::Code&, const std::string& view)>& fn) {
  auto nowhere = [&fn](Step::Code& c) { fn(c, ""); };
  eachCodeIn(level.setUp, nowhere);
  for (ViewDef& v : level.views) {
    auto here = [&fn, &v](Step::Code& c) { fn(c, v.label); };
    eachCodeIn(v.enter, here);
    eachCodeIn(v.objects, here);
  }
  eachCodeIn(level.persistent, nowhere);
  for (auto& [slot, drawing] : level.slotDrawings) {
    for (auto& [frame, steps] : drawing.steps) eachCodeIn(steps, nowhere);
    eachCodeIn(drawing.children, nowhere);
  }
  for (DropGroup& g : level.drops)
    for (DropTest& t : g.tests) eachCodeIn(t.effect, nowhere);
}

// Whether `o` is one of the lock's pieces (prefix1 .. prefixN), or its clip for a click stepper.
bool isPiece(const Obj& o, const Step::Code& code) {
  if (o.name == code.lock) return true;
  for (std::size_t k = 1; k <= code.targets.size(); ++k)
    if (o.name == code.lock + std::to_string(k)) return true;
  return false;
}

// Labels the pieces of the lock among `objects` by its full name; `holders` gathers the names of
// the objects that hold them (a dial box), whose pictures elsewhere show the same pieces.
void labelPieces(std::vector<Obj>& objects, const Step::Code& code, const std::string& holder,
                 std::set<std::string>* holders) {
  for (Obj& o : objects) {
    if (isPiece(o, code)) {
      std::string number = o.name.substr(code.lock.size());
      o.caption = code.lock + number + " (" + code.where + ")";
      if (holders && !holder.empty()) holders->insert(holder);
    }
    labelPieces(o.children, code, o.name, holders);
  }
}

void labelHeldPieces(std::vector<Obj>& objects, const Step::Code& code, const std::set<std::string>& holders) {
  for (Obj& o : objects) {
    if (holders.count(o.name))
      labelPieces(o.children, code, o.name, nullptr);
    else
      labelHeldPieces(o.children, code, holders);
  }
}

}  // namespace

void nameSharedLocks(Level& level) {
  struct Lock {
    Step::Code code;
    std::vector<std::string> views{};  // those whose steps name its code
  };
  std::vector<Lock> locks;
  eachCode(level, [&locks](Step::Code& c, const std::string& view) {
    auto known = std::find_if(locks.begin(), locks.end(), [&c](const Lock& l) { return sameCode(l.code, c); });
    if (known == locks.end()) known = locks.insert(locks.end(), Lock{c});
    if (!view.empty() && std::find(known->views.begin(), known->views.end(), view) == known->views.end())
      known->views.push_back(view);
  });
  for (Lock& l : locks) {
    bool shared = !l.code.lock.empty() && std::any_of(locks.begin(), locks.end(), [&l](const Lock& other) {
      return &other != &l && other.code.lock == l.code.lock;
    });
    // The first view of its own: one that no other lock of the name names its code in.
    auto own = std::find_if(l.views.begin(), l.views.end(), [&](const std::string& v) {
      return std::none_of(locks.begin(), locks.end(), [&](const Lock& other) {
        return &other != &l && other.code.lock == l.code.lock &&
               std::find(other.views.begin(), other.views.end(), v) != other.views.end();
      });
    });
    if (!shared || own == l.views.end()) continue;
    l.code.where = *own;
  }
  for (const Lock& l : locks) {
    if (l.code.where.empty()) continue;
    eachCode(level, [&l](Step::Code& c, const std::string&) {
      if (sameCode(c, l.code)) c.where = l.code.where;
    });
    std::set<std::string> holders;
    for (ViewDef& v : level.views)
      if (std::find(l.views.begin(), l.views.end(), v.label) != l.views.end()) labelPieces(v.objects, l.code, "", &holders);
    for (ViewDef& v : level.views)
      if (std::find(l.views.begin(), l.views.end(), v.label) == l.views.end()) labelHeldPieces(v.objects, l.code, holders);
  }
}

std::string namedCode(const Step::Code& code) {
  return code.lock.empty() ? spelledCode(code.targets) : code.name() + ": " + spelledCode(code.targets);
}

std::string spelledCode(const std::vector<int>& targets) {
  std::string s;
  for (int t : targets) s += (s.empty() ? "" : " ") + std::to_string(t);
  return s;
}

std::string spelledGoal(const std::vector<std::vector<int>>& accepted) {
  std::vector<int> pictures;
  for (const std::vector<int>& a : accepted) pictures.push_back(a.empty() ? 0 : a.front());
  return spelledCode(pictures);
}

std::string spelledRows(const std::vector<std::vector<int>>& rows) {
  std::string s;
  for (const std::vector<int>& row : rows) s += (s.empty() ? "" : " / ") + spelledCode(row);
  return s;
}

Obj goalText(std::string goal, double width) {
  Obj o;
  o.name = kGoalText;
  o.text = true;
  o.initialText = std::move(goal);
  o.w = width, o.h = 32;
  return o;
}

double codeTextWidth(const std::string& code) { return 24 + 13.0 * static_cast<double>(code.size()); }

std::string clueText(const Level& level, const ViewDef& view) { return textFor(allCodes(level), view); }

std::vector<std::string> lockCodes(const Level& level) {
  std::vector<std::string> out;
  for (const Step::Code& c : allCodes(level)) out.push_back(namedCode(c));
  return out;
}

void nameWrittenCodes(Level& level) {
  std::vector<Step::Code> codes;
  bool collected = false;  // the codes are gathered only for a level that writes one
  for (ViewDef& v : level.views)
    for (Obj& o : v.objects) {
      if (o.name != kClueText || !o.text) continue;
      if (!collected) codes = allCodes(level);
      collected = true;
      std::string named;
      const std::string& text = o.initialText;
      for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = std::min(text.find(" / ", at), text.size());
        std::string part = text.substr(at, end - at);
        std::string lock = part.find(':') == std::string::npos ? lockOf(level, codes, v, part) : "";
        named += (named.empty() ? "" : " / ") + (lock.empty() ? part : lock + ": " + part);
        at = end + 3;
      }
      o.initialText = named;
      o.w = std::max(o.w, codeTextWidth(named));
    }
}

void addClueTexts(Level& level) {
  std::vector<Step::Code> codes;
  bool collected = false;  // the codes are gathered only for a level with clue views
  for (ViewDef& v : level.views) {
    if (v.seenFlags.empty()) continue;
    bool written = std::any_of(v.objects.begin(), v.objects.end(), [](const Obj& o) { return o.name == kClueText; });
    if (written) continue;
    if (!collected) codes = allCodes(level);
    collected = true;
    std::string text = textFor(codes, v);
    if (text.empty()) continue;
    Obj o;
    o.name = kClueText;
    o.role = "clue";
    o.text = true;
    o.initialText = text;
    o.w = codeTextWidth(text);
    o.h = 36;
    v.objects.push_back(std::move(o));
  }
}

}  // namespace lb::scene
