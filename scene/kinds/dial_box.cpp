/*
 * Builds a dial box as one clip object and places it in each of its views. Frame 1 arms the pieces
 * through DialRule::arm with the box itself as holder, so each live copy compares its own pieces,
 * while the solved flag is read from the scene.
 */
#include "scene/kinds/dial_box.h"

#include <memory>

#include "scene/objects.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

Obj DialBox::clip() const {
  // A copy, so the default effect can be filled in without changing this description; the closure
  // then shares it as const.
  auto rule = std::make_shared<DialRule>(this->rule);
  if (rule->effect.empty()) rule->effect = {play(own(), 2)};
  std::shared_ptr<const DialRule> shared = rule;

  Obj box = smallClip(name, className, last, form);
  for (Obj& p : shared->pieces()) box.add(std::move(p));
  holdsItems(box, prize, last);

  Names names;
  // Piece names count from 1 but targets from 0: with targets {3, 1}, piece 1 is paired with frame
  // 3 and piece 2 with frame 1.
  for (std::size_t k = 1; k <= shared->targets.size(); ++k)
    names.objects.push_back({own(shared->piece(static_cast<int>(k))), shared->targets[k - 1]});
  if (!shared->solved.empty()) names.fields.push_back(shared->solved);
  for (auto& n : shared->needs) names.fields.push_back(n.field);
  names.fields.insert(names.fields.end(), shared->arming.begin(), shared->arming.end());
  Step arm = custom(
      "register the pieces " + shared->prefix,
      [shared](StepContext& ctx) { DialRule::arm(shared, ctx.scene, ctx.self); }, names);
  arm.codes = {shared->code()};
  arm.inner = shared->effect;
  box.at(1, {std::move(arm)});
  if (posesPieces) {
    Steps onTargets;
    for (std::size_t k = 1; k <= shared->targets.size(); ++k)
      onTargets.push_back(pose(own(shared->piece(static_cast<int>(k))), shared->targets[k - 1]));
    box.at(last, {when(all({shared->solved}), onTargets)});
  }
  return box;
}

void DialBox::addTo(LevelBuilder& level) const {
  Obj live = clip();
  for (std::size_t i = 0; i < views.size(); ++i) {
    ViewBuilder& v = level.view(views[i]);
    // A picture draws the box without its prizes: only the close-up offers them, and a picture
    // would go on showing them once taken.
    Obj o;
    // With three live views, the first two get copies and the third takes the box by move. With
    // pictures, the box must stay intact after the first view, because each later picture is made
    // from it.
    if (i > 0 && pictureCopies)
      o = pictureCopy(live, copiesNear);
    else if (i + 1 == views.size())
      o = std::move(live);  // the last view takes the box itself
    else
      o = live;
    if (i > 0) o.near = copiesNear;
    v.add(std::move(o));
    if (!rule.solved.empty()) v.step(poseIf(name, {rule.solved}, last));
  }
}

}  // namespace lb::scene
