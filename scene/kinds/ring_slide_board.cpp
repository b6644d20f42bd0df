/*
 * Builds a sliding puzzle inside a box clip and runs it. obj() checks the description, draws tiles
 * and prize, and attaches a step that creates a Runner on frame 1. From there control passes
 * through callbacks: a tap starts two slides, the second to end swaps the tiles' frames, and a
 * delayed check compares them with the goal. The arrangement lives in the tiles' frames alone; the
 * Runner remembers only the exchange under way.
 */
#include "scene/kinds/ring_slide_board.h"

#include <algorithm>
#include <cmath>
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
constexpr const char* kTapKey = "funz75";

std::string tileName(int k) { return "q" + std::to_string(k); }

std::vector<std::string> problems(const RingSlideBoard& b) {
  std::vector<std::string> out;
  std::string me = kindEntry("ring slide board", b.name);
  const int n = b.places();
  const auto table = b.table();
  if (n < 2) out.push_back(me + ": needs two places or more");
  if (static_cast<int>(table.size()) != n || static_cast<int>(b.goal.size()) != n)
    out.push_back(me + ": the neighbour table and the goal need one entry per place");
  for (const auto& list : table)
    for (int k : list)
      if (k < 1 || k > n) out.push_back(me + ": neighbour " + std::to_string(k) + " is not a place");
  // Sorted, a valid list reads 1, 2, 3 and so on, so a repeated or missing frame shows up as a
  // mismatch: 1, 1, 3 fails at k = 2. The break limits this to one message per list. Together with
  // the size check, it guarantees a single gap tile.
  for (const auto* frames : {&b.start, &b.goal}) {
    std::vector<int> sorted = *frames;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= static_cast<int>(sorted.size()); ++k)
      if (sorted[static_cast<std::size_t>(k - 1)] != k) {
        out.push_back(me + ": the start and the goal each show every frame 1 .. " + std::to_string(n) + " once");
        break;
      }
  }
  if (b.last < 2) out.push_back(me + ": the opened frame comes after frame 1");
  if (b.solved.empty()) out.push_back(me + ": needs a solved flag");
  if (b.board.empty()) out.push_back(me + ": needs a board clip name");
  return out;
}

// The cell of place k: the nine-place board draws its ring round the hub, any other table row by row.
Rect placeOf(int k, int n, bool ring) {
  if (ring) {
    // Indexed by place, as column and row: places 1 to 8 run row by row around the middle cell,
    // which belongs to place 9.
    static const int cells[9][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 1}};
    return gridPlace(cells[k - 1][0], cells[k - 1][1], kPitch, kTile);
  }
  // The smallest square that fits sets the columns: seven places give three, and place 5 lands in
  // column 1, row 1, both counted from 0.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  return gridPlace((k - 1) % cols, (k - 1) / cols, kPitch, kTile);
}

// One exchange: the tapped piece and the gap's tile, and the moves that have ended.
struct Exchange {
  // Weak, so that an exchange does not keep tiles alive after their board is gone; moved() checks
  // them again before use.
  std::weak_ptr<DisplayObject> piece{}, gap{};
  int pieceFrame = 0, gapFrame = 0;  // frm2, frm1
  Point pieceHome{}, gapHome{};      // dx, dy of each
  int movesDone = 0;
};

// The callbacks for taps, slides and the timer hold the Runner by shared pointer and so keep it
// alive, while it holds the box weakly. Clips are looked up afresh at each call because the board
// may have vanished between callbacks.
class Runner : public std::enable_shared_from_this<Runner> {
 public:
  Runner(std::shared_ptr<const RingSlideBoard> def, Clip& box) : def_(std::move(def)), box_(box.weak()) {}

  // The board clip's first frame (startm1zm75): the tiles on their start frames, taps registered.
  void setUp(SceneClip& scene) {
    Clip* b = board();
    if (!b) return;
    for (int k = 1; k <= def_->places(); ++k)
      if (Clip* t = tile(k)) {
        t->gotoAndStop(def_->start[static_cast<std::size_t>(k - 1)]);
        scene.onTap(*t, kTapKey, [self = shared_from_this()](DisplayObject& tapped) { self->tapped(tapped); });
      }
  }

 private:
  std::shared_ptr<const RingSlideBoard> def_;
  std::weak_ptr<DisplayObject> box_;
  std::shared_ptr<Exchange> running_{};

  Clip* box() const {
    auto b = box_.lock();
    return b && !b->destroyed() ? b->asClip() : nullptr;
  }
  Clip* board() const {
    Clip* b = box();
    DisplayObject* o = b ? b->find(def_->board) : nullptr;
    return o && !o->destroyed() ? o->asClip() : nullptr;
  }
  Clip* tile(int k) const {
    Clip* b = board();
    DisplayObject* t = b ? b->find(tileName(k)) : nullptr;
    return t ? t->asClip() : nullptr;
  }
  static Clip* live(const std::weak_ptr<DisplayObject>& w) {
    auto o = w.lock();
    return o && !o->destroyed() ? o->asClip() : nullptr;
  }
  void glowOff() const {
    for (int k = 1; k <= def_->places(); ++k)
      if (Clip* t = tile(k)) t->glow = false;
  }

  // funz75: a tap on the tile of place p.
  void tapped(DisplayObject& tapped) {
    Clip* piece = tapped.asClip();
    Clip* b = box();
    const int p = trailingNumber(tapped.name);
    // A pending exchange blocks any other, since running_ has room for one.
    if (!piece || !b || running_ || p < 1 || p > def_->places()) return;
    if (piece->currentFrame() == def_->gap()) return;
    Clip* gap = nullptr;
    const auto table = def_->table();
    // The gap is recognised by its frame, not by a stored position, so nothing needs updating
    // after an exchange.
    for (int n : table[static_cast<std::size_t>(p - 1)])
      if (Clip* t = tile(n); t && t->currentFrame() == def_->gap()) {
        piece->glow = true;
        gap = t;
      }
    if (!gap) return glowOff();

    auto x = std::make_shared<Exchange>();
    x->piece = piece->weak();
    x->gap = gap->weak();
    x->gapFrame = gap->currentFrame();
    x->pieceFrame = piece->currentFrame();
    // Both homes are recorded before any movement, because they serve as the slides' destinations
    // and as the positions to restore.
    x->pieceHome = {piece->x, piece->y};
    x->gapHome = {gap->x, gap->y};
    // Set before the slides start, since moved() finds the exchange through this field.
    running_ = x;
    auto& trace = Player::current().trace();
    trace.write("t1=" + std::to_string(x->gapFrame));
    trace.write("t2=" + std::to_string(x->pieceFrame));
    b->mouseEnabled = b->mouseChildren = false;
    // The moves belong to the board clip: gone with it (the view left, the box opened), they stop.
    std::weak_ptr<DisplayObject> owner = board()->weak();
    auto self = shared_from_this();
    slide(*gap, x->pieceHome, def_->moveSeconds, owner, [self] { self->moved(); });
    slide(*piece, x->gapHome, def_->moveSeconds, owner, [self] { self->moved(); });
  }

  // tweenEndFun75: each of the two moves ends here; the second finishes the exchange.
  void moved() {
    std::shared_ptr<Exchange> x = running_;
    // The first ending only raises the count to 1; the second reaches 2 and goes on.
    if (!x || ++x->movesDone < 2) return;
    running_.reset();
    Clip* piece = live(x->piece);
    Clip* gap = live(x->gap);
    Clip* b = box();
    if (!piece || !gap || !b) return;
    // Tiles go back and trade frames instead of places, so a tile's name keeps naming its place.
    // With frame 4 at place 2 and gap frame 9 at place 3, place 2 ends up showing 9 and place 3
    // showing 4.
    piece->x = x->pieceHome.x, piece->y = x->pieceHome.y;
    gap->x = x->gapHome.x, gap->y = x->gapHome.y;
    gap->gotoAndStop(x->pieceFrame);
    piece->gotoAndStop(x->gapFrame);
    piece->glow = gap->glow = false;
    b->mouseEnabled = b->mouseChildren = true;
    // The check belongs to the board clip as well: a view left meanwhile drops it.
    if (Clip* holder = board())
      Player::current().setTimeout(holder->weak(), def_->checkMs, [self = shared_from_this()] { self->check(); });
  }

  // checkFunz75: the frames as they stand now, against the goal.
  void check() {
    // Another exchange may have begun during the delay. Frames change only when an exchange ends,
    // so the list read here is still a complete arrangement.
    Clip* b = box();
    SceneClip* scene = b ? SceneClip::of(*b) : nullptr;
    if (!scene) return;
    std::vector<int> frames;
    for (int k = 1; k <= def_->places(); ++k) {
      Clip* t = tile(k);
      // A missing tile counts as 0, which no goal contains, so an incomplete board cannot pass as
      // solved.
      frames.push_back(t ? t->currentFrame() : 0);
    }
    if (!def_->solvedBy(frames)) return;
    for (int k = 1; k <= def_->places(); ++k)
      if (Clip* t = tile(k)) {
        // Done before the box plays on, so that no further tap can start an exchange on a solved
        // board.
        t->off(EventType::Tap, kTapKey);
        t->buttonMode = false;
      }
    if (!def_->trace.empty() && !def_->traceWhen.empty() && scene->holds(def_->traceWhen))
      Player::current().trace().write(def_->trace);
    scene->put(def_->solved, 1);
    b->gotoAndPlay(2);
  }
};

Obj tileObj(int k, int frames, Rect place) {
  Obj o;
  o.name = tileName(k);
  o.role = "dial";
  o.frames = frames;
  o.w = o.h = kTile;
  o.place = place;
  return o;
}

}  // namespace

std::vector<std::vector<int>> RingSlideBoard::ringAndHub() {
  static const int ring[8] = {1, 2, 3, 5, 8, 7, 6, 4};
  std::vector<std::vector<int>> out(9);
  for (int i = 0; i < 8; ++i) {
    // Adding 7 modulo 8 steps back one place without going negative. For i = 0 the neighbours are
    // 4 and 2, so place 1 lists 4, 9, 2.
    const int before = ring[(i + 7) % 8], after = ring[(i + 1) % 8];
    out[static_cast<std::size_t>(ring[i] - 1)] = {before, 9, after};
  }
  out[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  return out;
}

// Since start holds every frame from 1 to n once, this equals the number of places; an empty start
// gives 0.
int RingSlideBoard::gap() const { return start.empty() ? 0 : *std::max_element(start.begin(), start.end()); }

// Works on a plain list of frames, without clips or timing. If place 2 shows 4 and its neighbour 3
// shows the gap, a tap on 2 swaps the two entries. The list must have an entry for every place in
// the table.
std::vector<int> RingSlideBoard::slid(std::vector<int> frames, int p) const {
  const auto t = table();
  if (p < 1 || p > static_cast<int>(t.size()) || frames[static_cast<std::size_t>(p - 1)] == gap()) return frames;
  int to = 0;
  for (int n : t[static_cast<std::size_t>(p - 1)])
    if (frames[static_cast<std::size_t>(n - 1)] == gap()) to = n;
  if (to) std::swap(frames[static_cast<std::size_t>(p - 1)], frames[static_cast<std::size_t>(to - 1)]);
  return frames;
}

Obj RingSlideBoard::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // A shared copy, so the step and its Runners do not depend on the lifetime of this object.
  auto def = std::make_shared<const RingSlideBoard>(*this);
  const int n = places();
  const bool ring = neighbours.empty();
  const int cols = ring ? 3 : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  // Rounds up, so a partly filled last row still gets its height: seven places in three columns
  // need three rows.
  const int rows = (n + cols - 1) / cols;

  Obj box = smallClip(name, className.empty() ? name : className, last, form);
  // The extra column holds the prize. The height covers the tile rows or one more row than there
  // are prize items, whichever is greater.
  box.w = (cols + 1) * kPitch, box.h = std::max(rows, 1 + static_cast<int>(prize.size())) * kPitch;
  // The board clip exists on frame 1 only: the opened box shows its prize instead, beside it.
  Obj holder = gridHolder(cols * kPitch, rows * kPitch);
  holder.name = board;
  for (int k = 1; k <= n; ++k) holder.add(tileObj(k, n, placeOf(k, n, ring)));
  int row = 0;
  for (Obj& item : itemsInside(prize, last)) {
    item.place = gridPlace(cols, row++, kPitch, kTile);
    box.add(std::move(item));
  }

  Names names;
  // Declares what the custom step touches, since its function body is opaque: each tile with its
  // start frame, then the scene fields it sets or reads.
  for (int k = 1; k <= n; ++k) names.objects.push_back({own(board + "." + tileName(k)), start[static_cast<std::size_t>(k - 1)]});
  names.fields.push_back(solved);
  for (const Need& need : traceWhen) names.fields.push_back(need.field);
  box.add(std::move(holder));
  // The board set-up runs on the box's frame 1, where the board clip and its tiles stand.
  box.at(1, {custom("set up the ring slide board " + name,
                    [def](StepContext& ctx) { std::make_shared<Runner>(def, ctx.self)->setUp(ctx.scene); }, names)});
  return armsInside(box, prize, last);
}

void RingSlideBoard::addTo(LevelBuilder& level) const {
  Obj live = obj();
  level.view(view).add(live).step(poseIf(name, {solved}, last));
  // The copies derive from the same object as the live box, and the same solved flag poses them.
  Obj picture = framePicture(live, copiesNear);
  for (const std::string& label : copies) level.view(label).add(picture).step(poseIf(name, {solved}, last));
}

}  // namespace lb::scene
