// The small clips of level 5 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
//
// Two items have no clip of their own in the scene's tables: `itm6` rests in `door4`, which the
// scene-held lock `fol` opens (an item holder whose frame 2 offers it), and `itm8` in `skull`,
// which the drop of `side7` plays (a reveal clip whose frame 10 offers it). Neither lock needs
// its own item, so every item of the level can be had.
#include "level05.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level05 {

using namespace lb::scene;

const std::vector<DialBox>& dialBoxes() {
  // In the order of the solve: the box opens, the coin is paid, the used slots go. stone1's last
  // frame also turns its pieces to their targets.
  const Step coin = payCoins();
  static const std::vector<DialBox> boxes = [&] {
    std::vector<BoxRow> rows = {
        {"stone1", "khgcjkgkg_138", {"img5", "img3"}, "aol", {3, 4, 7, 6, 5}, family("hit", 4, 8), "hit9", "itm1", {}, 10},
        {"door1", "kgckghjkgck_144", {"img8", "img3"}, "bol", {12, 5, 9, 10, 11, 2, 8}, {"hit11", "hit10"}, "hit12",
         "itm2", {coin, hideSlots({"side1"})}, 10},
        {"door2", "IOPCHGJCFHJK_147", {"img10", "img3"}, "col", {6, 4, 2, 3}, {"hit13"}, "hit14", "itm3", {}, 10},
        {"door3", "UIGJOGCKGCKGC_150", {"img13", "img3"}, "dol", {5, 7, 9, 8}, {"hit16"}, "hit17", "itm5", {}, 10},
        {"door6", "KGDJDGZJDZJD_163", {"img29", "img3"}, "gol", {8, 6, 3, 5, 7, 9}, {"hit24"}, "hit25", "itm17",
         {hideSlots({"side11"}), hideCounter(0)}, 10},
        {"door7", "door7_74", {"img31", "img1"}, "hol", {8, 2, 3, 4, 6, 7}, {"hit26"}, "hit27", "itm18",
         {coin, hideSlots({"side2", "side3", "side6", "side9", "side10", "side17"})}, 10},
        {"door8", "KHGCXFHKFCHX_166", {"img33", "img3"}, "jol", {3, 4, 5}, {"hit29"}, "hit30", "itm19", {}, 10},
        {"door9", "CGHKCGHKCGHK_104", {"img37", "img2"}, "kol", {6, 5}, {"hit33"}, "hit34", "itm22", {}, 15},
        {"door11", "KLCGJLCGLCGL_110", {"img40", "img2"}, "lol", {10, 6, 7}, {"hit36"}, "hit37", "itm24", {}, 10},
        {"door16", "kfxhjfzgjzgfj_113", {"img43", "img2"}, "mol", {6, 9, 4, 7}, family("hit", 42, 45), "hit46", "itm29",
         {}, 10},
        {"door17", "kxfryiyfhfcgkhgk_177", {"img48", "img3"}, "nol", {3, 6, 4}, {"hit52"}, "hit53", "itm33",
         {hideSlots({"side31"})}, 10},
        {"door19", "KFGJGXFHXFGJ_128", {"img56", "img2"}, "rol", {9, 7, 6, 7, 9, 7}, {"hit60", "hit61"}, "hit62", "itm39",
         {}, 10},
    };
    for (BoxRow& r : rows) r.pieceFrames = 12;
    rows[0].posesPieces = true;
    return dialBoxesOf(rows);
  }();
  return boxes;
}

const GateClip& gate() {
  static const GateClip g{.name = "gate1",
                          .className = "LGHKFXKXFHKCFHK_59",
                          .last = 15,
                          .locks = true,
                          .lateStop = false,
                          .twoStage = false,
                          .flag = "",
                          .startFlag = "",
                          .hotspot = "click2",
                          .to = "img2",
                          .parts = {}};
  return g;
}

// Eight tiles on a path 1-2-3-4-5 with a branch 3-6-7-8, drawn as that graph; pictures 2 and 6
// count as equal. Solved, it sets the marker at once and shows its solved frame 300 ms later.
const SwapBoard& board() {
  static const SwapBoard b = [] {
    SwapBoard s;
    s.name = "MC_84";
    s.className = "MC_84";
    s.neighbours = {{2}, {1, 3}, {2, 4, 6}, {3, 5}, {4}, {7, 3}, {6, 8}, {7}};
    s.start = {8, 7, 6, 5, 4, 3, 2, 1};
    s.goal = {{1}, {2, 6}, {3}, {4}, {5}, {6, 2}, {7}, {8}};
    s.cells = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}, {2, 2}, {2, 3}};
    s.solvedNow = {setMarker("puzzlesolved1")};
    s.solvedLater = {pose(own(), 2)};
    s.delayMs = 300;
    s.restoredWhen = all({"puzzlesolved1"});
    s.prize = {"itm10"};
    return s;
  }();
  return b;
}

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(5);
    // Reveal clips: frame 2 locks input, the last frame unlocks it and offers the item.
    t.reveals({
        {"door5", "JKHGKXFHK_55", "target", 20, {"itm9"}},
        {"water1", "water1", "target", 22, {"itm20"}},
        {"water2", "GFJHGDZXJGJ_214", "target", 20, {"itm21"}},
        {"bag", "khgckgchk_68", "target", 16, {"itm31"}},
        {"wod1", "lkhcjchfjchgj_51", "target", 24, {"itm34"}},
        {"wod2", "wod2_64", "target", 24, {"itm35"}},
        {"chair1", "KXFHKXFHKCHGK_220", "target", 11, {"itm37"}},
        {"chair2", "KXFHKXFHKCHGKcopy2_221", "target", 11, {"itm38"}},
        {"cow", "KXFHKXHFKGH_180", "target", 19, {"itm40"}},
        {"skull", "skull", "target", 10, {"itm8"}},
        {"plant1", "plant1", "prop", 10, {"itm4"}},
        {"door18", "KYFHKJFHXJFXCJ_119", "target", 10, {"itm36"}, Form::Standard, {"dia1", "dia2"}},
    });
    // Item holders: no input lock; the last frame offers the item.
    t.holders({
        {"door4", "door4", {"itm6"}, "prop"},
        {"door10", "KHFXJFXHJ_108", {"itm23"}, "prop"},
        {"door12", "KGCJKHCGKGCK_89", {"itm25"}, "prop", 5},
        {"door13", "KGCJKHCGKGCKcopy_91", {"itm26"}, "prop", 5},
        {"door14", "KGCJKHCGKGCKcopy2_93", {"itm27"}, "prop", 5},
        {"door15", "KGCJKHCGKGCKcopy3_95", {"itm28"}, "prop", 5},
    });
    // The one-shot clip of the drop set on ronhit; its three companions only play.
    t.oneShots({{"ron1", "OLCGJLCGJLJH_171", 17, "prop"}});
    // Props and targets that only rest where they are played or posed: nothing is lost by leaving
    // their view (their flag is set by the step that starts them), so input stays on.
    t.plain({{"ron2", "prop", 15},    {"ron3", "prop", 20},    {"ron4", "prop", 19},    {"puchi1", "prop", 20},
             {"puchi2", "prop", 20},  {"puchi3", "prop", 20},  {"puchi4", "prop", 20},  {"puchi5", "prop", 20},
             {"lamp1", "target", 4},  {"face1", "target", 19}, {"face2", "target", 18}, {"face3", "target", 22},
             {"lamp2", "target", 10}, {"snake", "target", 6}});
    t.stills({{"paper", "prop", 2},
              {"cow1", "part", 2},
              {"cow2", "part", 2},
              {"lock1", "part", 2},
              {"ronhit", "target", 1},
              {"apphit", "target", 1},
              {"cowhit", "target", 1}});
    // The exit: the door plays the exit animation from frame 2 at its end.
    t.add("edoor", [] { return withRole(chainClip("edoor", "KHFGCKCGHK_136", 30, "eanim"), "prop"); });
    t.add("eanim", [] { return withRole(exitClip("eanim", "eanim", 20), "prop"); });
    // Hotspots of the main views drawn as small copies of their close-up's object.
    t.miniatures({{"click11", "click11", 10, {"itm4"}},
                  {"click14", "click14", 19},
                  {"click15", "click15", 18},
                  {"click16", "click16", 22},
                  {"click34", "click35_100", 22, {"itm20"}},
                  {"click35", "click35", 20, {"itm21"}},
                  {"click39", "click39", 10},
                  {"click52", "click52", 11, {"itm37"}},
                  {"click53", "click533_97", 11, {"itm38"}}});
    t.add(gate().name, [] { return withRole(gate().obj(), "target"); });
    t.add(board().name, [] { return board().obj(); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level05
