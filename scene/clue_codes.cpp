#include "scene/clue_codes.h"

#include <algorithm>
#include <functional>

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
                               [&c](const Step::Code& k) { return k.targets == c.targets && k.needs == c.needs; });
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
    if (needed) text += (text.empty() ? "" : " / ") + spelledCode(c.targets);
  }
  return text;
}

}  // namespace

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
  for (const Step::Code& c : allCodes(level)) out.push_back(spelledCode(c.targets));
  return out;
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
