// The puzzles of level 33: the release handler's drops in the level's order (wood, the pot, the
// tree, pot2, the board, the lamp, the door of img3, the hen's mouth; the remote and the five
// pieces are in exit.cpp), the five flies on the hen, side13 on the two toys, the eight slots on
// monstarhit, the three buttons of img11, the nine armed dial locks with their codes, and the
// group of four click steppers of img28. No lock pays a coin.
#include "level33.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/stepper_group.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level33 {

using namespace lb::scene;

namespace {

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img10", "wood", "side22", "hit10"},
                      // The seed stays carried until itm6 comes out of the pot; it starts anim1 once.
                      {.view = "img13", .target = "pothit", .slot = "side24", .flag = "hit15", .plays = "anim1",
                       .keepsSlot = true, .condition = all({"hit15"}, 0)},
                      {"img15", "tree", "side9", "hit16"},
                      {"img17", "pot2", "side10", "hit17"},
                      {"img24", "board", "side11", "hit28"},
                  });
  level.drop({.view = "img29", .target = "lamp", .slots = {"side12"},
              .effect = {pose("lampanim", 2), hideSlot(), set("hit37")}});
  addDrops(level, {
                      {"img3", "doorhit", "side20", "hit50"},
                      {.view = "img33", .target = "henhit", .slot = "side23", .flag = "hit46",
                       .plays = "hen2.henmouth", .also = {show("hen2")}},
                  });
}

// The hen of img33: hen2 with its mouth and the three eyes appear once side23 is in.
void henMouth(LevelBuilder& level) {
  ViewBuilder& v = level.view("img33");
  v.add(clip("henhit")).add(clip("hen2"));
  for (const char* eye : {"eye1", "eye2", "eye3"}) v.add(clip(eye));
  v.step(hide("hen2"));
  v.step(when(all({"hit46"}), {pose("hen2.henmouth", 44), show("hen2")}));
}

// The flies in any order on the hen; the fifth hides the flies and the hen and brings out itm23.
// img3 shows a picture of the hen with the flies placed, gone with click32 once itm23 is taken.
void flies(LevelBuilder& level) {
  std::vector<std::string> onHen = family("hen.fly", 1, 5);
  Steps gone;
  for (const std::string& f : onHen) gone.push_back(hide(f));
  gone.push_back(hide("hen"));
  ViewBuilder& img32 = level.view("img32");
  img32.add(clip("hen"));
  Obj item;
  item.name = "itm23";
  item.role = "item";
  item.near = "hen";
  img32.add(std::move(item));
  Steps joint = gone;
  joint.push_back(offer({"itm23"}));
  level.add(DropSet{.view = "img32", .target = "hen", .pieces = shownPieces(family("side", 14, 18), 41, onHen),
                    .joint = joint, .redraw = {when(all(family("hit", 41, 45)), gone)}});
  img32.item("itm23", all(family("hit", 41, 45)));

  ViewBuilder& img3 = level.view("img3");
  img3.add(pictureCopy(clip("hen"), "click32"));
  for (int k = 0; k < 5; ++k) img3.step(showIf(onHen[k], {numbered("hit", 41 + k)}));
  img3.step(hideIf("hen", {taken(23)}));
}

// The eight slots on monstarhit in any order, each turning its mon to frame 2; each complete pair
// turns its arrow. img3 shows a picture of monstarhit redrawn from the same flags.
Steps pairArrows() {
  Steps out;
  for (int p = 0; p < 4; ++p)
    out.push_back(when(all({numbered("hit", 18 + 2 * p), numbered("hit", 19 + 2 * p)}),
                       {pose(numbered("monstarhit.arr", p + 1), 2)}));
  return out;
}
void monstar(LevelBuilder& level) {
  std::vector<std::string> mons = family("monstarhit.mon", 1, 8);
  std::vector<DropSet::Piece> pieces = posedPieces(family("side", 1, 8), 18, mons);
  // The pair is tested right after the drop: the piece's own flag is set first.
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    pieces[k].mark.push_back(set(pieces[k].flag));
    pieces[k].mark.push_back(pairArrows()[k / 2]);
  }
  Steps redraw;
  for (int k = 0; k < 8; ++k) redraw.push_back(poseIf(mons[k], {numbered("hit", 18 + k)}, 2));
  for (Step& s : pairArrows()) redraw.push_back(std::move(s));
  level.view("img18").add(clip("monstarhit"));
  level.add(DropSet{.view = "img18", .target = "monstarhit", .pieces = pieces, .redraw = redraw});
  level.view("img3").add(pictureCopy(clip("monstarhit"), "click18")).steps(redraw);
}

// The buttons of img11: each shows its face and sets its flag once; img1 shows the faces too.
void buttons(LevelBuilder& level) {
  std::vector<PropRow> rows;
  for (int k = 1; k <= 3; ++k) {
    std::string face = numbered("face", k), flag = numbered("hit", 10 + k);
    rows.push_back({.view = "img11", .name = numbered("but", k), .flag = flag, .effect = {show(face)},
                    .redraw = {showIf(face, {flag})}});
  }
  addProps(level, rows, clip);
  for (int k = 1; k <= 3; ++k) {
    Obj face = parts({numbered("face", k)})[0];
    face.near = numbered("but", k);
    level.view("img11").add(std::move(face));
  }
}

// The nine locks, each armed by the flags of its clue view, drop or buttons, frozen once solved.
// The two so locks are separate sets of pieces in img9 and img34.
const std::vector<LockRow>& locks() {
  static const std::vector<LockRow> rows = {
      {.view = "img6", .prefix = "no", .targets = {6, 5, 4, 3}, .arming = {"hit5"}, .solved = "hit6", .item = "itm1"},
      {.view = "img9", .prefix = "so", .targets = {7, 5, 3, 7}, .arming = {"hit8"}, .solved = "hit9", .item = "itm3"},
      {.view = "img12", .prefix = "co", .targets = {4, 5, 6}, .arming = {"hit11", "hit12", "hit13"}, .solved = "hit14",
       .item = "itm5"},
      {.view = "img19", .prefix = "do", .targets = {7, 3, 5, 5}, .arming = family("hit", 18, 25), .solved = "hit26",
       .opens = "lock1"},
      {.view = "img25", .prefix = "go", .targets = {5, 9, 8, 6}, .arming = {"hit28"}, .solved = "hit29", .item = "itm15"},
      {.view = "img31", .prefix = "flow", .targets = {7, 4, 5, 6}, .arming = {"hit39"}, .solved = "hit40",
       .item = "itm17"},
      {.view = "img34", .prefix = "so", .targets = {4, 9, 8, 7, 5, 6}, .arming = {"hit46"}, .solved = "hit47",
       .item = "itm19"},
      {.view = "img36", .prefix = "ball", .targets = {3, 3, 3, 3, 4, 2, 4, 2}, .arming = {"hit48"}, .solved = "hit49",
       .item = "itm20"},
      {.view = "img41", .prefix = "lo", .targets = {9, 10, 8, 6}, .arming = {"hit37"}, .solved = "hit38",
       .item = "itm18"},
  };
  return rows;
}

// Each lock's code, written in its close-up once the lock is armed.
std::vector<CodeRow> codes() {
  std::vector<CodeRow> out;
  for (const LockRow& r : locks()) {
    std::string code;
    for (int t : r.targets) code += (code.empty() ? "" : " ") + std::to_string(t);
    out.push_back({r.view, code, r.arming});
  }
  return out;
}

// The four steppers of img28, armed by the two toys and frozen together once each has reached its
// target; itm16 then goes to its frame 2 and is offered.
void steppers(LevelBuilder& level) {
  Obj prize;
  prize.name = "itm16";
  prize.role = "item";
  prize.frames = 2;
  prize.visible = false;
  level.view("img28").add(std::move(prize));
  level.add(StepperGroup{.view = "img28",
                         .steppers = {{.area = "mouth1", .clip = "ho1", .positions = 4, .target = 2, .flag = "hit32"},
                                      {.area = "stomack1", .clip = "ho2", .positions = 4, .target = 3, .flag = "hit33"},
                                      {.area = "mouth2", .clip = "ho3", .positions = 4, .target = 3, .flag = "hit34"},
                                      {.area = "stomack2", .clip = "ho4", .positions = 4, .target = 2, .flag = "hit35"}},
                         .arming = {"hit30", "hit31"},
                         .done = "hit36",
                         .items = {"itm16"},
                         .onDone = {pose("itm16", 2)}});
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  henMouth(level);
  flies(level);
  level.add(ReusableTool{.slot = "side13",
                         .uses = {{"img26", "toy1", "hit30"}, {"img27", "toy2", "hit31"}},
                         .repeats = true});
  monstar(level);
  buttons(level);
  level.view("img19").add(clip("lock1"));
  addLocks(level, locks());
  addCodes(level, codes());
  steppers(level);
}

}  // namespace level33
