/*
 * Builds a clip that rests with one tappable child, and writes that child's pick-up rule into the
 * level's tables. The two halves are joined by the part name: obj() arms the child under it and
 * addTo() fills the rule for it. Both throw with every problem found at once.
 */
#include "scene/kinds/guarded_pickup_clip.h"

#include "scene/compile.h"
#include "scene/kinds/item_rule.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const GuardedPickupClip& c) {
  std::vector<std::string> out;
  std::string what = kindEntry("guarded pick-up clip", c.name);
  if (c.name.empty()) out.push_back(what + ": no instance name");
  if (c.part.empty()) out.push_back(what + ": no part to tap");
  if (c.arming < 2) out.push_back(what + ": its arming frame comes before frame 2");
  if (c.guard.field.empty()) out.push_back(what + ": no guard flag");
  if (c.slot.empty()) out.push_back(what + ": no slot to show");
  if (c.taken.empty()) out.push_back(what + ": no taken flag");
  return out;
}

}  // namespace

Obj GuardedPickupClip::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  Obj o = smallClip(name, className.empty() ? name : className, arming, locks ? Form::Standard : Form::LockFree);
  Obj piece;
  piece.name = part;
  piece.role = "item";
  piece.first = arming;
  o.add(std::move(piece));
  return o.at(arming, {armItems({own(part)}, false)});
}

void GuardedPickupClip::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // The rule may already exist under this name; its slot, taken flag and whole list of needs are
  // then replaced, not merged, while its other fields stay.
  ItemDef& rule = itemRule(level, part);
  rule.slot = slot;
  rule.taken = taken;
  rule.needs = {guard};
}

Step GuardedPickupClip::poseArmed(Need when) const { return poseIf(name, when, arming); }

}  // namespace lb::scene
