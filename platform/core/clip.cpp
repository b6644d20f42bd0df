/*
 * Builds live clips from their symbols and moves them from frame to frame. Go-tos pass through
 * requestGoto, which applies them at once or parks them in pending_, while ticks come in through
 * tickAdvance; both end in enterFrame. There the placed children are brought into line with the
 * new frame first, and then the frame's script runs. Scripts can move, stop or destroy the clip
 * they run on, so the steps check destroyed() again after calling out. placed_ links each live
 * placed child to its placement index and must be kept in step with the child list.
 */
#include "platform/core/clip.h"

#include <algorithm>

#include "platform/core/player.h"

namespace lb {

// Frames count from 1, which leaves 0 free to mean unknown. If a label occurs twice, the first
// entry wins.
int Symbol::frameOf(std::string_view label) const {
  for (auto& [l, f] : labels)
    if (l == label) return f;
  return 0;
}

namespace {
// Stands in until a real symbol is assigned, so that symbol_ can be dereferenced without a null
// check on a clip made directly.
const SymbolPtr& emptySymbol() {
  static const SymbolPtr empty = std::make_shared<Symbol>();
  return empty;
}
}  // namespace

Clip::Clip() : symbol_(emptySymbol()) {}
Clip::~Clip() = default;

namespace {

std::shared_ptr<DisplayObject> makeRaw(const SymbolPtr& symbol);

void describeFrom(DisplayObject& o, const Symbol& s) {
  o.className = s.className;
  o.role = s.role;
  o.caption = s.caption;
  o.covers = s.covers;
  o.dropSpot = s.dropSpot;
  if (s.stillPiece) o.hint.motion = ArtHint::Motion::Still;
  o.w = s.w;
  o.h = s.h;
}

std::shared_ptr<DisplayObject> makeRaw(const SymbolPtr& symbol) {
  if (symbol->kind != Symbol::Kind::Clip) {
    auto t = std::make_shared<TextField>();
    describeFrom(*t, *symbol);
    t->text = symbol->initialText;
    t->editable = symbol->kind == Symbol::Kind::EditableText;
    // Plain text lets the pointer through to what lies behind it; an editable field has to take
    // it.
    t->mouseEnabled = t->editable;
    return t;
  }
  std::shared_ptr<Clip> c = symbol->make ? symbol->make() : std::make_shared<Clip>();
  describeFrom(*c, *symbol);
  return c;
}

}  // namespace

// The symbol must not be null. symbol_ is set before initialise(), which reads the autoplay flag,
// children and scripts from it.
std::shared_ptr<DisplayObject> Clip::instantiate(const SymbolPtr& symbol) {
  auto o = makeRaw(symbol);
  if (auto c = std::dynamic_pointer_cast<Clip>(o)) {
    c->symbol_ = symbol;
    c->initialise();
  }
  return o;
}

// Yields null for a text symbol, since the object built is then a TextField.
std::shared_ptr<Clip> Clip::create(const SymbolPtr& symbol) {
  return std::dynamic_pointer_cast<Clip>(instantiate(symbol));
}

void Clip::initialise() {
  frame_ = 1;
  playing_ = symbol_->autoPlay;
  // From-frame 0 means there was no earlier frame, so each placement covering frame 1 counts as
  // newly entered.
  reconcileChildren(0, 1);
  if (destroyed()) return;
  runScript(1);
  // Tested after the script has run, because a frame-1 script may already have stopped the clip.
  if (playing_ && Player::exists()) Player::current().registerPlaying(*this);
}

// At least 1 even if the symbol says 0, which keeps the clamp range in requestGoto valid.
int Clip::totalFrames() const { return std::max(1, symbol_ ? symbol_->frames : 1); }

// Labels need not be sorted. With a at 1, b at 5 and c at 9, frame 7 gives b; of two labels on the
// same frame the first listed wins.
std::string Clip::currentLabel() const {
  int best = 0;
  std::string label;
  for (auto& [l, f] : symbol_->labels)
    if (f <= frame_ && f > best) {
      best = f;
      label = l;
    }
  return label;
}

std::string Clip::frameLabel() const {
  for (auto& [l, f] : symbol_->labels)
    if (f == frame_) return l;
  return {};
}

int Clip::resolve(std::string_view label) const {
  int f = symbol_->frameOf(label);
  if (f == 0 && Player::exists())
    Player::current().trace().write("unknown frame label \"" + std::string(label) + "\" on " + describe());
  return f;
}

void Clip::gotoAndStop(int frame) { requestGoto(frame, false); }
void Clip::gotoAndPlay(int frame) { requestGoto(frame, true); }
void Clip::gotoAndStop(std::string_view label) {
  if (int f = resolve(label)) requestGoto(f, false);
}
void Clip::gotoAndPlay(std::string_view label) {
  if (int f = resolve(label)) requestGoto(f, true);
}

void Clip::play() {
  if (destroyed()) return;
  // Cleared only when starting from rest, so calling play() on a clip that already loops does not
  // hide that it loops.
  if (!playing_) looped_ = false;
  playing_ = true;
  if (Player::exists()) Player::current().registerPlaying(*this);
}

// The clip is not taken off the player's list here; tickAdvance() simply does nothing while
// playing_ is false.
void Clip::stop() { playing_ = false; }

void Clip::nextFrame() { requestGoto(std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { requestGoto(std::max(frame_ - 1, 1), false); }

void Clip::requestGoto(int frame, bool play) {
  if (destroyed()) return;
  // With 10 frames, a request for 12 becomes 10 and one for -3 becomes 1.
  Target t{std::clamp(frame, 1, totalFrames()), play};
  if (inOwnScript_ > 0 || (deferGotos && Player::exists() && Player::current().inCallback())) {
    pending_ = t;  // the last waiting go-to wins
    // Inside the clip's own script nothing more is needed, since runScript() settles the waiting
    // go-to when the script returns.
    if (inOwnScript_ == 0) settlePending();
    return;
  }
  pending_.reset();  // a go-to that takes effect now replaces any that was waiting
  applyGoto(t);
}

// A waiting go-to either joins the player's queue (it runs once the running handler has
// returned) or, outside any handler, takes effect now.
void Clip::settlePending() {
  if (!pending_ || destroyed()) return;
  if (deferGotos && Player::exists() && Player::current().inCallback()) {
    // One queue entry is enough: go-tos to 3 and then 5 in one handler leave a single entry, and
    // pending_ holds 5 when it is applied.
    if (!queued_) {
      queued_ = true;
      Player::current().queueGoto(*this);
    }
    return;
  }
  applyPendingGoto();
}

void Clip::applyPendingGoto() {
  queued_ = false;
  if (!pending_ || destroyed()) return;
  // Copied and cleared before applying, because the landing frame's script may park a new go-to
  // that a later reset would wipe out.
  Target t = *pending_;
  pending_.reset();
  applyGoto(t);
}

// The playing state changes even when the frame does not. Playing on from frame 8 to 3 while
// already playing marks a loop; going from 3 to 8 leaves the mark as it was.
void Clip::applyGoto(Target t) {
  bool wasPlaying = playing_;
  playing_ = t.play;
  if (t.play) {
    if (!wasPlaying) looped_ = false;
    // Playing on from an earlier frame while playing is a loop too (a clip that sends itself back).
    if (wasPlaying && t.frame <= frame_) looped_ = true;
    if (Player::exists()) Player::current().registerPlaying(*this);
  }
  if (t.frame == frame_) return;  // resting there already: the frame does not run again
  enterFrame(t.frame);
}

void Clip::tickAdvance() {
  if (!playing_ || destroyed()) return;
  int next = frame_ + 1;
  if (next > totalFrames()) {
    looped_ = true;
    // A one-frame clip counts as looping but does not enter its frame again, so its script is not
    // repeated on each tick.
    if (totalFrames() == 1) return;
    next = 1;
  }
  enterFrame(next);
}

void Clip::enterFrame(int frame) {
  int old = frame_;
  // Set before the children are built, so that their frame-1 scripts already read the new frame
  // number from this clip.
  frame_ = frame;
  reconcileChildren(old, frame);
  if (destroyed()) return;
  runScript(frame);
}

void Clip::runScript(int frame) {
  auto it = symbol_->scripts.find(frame);
  if (it == symbol_->scripts.end()) return;
  // The script may remove this clip from the tree; without this reference the counter below could
  // be touched after the clip was freed.
  auto keepAlive = weak_from_this().lock();
  ++inOwnScript_;
  it->second(*this);
  --inOwnScript_;
  // inOwnScript_ is a count, so with nested runs the waiting go-to is settled once the outermost
  // has returned.
  if (inOwnScript_ == 0) settlePending();
}

// A child is kept as long as its range covers both frames. For a range of 3 to 6, going from 2 to
// 3 creates it, 4 to 6 keeps it and 5 to 7 destroys it. A child that code removed is not made
// again until its range is entered anew.
void Clip::reconcileChildren(int from, int to) {
  const auto& placements = symbol_->children;
  auto onFrame = [](const Placement& p, int f) { return f >= p.first && (p.last == 0 || f <= p.last); };

  // Forget placed children that code removed meanwhile.
  std::erase_if(placed_, [&](const auto& e) {
    return std::none_of(children().begin(), children().end(), [&](const auto& c) { return c.get() == e.second; });
  });

  // Leave: destroy the children whose range does not cover the new frame.
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (from == 0 || !onFrame(placements[i], from) || onFrame(placements[i], to)) continue;
    auto it = std::find_if(placed_.begin(), placed_.end(), [&](const auto& e) { return e.first == i; });
    if (it == placed_.end()) continue;
    DisplayObject* gone = it->second;
    // The entry goes first because removeChild() may free the object, and placed_ holds a raw
    // pointer to it.
    placed_.erase(it);
    removeChild(gone);
  }

  // Enter: create the children whose range starts covering the new frame, at their depth.
  std::vector<std::shared_ptr<DisplayObject>> fresh;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (!onFrame(p, to) || (from != 0 && onFrame(p, from))) continue;
    if (!p.symbol) continue;
    auto child = makeRaw(p.symbol);
    child->name = p.name;
    child->x = p.x;
    child->y = p.y;
    child->visible = p.visible;
    // The symbol is set now, but initialise() waits until all fresh children are in place, so a
    // child's first script can find its siblings.
    if (auto c = std::dynamic_pointer_cast<Clip>(child)) c->symbol_ = p.symbol;
    // Depth: below every placed child of a later placement and below children added by code.
    std::size_t pos = children().size();
    for (std::size_t k = 0; k < children().size(); ++k) {
      DisplayObject* existing = children()[k].get();
      auto e = std::find_if(placed_.begin(), placed_.end(), [&](const auto& pe) { return pe.second == existing; });
      // If children of placements 0 and 2 are present and placement 1 enters, the scan stops at
      // the child of 2 and inserts at position 1, between them.
      if (e == placed_.end() || e->first > i) {
        pos = k;
        break;
      }
    }
    insertChildAt(pos, child);
    placed_.emplace_back(i, child.get());
    fresh.push_back(child);
  }
  // Fresh children start on their frame 1 (their own frame-1 scripts) before the parent's script.
  for (auto& child : fresh) {
    if (destroyed()) return;
    // An earlier sibling's script may have destroyed this child; fresh still owns it, so the check
    // is valid.
    if (auto c = std::dynamic_pointer_cast<Clip>(child); c && !c->destroyed()) c->initialise();
  }
}

const Placement* Clip::placementOf(const DisplayObject* child) const {
  for (auto& [i, ptr] : placed_)
    if (ptr == child) return &symbol_->children[i];
  return nullptr;
}

bool Clip::isPersistentChild(const DisplayObject* child) const {
  const Placement* p = placementOf(child);
  // In a clip of 10 frames, a range from 1 to 10 or from 1 to 0 is persistent, while one from 2 on
  // is not.
  return p && p->first <= 1 && (p->last == 0 || p->last >= totalFrames());
}

// A Boolean reads as 1 or 0, which is what lets flag() treat numbers and Booleans alike.
double Clip::num(const std::string& field, double fallback) const {
  auto it = vars_.find(field);
  if (it == vars_.end()) return fallback;
  if (auto d = std::get_if<double>(&it->second)) return *d;
  return std::get<bool>(it->second) ? 1 : 0;
}

bool Clip::call(const std::string& methodName) {
  auto it = methods_.find(methodName);
  if (it == methods_.end()) return false;
  auto fn = it->second;  // the method may redefine itself
  fn();
  return true;
}

}  // namespace lb
