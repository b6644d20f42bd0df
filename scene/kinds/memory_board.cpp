/*
 * Builds a board of card pairs and runs its play. obj() checks the definition, lays out the cards
 * and puts a set-up step on frame 1, whose Runner hooks a tap on the cards. A tap goes through
 * turn() to turned(), which keeps the card waiting, counts a pair or schedules reset(); the last
 * pair calls solve(). The callbacks hold Runner copies that share one Attempt, while board and
 * scene are held weakly and looked up again at each stage.
 */
#include "scene/kinds/memory_board.h"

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

constexpr double kCard = 40, kPitch = 48;
constexpr const char *kTapKey = "clickFun7";
constexpr const char *kSolvedMarker = "puzzlesolved1";  // on the board clip itself

std::string cardPath(int k) { return "mc.N" + std::to_string(k); }

// The board's attempt, new with every board instance (frame 1).
struct Attempt {
  int found = 0;         // cont
  bool waiting = false;  // count
  int waitingCard = 0;   // st
  int waitingFrame = 0;  // cf1: what the waiting card showed when tapped
};

std::vector<std::string> problems(const MemoryBoard &b) {
  std::vector<std::string> out;
  std::string me = kindEntry("memory board", b.name);
  if (b.pairs < 2) out.push_back(me + ": needs two pairs or more");
  // With 5 pairs a back frame of 3 is refused, since isFace() would take a card lying face down
  // for a face; 0 passes, as backFrame() then gives 6.
  if (b.back > 0 && b.back <= b.pairs) out.push_back(me + ": the back frame lies among the faces");
  if (b.last < 2) out.push_back(me + ": the solved look comes after frame 1");
  if (b.turnSeconds <= 0 || b.missDelayMs < 0) out.push_back(me + ": a turn takes time, a reset cannot come early");
  return out;
}

class Runner {
 public:
  Runner(std::shared_ptr<const MemoryBoard> def, Clip &board, SceneClip &scene)
      : def_(std::move(def)), board_(board.weak()), scene_(scene.weak()) {}

  // Frame 1: a new board, or one that solved itself shown solved.
  void setUp() {
    Clip *b = board();
    SceneClip *s = scene();
    if (!b || !s) return;
    // solve() leaves this marker on the board instance, so running frame 1 again on it goes to the
    // last frame and hooks no taps.
    if (b->flag(kSolvedMarker)) {
      b->gotoAndStop(def_->last);
      return;
    }
    // The set-up step's Runner is a temporary, so the tap handlers keep this copy alive; copying
    // shares attempt_ rather than starting another count.
    auto self = std::make_shared<Runner>(*this);
    for (int k = 1; k <= def_->cards(); ++k)
      if (Clip *c = card(k)) {
        c->gotoAndStop(def_->backFrame());
        s->onTap(*c, kTapKey, [self](DisplayObject &tapped) { self->turn(trailingNumber(tapped.name)); });
      }
  }

 private:
  std::shared_ptr<const MemoryBoard> def_;
  std::weak_ptr<DisplayObject> board_;
  std::weak_ptr<DisplayObject> scene_;
  std::shared_ptr<Attempt> attempt_ = std::make_shared<Attempt>();

  Clip *board() const {
    auto b = board_.lock();
    return b && !b->destroyed() ? b->asClip() : nullptr;
  }
  SceneClip *scene() const {
    auto s = scene_.lock();
    return s && !s->destroyed() ? dynamic_cast<SceneClip *>(s.get()) : nullptr;
  }
  Clip *card(int k) const {
    Clip *b = board();
    DisplayObject *c = b ? b->find(cardPath(k)) : nullptr;
    return c ? c->asClip() : nullptr;
  }
  bool isFace(int frame) const { return frame >= 1 && frame <= def_->pairs; }

  // tweenrot: the card's width goes to nothing and back, its face shown in between. The tweens
  // belong to the scene, so the input lock is lifted even if the board went meanwhile.
  void turn(int k) {
    Clip *c = card(k);
    SceneClip *s = scene();
    if (!c || !s) return;
    // Read before the face is shown, because turned() needs it to tell a new pair from one already
    // up.
    int shownWhenTapped = c->currentFrame();
    s->lockInput(board());
    std::weak_ptr<DisplayObject> w = c->weak();
    double x0 = c->x, w0 = c->w;
    // x moves by half the lost width, so the card narrows about its middle: at width 40, f = 0.5
    // gives width 20 and x0 + 10.
    auto width = [w, x0, w0](double f) {
      if (auto o = w.lock()) o->w = w0 * f, o->x = x0 + w0 * (1 - f) / 2;
    };
    auto self = std::make_shared<Runner>(*this);
    Player &player = Player::current();
    player.tween(scene_, 1, 0, def_->turnSeconds, Ease::QuadOut, width, [self, k, width, shownWhenTapped] {
      if (Clip *c = self->card(k)) c->gotoAndStop(self->def_->face(k));
      Player::current().tween(self->scene_, 0, 1, self->def_->turnSeconds, Ease::QuadOut, width,
                              [self, k, shownWhenTapped] { self->turned(k, shownWhenTapped); });
    });
  }

  // tweenrot1: the end of a turn.
  void turned(int k, int shownWhenTapped) {
    // Unlocking comes before the board test, or a board gone in mid-turn would leave the input
    // locked.
    if (SceneClip *s = scene()) s->unlockInput();
    if (!board()) return;
    Attempt &a = *attempt_;
    if (!a.waiting) {
      a.waiting = true;
      a.waitingCard = k;
      a.waitingFrame = shownWhenTapped;
      if (Clip *c = card(k)) c->glow = true;
      return;
    }
    a.waiting = false;
    for (int t = 1; t <= def_->cards(); ++t)
      if (Clip *c = card(t)) c->glow = false;
    // With 5 pairs, cards 2 and 7 both have face 2 and match. Tapping card 2 twice fails the first
    // test and counts as a miss.
    if (a.waitingCard != k && def_->face(a.waitingCard) == def_->face(k)) {
      // Two cards that both showed faces when tapped are a pair found earlier; counting them again
      // would solve the board too soon.
      bool foundBefore = isFace(a.waitingFrame) && isFace(shownWhenTapped);
      if (!foundBefore && ++a.found == def_->pairs) solve();
      return;
    }
    auto self = std::make_shared<Runner>(*this);
    Player::current().setTimeout(board_, def_->missDelayMs, [self] { self->reset(); });
  }

  void reset() {
    Attempt &a = *attempt_;
    a.waiting = false;
    a.found = 0;
    for (int k = 1; k <= def_->cards(); ++k)
      if (Clip *c = card(k)) c->gotoAndStop(def_->backFrame());
  }

  // clickFun71.
  void solve() {
    Clip *b = board();
    SceneClip *s = scene();
    if (!b || !s) return;
    for (int k = 1; k <= def_->cards(); ++k)
      if (Clip *c = card(k)) {
        c->off(EventType::Tap, kTapKey);
        c->buttonMode = false;
      }
    // Set before the solved steps run, so that setUp() finds it if they bring the board back to
    // frame 1.
    b->setBool(kSolvedMarker, true);
    if (!def_->trace.empty()) Player::current().trace().write(def_->trace);
    StepContext ctx{*s, *b};
    SceneClip::runSteps(def_->solved, ctx);
  }
};

}  // namespace

Obj MemoryBoard::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  // The step's callback outlives this call, so it holds its own copy of the definition.
  auto def = std::make_shared<const MemoryBoard>(*this);
  int n = cards();
  // A near-square grid: 10 cards give 4 columns and (10 + 3) / 4 = 3 rows, the last one partly
  // filled.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  int rows = (n + cols - 1) / cols;
  double w = cols * kPitch, h = rows * kPitch;

  Obj board = smallClip(name, className.empty() ? name : className, last, form);
  // One extra column holds the prize, and a prize list longer than the card rows makes the board
  // taller.
  board.w = w + kPitch, board.h = std::max(h, kPitch * static_cast<double>(std::max<std::size_t>(1, prize.size())));

  Obj mc = gridHolder(w, h);
  for (int k = 1; k <= n; ++k) {
    Obj c;
    c.name = "N" + std::to_string(k);
    c.role = "dial";
    c.frames = std::max(pairs, backFrame());
    c.w = c.h = kCard;
    c.place = gridPlace((k - 1) % cols, (k - 1) / cols, kPitch, kCard);
    mc.add(std::move(c));
  }
  board.add(std::move(mc));
  // The prize stands beside the cards, so that nothing lies over a card.
  int row = 0;
  for (Obj &item : itemsInside(prize, last)) {
    item.place = gridPlace(cols, row++, kPitch, kCard);
    board.add(std::move(item));
  }

  Names names;
  for (int k = 1; k <= n; ++k) names.objects.push_back({own(cardPath(k)), backFrame()});
  Step setUp = custom(
      "set up the memory board " + name,
      [def](StepContext &ctx) { Runner(def, ctx.self, ctx.scene).setUp(); }, names);
  // solve() runs these steps from the definition; here they are also attached to the set-up step
  // that leads to them.
  setUp.inner = solved;
  board.at(1, {std::move(setUp)});
  return armsInside(board, prize, last);
}

}  // namespace lb::scene
