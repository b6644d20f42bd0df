// The rows of a level's tables: every recurring shape of a level table as a plain aggregate, with
// the function that adds a table of them to a LevelBuilder. Fields that only some levels need have
// defaults, so a row names only what differs. A level keeps its data in these tables and writes
// only the rules that are truly its own against the builder.
//
// Views: Hotspots, HotspotRow, HiddenRow, PropRow, PosedRow, CopyRow, MiniatureRow, BesideRow,
// PictureRow, ItemRow, NamedItemRow, ClueRow, CodeRow. Puzzles: SingleDrop, shownPieces/posedPieces, BoxRow, LockRow,
// ViewLockRow. Clips: RevealClip, OneShotClip, PlainClip, StillClip, HolderClip, MiniatureClip, LidClip in a
// ClipTable. Names and numbers: closeUps(from, to), clicks({...}), taken(K), itemName(K).
//
//   void addViews(LevelBuilder& level) {
//     addHotspots(level, {{"img1", {"click5", "click6", "click7"}, {"click7"}}}, clip);
//     addHidden(level, {{"img1", "click5", taken(2)}});          // gone once itm2 is taken
//     addProps(level, {{"img5", "drum1", "hit5", 10}, {"img35", "paper", "hit39"}}, clip);
//     addPosed(level, {{"img7", "stone1", "hit7", 30, "img1"}}, clip);     // also shown in img1
//     addCopies(level, {{"img1", "door1", "click11", "hit10", 15}}, clip);
//     addItems(level, {{"img8", 4}, {"img49", 28, {"hit58", "hit59"}}});
//     addClues(level, {{"img12", "hit11"}});
//   }
//   void addPuzzles(LevelBuilder& level) {
//     addDrops(level, {{"img9", "fire1", "side4", "hit8"},
//                      {.view = "img15", .target = "savul", .slot = "side10", .flag = "hit12", .posed = true}});
//     for (const DialBox& box : dialBoxesOf({{"door1", "uiog_46", {"img11"}, "aol", {9, 10, 7, 6}, {"hit9"}, "hit10",
//                                           "itm6"}}))
//       level.add(box);
//   }
//
//   const ClipTable& clips() {
//     static const ClipTable table = [] {
//       ClipTable t(3);
//       t.reveals({{"drum1", "drum1", "prop", 10, {"itm1"}}, {"stone1", "Stone1_43", "target", 30, {"itm3"}}});
//       t.stills({{"paper", "prop", 2}});
//       t.add("dia", dia);  // a clip of the level's own
//       t.boxes(dialBoxes());
//       return t;
//     }();
//     return table;
//   }
//   Obj clip(const std::string& name) { return clips()(name); }
//
// `clip` is the level's catalogue of small clips by instance name (a ClipSource).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scene/builder.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"

namespace lb::scene {

// The level's small clips by instance name, live (their frame steps run).
using ClipSource = std::function<Obj(const std::string& name)>;

// The close-up numbers `from` to `to` without `except` (for standardViews).
std::vector<int> closeUps(int from, int to, const std::vector<int>& except = {});

// The hotspots clickK of the numbers given, in that order (for Hotspots rows).
std::vector<std::string> clicks(const std::vector<int>& numbers);

// The taken flag of item K ("itmtaken4") and item K's name ("itm4").
std::string taken(int item);
std::string itemName(int item);

// ---------------------------------------------------------------------------------------------
// Views

// The plain hotspots of a view, in drawing order: each opens the close-up of its number, or the
// view `to` names for it. The names in `drawn` are drawn as the level's clip of that name (a
// miniature of the close-up's object), added just before their hotspot.
struct Hotspots {
  std::string view;
  std::vector<std::string> names;
  std::vector<std::string> drawn{};
  std::map<std::string, std::string> to{};
};
void addHotspots(LevelBuilder& level, const std::vector<Hotspots>& rows, const ClipSource& clips = {});

// One hotspot with the flags that change it: it leads to `to` (default: imgK for clickK), is
// hidden once `hiddenBy` is 1, and rests on frame 2 once `frame2` is 1 and on frame 3 once
// `frame3` is 1 too (then it is drawn with that many frames). Every row's object and tap are
// added first, in table order, then the redraws.
struct HotspotRow {
  std::string view;
  std::string name;
  std::string to{};
  std::string hiddenBy{};
  std::string frame2{};
  std::string frame3{};
};
void addHotspotRows(LevelBuilder& level, const std::vector<HotspotRow>& rows);

// An object of a view hidden on every entry once `flag` is 1 (a hotspot whose close-up's item is
// taken, a picture of an item).
struct HiddenRow {
  std::string view;
  std::string name;  // a dotted path reaches into a clip
  std::string flag;
};
void addHidden(LevelBuilder& level, const std::vector<HiddenRow>& rows);

// A one-shot prop, drawn as the level's clip of that name unless the view has it already. A tap
// while `flag` is 0 plays it from frame 2 (rest 2: poses it there) and sets the flag; the view
// poses it at `rest` once the flag is 1. `needs`, `effect` and `redraw` as in Prop.
struct PropRow {
  std::string view;
  std::string name;
  std::string flag;
  int rest = 2;
  Needs needs{};
  Steps effect{};
  Steps redraw{};
};
void addProps(LevelBuilder& level, const std::vector<PropRow>& rows, const ClipSource& clips);

// A clip that a drop or tap starts, posed at `frame` on every entry once `flag` is 1, in its view
// and in `alsoIn` (a main view that shows the same live clip). The clip is added unless the view
// has it already or `clip` is a dotted path (a part inside a clip); `target`, when given, is a
// drop area drawn just before it.
struct PosedRow {
  std::string view;
  std::string clip;
  std::string flag;
  int frame;
  std::string alsoIn{};
  std::string target{};
};
void addPosed(LevelBuilder& level, const std::vector<PosedRow>& rows, const ClipSource& clips);

// A main-view picture of a close-up's clip (no taps, never offers its items), laid out next to
// the hotspot that opens the close-up and posed at `frame` once `flag` is 1 ("": not posed).
// `live`: the level's clip itself instead of a picture (its frame steps run there too).
struct CopyRow {
  std::string view;
  std::string clip;
  std::string hotspot;
  std::string flag{};
  int frame = 0;
  bool live = false;
};
void addCopies(LevelBuilder& level, const std::vector<CopyRow>& rows, const ClipSource& clips);

// A hotspot drawn as a miniature of its close-up's object (drawn by a Hotspots row): posed at
// `frame` once `flag` is 1, its pictures of the items inside hidden once each is taken.
struct MiniatureRow {
  std::string view;
  std::string name;
  std::string flag;
  int frame;
  std::vector<int> items{};
};
void addMiniatures(LevelBuilder& level, const std::vector<MiniatureRow>& rows);

// Objects laid out next to another object of the view (`near`): the level's clips of those names,
// added in order, or, where the view has an object of that name already (one a kind drew), that
// object.
struct BesideRow {
  std::string view;
  std::string near;
  std::vector<std::string> names;
};
void addBeside(LevelBuilder& level, const std::vector<BesideRow>& rows, const ClipSource& clips = {});

// A picture of an item (or a part) that lies elsewhere, never taken here: laid out next to `near`
// ("": in the view's rows) and shown on every entry while every flag of `when` is 1 and, for an
// item K > 0, until item K is taken. `role` sets its size in the layout, `size` > 0 its drawn size
// instead. A picture of `frames` frames rests on frame `frame` on every entry once `posedBy` is 1.
struct PictureRow {
  std::string view;
  std::string name;
  std::string near{};
  std::vector<std::string> when{};
  int item = 0;
  std::string role = "part";
  double size = 0;
  int frames = 1;
  std::string posedBy{};
  int frame = 0;
};
void addPictures(LevelBuilder& level, const std::vector<PictureRow>& rows);

// An item the view itself offers: drawn on it and armed, shown once every flag of `when` is 1.
struct ItemRow {
  std::string view;
  int item;
  std::vector<std::string> when{};
};
void addItems(LevelBuilder& level, const std::vector<ItemRow>& rows);
// The same for items known by name rather than number.
struct NamedItemRow {
  std::string view;
  std::string item;
  std::vector<std::string> when{};
};
void addNamedItems(LevelBuilder& level, const std::vector<NamedItemRow>& rows);

// A clue view: showing it sets its seen flag.
struct ClueRow {
  std::string view;
  std::string flag;
};
void addClues(LevelBuilder& level, const std::vector<ClueRow>& rows);

// A lock's code written in a view as a text field "code" (what the placeholder art shows of a
// clue): shown from the start, or, with `needs`, on every entry once they all hold.
struct CodeRow {
  std::string view;
  std::string code;
  std::vector<std::string> needs{};
};
void addCodes(LevelBuilder& level, const std::vector<CodeRow>& rows);

// ---------------------------------------------------------------------------------------------
// Puzzles

// One slot on one target: `plays` (default: the target) plays from frame `from` (posed: the
// target is posed at 2), then the `also` steps, the slot is used up (unless `keepsSlot`) and the
// flag set ("": none). `condition` is part of the drop test.
struct SingleDrop {
  std::string view;
  std::string target;
  std::string slot;
  std::string flag{};
  std::string plays{};
  int from = 2;
  bool posed = false;
  Steps also{};
  bool keepsSlot = false;
  Needs condition{};

  DropTest test() const;
};
// The drops in table order (each a group of one).
void addDrops(LevelBuilder& level, const std::vector<SingleDrop>& rows);

// The pieces of a drop set: piece K takes slots[K-1], sets flag hit(firstFlag + K - 1) and shows
// parts[K-1] once placed (shownPieces) or turns it to frame 2 (posedPieces).
std::vector<DropSet::Piece> shownPieces(const std::vector<std::string>& slots, int firstFlag,
                                        const std::vector<std::string>& parts);
std::vector<DropSet::Piece> posedPieces(const std::vector<std::string>& slots, int firstFlag,
                                        const std::vector<std::string>& parts);

// A dial box (see DialBox): its close-up first in `views`, then the main views with a copy. Solved
// once every piece is on its target while every flag of `needs` is 1; it then plays itself open
// from frame 2, running `first` before and `also` after that, and its last frame arms the prize
// (none when `prize` is "") and `morePrizes`. `guard`, `pictureCopies` and `copiesNear` as in
// DialRule and DialBox.
struct BoxRow {
  std::string name;
  std::string className;
  std::vector<std::string> views;
  std::string prefix;
  std::vector<int> targets;
  std::vector<std::string> needs;
  std::string solved;
  std::string prize;
  Steps also{};
  int last = 15;
  int pieceFrames = 10;
  Steps first{};
  Form form = Form::Standard;
  bool posesPieces = false;  // solved, its last frame turns the pieces to their targets
  Guard guard = Guard::Solved;
  bool pictureCopies = false;
  std::vector<std::string> morePrizes{};  // armed at the last frame beside `prize`
  std::string copiesNear{};

  DialBox box() const;
};
std::vector<DialBox> dialBoxesOf(const std::vector<BoxRow>& rows);

// An armed dial lock of a close-up (a DialLock with the arming guard): its pieces move only while
// every flag of `arming` is 1 and it is unsolved. Solved, it poses `opens` at frame 2 (and its
// view re-poses it there on every entry), shows and offers `item` (drawn in the view, hidden until
// then and offered on every later entry), plays `plays` from frame 2, runs `also`, pays a puzzle
// coin when `coin`, and hides its pieces when `hidesPieces`; otherwise its view shows the pieces
// at their targets. Each piece has `pieceFrames` frames (after the last, a tap turns it to frame 1).
struct LockRow {
  std::string view;
  std::string prefix;
  std::vector<int> targets;
  std::vector<std::string> arming;
  std::string solved;
  std::string opens{};
  std::string item{};
  std::string plays{};
  bool coin = false;
  bool hidesPieces = false;
  Steps also{};
  int pieceFrames = 10;

  DialLock lock() const;
};
// The locks in table order, each with its item drawn in its view.
void addLocks(LevelBuilder& level, const std::vector<LockRow>& rows);

// A view lock: a dial lock of a view with the solved guard (see DialLock), its pieces taking taps
// until it is solved while every flag of `needs` is 1. Solved, it shows and offers its `prizes`
// (items drawn in the view, hidden until then and offered on every later entry), runs `effect`,
// and hides its pieces when `hidesPieces`; its view runs `whenSolved` on every later entry;
// `copies` are views with pictures of the pieces. Solved, its pieces stand on their targets on
// every entry (hidden instead when `hidesPieces`, left on frame 1 when not `posesPieces`);
// `placed` pieces are hidden until their flags are 1. The pieces are laid out next to `near` in
// the view and next to `copiesNear` in the copies ("": in the view's rows).
struct ViewLockRow {
  std::string view;
  std::string prefix;
  std::vector<int> targets;
  std::vector<std::string> needs{};
  std::string solved;
  Steps effect{};
  std::vector<std::string> copies{};
  Steps whenSolved{};
  std::vector<int> prizes{};
  int pieceFrames = 10;
  bool hidesPieces = false;
  std::vector<std::string> placed{};
  bool posesPieces = true;
  std::string near{};
  std::string copiesNear{};

  DialLock lock() const;
};
// The locks in table order, each followed by its prizes.
void addViewLocks(LevelBuilder& level, const std::vector<ViewLockRow>& rows);

// ---------------------------------------------------------------------------------------------
// Clips

// The rows of a level's clip table, one kind per named pattern (patterns.h). An empty className
// is the instance name; an empty role keeps the pattern's own.

// A reveal clip holding `items`; `parts` are two-frame parts drawn inside it, shown (a drop turns
// them to frame 2), at the table's part size. `flag` ("": none) is set on its last frame before
// the items are armed.
struct RevealClip {
  std::string name;
  std::string className;
  std::string role;
  int last;
  std::vector<std::string> items;
  Form form = Form::Standard;
  std::vector<std::string> parts{};
  std::string flag{};
};
// A one-shot clip (input locked while it plays, in the standard form), a drop target by default.
struct OneShotClip {
  std::string name;
  std::string className;
  int last;
  std::string role = "target";
  Form form = Form::Standard;
};
// A clip without frame steps of its own beyond resting on frame 1 and its last frame (lock free):
// the scene plays or poses it, input stays on.
struct PlainClip {
  std::string name;
  std::string role;
  int last;
  std::string className{};
};
// An object that only rests where the scene poses it.
struct StillClip {
  std::string name;
  std::string role;
  int frames;
};
// An item holder: frame `last` (default 2) rests, sets `flag` ("": none) and offers the items.
struct HolderClip {
  std::string name;
  std::string className;
  std::vector<std::string> items;
  std::string role{};
  int last = 2;
  std::string flag{};
};
// A hotspot drawn as a small copy of a close-up object, with pictures of its items; only posed.
struct MiniatureClip {
  std::string name;
  std::string className;
  int last;
  std::vector<std::string> items{};
};

// A lid over items of its close-up: it covers `item` (one name or several) and takes their taps
// until its frame `open` runs, where it rests and lets taps through. `className` "": the name;
// `form` sets how it holds input while it opens (default: it does not); `flag` ("": none) is set
// on its open frame. `undoneByLeaving`: a lid that opens with input on and whose flag alone
// records the step that opened it, so that a view left while it opens is back as before that step
// (the player does it again).
struct LidClip {
  std::string name;
  std::string role;
  CoverList item;
  int open;
  std::string className{};
  Form form = Form::LockFree;
  std::string flag{};
  bool undoneByLeaving = false;
};

// A level's small clips by instance name; a level's clip(name) looks them up here. Each lookup
// makes a fresh object.
class ClipTable {
 public:
  explicit ClipTable(int level) : level_(level) {}

  double partSize = 0;  // the size of a reveal clip's parts (0: the role's size)

  ClipTable& add(std::string name, std::function<Obj()> make);
  ClipTable& reveals(const std::vector<RevealClip>& rows);
  ClipTable& oneShots(const std::vector<OneShotClip>& rows);
  ClipTable& plain(const std::vector<PlainClip>& rows);
  ClipTable& stills(const std::vector<StillClip>& rows);
  ClipTable& holders(const std::vector<HolderClip>& rows);
  ClipTable& miniatures(const std::vector<MiniatureClip>& rows);
  ClipTable& lids(const std::vector<LidClip>& rows);
  ClipTable& boxes(const std::vector<DialBox>& boxes);  // each box's clip, by its name

  bool has(const std::string& name) const { return makers_.count(name) != 0; }
  // Throws std::out_of_range naming the level and the clip when there is none of that name.
  Obj operator()(const std::string& name) const;

 private:
  int level_;
  std::map<std::string, std::function<Obj()>> makers_{};
};

}  // namespace lb::scene
