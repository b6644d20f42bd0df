// The small clips of level 23 by instance name: class, pattern, frames and what their last frame
// does, the nine dial boxes and the two boards. Views place them and pose them from the flags
// (views.cpp); taps, drops and locks start them (views.cpp, puzzles.cpp).
//
// The three ten-frame doors of img5, img7 and img8: door1 holds itm1, door2 (which the lock aol
// opens) itm2 and door3 itm3. itm1 cannot lie behind door2, since aol needs the paper that
// side1's close-up shows.
#include "level23.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level23 {

using namespace lb::scene;

// Every box takes input from frame 2 to 15, where it offers its item; the main views show
// pictures of them.
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "door4", .className = "VNCN_67", .views = {"img11", "img2"}, .prefix = "bol",
       .targets = {6, 5, 3, 4}, .needs = {"hit11"}, .solved = "hit12", .prize = "itm5", .pictureCopies = true,
       .copiesNear = "click11"},
      {.name = "door5", .className = "kjkcghkgchk_49", .views = {"img14", "img1"}, .prefix = "col",
       .targets = {6, 10, 8, 9}, .needs = {"hit13"}, .solved = "hit14", .prize = "itm6", .pictureCopies = true,
       .copiesNear = "click14"},
      {.name = "door7", .className = "jhjxfjxfj_53", .views = {"img16", "img1"}, .prefix = "dol",
       .targets = {12, 5, 10, 7, 8}, .needs = {"hit17"}, .solved = "hit18", .prize = "itm9", .pieceFrames = 12,
       .pictureCopies = true, .copiesNear = "click16"},
      {.name = "door8", .className = "khgxkjxfhjhfkchgkj_71", .views = {"img19", "img2"}, .prefix = "gol",
       .targets = {4, 3, 5, 2}, .needs = {"hit19", "hit20", "hit21", "hit22"}, .solved = "hit23", .prize = "itm10",
       .pictureCopies = true, .copiesNear = "click19"},
      {.name = "door10", .className = "kchgjkghk_96", .views = {"img24", "img3"}, .prefix = "hol",
       .targets = {5, 7, 9, 3}, .needs = {"hit28"}, .solved = "hit29", .prize = "itm14", .pictureCopies = true,
       .copiesNear = "click24"},
      {.name = "door11", .className = "KHJXFGHFXG_109", .views = {"img30", "img4"}, .prefix = "jol",
       .targets = {5, 6, 7, 8, 9}, .needs = {"hit30", "hit31", "hit32", "hit33"}, .solved = "hit34",
       .prize = "itm19", .also = {hideSlots({"side14"})}, .pictureCopies = true, .copiesNear = "click30"},
      {.name = "door13", .className = "KHGCJCGHKJCGH_121", .views = {"img33", "img4"}, .prefix = "kol",
       .targets = {6, 7, 9}, .needs = {"hit37"}, .solved = "hit38", .prize = "itm22", .pictureCopies = true,
       .copiesNear = "click33"},
      {.name = "door15", .className = "KFHKFXHCK_126", .views = {"img38", "img4"}, .prefix = "mol",
       .targets = {3, 2, 4}, .needs = {"hit42"}, .solved = "hit43", .prize = "itm27",
       .also = {hideSlots({"side24"})}, .pictureCopies = true, .copiesNear = "click38"},
      {.name = "door16", .className = "KHGJKCGHKJ_82", .views = {"img40", "img2"}, .prefix = "nol",
       .targets = {7, 9, 3}, .needs = {"hit44"}, .solved = "hit45", .prize = "itm28",
       .also = {hideSlots({"side27"})}, .pictureCopies = true, .copiesNear = "click40"},
  });
  return boxes;
}

// Nine tiles around the hub a9, which alone swaps with the others. A swap holds the scene's
// input until its move has ended (and, on the solving one, the reveal has begun), so leaving the
// view cannot lose the solve; solved, it sets hit39 and plays its reveal at once, which takes
// input from frame 2 to 15, where itm23 and itm24 are offered.
const SwapBoard& swapBoard() {
  static const SwapBoard b = [] {
    SwapBoard s;
    s.name = "door14";
    s.className = "GJXFGJXGFNFG_129";
    s.neighbours = {{9}, {9}, {9}, {9}, {9}, {9}, {9}, {9}, {1, 2, 3, 4, 5, 6, 7, 8}};
    s.start = {5, 8, 6, 7, 1, 2, 4, 9, 3};
    s.goal = {{2}, {5}, {3}, {4}, {7}, {8}, {1}, {6}, {9}};
    s.cells = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
    s.holdsInput = true;
    s.solvedNow = {set("hit39"), play(own(), 2)};
    s.last = 15;
    s.form = Form::Standard;
    s.prize = {"itm23", "itm24"};
    return s;
  }();
  return b;
}

// Sixteen cards, eight pairs, back frame 9; solved, it plays its reveal (input off from frame 2
// to 15, where itm7 is offered) and sets hit15.
const MemoryBoard& memoryBoard() {
  static const MemoryBoard b{.name = "door6",
                             .className = "gjkvhjlgvjhlhj_86",
                             .pairs = 8,
                             .back = 9,
                             .last = 15,
                             .form = Form::Standard,
                             .trace = "successs",
                             .solved = {play(own(), 2), set("hit15")},
                             .prize = {"itm7"}};
  return b;
}

namespace {

GateClip gate(std::string name, std::string className, int last, std::string hotspot, std::string to) {
  return {.name = std::move(name), .className = std::move(className), .last = last, .hotspot = std::move(hotspot),
          .to = std::move(to)};
}

// The glass takes two plays, one per piece: 2 to 13, then 14 to 25, each with input off.
Obj glass() {
  Obj o = oneShot("glass", "KHCGKCHGK_99", 25);
  return stageBreak(o, 13);
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(23);
    t.reveals({
        {"door1", "door1", "prop", 10, {"itm1"}},
        {"door2", "gjkghkghk_37", "clip", 10, {"itm2"}},
        {"door3", "KHGKGCHKcopy_44", "prop", 10, {"itm3"}},
        {"key", "MFHJXFHJCH_141", "target", 35, {"itm4"}},
        {"door9", "kcghkcghk_74", "target", 15, {"itm11"}},
        {"pillo", "gfjgjxgj_93", "prop", 15, {"itm12"}},
        {"cake", "khvjhfjhj_90", "target", 7, {"itm13"}},
        {"door12", "KGKGJK_58", "target", 72, {"itm20"}},
        {"door14", "KHGKCCGHKCG_79", "target", 15, {"itm26"}},
    });
    t.holders({{"keys", "ke_158", {"itm25"}, "target"}});
    // Lock free: the drop sets the flag, and the view poses them at rest.
    t.plain({{"wall", "target", 28}, {"papers", "target", 5}});
    t.stills({{"paper", "prop", 2}, {"pap", "prop", 2}, {"redbtn", "button", 1}, {"hanhit", "target", 1},
              {"pic1", "target", 1}});
    // The tv: frame 2 rests (redbtn), side8 plays it from 3 to 11 with input off.
    t.add("tv", [] { return withRole(oneShot("tv", "jkcgvkjjv_145", 11, Form::TwoStage), "target"); });
    // img2's tv is a picture of three poses, not the tv clip.
    t.add("tv_img2", [] { return still("tv", "part", 3); });
    t.add("glass", [] { return withRole(glass(), "target"); });
    // img3's hotspot to the glass is a small picture of it, posed like the glass.
    t.miniatures({{"click32", "click32", 25}});
    t.add("gate1", [] { return withRole(gate("gate1", "IKHFKXFHJHCFJ_46", 20, "click2", "img2").obj(), "target"); });
    t.add("gate2", [] { return withRole(gate("gate2", "khgjkcghkcghk_76", 15, "click3", "img3").obj(), "target"); });
    t.add("egate", [] { return withRole(exitClip("egate", "KHGCKCGHK_136", 55, Form::Standard), "target"); });
    t.add("board", [] { return swapBoard().obj(); });
    t.add("door6", [] { return memoryBoard().obj(); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level23
