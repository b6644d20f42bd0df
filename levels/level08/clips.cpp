// The small clips of level 8 by instance name: class, pattern, frames and what their last frame
// does, and the eleven dial boxes. Views place them (views.cpp) and pose them from the flags;
// drops, props and locks start them (puzzles.cpp, views.cpp).
#include "level08.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level08 {

using namespace lb::scene;

namespace {

// The five pieces of img38: each rests on frame 2 once placed and plays from frame 3 with input
// off; its frame 32 starts the next piece from frame 3, its frame 33 rests and turns input on.
struct PieceRow {
  const char* name;
  const char* className;
  const char* next;  // "" : the last piece
};
constexpr PieceRow kPieces[] = {
    {"ung1", "ghckcghkcgk_190", "ung2"},      {"ung2", "ghckcghkcgkcopy_192", "ung3"},
    {"ung3", "ghckcghkcgkcopy2_193", "ung4"}, {"ung4", "ghckcghkcgkcopy3_194", "ung5"},
    {"ung5", "ghckcghkcgkcopy4_195", ""},
};

Obj piece(const PieceRow& r) {
  Obj o = oneShot(r.name, r.className, 33, Form::TwoStage);
  if (*r.next) o.at(32, {play(r.next, 3)});
  return o;
}

// The gate box as img1 draws it: a hotspot that rests on frame 15 once the gate is solved; its
// pieces and its hotspot click3 are pictures that take no taps.
Obj gateMiniature() {
  Obj o = miniature("click19", "kghghkfgxjfgjcopy_53", 15, {});
  for (Obj& p : parts({"dol1", "dol2", "dol3"}, kDialFrames, true)) o.add(std::move(p));
  Obj spot = still("click3", "part", 1);
  spot.first = 15;
  o.add(std::move(spot));
  return o;
}

// The gate box opens a way instead of offering a prize: its hotspot click3, there from frame 15,
// leads into img3.
Obj gateBox(const DialBox& b) {
  Obj o = b.clip();
  Obj spot = still("click3", "hotspot", 1);
  spot.first = b.last;
  o.add(std::move(spot));
  o.at(b.last, GateClip{.name = b.name, .hotspot = "click3", .to = "img3"}.endAction());
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(8);
    // Reveal clips: input off from frame 2, the last frame gives it back and offers the item.
    // Of the three props, stone1 holds itm1, door3 (JJXGFJHFXJ_69) itm5 and plant1 itm8.
    t.reveals({
        {"stone1", "stone1", "prop", 10, {"itm1"}},
        {"door3", "JJXGFJHFXJ_69", "prop", 10, {"itm5"}},
        {"plant1", "plant1", "prop", 10, {"itm8"}},
        {"door1", "kxfhjxfhjh_129", "clip", 25, {"itm2"}},
        {"sand", "OLXHFJXFKXFHK_155", "target", 24, {"itm4"}},
        {"door4", "LGJKGCKJ_75", "target", 27, {"itm6"}},
        {"pot2", "iopxmhjxfgjfxch_114", "target", 19, {"itm23"}},
        {"pipe", "pipe_236", "prop", 20, {"itm21"}},
        {"mouth", "khgjchfkjcgh_217", "clip", 30, {"itm41"}},
    });
    // One-shot clips: input off from frame 2 (from 3 in the paper, whose frame 2 rests unfolded)
    // to their last frame.
    t.oneShots({
        {"round", "ckghkcgjkl_79", 40},
        {"paper", "khgcjxfhjkcgh_240", 50, "prop", Form::TwoStage},
        {"frag", "frag", 19},
        {"ani1", "ani1", 15, "clip"},
        {"ani2", "ani2", 15, "clip"},
        {"ani3", "ani3", 15, "clip"},
        {"ani4", "ani4", 15, "clip"},
        {"ani5", "ani5", 15, "clip"},
        {"wood1", "wood1", 35},
        {"wood2", "wood2", 30},
        {"wood3", "wood3", 30},
        {"wood4", "wood4", 30},
        {"ty1", "ty1", 18},
        {"ty2", "ty2", 18},
        {"ty3", "ty3", 18},
        {"ty4", "ty4", 18},
    });
    for (const PieceRow& r : kPieces) t.add(r.name, [&r] { return piece(r); });
    // Drop areas, the boxes of img16 (frame 2: filled), lock1 beside the exit key, the ball and
    // the ring of img65.
    t.stills({{"boxhit", "target", 1}, {"unghit", "target", 1}, {"arr", "target", 1}, {"box1", "clip", 2},
              {"box2", "clip", 2},     {"box3", "clip", 2},     {"box4", "clip", 2},  {"box5", "clip", 2},
              {"box6", "clip", 2},     {"lock1", "clip", 2},    {"ball", "target", 1}, {"ring", "part", 1}});
    // The dropped fragment sets anim1 going; its last frame plays frag.
    t.add("anim1", [] { return chainClip("anim1", "khjkchgjcghk_224", 27, "frag"); });
    t.add("click19", gateMiniature);
    // frag as img2 draws it: only posed, on frame 19 once the fragment is in.
    t.miniatures({{"click18", "click18", 19}});
    // The exit: the key turns with input off and rests lock1 on frame 2 as input comes back; the
    // door of img2 plays on entry once the key is used and hands the input lock straight to the
    // exit animation (its frame 2 locks again at once), which ends the level.
    t.add("ekey", [] {
      return withRole(FrameSetClip{.name = "ekey",
                                   .className = "mc_181",
                                   .last = 17,
                                   .lock = FrameSetClip::Lock::Full,
                                   .sets = {{.at = 17, .target = "lock1", .to = 2}}}
                          .obj(),
                      "target");
    });
    t.add("edoor", [] { return chainClip("edoor", "edoor_118", 16, "eanim"); });
    t.add("eanim", [] { return exitClip("eanim", "eanim", 40, Form::Standard); });
    for (const DialBox& b : dialBoxes())
      t.add(b.name, [&b] { return b.prize.empty() ? gateBox(b) : b.clip(); });
    return t;
  }();
  return table;
}

}  // namespace

// Each box stands in its close-up and, as a picture beside the close-up's hotspot, in the main view
// given after it; its pieces turn round from their last frame to the first. col, gol and jol pay
// puzzle coins, hol takes the paper away. Solved, a box plays itself open with input off; its
// frame 15 turns input on and offers the prize (the gate box: arms click3).
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "door2", .className = "JGFXJXFJ_65", .views = {"img10", "img1"}, .prefix = "bol",
       .targets = {4, 7, 8, 6, 10, 7}, .needs = {"hit9"}, .solved = "hit10", .prize = "itm3",
       .copiesNear = "click10"},
      {.name = "door5", .className = "cgjkcjvlvjhl_164", .views = {"img17", "img2"}, .prefix = "col",
       .targets = {9, 9, 9, 10, 9}, .needs = family("hit", 15, 20), .solved = "hit21", .prize = "itm9",
       .also = {payCoins()}, .copiesNear = "click17"},
      {.name = "gate1", .className = "kghghkfgxjfgj_226", .views = {"img19"}, .prefix = "dol", .targets = {7, 5, 6},
       .needs = {"hit22"}, .solved = "hit23", .prize = ""},
      {.name = "door6", .className = "klcgjkcgkg_196", .views = {"img28", "img3"}, .prefix = "fol",
       .targets = {2, 4, 6, 8}, .needs = {"hit24"}, .solved = "hit25", .prize = "itm19",
       .copiesNear = "click28"},
      {.name = "door7", .className = "hjxhfjchg_199", .views = {"img32", "img3"}, .prefix = "gol",
       .targets = {9, 10, 8, 6}, .needs = {"hit26"}, .solved = "hit27", .prize = "itm20", .also = {payCoins()},
       .copiesNear = "click32"},
      {.name = "door8", .className = "johtujkhgcjkcgh_169", .views = {"img37", "img2"}, .prefix = "hol",
       .targets = {2, 8, 4, 6}, .needs = {"hit31"}, .solved = "hit32", .prize = "itm24",
       .also = {hideSlots({"side21"})}, .copiesNear = "click37"},
      {.name = "door9", .className = "KHGCJKFXHKGH_83", .views = {"img39", "img1"}, .prefix = "jol",
       .targets = {10, 9, 8, 3, 5}, .needs = {"hit38"}, .solved = "hit39", .prize = "itm25", .also = {payCoins()},
       .copiesNear = "click39"},
      {.name = "door10", .className = "hgjkfhxkcfhk_175", .views = {"img41", "img2"}, .prefix = "kol",
       .targets = {9, 10, 7, 5}, .needs = {"hit40"}, .solved = "hit41", .prize = "itm26",
       .copiesNear = "click41"},
      {.name = "door11", .className = "kgfxjgzdjxfg_178", .views = {"img47", "img2"}, .prefix = "mol",
       .targets = {3, 2, 4, 5}, .needs = family("hit", 42, 45), .solved = "hit46", .prize = "itm28",
       .copiesNear = "click47"},
      {.name = "door12", .className = "ixkfhkfxhkhfk_94", .views = {"img51", "img1"}, .prefix = "nol",
       .targets = {7, 5, 8, 9, 6}, .needs = family("hit", 48, 52), .solved = "hit53", .prize = "itm30",
       .copiesNear = "click51"},
      {.name = "door13", .className = "househgdhgdzxh_202", .views = {"img56", "img3"}, .prefix = "rol",
       .targets = {6, 7, 5, 4}, .needs = family("hit", 54, 57), .solved = "hit58", .prize = "itm31",
       .copiesNear = "click56"},
  });
  return boxes;
}

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level08
