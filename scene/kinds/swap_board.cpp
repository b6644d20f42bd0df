/*
 * Builds a swap board's objects and runs its play. obj checks the definition, turns links into a
 * neighbour table, lays out the clip and puts a set-up step on frame 1, which starts a Runner.
 * Control then goes from setUp to press, to move and, when the slide ends, to moved, which may
 * start the delayed steps. A tile's current frame is its picture, so the tiles themselves hold the
 * arrangement, while a shared Play holds the selection and the moving pair.
 */
#include "scene/kinds/swap_board.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/player.h"
#include "scene/compile.h"
#include "scene/kinds/board_grid.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

constexpr double kTile = 40, kPitch = 48;
// The handlers are registered under this key and removed by it once the board is solved.
constexpr const char *kPressKey = "click_fun";

std::string tileName(int k) { return "a" + std::to_string(k); }
std::string tilePath(int k) { return "mc." + tileName(k); }

// The board's own state, new with every board instance (frame 1).
struct Play {
  bool selected = false;
  int first = 0;   // the first-pressed tile
  int second = 0;  // the second-pressed tile, until its move ends
};

// Gathers all complaints so that obj can throw them together. setUp and press index the start
// pictures and the table without checks of their own and rely on these. With links given the table
// may be empty, since obj fills it.
std::vector<std::string> problems(const SwapBoard &b) {
  std::vector<std::string> out;
  std::string me = kindEntry("swap board", b.name);
  int n = b.tiles();
  if (n < 2) out.push_back(me + ": needs two tiles or more");
  if (!b.links.empty() && !b.neighbours.empty()) out.push_back(me + ": give its links or its neighbour table, not both");
  if ((b.links.empty() && static_cast<int>(b.neighbours.size()) != n) || static_cast<int>(b.goal.size()) != n)
    out.push_back(me + ": the neighbour table and the goal need one entry per tile");
  if (!b.cells.empty() && static_cast<int>(b.cells.size()) != n) out.push_back(me + ": one grid place per tile");
  for (const auto &list : b.neighbours)
    for (int k : list)
      if (k < 1 || k > n) out.push_back(me + ": neighbour " + std::to_string(k) + " is not a tile");
  for (auto [from, to] : b.links)
    if (from < 1 || from > n || to < 1 || to > n || from == to)
      out.push_back(me + ": link " + std::to_string(from) + "-" + std::to_string(to) + " does not join two tiles");
  for (int p : b.start)
    if (p < 1 || p > n) out.push_back(me + ": start picture " + std::to_string(p) + " is not a picture");
  if (b.last < 2) out.push_back(me + ": the solved frame comes after frame 1");
  return out;
}

// Holds the board and the scene weakly, because the tiles' own handlers keep a Runner alive and
// must not keep the board alive in turn. Copies made for callbacks share play_, so a press and the
// end of its move see the same pair.
class Runner {
 public:
  Runner(std::shared_ptr<const SwapBoard> def, Clip &board, SceneClip &scene)
      : def_(std::move(def)), board_(board.weak()), scene_(scene.weak()) {}

  // Frame 1: a new board.
  void setUp(SceneClip &scene, Clip &board) {
    for (const char *mover : {"mc.t1", "mc.t2"})
      if (DisplayObject *m = board.find(mover)) m->visible = false;
    auto self = std::make_shared<Runner>(*this);
    for (int k = 1; k <= def_->tiles(); ++k)
      if (DisplayObject *t = board.find(tilePath(k)))
        scene.onPress(*t, kPressKey, [self](DisplayObject &tile) { self->press(tile); });
    if (DisplayObject *blocker = board.find("hide_mc1")) blocker->visible = false;
    // Tile k stops on frame start[k-1]: with start {3, 2, 1}, a1 shows picture 3.
    for (int k = 1; k <= def_->tiles(); ++k)
      if (Clip *t = tile(k)) t->gotoAndStop(def_->start[static_cast<std::size_t>(k - 1)]);
    // Done last, once the tiles have their pictures and handlers. An empty condition list means no
    // restoring, so it is tested apart from holds.
    if (!def_->restoredWhen.empty() && scene.holds(def_->restoredWhen)) board.gotoAndStop(def_->last);
  }

 private:
  std::shared_ptr<const SwapBoard> def_;
  std::weak_ptr<DisplayObject> board_;
  std::weak_ptr<DisplayObject> scene_;
  std::shared_ptr<Play> play_ = std::make_shared<Play>();

  // The pointer can still lock while the clip is already destroyed, so both are checked; callers
  // get null in either case.
  Clip *board() const {
    auto b = board_.lock();
    return b && !b->destroyed() ? b->asClip() : nullptr;
  }
  Clip *tile(int k) const {
    Clip *b = board();
    DisplayObject *t = b ? b->find(tilePath(k)) : nullptr;
    return t ? t->asClip() : nullptr;
  }
  Clip *mover(const char *name) const {
    Clip *b = board();
    DisplayObject *m = b ? b->find(std::string("mc.") + name) : nullptr;
    return m ? m->asClip() : nullptr;
  }
  SceneClip *scene() const {
    auto s = scene_.lock();
    return s && !s->destroyed() ? dynamic_cast<SceneClip *>(s.get()) : nullptr;
  }
  void unlockHeld() const {
    if (!def_->holdsInput) return;
    if (SceneClip *s = scene()) s->unlockInput();
  }
  // What a callback that must lift the scene's lock belongs to: the scene while the board holds
  // input, else `own` (dropped with the board).
  std::weak_ptr<DisplayObject> owner(std::weak_ptr<DisplayObject> own) const {
    return def_->holdsInput ? scene_ : std::move(own);
  }
  // A missing tile gives 0 instead of being left out, so entry k-1 still belongs to tile k when
  // solvedBy compares.
  std::vector<int> pictures() const {
    std::vector<int> out;
    for (int k = 1; k <= def_->tiles(); ++k) {
      Clip *t = tile(k);
      out.push_back(t ? t->currentFrame() : 0);
    }
    return out;
  }
  DisplayObject *blocker() const {
    Clip *b = board();
    return b ? b->find("hide_mc1") : nullptr;
  }

  // click_fun: a press on a tile.
  void press(DisplayObject &pressed) {
    // The tile's number is read from its name: a12 gives 12.
    int k = trailingNumber(pressed.name);
    Player::current().trace().write(std::to_string(k));
    Play &p = *play_;
    if (!p.selected) {
      p.selected = true;
      p.first = k;
      pressed.glow = true;
      return;
    }
    // The second press ends the selection whether or not it swaps. p.first keeps its number, as
    // moved needs it to show the tile again.
    p.selected = false;
    // Only the first tile's list counts. If a1 lists 2 but a2 does not list 1, pressing a1 then a2
    // swaps, while a2 then a1 only clears the selection.
    const auto &listed = def_->neighbours[static_cast<std::size_t>(p.first - 1)];
    if (std::find(listed.begin(), listed.end(), k) != listed.end()) move(p.first, k);
    for (int t = 1; t <= def_->tiles(); ++t)
      if (Clip *c = tile(t)) c->glow = false;
  }

  // The exchange is made in the model at once; the movers only show it.
  void move(int first, int second) {
    Clip *a = tile(first);
    Clip *b = tile(second);
    Clip *t1 = mover("t1");
    Clip *t2 = mover("t2");
    DisplayObject *cover = blocker();
    // Everything the move needs is checked before the lock is taken or a picture changed, so
    // giving up here leaves nothing half done.
    if (!a || !b || !t1 || !t2 || !cover) return;
    play_->second = second;
    if (def_->holdsInput)
      if (SceneClip *s = scene()) s->lockInput(board());
    // The blocker is parked beside the tiles while it is hidden; shown, it
    // covers them all.
    if (DisplayObject *grid = a->parent())
      cover->x = grid->x, cover->y = grid->y, cover->w = grid->w, cover->h = grid->h;
    cover->visible = t1->visible = t2->visible = true;
    Point from{a->x, a->y}, to{b->x, b->y};
    // Each mover starts on the other tile's place. If a1 shows 5 and a2 shows 7, t1 carries 7 from
    // a2 to a1 and t2 carries 5 from a1 to a2.
    t1->x = to.x, t1->y = to.y;
    t2->x = from.x, t2->y = from.y;
    // Both pictures are read before either tile changes; otherwise the second tile would get its
    // own picture back.
    int pictureA = a->currentFrame(), pictureB = b->currentFrame();
    t1->gotoAndStop(pictureB);
    t2->gotoAndStop(pictureA);
    // The tiles take their new pictures unseen, and moved shows them when the movers have arrived.
    a->visible = b->visible = false;
    a->gotoAndStop(pictureB);
    b->gotoAndStop(pictureA);
    slide(*t1, from, def_->moveSeconds, t1->weak(), {});
    auto self = std::make_shared<Runner>(*this);
    // Both slides last equally long, so only this one reports the end. When the board holds input
    // the callback belongs to the scene, so the lock is still lifted if the board goes first.
    slide(*t2, to, def_->moveSeconds, owner(t2->weak()), [self] { self->moved(); });
  }

  // truefun: the end of a move.
  void moved() {
    Clip *b = board();
    // Reached when the board went during the move: there is nothing to compare, only a lock to
    // lift.
    if (!b) return unlockHeld();
    for (const char *m : {"t1", "t2"})
      if (Clip *c = mover(m)) c->visible = false;
    if (DisplayObject *cover = blocker()) cover->visible = false;
    for (int k : {play_->first, play_->second})
      if (Clip *t = tile(k)) t->visible = true;
    bool later = !def_->solvedLater.empty();
    SceneClip *here = SceneClip::of(*b);
    bool solved = def_->solvedBy(pictures()) && (def_->needs.empty() || (here && here->holds(def_->needs)));
    // The lock outlasts the move in one case, a solved board with delayed steps; the timer below
    // then lifts it.
    if (!solved || !later) unlockHeld();
    if (!solved) return;
    Player::current().trace().write(kBoardSolvedTrace);
    SceneClip *scene = SceneClip::of(*b);
    if (!scene) return unlockHeld();
    for (int k = 1; k <= def_->tiles(); ++k)
      if (Clip *t = tile(k)) {
        // The tiles go dead before any solve step runs, so no new swap can start during the delay.
        t->off(EventType::Press, kPressKey);
        t->buttonMode = false;
      }
    StepContext ctx{*scene, *b};
    SceneClip::runSteps(def_->solvedNow, ctx);
    if (!later) return;
    auto def = def_;
    auto self = std::make_shared<Runner>(*this);
    std::weak_ptr<DisplayObject> w = b->weak();
    Player::current().setTimeout(owner(w), def_->delayMs, [def, w, self] {
      // Comes before the board is looked up, so the lock is lifted even when the board has gone
      // and the delayed steps are dropped.
      self->unlockHeld();
      auto o = w.lock();
      Clip *board = o && !o->destroyed() ? o->asClip() : nullptr;
      SceneClip *s = board ? SceneClip::of(*board) : nullptr;
      if (!s) return;
      StepContext later{*s, *board};
      SceneClip::runSteps(def->solvedLater, later);
    });
  }
};

// Without given places, tiles fill rows from the left. Five tiles need ceil(sqrt 5) = 3 columns,
// so a5, counted as 4 here, stands at column 1, row 1.
std::vector<SwapBoard::Cell> gridOf(const SwapBoard &b) {
  if (!b.cells.empty()) return b.cells;
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(b.tiles()))));
  std::vector<SwapBoard::Cell> out;
  for (int k = 0; k < b.tiles(); ++k) out.push_back({k % cols, k / cols});
  return out;
}

Obj picture(std::string name, int frames, bool visible) {
  Obj o;
  o.name = std::move(name);
  o.role = "dial";
  o.frames = frames;
  o.w = o.h = kTile;
  o.visible = visible;
  return o;
}

}  // namespace

std::vector<int> SwapBoard::neighboursOf(int k) const {
  if (links.empty())
    return k >= 1 && k <= static_cast<int>(neighbours.size()) ? neighbours[static_cast<std::size_t>(k - 1)]
                                                              : std::vector<int>{};
  // Links 1-2 and 2-3 give tile 2 the list 1, 3, and tile 1 only 2.
  std::vector<int> out;
  for (auto [from, to] : links) {
    if (from == k) out.push_back(to);
    if (to == k) out.push_back(from);
  }
  return out;
}

// Each tile must show one of its accepted pictures. Lists of different length never match, which
// also keeps the indexing in range.
bool SwapBoard::solvedBy(const std::vector<int> &pictures) const {
  if (pictures.size() != goal.size()) return false;
  for (std::size_t k = 0; k < goal.size(); ++k)
    if (std::find(goal[k].begin(), goal[k].end(), pictures[k]) == goal[k].end()) return false;
  return true;
}

Obj SwapBoard::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // The runner reads the neighbour table; the graph form fills it from the links.
  SwapBoard table = *this;
  if (!links.empty()) {
    table.neighbours.clear();
    for (int k = 1; k <= tiles(); ++k) table.neighbours.push_back(neighboursOf(k));
  }
  auto def = std::make_shared<const SwapBoard>(std::move(table));
  int n = tiles();

  Obj board = smallClip(name, className.empty() ? name : className, last, form);
  std::vector<Cell> grid = gridOf(*this);
  // The extent comes from the highest column and row in use, so given cells may leave gaps.
  int cols = 1, rows = 1;
  for (const Cell &c : grid) cols = std::max(cols, c.col + 1), rows = std::max(rows, c.row + 1);
  double w = cols * kPitch, h = rows * kPitch;
  // A column beside the grid where the movers, the blocker and the prize stand
  // while they are not in use, so that nothing hidden lies over a tile.
  auto parked = [cols](int row) { return gridPlace(cols, row, kPitch, kTile); };
  // The movers, the blocker and the prizes each take a row of that column.
  int parkedRows = 3 + static_cast<int>(prize.size());
  // One pitch wider for the parked column. A 3 by 3 grid is 144 by 144; without prizes the board
  // is 192 by 192, and with two prizes five parked rows make it 240 high.
  board.w = w + kPitch, board.h = std::max(h, std::max(4, parkedRows) * kPitch);

  Obj mc = gridHolder(w, h);
  for (int k = 1; k <= n; ++k) {
    Obj t = picture(tileName(k), n, true);
    const Cell &c = grid[static_cast<std::size_t>(k - 1)];
    t.place = gridPlace(c.col, c.row, kPitch, kTile);
    mc.add(std::move(t));
  }
  // One counter runs through the parked column: t1 takes row 0, t2 row 1, and the blocker and
  // prizes follow from row 2.
  int row = 0;
  for (const char *m : {"t1", "t2"}) {
    Obj t = picture(m, n, false);
    t.place = parked(row++);
    mc.add(std::move(t));
  }
  board.add(std::move(mc));
  addBlockerAndPrize(board, prize, last, [&] { return parked(row++); });

  Names names;
  for (int k = 1; k <= n; ++k) names.objects.push_back({own(tilePath(k)), start[static_cast<std::size_t>(k - 1)]});
  names.objects.push_back({own("hide_mc1")});
  for (const Need &need : restoredWhen) names.fields.push_back(need.field);
  for (const Need &need : needs) names.fields.push_back(need.field);
  // A Runner is made each time this step runs, so a new board starts with no tile selected.
  Step setUp = custom(
      "set up the swap board " + name, [def](StepContext &ctx) { Runner(def, ctx.self, ctx.scene).setUp(ctx.scene, ctx.self); },
      names);
  // The set-up function does not run these itself; moved and its timer do, from the definition.
  setUp.inner = solvedNow;
  setUp.inner.insert(setUp.inner.end(), solvedLater.begin(), solvedLater.end());
  board.at(1, {std::move(setUp)});
  return armsInside(board, prize, last);
}

SwapBoard reversedRow(std::string name, std::string className, int tiles, int perLine) {
  if (perLine <= 0) perLine = std::max(tiles, 1);
  SwapBoard b;
  b.name = std::move(name);
  b.className = std::move(className);
  for (int k = 1; k <= tiles; ++k) {
    std::vector<int> beside;
    if (k > 1) beside.push_back(k - 1);
    if (k < tiles) beside.push_back(k + 1);
    b.neighbours.push_back(std::move(beside));
    // With five tiles, a1 starts on picture 5 and a5 on picture 1, while the goal for tile k is
    // picture k alone.
    b.start.push_back(tiles + 1 - k);
    b.goal.push_back({k});
    int line = (k - 1) / perLine, along = (k - 1) % perLine;
    b.cells.push_back({line % 2 == 0 ? along : perLine - 1 - along, line});
  }
  return b;
}

// The step captures the field name and value by copy, as it runs after this call has returned.
Step setMarker(std::string field, bool value) {
  Names names;
  names.fields = {field};
  return custom(
      field + (value ? " = true" : " = false"), [field, value](StepContext &ctx) { ctx.scene.setBool(field, value); },
      names);
}

}  // namespace lb::scene
