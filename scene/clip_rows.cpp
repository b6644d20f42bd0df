// The clip rows and the clip table of rows.h.
#include <stdexcept>

#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

// An empty class name falls back to the clip's own name: ("", "door") gives "door", while ("lid",
// "door") gives "lid".
std::string classOf(const std::string& className, const std::string& name) { return className.empty() ? name : className; }

Obj roled(Obj o, const std::string& role) {
  // An empty role keeps whatever role the builder already gave the clip.
  if (!role.empty()) o.role = role;
  return o;
}

// Sets `flag` on the clip's last frame before the items there are armed (the arming step is that
// frame's last), so that whatever the items' pick-ups read sees it.
Obj flagged(Obj o, const std::string& flag, bool armsItems) {
  if (flag.empty()) return o;
  Steps& end = o.steps[o.frames];
  // With steps {a, arm}, arming gives {a, set, arm}; without it, {a, arm, set}. The last step is
  // taken to be the arming one without a check, so a builder that appends anything after it would
  // break this order.
  end.insert(armsItems && !end.empty() ? end.end() - 1 : end.end(), set(flag));
  return o;
}

}  // namespace

ClipTable& ClipTable::add(std::string name, std::function<Obj()> make) {
  // A name added twice keeps only the later maker. Nothing is built here; the maker runs when the
  // clip is looked up.
  makers_[std::move(name)] = std::move(make);
  return *this;
}

ClipTable& ClipTable::reveals(const std::vector<RevealClip>& rows) {
  // The part size is captured as each row is added, so a change to partSize afterwards does not
  // reach these clips.
  for (const RevealClip& r : rows)
    add(r.name, [r, size = partSize] {
      Obj o = roled(reveal(r.name, classOf(r.className, r.name), r.last, r.items, r.form), r.role);
      for (Obj& p : parts(r.parts, 2, true, size)) o.add(std::move(p));
      return flagged(std::move(o), r.flag, !r.items.empty());
    });
  return *this;
}

ClipTable& ClipTable::oneShots(const std::vector<OneShotClip>& rows) {
  // Each maker holds its own copy of the row, so the caller's vector may go away once this
  // returns.
  for (const OneShotClip& r : rows)
    add(r.name, [r] { return roled(oneShot(r.name, classOf(r.className, r.name), r.last, r.form), r.role); });
  return *this;
}

ClipTable& ClipTable::plain(const std::vector<PlainClip>& rows) {
  for (const PlainClip& r : rows)
    add(r.name, [r] { return roled(smallClip(r.name, classOf(r.className, r.name), r.last, Form::LockFree), r.role); });
  return *this;
}

ClipTable& ClipTable::stills(const std::vector<StillClip>& rows) {
  for (const StillClip& r : rows) add(r.name, [r] { return still(r.name, r.role, r.frames); });
  return *this;
}

ClipTable& ClipTable::holders(const std::vector<HolderClip>& rows) {
  for (const HolderClip& r : rows)
    add(r.name, [r] {
      Obj o = roled(itemHolder(r.name, classOf(r.className, r.name), r.items, r.last), r.role);
      // Only a holder with items has an arming step for the flag to go before.
      return flagged(std::move(o), r.flag, !r.items.empty());
    });
  return *this;
}

ClipTable& ClipTable::miniatures(const std::vector<MiniatureClip>& rows) {
  for (const MiniatureClip& r : rows)
    add(r.name, [r] { return miniature(r.name, classOf(r.className, r.name), r.last, r.items); });
  return *this;
}

ClipTable& ClipTable::lids(const std::vector<LidClip>& rows) {
  for (const LidClip& r : rows)
    add(r.name, [r] {
      Obj o = roled(smallClip(r.name, classOf(r.className, r.name), r.open, r.form), r.role);
      o.covers = r.item;
      o.undoneByLeaving = r.undoneByLeaving;
      o.at(r.open, {letTapsThrough()});
      // A lid arms no items, so its flag goes after all the steps of the last frame.
      return flagged(std::move(o), r.flag, false);
    });
  return *this;
}

ClipTable& ClipTable::boxes(const std::vector<DialBox>& boxes) {
  for (const DialBox& b : boxes) add(b.name, [b] { return b.clip(); });
  return *this;
}

Obj ClipTable::operator()(const std::string& name) const {
  auto it = makers_.find(name);
  if (it == makers_.end()) throw std::out_of_range("level " + std::to_string(level_) + " has no clip " + name);
  // The maker runs on every call, so callers get separate objects they can change freely.
  return it->second();
}

}  // namespace lb::scene
