/*
 * Implements dial locks in two layers. DialRule describes the pieces, arms their taps and tests
 * the pattern inside whatever clip holds them; DialLock adds a view's entry step, which first
 * redraws from the scene's flags and then arms. A tap passes the guard, turns one piece, compares
 * all of them, and on a match runs the effect before the solved flag is set. Progress on an
 * unsolved lock lives only in the frames of the pieces.
 */
#include "scene/kinds/dial_lock.h"

#include <algorithm>

#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

// Targets {1, 4, 3} give 4; {1, 1} gives 2, because a piece with a single frame could never move.
int DialRule::frames() const {
  if (pieceFrames > 0) return pieceFrames;
  int most = 2;
  for (int t : targets) most = std::max(most, t);
  return most;
}

Step::Code DialRule::code() const {
  Step::Code c{targets, arming, prefix};
  // Only the field names go into the code, not the values the needs ask for.
  for (const Need& n : needs) c.needs.push_back(n.field);
  return c;
}

std::vector<Obj> DialRule::pieces() const {
  std::vector<Obj> out;
  for (std::size_t k = 1; k <= targets.size(); ++k) {
    Obj p;
    p.name = piece(static_cast<int>(k));
    p.role = "dial";
    p.frames = frames();
    out.push_back(std::move(p));
  }
  return out;
}

namespace {

// Whether a tap steps the pieces now (they turn round, so a tap they take always moves them).
bool guardLets(const DialRule& r, const SceneClip& scene) {
  // Without a solved flag the lock never counts as solved, so Guard::Solved then lets every tap
  // through.
  bool solved = !r.solved.empty() && scene.get(r.solved) == 1;
  switch (r.guard) {
    case Guard::Solved:
      return !solved;
    case Guard::Arming:
      return !solved && scene.holds(all(r.arming));
    case Guard::Unguarded:
      return true;
  }
  return false;
}

// A missing piece, or one that is not a clip, counts as a mismatch. This runs only after a tap, so
// a pattern completed while a need is unmet does not open when that need is met later; another tap
// has to bring the match.
bool matches(const DialRule& r, const SceneClip& scene, const Clip& holder) {
  for (std::size_t k = 1; k <= r.targets.size(); ++k) {
    DisplayObject* o = holder.find(r.piece(static_cast<int>(k)));
    Clip* p = o ? o->asClip() : nullptr;
    if (!p || p->currentFrame() != r.targets[k - 1]) return false;
  }
  return scene.holds(r.needs);
}

}  // namespace

void DialRule::arm(const std::shared_ptr<const DialRule>& rule, SceneClip& scene, Clip& holder) {
  // Held weakly so that the tap handlers do not keep the holder alive; once it is gone a tap does
  // nothing.
  std::weak_ptr<DisplayObject> weakHolder = holder.weak();
  for (std::size_t k = 1; k <= rule->targets.size(); ++k) {
    DisplayObject* piece = holder.find(rule->piece(static_cast<int>(k)));
    if (!piece) continue;
    auto movable = [rule](SceneClip& s, DisplayObject&) { return guardLets(*rule, s); };
    scene.onPieceTap(*piece, rule->prefix + "fun", movable, [rule, weakHolder](DisplayObject& tapped) {
      auto h = std::dynamic_pointer_cast<Clip>(weakHolder.lock());
      SceneClip* s = SceneClip::of(tapped);
      Clip* piece = tapped.asClip();
      if (!h || !s || !piece || !guardLets(*rule, *s)) return;
      int f = piece->currentFrame();
      // With 4 frames, a piece on 2 goes to 3 and a piece on 4 goes back to 1.
      piece->gotoAndStop(f < piece->totalFrames() ? f + 1 : 1);
      if (!matches(*rule, *s, *h)) return;
      StepContext ctx{*s, *h, nullptr, &tapped};
      SceneClip::runSteps(rule->effect, ctx);
      // The scene may be destroyed by the time the effect returns, so the flag is written only if
      // it still stands.
      if (!rule->solved.empty() && !rule->solvedByEffect && !s->destroyed()) s->put(rule->solved, 1);
    });
  }
}

void DialLock::addTo(LevelBuilder& level) const {
  auto lock = std::make_shared<const DialLock>(*this);
  // Shares ownership of the whole lock while pointing at its rule, so a handler that holds the
  // rule keeps the lock alive.
  std::shared_ptr<const DialRule> shared(lock, &lock->rule);
  auto holderOf = [lock](StepContext& ctx) -> Clip* {
    return lock->holder.empty() ? &ctx.scene : ctx.scene.clipAt(lock->holder);
  };
  // Shows the placed pieces and, once solved, shows the lock solved.
  auto redraw = [lock, holderOf](StepContext& ctx) {
    Clip* h = holderOf(ctx);
    if (!h) return;
    const DialRule& r = lock->rule;
    // Bounded by both lists: with one placed flag and three targets, only piece 1 follows a flag
    // and the other two keep their visibility.
    for (std::size_t k = 0; k < lock->placed.size() && k < r.targets.size(); ++k)
      if (DisplayObject* p = h->find(r.piece(static_cast<int>(k + 1))))
        p->visible = ctx.scene.get(lock->placed[k]) == 1;
    if (r.solved.empty() || ctx.scene.get(r.solved) != 1) return;
    SceneClip::runSteps(lock->whenSolved, ctx);
    if (!lock->posesPieces && !lock->hidesPieces) return;
    for (std::size_t k = 1; k <= r.targets.size(); ++k) {
      DisplayObject* o = h->find(r.piece(static_cast<int>(k)));
      if (!o) continue;
      // Hiding wins over posing, which matters because posesPieces is true by default.
      if (lock->hidesPieces)
        o->visible = false;
      else if (Clip* p = o->asClip())
        p->gotoAndStop(r.targets[k - 1]);
    }
  };
  Names names;
  names.fields = placed;
  if (!shared->solved.empty()) names.fields.push_back(shared->solved);
  for (auto& n : shared->needs) names.fields.push_back(n.field);
  names.fields.insert(names.fields.end(), shared->arming.begin(), shared->arming.end());
  std::string base = holder.empty() ? "" : holder + ".";
  for (std::size_t k = 1; k <= shared->targets.size(); ++k)
    names.objects.push_back({base + shared->piece(static_cast<int>(k)), shared->targets[k - 1]});

  // The copies in other views are pictures of the pieces: no tap turns them.
  auto addPieces = [&](ViewBuilder& v, const std::string& beside, bool picture) {
    // Pieces inside a holder belong to that clip, so none are added to the view itself.
    if (!addsPieces || !holder.empty()) return;
    for (Obj& p : shared->pieces()) {
      p.near = beside;
      p.picture = picture;
      v.add(std::move(p));
    }
  };
  ViewBuilder& v = level.view(view);
  addPieces(v, near, false);
  Step entry = custom(
      "dial lock " + shared->prefix,
      [shared, redraw, holderOf](StepContext& ctx) {
        Clip* h = holderOf(ctx);
        if (!h) return;
        redraw(ctx);
        DialRule::arm(shared, ctx.scene, *h);
      },
      names);
  entry.codes = {shared->code()};
  entry.inner = shared->effect;
  entry.inner.insert(entry.inner.end(), whenSolved.begin(), whenSolved.end());
  v.step(std::move(entry));
  for (const std::string& c : copies) {
    ViewBuilder& copy = level.view(c);
    addPieces(copy, copiesNear, true);
    // Copies run redraw without DialRule::arm, so this step registers no taps for them.
    Step s = custom("copies of dial lock " + shared->prefix, redraw, names);
    s.inner = whenSolved;
    copy.step(std::move(s));
  }
}

}  // namespace lb::scene
