/*
 * Builds the pieces, marks and progress clip of a lock solved through several patterns in order,
 * and runs it. On view entry a custom step hooks the taps and redraws from the flags; a tap then
 * steps a piece, and matchingStage() compares the frames of the pieces with the patterns. Scene
 * flags hold what lasts, one per stage, and the progress clip shows it. The callbacks share a
 * const copy of the definition, so they do not depend on the StagedLock that made them.
 */
#include "scene/kinds/staged_lock.h"

#include <algorithm>
#include <memory>

#include "scene/compile.h"
#include "scene/patterns.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

std::vector<std::string> problems(const StagedLock& l) {
  std::vector<std::string> out;
  std::string what = "staged lock " + (l.prefix.empty() ? std::string("(no prefix)") : l.prefix);
  if (l.prefix.empty() || l.view.empty() || l.progress.empty()) out.push_back(what + ": needs a prefix, a view and a progress clip");
  if (l.stages.empty()) out.push_back(what + ": no stages");
  // Segments must not overlap: with placedRest 5 and a first stage from 6 to 10, the second may
  // start at 11 but not at 10.
  int last = l.placedRest;
  for (std::size_t k = 0; k < l.stages.size(); ++k) {
    const StagedLock::Stage& s = l.stages[k];
    std::string stage = what + " stage " + std::to_string(k + 1);
    if (static_cast<int>(s.targets.size()) != l.pieces()) out.push_back(stage + ": one target per piece");
    if (s.flag.empty()) out.push_back(stage + ": no flag");
    if (s.from <= last || s.rest < s.from) out.push_back(stage + ": its segment must follow the one before");
    last = s.rest;
  }
  return out;
}

// Gives 0 for an object that is absent or no clip; frames count from 1, so 0 matches no real
// target.
int frameOf(const Clip& holder, const std::string& name) {
  DisplayObject* o = holder.find(name);
  Clip* c = o ? o->asClip() : nullptr;
  return c ? c->currentFrame() : 0;
}

// The first stage whose pattern every piece shows, or -1.
int matchingStage(const StagedLock& l, const Clip& holder) {
  // The lowest stage wins when two have the same pattern.
  for (std::size_t k = 0; k < l.stages.size(); ++k) {
    bool all = true;
    for (int p = 1; p <= l.pieces() && all; ++p) all = frameOf(holder, l.piece(p)) == l.stages[k].targets[static_cast<std::size_t>(p - 1)];
    if (all) return static_cast<int>(k);
  }
  return -1;
}

// A piece steps while the lock is armed, up to its last frame, where it stays.
bool armed(const StagedLock& l, const SceneClip& scene) { return scene.holds(all(l.arming)); }
bool stepsOn(const Clip& piece) { return piece.currentFrame() < piece.totalFrames(); }

bool movable(const StagedLock& l, const SceneClip& scene, DisplayObject& piece) {
  Clip* c = piece.asClip();
  return c && armed(l, scene) && stepsOn(*c);
}

void tapPiece(const StagedLock& l, DisplayObject& tapped) {
  SceneClip* scene = SceneClip::of(tapped);
  Clip* piece = tapped.asClip();
  if (!scene || !piece || !armed(l, *scene)) return;
  // A piece already on its last frame stays put, yet the pattern is still checked.
  if (stepsOn(*piece)) piece->gotoAndStop(piece->currentFrame() + 1);
  int k = matchingStage(l, *scene);
  if (k < 0) return;
  const StagedLock::Stage& s = l.stages[static_cast<std::size_t>(k)];
  // Stages are credited once and in order: the pattern of stage 2 counts only while its own flag
  // is not 1 and the flag of stage 1 is.
  if (scene->get(s.flag) == 1 || (k > 0 && scene->get(l.stages[static_cast<std::size_t>(k - 1)].flag) != 1)) return;
  if (Clip* progress = scene->clipAt(l.progress)) progress->gotoAndPlay(s.from);
  StepContext ctx{*scene, *scene, nullptr, &tapped};
  SceneClip::runSteps(s.effect, ctx);
  // The effects may have destroyed the scene, so nothing may touch it before this test.
  if (scene->destroyed()) return;
  if (!s.mark.empty())
    if (DisplayObject* m = scene->object(s.mark)) m->visible = true;
  // Set last, so the effects run while the flag is not yet 1.
  scene->put(s.flag, 1);
}

// Poses the pieces of every credited stage at their targets (the pieces each stage adds to the one
// before), shows the marks when asked, and rests the progress clip where the flags say.
void redraw(const StagedLock& l, StepContext& ctx, bool marks) {
  // A rest of 0 means that the progress clip is left where it is.
  int rest = ctx.scene.get(l.placedFlag) == 1 ? l.placedRest : 0;
  // Pieces are taken to stand on frame 1, so a target of 1 poses nothing at first.
  std::vector<int> before(static_cast<std::size_t>(l.pieces()), 1);
  for (const StagedLock::Stage& s : l.stages) {
    if (ctx.scene.get(s.flag) != 1) break;
    for (int p = 1; p <= l.pieces(); ++p) {
      int target = s.targets[static_cast<std::size_t>(p - 1)];
      // Targets {3, 1} then {3, 4} pose piece 1 at 3 in the first round and only piece 2, at 4, in
      // the second.
      if (target == before[static_cast<std::size_t>(p - 1)]) continue;
      if (Clip* c = ctx.scene.clipAt(l.piece(p))) c->gotoAndStop(target);
      before[static_cast<std::size_t>(p - 1)] = target;
    }
    if (marks && !s.mark.empty())
      if (DisplayObject* m = ctx.scene.object(s.mark)) m->visible = true;
    rest = s.rest;
  }
  if (rest > 0)
    if (Clip* c = ctx.scene.clipAt(l.progress)) c->gotoAndStop(rest);
}

}  // namespace

// A segment played by tapPiece() halts at its end because each stage's rest frame gets a stop. The
// last stage's rest is also the clip's length and the frame given for the prize.
Obj StagedLock::progressClip() const {
  int last = stages.empty() ? 2 : stages.back().rest;
  Obj o = smallClip(progress, progressClass.empty() ? progress : progressClass, last, Form::LockFree);
  o.role = "target";
  if (placedRest > 0) o.at(placedRest, {rest()});
  for (const Stage& s : stages) o.at(s.rest, {rest()});
  return holdsItems(o, prize, last);
}

void StagedLock::addTo(LevelBuilder& level) const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  auto lock = std::make_shared<const StagedLock>(*this);
  // Without pieceFrames a piece gets as many frames as the highest target, at least 2: targets {3,
  // 1} and {3, 4} give 4, and stepsOn() holds it there.
  int most = 2;
  for (const Stage& s : stages) most = std::max(most, *std::max_element(s.targets.begin(), s.targets.end()));
  int frames = pieceFrames > 0 ? pieceFrames : most;

  Names names;
  names.fields = arming;
  if (!placedFlag.empty()) names.fields.push_back(placedFlag);
  names.objects.push_back({progress, placedRest > 0 ? placedRest : 1});
  for (const Stage& s : stages) {
    names.fields.push_back(s.flag);
    names.objects.push_back({progress, s.rest});
  }
  for (int p = 1; p <= pieces(); ++p) names.objects.push_back({piece(p), stages.back().targets[static_cast<std::size_t>(p - 1)]});
  // Only the lock's own view draws the marks, so the steps of the copy views must not name them.
  Names withMarks = names;
  for (const Stage& s : stages)
    if (!s.mark.empty()) withMarks.objects.push_back({s.mark});

  // The copies in other views are pictures of the pieces: no tap turns them.
  auto addPieces = [&](ViewBuilder& v, bool picture) {
    for (int p = 1; p <= pieces(); ++p) {
      Obj o;
      o.name = piece(p);
      o.role = "dial";
      o.frames = frames;
      o.picture = picture;
      v.add(std::move(o));
    }
    v.add(progressClip());
  };

  ViewBuilder& v = level.view(view);
  addPieces(v, false);
  for (const Stage& s : stages) {
    if (s.mark.empty()) continue;
    Obj m;
    m.name = s.mark;
    m.role = "part";
    m.visible = false;
    v.add(std::move(m));
  }
  Step entry = custom(
      "staged lock " + prefix,
      [lock](StepContext& ctx) {
        for (const Stage& s : lock->stages)
          if (DisplayObject* m = s.mark.empty() ? nullptr : ctx.scene.object(s.mark)) m->visible = false;
        for (int p = 1; p <= lock->pieces(); ++p)
          if (DisplayObject* piece = ctx.scene.object(lock->piece(p)))
            ctx.scene.onPieceTap(
                *piece, lock->prefix + "fun",
                [lock](SceneClip& scene, DisplayObject& p) { return movable(*lock, scene, p); },
                [lock](DisplayObject& tapped) { tapPiece(*lock, tapped); });
        redraw(*lock, ctx, true);
      },
      withMarks);
  // The effects run from tapPiece() when a stage is credited, not on view entry; inner lists them
  // with the step.
  for (const Stage& s : stages) entry.inner.insert(entry.inner.end(), s.effect.begin(), s.effect.end());
  // Its code is the last stage's pattern (it holds the stages before it), needing the arming flags.
  entry.codes = {{stages.back().targets, arming, prefix}};
  v.step(std::move(entry));
  for (const std::string& c : copies) {
    ViewBuilder& copy = level.view(c);
    addPieces(copy, true);
    copy.step(custom("copies of staged lock " + prefix, [lock](StepContext& ctx) { redraw(*lock, ctx, false); }, names));
  }
}

}  // namespace lb::scene
