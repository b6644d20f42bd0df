/*
 * Compiles a drop set into one group of drop tests and the view steps that show placed parts again
 * on entry. pieceTest builds the test for a single piece; addTo adds the conditions that order the
 * pieces, then the countdown and the joint steps. Progress is kept in the piece flags alone.
 */
#include "scene/kinds/drop_set.h"

#include "scene/steps.h"

namespace lb::scene {

namespace {

DropTest pieceTest(const DropSet& ds, const DropSet::Piece& p, Needs condition) {
  DropTest t;
  t.view = ds.view;
  t.target = p.target.empty() ? ds.target : p.target;
  t.slots = {p.slot};
  // A kept slot can be dropped again, so its own flag at 0 is what stops a second placing.
  if (p.keep) condition.push_back({p.flag, 0});
  Needs& gated = ds.gateInside ? t.inside : condition;
  gated.insert(gated.end(), ds.gate.begin(), ds.gate.end());
  t.condition = std::move(condition);
  if (!p.shows.empty()) t.effect.push_back(show(p.shows));
  t.effect.insert(t.effect.end(), p.mark.begin(), p.mark.end());
  if (!p.keep) t.effect.push_back(hideSlot());
  t.effect.push_back(set(p.flag));
  t.entry = t.target + " <- " + p.slot;
  return t;
}

}  // namespace

void DropSet::addTo(LevelBuilder& level) const {
  std::vector<std::string> flags;
  for (const Piece& p : pieces) flags.push_back(p.flag);

  std::vector<DropTest> tests;
  if (opening) tests.push_back(pieceTest(*this, *opening, {}));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Needs condition;
    if (opening) condition.push_back({opening->flag});
    // Needing just the previous flag is enough: piece 3 needs piece 2, which itself needed piece
    // 1.
    if (fixedOrder && i > 0) condition.push_back({pieces[i - 1].flag});
    DropTest t = pieceTest(*this, pieces[i], condition);
    // Relies on the order in which pieceTest ends its effect: {show, hideSlot, set} becomes {show,
    // countDown, hideSlot, set}, and for a kept piece {show, set} becomes {show, countDown, set}.
    // It must run before the joint steps are appended, or the offset from the end would be wrong.
    if (counter >= 0) t.effect.insert(t.effect.end() - (pieces[i].keep ? 1 : 2), countDown(counter));
    if (!joint.empty()) t.effect.push_back(scene::joint(flags, joint));
    tests.push_back(std::move(t));
  }
  if (closing) tests.push_back(pieceTest(*this, *closing, all(flags)));
  level.group(std::move(tests));

  ViewBuilder& v = level.view(view);
  for (const std::optional<Piece>* p : {&opening, &closing})
    if (*p && !(*p)->shows.empty()) v.step(showIf((*p)->shows, {(*p)->flag}));
  for (const Piece& p : pieces)
    if (!p.shows.empty()) v.step(showIf(p.shows, {p.flag}));
  v.steps(redraw);
}

}  // namespace lb::scene
