// The puzzles of level 22: the release handler's drops in the level's order (the single drops,
// the exit from the boat, the torch's two, side14 on ung1), the tool side12 on cocount and coco,
// the three-part combine of img15, the six switch panels of img18 that merge into itm16, the
// scene locks bol and col and the four dial boxes. No lock pays a coin.
#include "level22.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/kinds/merged_item.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level22 {

using namespace lb::scene;

namespace {

const std::vector<SingleDrop>& drops() {
  static const std::vector<SingleDrop> rows = {
      {"img4", "ung", "side1", "hit3"},
      {"img1", "anim1", "side16", "hit28"},
      // The exit: no flag; ekey takes input at once and keeps it until "gover".
      {.view = "img1", .target = "boat", .slot = "side29", .plays = "ekey"},
      {.view = "img37", .target = "koku", .slot = "side28", .flag = "hit47", .plays = "anim2"},
      {"img36", "dor6", "side27", "hit46"},
      {"img32", "dor4", "side25", "hit42"},
      {.view = "img33", .target = "triger", .slot = "side26", .flag = "hit41", .posed = true},
      {"img30", "pipe", "side24", "hit39"},
      {"img27", "phf", "side22", "hit36"},
      // The lit torch takes both; each plays its first part (the torch goes on once both are in).
      {.view = "img26", .target = "torch", .slot = "side19", .flag = "hit34", .from = 3, .condition = all({"hit33"})},
      {.view = "img26", .target = "torch", .slot = "side20", .flag = "hit35", .from = 3, .condition = all({"hit33"})},
      {"img17", "ung1", "side14", "hit17"},
  };
  return rows;
}

// side10's close-up: side10 itself first (it stays carried), then side3, then side11, each
// dropped on itm12, which stands hidden there until the three are in and the pictures give way.
InspectCombine combine() {
  return {.container = "side10",
          .view = "img15",
          .target = "itm12",
          .parts = {{.slot = "side10", .flag = "hit13", .shows = "pic2", .keep = true},
                    {.slot = "side3", .flag = "hit12", .shows = "pic1"},
                    {.slot = "side11", .flag = "hit14", .shows = "pic3"}},
          .fixedOrder = true,
          .item = "itm12",
          .hidesMarks = true};
}

// The six pieces and their panels of one-way switches han1 .. han10 (flags hit18 .. hit27).
MergedItem switchPanels() {
  struct Panel {
    int item;
    const char* className;
    int switches;
  };
  const std::vector<Panel> panels = {{2, "nan1_136", 1}, {4, "nan2_138", 2}, {5, "nan3_139", 2},
                                     {6, "nan4_141", 2}, {9, "nan5_142", 2}, {15, "nan6_143", 1}};
  MergedItem m{.view = "img18", .item = "itm16"};
  int han = 1;
  for (std::size_t k = 0; k < panels.size(); ++k) {
    SwitchClip panel{.name = "nan" + std::to_string(k + 1), .className = panels[k].className};
    for (int s = 0; s < panels[k].switches; ++s, ++han)
      panel.parts.push_back({"han" + std::to_string(han), "hit" + std::to_string(17 + han)});
    m.pieces.push_back({.slot = "side" + std::to_string(panels[k].item), .taken = taken(panels[k].item), .panel = panel});
  }
  return m;
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  addDrops(level, drops());
  level.add(ReusableTool{.slot = "side12", .uses = {{"img19", "cocount", "hit15"}, {"img16", "coco", "hit16"}}});
  ViewBuilder& img15 = level.view("img15");
  for (Obj& pic : parts({"pic1", "pic2", "pic3"})) img15.add(std::move(pic));
  level.add(combine());
  level.add(switchPanels());
  // bol opens stone1 (itm9) and uses up the paper; col opens lock1 and uses up the clue, and from
  // then on click2 leads to img2. img1 shows bol's pieces and stone1 as pictures.
  addViewLocks(level, {{.view = "img12", .prefix = "bol", .targets = {2, 5, 4, 3}, .needs = {"hit10"},
                        .solved = "hit11", .effect = {play("stone1", 2), hideSlots({"side8"})}, .copies = {"img1"},
                        .whenSolved = {pose("stone1", 13)}},
                       {.view = "img22", .prefix = "col", .targets = {3, 5, 7, 6, 4}, .needs = {"hit29"},
                        .solved = "hit30", .effect = {pose("lock1", 2), hideSlots({"side18"})},
                        .whenSolved = {pose("lock1", 2)}}});
  for (const DialBox& box : dialBoxes()) level.add(box);
}

}  // namespace level22
