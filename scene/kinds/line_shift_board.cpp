#include "scene/kinds/line_shift_board.h"

#include <algorithm>
#include <memory>

#include "platform/core/player.h"
#include "scene/compile.h"
#include "scene/kinds/board_grid.h"
#include "scene/objects.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

constexpr double kTile = 40, kPitch = 48;
constexpr const char* kPressKey = "click_fun";

std::string tilePath(int k) { return "mc.a" + std::to_string(k); }
std::string moverPath(int i) { return "mc.t" + std::to_string(i); }
std::string buttonName(int k) { return "bt" + std::to_string(k); }

// A tile's cell on the board's grid: the tiles fill the inner square, the buttons the ring around it.
struct Cell {
  int col = 0, row = 0;
};
Cell cellOf(int tile, int side) { return {(tile - 1) % side + 1, (tile - 1) / side + 1}; }

std::vector<std::string> problems(const LineShiftBoard& b) {
  std::vector<std::string> out;
  std::string me = kindEntry("line-shift board", b.name);
  const int n = b.tiles();
  if (b.side < 2) out.push_back(me + ": needs two tiles a line or more");
  if (static_cast<int>(b.start.size()) != n || static_cast<int>(b.goal.size()) != n)
    out.push_back(me + ": the start layout and the goal need one picture per tile");
  for (const auto* layout : {&b.start, &b.goal})
    for (int p : *layout)
      if (p < 1 || p > b.side) out.push_back(me + ": picture " + std::to_string(p) + " is not a picture");
  for (const auto& line : b.table()) {
    if (static_cast<int>(line.size()) != b.side) out.push_back(me + ": every line holds one tile per place");
    for (int k : line)
      if (k < 1 || k > n) out.push_back(me + ": tile " + std::to_string(k) + " is not on the board");
  }
  if (b.last < 2) out.push_back(me + ": the opened frame comes after frame 1");
  if (b.solved.empty()) out.push_back(me + ": needs a solved flag");
  return out;
}

// The board's own state, new with every board instance (frame 1).
struct Play {
  bool busy = false;  // a move runs, or the solved board waits to open
  std::vector<int> line{};
};

class Runner {
 public:
  Runner(std::shared_ptr<const LineShiftBoard> def, Clip& board) : def_(std::move(def)), board_(board.weak()) {}

  // Frame 1: a new board in the start layout.
  void setUp(SceneClip& scene, Clip& board) {
    for (int i = 1; i <= def_->side; ++i)
      if (DisplayObject* m = board.find(moverPath(i))) m->visible = false;
    for (int k = 1; k <= def_->tiles(); ++k)
      if (Clip* t = tile(k)) t->gotoAndStop(def_->start[static_cast<std::size_t>(k - 1)]);
    auto self = std::make_shared<Runner>(*this);
    for (std::size_t k = 1; k <= def_->table().size(); ++k)
      if (DisplayObject* b = board.find("mc." + buttonName(static_cast<int>(k))))
        scene.onPress(*b, kPressKey, [self](DisplayObject& pressed) { self->press(pressed); });
    if (DisplayObject* cover = blocker()) cover->visible = false;
  }

 private:
  std::shared_ptr<const LineShiftBoard> def_;
  std::weak_ptr<DisplayObject> board_;
  std::shared_ptr<Play> play_ = std::make_shared<Play>();

  Clip* board() const {
    auto b = board_.lock();
    return b && !b->destroyed() ? b->asClip() : nullptr;
  }
  Clip* find(const std::string& path) const {
    Clip* b = board();
    DisplayObject* o = b ? b->find(path) : nullptr;
    return o ? o->asClip() : nullptr;
  }
  Clip* tile(int k) const { return find(tilePath(k)); }
  Clip* mover(int i) const { return find(moverPath(i)); }
  DisplayObject* blocker() const {
    Clip* b = board();
    return b ? b->find("hide_mc1") : nullptr;
  }

  // click_fun: a press on button K shifts its line.
  void press(DisplayObject& pressed) {
    Play& p = *play_;
    const auto table = def_->table();
    const int k = trailingNumber(pressed.name);
    if (p.busy || k < 1 || k > static_cast<int>(table.size())) return;
    const std::vector<int>& line = table[static_cast<std::size_t>(k - 1)];
    const int n = static_cast<int>(line.size());
    std::vector<Clip*> tiles, movers;
    for (int i = 1; i <= n; ++i) {
      tiles.push_back(tile(line[static_cast<std::size_t>(i - 1)]));
      movers.push_back(mover(i));
    }
    DisplayObject* cover = blocker();
    if (!cover || std::count(tiles.begin(), tiles.end(), nullptr) || std::count(movers.begin(), movers.end(), nullptr))
      return;
    p.busy = true;
    p.line = line;

    std::vector<int> pictures;
    for (int i = 0; i < n; ++i) {
      Clip& t = *tiles[static_cast<std::size_t>(i)];
      Clip& m = *movers[static_cast<std::size_t>(i)];
      pictures.push_back(t.currentFrame());
      t.visible = false;
      m.x = t.x, m.y = t.y;
      m.gotoAndStop(t.currentFrame());
    }
    for (Clip* m : movers) m->visible = true;
    // The blocker is parked beside the grid while it is hidden; shown, it covers the grid and
    // its buttons.
    if (DisplayObject* grid = tiles[0]->parent()) {
      cover->x = grid->x, cover->y = grid->y, cover->w = grid->w, cover->h = grid->h;
      // The movers but the last are drawn on top, so the last runs back beneath them.
      for (int i = 0; i + 1 < n; ++i)
        if (auto m = movers[static_cast<std::size_t>(i)]->weak().lock()) grid->addChild(m);
    }
    cover->visible = true;
    for (int i = 0; i < n; ++i)
      tiles[static_cast<std::size_t>((i + 1) % n)]->gotoAndStop(pictures[static_cast<std::size_t>(i)]);

    auto self = std::make_shared<Runner>(*this);
    for (int i = 0; i < n; ++i) {
      const Clip& to = *tiles[static_cast<std::size_t>((i + 1) % n)];
      std::function<void()> done;
      if (i == n - 1) done = [self] { self->moved(); };
      Clip& m = *movers[static_cast<std::size_t>(i)];
      slide(m, {to.x, to.y}, def_->moveSeconds, m.weak(), std::move(done));
    }
  }

  // truefun: the end of a move.
  void moved() {
    Clip* b = board();
    if (!b) return;
    for (int i = 1; i <= def_->side; ++i)
      if (Clip* m = mover(i)) m->visible = false;
    std::vector<int> pictures;
    for (int k = 1; k <= def_->tiles(); ++k) {
      Clip* t = tile(k);
      if (t) t->visible = true;
      pictures.push_back(t ? t->currentFrame() : 0);
    }
    if (!def_->solvedBy(pictures)) {
      if (DisplayObject* cover = blocker()) cover->visible = false;
      play_->busy = false;
      return;
    }
    // Solved: the blocker stays over the board until it opens.
    Player::current().trace().write(kBoardSolvedTrace);
    auto def = def_;
    std::weak_ptr<DisplayObject> w = b->weak();
    Player::current().setTimeout(w, def_->delayMs, [def, w] { open(*def, w); });
  }

  // finopen1: the board plays itself open and the scene records it.
  static void open(const LineShiftBoard& def, const std::weak_ptr<DisplayObject>& w) {
    auto o = w.lock();
    Clip* board = o && !o->destroyed() ? o->asClip() : nullptr;
    SceneClip* scene = board ? SceneClip::of(*board) : nullptr;
    if (!scene) return;
    if (DisplayObject* cover = board->find("hide_mc1")) cover->visible = false;
    board->gotoAndPlay(2);
    scene->put(def.solved, 1);
  }
};

Obj picture(std::string name, int frames, bool visible, Rect place) {
  Obj o;
  o.name = std::move(name);
  o.role = "dial";
  o.frames = frames;
  o.w = o.h = kTile;
  o.visible = visible;
  o.place = place;
  return o;
}

}  // namespace

std::vector<std::vector<int>> LineShiftBoard::aroundGrid(int side) {
  auto at = [side](int row, int col) { return (row - 1) * side + col; };
  std::vector<std::vector<int>> out(static_cast<std::size_t>(4 * side));
  for (int j = 1; j <= side; ++j)
    for (int i = 1; i <= side; ++i) {
      const int back = side + 1 - i;
      out[static_cast<std::size_t>(j - 1)].push_back(at(i, j));                           // column j down
      out[static_cast<std::size_t>(side + j - 1)].push_back(at(j, back));                 // row j leftwards
      out[static_cast<std::size_t>(2 * side + j - 1)].push_back(at(back, side + 1 - j));  // a column up
      out[static_cast<std::size_t>(3 * side + j - 1)].push_back(at(side + 1 - j, i));     // a row rightwards
    }
  return out;
}

Obj LineShiftBoard::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  auto def = std::make_shared<const LineShiftBoard>(*this);
  const int cells = side + 2;  // the tiles and the ring of buttons around them
  const double w = cells * kPitch;

  Obj board = smallClip(name, className.empty() ? name : className, last, form);
  // A column beside the grid where the movers, the blocker and the prize stand while they are not
  // in use, so that nothing hidden lies over a tile or a button.
  int parkedRow = 0;
  auto parked = [&parkedRow, cells] { return gridPlace(cells, parkedRow++, kPitch, kTile); };
  board.w = w + kPitch, board.h = std::max(w, (side + 1 + static_cast<double>(prize.size())) * kPitch);

  Obj mc = gridHolder(w, w);
  for (int k = 1; k <= tiles(); ++k) {
    Cell c = cellOf(k, side);
    mc.add(picture("a" + std::to_string(k), side, true, gridPlace(c.col, c.row, kPitch, kTile)));
  }
  for (int i = 1; i <= side; ++i) mc.add(picture("t" + std::to_string(i), side, false, parked()));
  const auto t = table();
  for (std::size_t k = 1; k <= t.size(); ++k) {
    // A button stands just outside its line, before its first tile.
    Cell first = cellOf(t[k - 1][0], side), second = cellOf(t[k - 1][1], side);
    Obj button;
    button.name = buttonName(static_cast<int>(k));
    button.role = "button";
    button.place = gridPlace(2 * first.col - second.col, 2 * first.row - second.row, kPitch, kTile);
    mc.add(std::move(button));
  }
  board.add(std::move(mc));
  addBlockerAndPrize(board, prize, last, parked);

  Names names;
  for (int k = 1; k <= tiles(); ++k) names.objects.push_back({own(tilePath(k)), start[static_cast<std::size_t>(k - 1)]});
  names.objects.push_back({own("hide_mc1")});
  names.fields.push_back(solved);
  board.at(1, {custom("set up the line-shift board " + name,
                      [def](StepContext& ctx) { Runner(def, ctx.self).setUp(ctx.scene, ctx.self); }, names)});
  return armsInside(board, prize, last);
}

void LineShiftBoard::addTo(LevelBuilder& level) const {
  Obj live = obj();
  level.view(view).add(live).step(poseIf(name, {solved}, last));
  Obj picture = framePicture(live, copiesNear);
  for (const std::string& label : copies) level.view(label).add(picture).step(poseIf(name, {solved}, last));
}

}  // namespace lb::scene
