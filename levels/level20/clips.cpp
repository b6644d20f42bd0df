// The objects of level 20 by instance name: the dial boxes, the reveal clips and item holders
// that bring out items, the one-shot clips, the memory pairs board, the sequence box, the gate,
// the exit door and exit animation, and the still objects posed from the flags.
//
// Which ten-frame clip each ten-frame prop carries is the level's own placement, chosen so that
// no item lies behind a puzzle that needs it: plant1 carries the one-shot clip (it only earns
// hit7), door4 itm20, ston1 of img24 itm13, holes itm22, chadi1 itm23, ston2 itm18, chadi2
// itm32, door5 (the prize of the set of five) itm15 and door10 (the prize of the set of six)
// itm33. itm15 is wanted on wood1, which leads to side34 and so to papp1: papp1 cannot hold it.
#include "level20.h"
#include "scene/kinds/gate_clip.h"
#include "scene/kinds/memory_board.h"
#include "scene/kinds/sequence_box.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level20 {

using namespace lb::scene;

namespace {

// The memory pairs board of img17: solved, it rests on frame 2, pays its coin, offers itm10 (an
// item of the view) and sets hit20.
MemoryBoard board() {
  return {.name = "puz",
          .className = "Symbol2_74",
          .pairs = 5,
          .solved = {pose(own(), 2), payCoins(), offer({"itm10"}), set("hit20")}};
}

// The sequence box of img6: N1 .. N6 in order once img5 has been seen.
SequenceBox sequenceBox() {
  return {.name = "door1",
          .className = "khgkxhkcghk_69",
          .buttons = 6,
          .needs = all({"hit5"}),
          .solved = "hit6",
          .coin = true,
          .last = 15,
          .prize = {"itm1"}};
}

}  // namespace

GateClip gate() {
  return {.name = "gate1", .className = "ogjvkcgjkljgk_37", .last = 20, .hotspot = "click2", .to = "img3"};
}

const std::vector<DialBox>& dialBoxes() {
  // The main views only show pictures of the boxes.
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "door2", .className = "ioplhgjmkhfgjkcgh_40", .views = {"img9", "img1"}, .prefix = "aol",
       .targets = {3, 4, 6, 3, 2, 5}, .needs = {"hit8", "hit7"}, .solved = "hit9", .prize = "itm2",
       .pictureCopies = true},
      {.name = "door6", .className = "khfgjkfchjhcf_134", .views = {"img28", "img4"}, .prefix = "aol",
       .targets = {6, 5, 7, 4, 9, 8}, .needs = {"hit30"}, .solved = "hit31", .prize = "itm21", .pictureCopies = true},
      {.name = "door7", .className = "kxfgjkxfgkfxk_77", .views = {"img32", "img2"}, .prefix = "bol",
       .targets = {3, 4, 5, 2}, .needs = {"hit34"}, .solved = "hit35", .prize = "itm24", .pictureCopies = true},
      {.name = "door9", .className = "khgckjxfhkcghk_140", .views = {"img37", "img4"}, .prefix = "dol",
       .targets = {7, 10, 11}, .needs = {"itmtaken28"}, .solved = "hit40", .prize = "itm29",
       .also = {hideSlots({"side27"})}, .pieceFrames = 12, .pictureCopies = true},
      {.name = "door13", .className = "gjkxfhkcghkcgk_64", .views = {"img44", "img1"}, .prefix = "mol",
       .targets = {6, 5, 3}, .needs = {"hit49"}, .solved = "hit50", .prize = "itm35",
       .also = {payCoins(), hideSlots({"side34"})}, .pictureCopies = true},
      {.name = "door15", .className = "jojgckmxhm_92", .views = {"img47", "img2"}, .prefix = "nol",
       .targets = {4, 5, 6}, .needs = {"hit52"}, .solved = "hit53", .prize = "itm37", .pictureCopies = true},
      {.name = "door16", .className = "kxfhkjfxkxfkfx_150", .views = {"img49", "img4"}, .prefix = "vol",
       .targets = {9, 10, 8, 7}, .needs = {"hit54"}, .solved = "hit55", .prize = "itm38", .pictureCopies = true},
  });
  return boxes;
}

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(20);
    t.reveals({
        {"door12", "door12_154", "target", 10, {"itm34"}},
        {"ston1", "gcjkhgcgck_165", "target", 16, {"itm14"}},
        {"stech1", "gkcgkcghk_44", "target", 15, {"itm6"}},
        {"stech2", "gkcgkcghkcopy_51", "target", 15, {"itm7"}},
        {"door14", "ihklhj_146", "target", 15, {"itm36"}},
        {"door3", "lkcgjkcghkgc_53", "target", 15, {"itm8"}, Form::Standard, {"bal1", "bal2"}},
        {"wpot", "klcghkcghkgch_108", "target", 62, {"itm27"}},
        {"plant2", "kjgkcgkgc_162", "prop", 10, {"itm9"}},
        {"plant3", "khgckjxfhkchg_80", "prop", 10, {"itm11"}},
        {"wood1", "woodsjxfjfxgj_59", "target", 30, {"itm16", "itm17"}},
        {"banim", "xhgjxfhj_116", "clip", 15, {"itm39"}},
        // The ten-frame props (see above).
        {"door4", "holyjgfhdhgh_90", "prop", 10, {"itm20"}},
        {"holes", "hoxhjfgxjxgfj_137", "target", 10, {"itm22"}},
        {"chadi1", "kfxhkxfkxfkhgck_101", "prop", 10, {"itm23"}},
        {"ston2", "ifyjfxjfxgj_87", "prop", 10, {"itm18"}},
        {"chadi2", "ygiruyydru_143", "prop", 10, {"itm32"}},
        {"door5", "door5", "clip", 10, {"itm15"}},
        {"door10", "horroyjhjfg_123", "target", 10, {"itm33"}},
    });
    t.oneShots({{"plant1", "cjthgxjhxfgjfxj_47", 10, "prop"}, {"rip", "kxfhjxfjkxf_83", 28}});
    t.plain({{"st4", "target", 5}});  // played from 2 by its drop, it rests on 5
    t.holders({{"ung", "kjhgckjgkfghgxfh_49", {"itm3"}, "prop"}, {"papp", "papeerhosfrhgfxjf_168", {"itm28"}, "prop"}});
    t.miniatures({{"click7", "click7", 10},
                  {"click16", "click16", 10, {"itm9"}},
                  {"click18", "click18", 10, {"itm11"}},
                  {"click21", "click21_84", 16, {"itm14"}},
                  {"click27", "click27", 2},
                  {"click46", "click46", 28}});
    t.stills({{"papp1", "prop", 2},   {"birds", "target", 2}, {"fet1", "target", 2},
              {"fet2", "part", 2},    {"fet3", "part", 2},    {"fet4", "part", 2},  {"fet5", "part", 2},
              {"l1", "part", 1},      {"l2", "part", 1},      {"l3", "part", 1},    {"l4", "part", 1},
              {"l5", "part", 1},      {"l6", "part", 1},      {"b1", "target", 1},  {"b2", "part", 1},
              {"b3", "part", 1},      {"b4", "part", 1},      {"b5", "part", 1},    {"b6", "part", 1},
              {"b7", "part", 1}});
    // img24's ston1, a ten-frame prop (see above), is another clip than img21's reveal clip ston1.
    t.add("ston1_img24", [] { return withRole(reveal("ston1", "treedoorhxgfjfxj_131", 10, {"itm13"}), "prop"); });
    t.add("puz", [] { return board().obj(); });
    t.add("door1", [] { return sequenceBox().obj(); });
    t.add("gate1", [] { return gate().obj(); });
    // The exit: the door keeps input off until the animation, which locks it at once, has sent
    // the level to "gover".
    t.add("edoor", [] { return chainClip("edoor", "kgulkghczdjhxfjfg_127", 35, "eanim", 2, Form::LockNoUnlock); });
    t.add("eanim", [] { return exitClip("eanim", "eanim_157", 35, Form::Standard); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level20
