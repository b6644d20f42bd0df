// The puzzles of level 35: the release handler's single drops (the fire, the chain to the exit,
// the four jain targets), the returned tool side11 on the four plants, the set of nine on drhit,
// the ring slide board door3 and the swap board puz. The dial boxes are in clips.cpp. No puzzle
// pays a coin.
#include "level35.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/returned_tool.h"
#include "scene/kinds/ring_slide_board.h"
#include "scene/kinds/swap_board.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level35 {

using namespace lb::scene;

namespace {

std::vector<SingleDrop> drops() {
  std::vector<SingleDrop> rows = {
      {.view = "img20", .target = "firehit", .slot = "side10", .flag = "hit25", .plays = "fireanim"},
      {"img37", "apple", "side17", "hit47"},
      {"img38", "fly", "side19", "hit48"},
      {"img39", "box", "side20", "hit49"},
      {"img40", "drum1", "side21", "hit50"},
      // The exit: key1 takes input at once.
      {"img41", "key1", "side22", "hit51"},
  };
  for (int k = 1; k <= 4; ++k)
    rows.push_back({numbered("img", 29 + k), numbered("jain", k), numbered("side", 11 + k), numbered("hit", 39 + k)});
  return rows;
}

// side11, the prize of door4, planted in the four pots; each grown plant gives it back until the
// fourth is planted. Each planting arms a box (clips.cpp).
ReturnedTool tool() {
  static const char* classes[] = {"ksfjhfj_54", "spr2_71", "spr3_102", "spr4_122"};
  ReturnedTool t{.slot = "side11", .allDone = "hit35", .grown = 7};
  for (int k = 1; k <= 4; ++k)
    t.targets.push_back({.view = numbered("img", 21 + k), .name = numbered("spr", k), .className = classes[k - 1],
                         .planted = numbered("hit", 26 + k), .part = numbered("sp", k),
                         .returned = numbered("hit", 30 + k), .copyIn = numbered("img", k),
                         .copyNear = numbered("click", 21 + k)});
  return t;
}

// side1 to side9 on drhit in any order: each plays its holder drK to frame 10 and turns its part
// futK; img18 and img3 draw the placed ones. Nothing waits for the nine.
void drhitSet(LevelBuilder& level) {
  ViewBuilder& img18 = level.view("img18");
  img18.add(clip("drhit"));
  DropSet set{.view = "img18", .target = "drhit"};
  for (int k = 1; k <= 9; ++k) {
    const std::string dr = numbered("dr", k), part = dr + "." + numbered("fut", k), flag = numbered("hit", 14 + k);
    Obj o = clip(dr);
    o.near = "drhit";
    img18.add(std::move(o));
    img18.step(poseIf(dr, {flag}, 10)).step(poseIf(part, {flag}, 2));
    set.pieces.push_back({.slot = numbered("side", k), .flag = flag, .mark = {play(dr, 2), pose(part, 2)}});
  }
  level.add(set);
}

RingSlideBoard ring() {
  return {.name = "door3",
          .className = "door2copy_130",
          .view = "img19",
          .copies = {"img5"},
          .copiesNear = "click19",
          .board = "m1zm75",
          .start = {7, 8, 6, 5, 4, 3, 1, 2, 9},
          .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9},
          .prize = {"itm10"},
          .solved = "hit24",
          .traceWhen = all(family("hit", 15, 23)),
          .trace = "succes----------------"};
}

}  // namespace

// The swap board of img36 counts only once the paper has been looked at (hit45). It holds the
// scene's input while its tiles move and, on the solving swap, until the opening has started, so
// leaving the view cannot lose the solve. Its tiles are drawn along the graph: a1 to a5 in a row,
// the branch a6 to a9 turning down and back from a4, so that tiles that swap stand side by side.
const SwapBoard& puz() {
  static const SwapBoard board = [] {
    SwapBoard s;
    s.name = "puz";
    s.className = "puz_59";
    s.neighbours = {{2}, {1, 3}, {2, 4}, {3, 5, 6}, {4}, {7, 4}, {6, 8}, {7, 9}, {8}};
    s.cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}};
    s.start = {2, 6, 3, 2, 1, 4, 5, 7, 3};
    for (int p : {1, 2, 3, 4, 5, 3, 2, 6, 7}) s.goal.push_back({p});
    s.needs = all({"hit45"});
    s.holdsInput = true;
    s.solvedLater = {play(own(), 2), hideSlots({"side16"}), set("hit46")};
    s.delayMs = 300;
    s.last = 15;
    s.form = Form::Standard;
    s.prize = {"itm18"};
    return s;
  }();
  return board;
}

namespace {

void swapBoard(LevelBuilder& level) {
  Obj live = puz().obj();
  level.view("img36").add(live).step(poseIf("puz", {"hit46"}, 15));
  // img1's picture shows the board's frame alone: no tiles, no prize.
  Obj picture = pictureCopy(live, "click36");
  picture.children.clear();
  picture.w = picture.h = 0;
  level.view("img1").add(std::move(picture)).step(poseIf("puz", {"hit46"}, 15));
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  level.add(tool());
  drhitSet(level);
  level.add(ring());
  swapBoard(level);
  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace level35
