/*
 * Ties several item rules to one slot and one counter, and adds the drop that spends the full
 * stack where a use is given. addTo() checks the definition before it touches the level, then
 * edits the members' rules and adds useTest(). The counter index links the two sides: pick-ups
 * count it up and the drop tests it.
 */
#include "scene/kinds/stack_counter.h"

#include "scene/compile.h"
#include "scene/kinds/item_rule.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const StackCounter& k) {
  std::vector<std::string> out;
  std::string name = "stack counter " + (k.slot.empty() ? std::string("(no slot)") : k.slot);
  if (k.slot.empty()) out.push_back(name + ": no stack slot");
  if (k.counter < 0) out.push_back(name + ": counter " + std::to_string(k.counter) + " is not a counter");
  if (k.full < 1) out.push_back(name + ": full count " + std::to_string(k.full) + " is below 1");
  if (static_cast<int>(k.members.size()) < k.full)
    out.push_back(name + ": " + std::to_string(k.members.size()) + " members cannot reach the full count " +
                  std::to_string(k.full));
  if (k.use && (k.use->view.empty() || k.use->target.empty() || k.use->flag.empty()))
    out.push_back(name + ": its use needs a view, a target and a flag");
  return out;
}

}  // namespace

// Call it only with use set, since it is read here without a check; addTo() tests for it first.
DropTest StackCounter::useTest() const {
  DropTest t;
  t.view = use->view;
  t.target = use->target;
  t.slots = {slot};
  // Equality: a count above the full one would not pass either.
  t.condition = {{counterField(counter), static_cast<double>(full)}};
  t.effect = use->effect.empty() ? Steps{play(use->target, 2)} : use->effect;
  t.effect.push_back(hideSlot());
  t.effect.push_back(hideCounter(counter));
  t.effect.push_back(set(use->flag));
  t.entry = "stack " + slot + " on " + use->target;
  return t;
}

void StackCounter::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // Counters are numbered from 0, so counter 1 needs a table of 2; a larger table is left alone.
  if (level.tables().counters <= counter) level.counters(counter + 1);
  for (const Member& m : members) {
    ItemDef& d = itemRule(level, m.item);
    d.slot = slot;
    d.counter = counter;
    // Appended, so slots that the item's rule already hides stay in the list.
    d.hides.insert(d.hides.end(), m.hides.begin(), m.hides.end());
  }
  if (use) level.drop(useTest());
}

}  // namespace lb::scene
