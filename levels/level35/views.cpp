// The views of level 35: the hotspots of the five main views (click28 opens img27 and click27
// img28), the clue views and the codes they show, the props and items of the close-ups (the paper
// showing the swap board's goal), the clips posed from the flags there, and the main views'
// pictures of their close-ups' objects, posed from the same flags; they take no taps and offer no
// items. The drops, the set of nine, the tool and the boards are in puzzles.cpp; the dial boxes
// draw themselves (clips.cpp).
#include "level35.h"
#include "scene/clue_codes.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level35 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1", clicks({7, 11, 14, 22, 28, 36, 38}), {}, {{"click28", "img27"}}},
      {"img2", clicks({10, 15, 23, 27, 30, 31, 32, 33}), {}, {{"click27", "img28"}}},
      {"img3", clicks({6, 9, 16, 18, 24, 29, 40})},
      {"img4", clicks({13, 17, 21, 25, 26})},
      {"img5", clicks({8, 12, 19, 20, 34, 39, 41})},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip from frame 2 (rest 2: poses it there)
// and sets the flag; the view poses it at its rest frame once the flag is 1.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img8", "stone1", "hit8", 15}, {"img9", "ung", "hit9"}, {"img10", "drum", "hit10", 20},
      {"img35", "paper", "hit45", 2, {}, {pose("paper", 2), show(kGoalText)},
       {poseIf("paper", {"hit45"}, 2), showIf(kGoalText, {"hit45"})}},
  };
  return rows;
}

// What the placeholder art shows of the paper's picture once it is looked at: the swap board's
// goal, as the pictures its tiles show there, a1 first.
Obj paperGoal() {
  Obj text = goalText(spelledGoal(puz().goal), 240);
  text.visible = false;
  return text;
}

// Clips that a drop starts, posed at their rest frame once their flag is 1 (a reveal clip's or
// holder's rest frame offers its item again until it is taken).
std::vector<PosedRow> posed() {
  std::vector<PosedRow> rows = {
      {"img37", "apple", "hit47", 25}, {"img38", "fly", "hit48", 2}, {"img39", "box", "hit49", 15},
      {"img40", "drum1", "hit50", 30},
  };
  for (int k = 1; k <= 4; ++k) rows.push_back({numbered("img", 29 + k), numbered("jain", k), numbered("hit", 39 + k), 10});
  return rows;
}

// The main views' pictures of their close-ups' clips, beside the hotspot that opens each.
std::vector<CopyRow> copies() {
  std::vector<CopyRow> rows = {
      {"img1", "fly", "click38", "hit48", 2},    {"img2", "drum", "click10", "hit10", 20},
      {"img3", "drum1", "click40", "hit50", 30}, {"img5", "stone1", "click8", "hit8", 15},
      {"img5", "box", "click39", "hit49", 15},
  };
  for (int k = 1; k <= 4; ++k) {
    rows.push_back({"img2", numbered("jain", k), numbered("click", 29 + k), numbered("hit", 39 + k), 10});
    rows.push_back({"img5", numbered("fire", k), "click20", "hit25", 2});
  }
  for (int k = 1; k <= 9; ++k) rows.push_back({"img3", numbered("dr", k), "click18", numbered("hit", 14 + k), 10});
  return rows;
}

// The dial boxes' codes: the first three in their clue views, the others in the box's close-up
// once the needed flags hold.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img6", "7 9 3 6"},
      {"img11", "7 6 5 4"},
      {"img13", "6 4"},
      {"img21", "5 7 6 2 3", {"hit25"}},
      {"img26", "6 4 3 5", {"hit27"}},
      {"img27", "3 6 5 4", {"hit28"}},
      {"img28", "4 3 6 5", {"hit29"}},
      {"img29", "5 6 3 4", {"hit30"}},
      {"img34", "7 10 9 4", family("hit", 40, 43)},
  };
  return rows;
}

// The placed parts of drhit's set stand on frame 10 with their part on frame 2.
Steps placedParts() {
  Steps out;
  for (int k = 1; k <= 9; ++k)
    out.push_back(poseIf(numbered("dr", k) + "." + numbered("fut", k), {numbered("hit", 14 + k)}, 2));
  return out;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  addHidden(level, {{"img2", "click15", taken(7)}, {"img3", "click16", taken(8)}, {"img4", "click17", taken(9)}});
  addCopies(level, copies(), clip);
  level.view("img3").steps(placedParts());
  // The exit: once side22 is on key1, img5 shows its door open and plays the exit animation.
  Obj door = clip("edoor of img5");
  door.near = "click41";
  Obj anim = clip("eanim");
  anim.near = "click41";
  level.view("img5").add(std::move(door)).add(std::move(anim));
  level.view("img5").step(when(all({"hit51"}), {pose("edoor", 15), play("eanim", 2)}));
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img6", "hit6"}, {"img11", "hit11"}, {"img13", "hit13"}});
  addCodes(level, codes());
  level.view("img35").add(paperGoal());
  addProps(level, props(), clip);
  addItems(level, {{"img15", 7}, {"img16", 8}, {"img17", 9}});
  addPosed(level, posed(), clip);
  // img20: the fires lit by the sequence, drawn lit from the flag.
  ViewBuilder& img20 = level.view("img20");
  img20.add(clip("firehit"));
  for (int k = 1; k <= 4; ++k) img20.add(clip(numbered("fire", k))).step(poseIf(numbered("fire", k), {"hit25"}, 2));
  img20.add(clip("fireanim"));
  level.view("img41").add(clip("key1")).add(clip("edoor"));
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
}

}  // namespace level35
