/*
 * Turns table rows into calls on the level's builder. The view functions ask the level for a row's
 * view and add objects, taps, items or clues to it, along with steps that pose, hide or show
 * objects by name according to flags. Rows are worked in table order, and within a row the order
 * of adds and steps matters too. The puzzle part fills plain descriptions instead: drop tests,
 * drop-set pieces and dial boxes, of which only the single drops are handed to the level here.
 */
#include "scene/rows.h"

#include <algorithm>
#include <stdexcept>

#include "scene/clue_codes.h"
#include "scene/objects.h"
#include "scene/steps.h"

namespace lb::scene {

// Both ends count, and `from` above `to` gives an empty list: closeUps(1, 5, {3}) gives 1, 2, 4,
// 5.
std::vector<int> closeUps(int from, int to, const std::vector<int>& except) {
  std::vector<int> out;
  for (int k = from; k <= to; ++k)
    if (std::find(except.begin(), except.end(), k) == except.end()) out.push_back(k);
  return out;
}

std::vector<std::string> clicks(const std::vector<int>& numbers) {
  std::vector<std::string> out;
  for (int k : numbers) out.push_back(numbered("click", k));
  return out;
}

std::string taken(int item) { return "itmtaken" + std::to_string(item); }
std::string itemName(int item) { return "itm" + std::to_string(item); }

namespace {

bool isPath(const std::string& name) { return name.find('.') != std::string::npos; }

// Adds the level's clip `name` to the view unless it is there already (or is a part inside one).
void place(ViewBuilder& v, const std::string& name, const ClipSource& clips) {
  // The lookup keeps two rows that name the same clip from adding it twice. A dotted name never
  // reaches the catalogue, which goes by whole clips.
  if (!isPath(name) && !v.has(name)) v.add(clips(name));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Views

void addHotspots(LevelBuilder& level, const std::vector<Hotspots>& rows, const ClipSource& clips) {
  for (const Hotspots& h : rows) {
    ViewBuilder& v = level.view(h.view);
    for (const std::string& name : h.names) {
      // `clips` is called for drawn names only, so a table without any can leave it at its empty
      // default; with one, an empty source throws std::bad_function_call.
      if (std::find(h.drawn.begin(), h.drawn.end(), name) != h.drawn.end()) v.add(clips(name));
      auto to = h.to.find(name);
      v.hotspot({.name = name, .to = to == h.to.end() ? "" : to->second});
    }
  }
}

void addHotspotRows(LevelBuilder& level, const std::vector<HotspotRow>& rows) {
  for (const HotspotRow& s : rows) {
    ViewBuilder& v = level.view(s.view);
    if (!s.frame2.empty()) v.add(still(s.name, "hotspot", s.frame3.empty() ? 2 : 3));
    v.hotspot({.name = s.name, .to = s.to});
  }
  for (const HotspotRow& s : rows) {
    ViewBuilder& v = level.view(s.view);
    if (!s.hiddenBy.empty()) v.step(hideIf(s.name, {s.hiddenBy}));
    if (!s.frame2.empty()) v.step(poseIf(s.name, {s.frame2}, 2));
    // With both flags at 1 the step above applies as well, so this one has to come after it for
    // frame 3 to win over frame 2.
    if (!s.frame3.empty()) v.step(when({{s.frame2, 1}, {s.frame3, 1}}, {pose(s.name, 3)}));
  }
}

void addHidden(LevelBuilder& level, const std::vector<HiddenRow>& rows) {
  for (const HiddenRow& h : rows) level.view(h.view).step(hideIf(h.name, {h.flag}));
}

void addProps(LevelBuilder& level, const std::vector<PropRow>& rows, const ClipSource& clips) {
  for (const PropRow& p : rows) {
    ViewBuilder& v = level.view(p.view);
    place(v, p.name, clips);
    v.prop({.name = p.name,
            .flag = p.flag,
            .rest = p.rest,
            .posed = p.rest == 2,
            .needs = p.needs,
            .effect = p.effect,
            .redraw = p.redraw});
  }
}

void addPosed(LevelBuilder& level, const std::vector<PosedRow>& rows, const ClipSource& clips) {
  for (const PosedRow& p : rows)
    for (const std::string* view : {&p.view, &p.alsoIn}) {
      if (view->empty()) continue;
      ViewBuilder& v = level.view(*view);
      if (!p.target.empty()) place(v, p.target, clips);
      place(v, p.clip, clips);
      v.step(poseIf(p.clip, {p.flag}, p.frame));
    }
}

void addCopies(LevelBuilder& level, const std::vector<CopyRow>& rows, const ClipSource& clips) {
  for (const CopyRow& c : rows) {
    ViewBuilder& v = level.view(c.view);
    Obj o = clips(c.clip);
    if (c.live)
      o.near = c.hotspot;
    else
      o = pictureCopy(std::move(o), c.hotspot);
    // Unlike place(), this does not ask whether the view has the clip already, so a second row for
    // the same clip and view adds a second object.
    v.add(std::move(o));
    if (!c.flag.empty()) v.step(poseIf(c.clip, {c.flag}, c.frame));
  }
}

void addMiniatures(LevelBuilder& level, const std::vector<MiniatureRow>& rows) {
  for (const MiniatureRow& m : rows) {
    ViewBuilder& v = level.view(m.view);
    v.step(poseIf(m.name, {m.flag}, m.frame));
    // For the name "drum1" and item 4 the path is "drum1.itm4", hidden once "itmtaken4" is 1. The
    // miniature itself must be added elsewhere, since these steps draw nothing.
    for (int item : m.items) v.step(hideIf(m.name + "." + itemName(item), {taken(item)}));
  }
}

void addBeside(LevelBuilder& level, const std::vector<BesideRow>& rows, const ClipSource& clips) {
  for (const BesideRow& b : rows) {
    ViewBuilder& v = level.view(b.view);
    for (const std::string& name : b.names) {
      auto& objects = v.def().objects;
      auto it = std::find_if(objects.begin(), objects.end(), [&](const Obj& o) { return o.name == name; });
      // An object found here gets only a new neighbour and is not added again. `clips` is not
      // called for it, so the empty default serves when every name is found.
      if (it != objects.end()) {
        it->near = b.near;
        continue;
      }
      Obj o = clips(name);
      o.near = b.near;
      v.add(std::move(o));
    }
  }
}

void addPictures(LevelBuilder& level, const std::vector<PictureRow>& rows) {
  for (const PictureRow& p : rows) {
    ViewBuilder& v = level.view(p.view);
    Obj o = parts({p.name}, p.frames, false, p.size)[0];
    o.role = p.role;
    o.near = p.near;
    v.add(std::move(o));
    // With `when` {"hit5"} and item 4, the picture needs hit5 at 1 and itmtaken4 at 0. The step
    // has a hide branch too, so a picture shown on an earlier entry goes once a condition fails.
    Needs shown = all(p.when);
    if (p.item > 0) shown.push_back({taken(p.item), 0});
    v.step(when(shown, {show(p.name)}, {hide(p.name)}));
    if (!p.posedBy.empty()) v.step(poseIf(p.name, {p.posedBy}, p.frame));
  }
}

void addItems(LevelBuilder& level, const std::vector<ItemRow>& rows) {
  for (const ItemRow& i : rows) level.view(i.view).item(itemName(i.item), all(i.when));
}

void addNamedItems(LevelBuilder& level, const std::vector<NamedItemRow>& rows) {
  for (const NamedItemRow& i : rows) level.view(i.view).item(i.item, all(i.when));
}

void addClues(LevelBuilder& level, const std::vector<ClueRow>& rows) {
  for (const ClueRow& c : rows) level.view(c.view).clue(c.flag);
}

void addCodes(LevelBuilder& level, const std::vector<CodeRow>& rows) {
  for (const CodeRow& c : rows) {
    Obj text;
    text.name = "code";
    text.text = true;
    text.initialText = c.code;
    // As wide as a clue view's text of the same code, so that a long code is drawn at the same
    // size and not shrunk into a short code's box.
    text.w = std::max(160.0, codeTextWidth(c.code));
    text.h = 32;
    // A text with needs starts hidden and waits for the step below, which has no hide branch: once
    // shown, nothing here hides it again.
    text.visible = c.needs.empty();
    ViewBuilder& v = level.view(c.view);
    v.add(std::move(text));
    if (!c.needs.empty()) v.step(when(all(c.needs), {show("code")}));
  }
}

// ---------------------------------------------------------------------------------------------
// Puzzles

DropTest SingleDrop::test() const {
  // `posed` wins over `plays` and `from`, which are then not read. The flag goes last, so the
  // `also` steps come before this drop sets it. Target "fire1" with flag "hit8" and the other
  // defaults gives: play fire1 from frame 2, hide the slot, set hit8.
  Steps effect{posed ? pose(target, 2) : play(plays.empty() ? target : plays, from)};
  effect.insert(effect.end(), also.begin(), also.end());
  if (!keepsSlot) effect.push_back(hideSlot());
  if (!flag.empty()) effect.push_back(set(flag));
  return {.view = view, .target = target, .slots = {slot}, .condition = condition, .effect = std::move(effect)};
}

void addDrops(LevelBuilder& level, const std::vector<SingleDrop>& rows) {
  for (const SingleDrop& d : rows) level.drop(d.test());
}

namespace {

std::vector<DropSet::Piece> pieces(const std::vector<std::string>& slots, int firstFlag,
                                   const std::vector<std::string>& parts, bool posed) {
  // Checked first because the loop indexes `parts` by slot position, and a shorter list would be
  // read past its end.
  if (parts.size() != slots.size()) throw std::invalid_argument("a drop set needs one part for each slot");
  std::vector<DropSet::Piece> out;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    // Flags run on from `firstFlag` in slot order: 20 with three slots gives hit20, hit21 and
    // hit22, so reordering the slots changes which flag each one sets.
    DropSet::Piece p{.slot = slots[k], .flag = numbered("hit", firstFlag + static_cast<int>(k))};
    if (posed)
      p.mark = {pose(parts[k], 2)};
    else
      p.shows = parts[k];
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

std::vector<DropSet::Piece> shownPieces(const std::vector<std::string>& slots, int firstFlag,
                                        const std::vector<std::string>& parts) {
  return pieces(slots, firstFlag, parts, false);
}

std::vector<DropSet::Piece> posedPieces(const std::vector<std::string>& slots, int firstFlag,
                                        const std::vector<std::string>& parts) {
  return pieces(slots, firstFlag, parts, true);
}

DialBox BoxRow::box() const {
  // No prize: a box whose last frame opens a way instead (the level adds that end action).
  std::vector<std::string> prizes;
  if (!prize.empty()) prizes.push_back(prize);
  prizes.insert(prizes.end(), morePrizes.begin(), morePrizes.end());
  DialBox b{.name = name,
            .className = className,
            .views = views,
            .last = last,
            .form = form,
            .prize = prizes,
            .pictureCopies = pictureCopies,
            .posesPieces = posesPieces,
            .copiesNear = copiesNear};
  b.rule.prefix = prefix;
  b.rule.targets = targets;
  b.rule.needs = all(needs);
  b.rule.solved = solved;
  b.rule.guard = guard;
  b.rule.pieceFrames = pieceFrames;
  // Empty: the box plays itself open from frame 2.
  if (!first.empty() || !also.empty()) {
    // A filled effect replaces that default, so the opening play has to be written in, even when
    // only `also` is given. `first` {a} and `also` {b} give a, play from frame 2, b.
    b.rule.effect = first;
    b.rule.effect.push_back(play(own(), 2));
    b.rule.effect.insert(b.rule.effect.end(), also.begin(), also.end());
  }
  return b;
}

std::vector<DialBox> dialBoxesOf(const std::vector<BoxRow>& rows) {
  std::vector<DialBox> out;
  for (const BoxRow& r : rows) out.push_back(r.box());
  return out;
}

}  // namespace lb::scene
