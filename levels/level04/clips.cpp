// The small clips of level 4 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
//
// The three 10-frame lock doors hold one item each: door2 (bol) itm3, door3 (col) itm4, door6
// (hol) itm17. None of the three locks needs anything these items lead to, so the level stays
// winnable.
#include <stdexcept>

#include "level04.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level04 {

using namespace lb::scene;

namespace {

// A water clip of "img1": a reveal clip that records, at its last frame, whether its item lies
// there untaken (the lying flag), before it arms the item again.
Obj water(std::string name, std::string className, std::string item, std::string lying) {
  Obj o = smallClip(std::move(name), std::move(className), 10);
  for (Obj& i : itemsInside({item}, 10)) o.add(std::move(i));
  std::string taken = "itmtaken" + item.substr(3);
  o.at(10, {when({{taken, 0}}, {set(lying, 1)}, {set(lying, 0)}), armItems({own(item)})});
  return o;
}

// The looping chain clip: frame 33 plays the clip again from frame 2 and the scene's motor with
// it, for as long as its view is shown.
Obj loopingChain(std::string name, std::string className) {
  Obj o;
  o.name = std::move(name);
  o.className = std::move(className);
  o.role = "clip";
  o.frames = 33;
  o.at(33, {play(own(), 2), play("motor", 2)});
  return o;
}

Obj hiddenStill(std::string name) {
  Obj o = still(std::move(name), "clip", 1);
  o.visible = false;
  return o;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = [] {
    // Two-state lock of 25 cells: solved, the box goes straight to frame 2, without a lock.
    std::vector<DialBox> out = {
        {.name = "door8",
         .className = "FGXJXFGJFGXJ_80",
         .views = {"img26", "img2"},
         .rule = {.prefix = "jol",
                  .targets = {2, 1, 2, 2, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1},
                  .needs = all({"hit41"}),
                  .solved = "hit42",
                  .effect = {pose(own(), 2)},
                  .pieceFrames = 2},
         .last = 2,
         .form = Form::LockFree,
         .prize = {"itm21"},
         .copiesNear = "click26"}};
    for (DialBox& b : dialBoxesOf({
             {.name = "door9", .className = "HFJKXFGJGXFJXFGJ45345_132", .views = {"img28", "img4"}, .prefix = "mol",
              .targets = {10, 8, 7, 9}, .needs = {"hit43"}, .solved = "hit44", .prize = "itm22",
              .also = {hideSlots({"side21"})}, .copiesNear = "click28"},
             // The last frames of solved door4 and stone2 show their pieces where they solved them.
             {.name = "door4", .className = "JKCGHJKXFHJCHG_77", .views = {"img17", "img2"}, .prefix = "fol",
              .targets = {4, 5, 7, 3}, .needs = family("hit", 16, 19), .solved = "hit20", .prize = "itm7",
              .also = {hideSlots(family("side", 1, 4)), hideCounter(0)}, .last = 11, .posesPieces = true,
              .copiesNear = "click17"},
             {.name = "stone2", .className = "STONEGJHXFGJH_129", .views = {"img20", "img4"}, .prefix = "gol",
              .targets = {4, 2}, .needs = family("hit", 32, 34), .solved = "hit35", .prize = "itm16", .last = 11,
              .posesPieces = true, .copiesNear = "click20"},
             // Pays the puzzle coin.
             {.name = "door5", .className = "kgckhcgkjghckhg_140", .views = {"img18", "img4"}, .prefix = "dol",
              .targets = {4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 3, 3}, .needs = {}, .solved = "hit21",
              .prize = "itm8", .also = {payCoins()}, .copiesNear = "click18"},
         }))
      out.push_back(std::move(b));
    return out;
  }();
  return boxes;
}

const std::vector<ShowClip>& showClips() {
  static const std::vector<ShowClip> clips = [] {
    std::vector<ShowClip> out;
    for (const char* name : {"ani1", "ani2", "ani3"})
      out.push_back({.name = name,
                     .className = "POTJGFXJCFHJ_187",
                     .last = 15,
                     .lock = ShowClip::Lock::Standard,
                     .shows = {"sym", "blursym"},
                     .hides = {},
                     .condition = family("hit", 32, 34)});
    return out;
  }();
  return clips;
}

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(4);
    t.partSize = 24;
    t.reveals({
        // One-shot props that reveal an item.
        {"plant1", "CGHKCGHKCGHK_180", "prop", 8, {"itm2"}},
        {"stone1", "OPPPERTYGDHGXF_182", "prop", 10, {"itm6"}},
        // Doors of the scene-held locks.
        {"door2", "KHFKJFHJ_95", "", 10, {"itm3"}},
        {"door3", "KLKCHGJKCH_40", "", 10, {"itm4"}},
        {"door6", "KFXJFGXJFGX_123", "", 10, {"itm17"}},
        {"door10", "IOLJCGKXHGKCGHKJHG_114", "", 15, {"itm23", "itm24"}},
        {"door13", "door13", "", 10, {"itm28"}},
        // Drop targets that play and reveal.
        {"teeth", "KGHKGHKG_102", "target", 40, {"itm9", "itm10", "itm11"}},
        {"candle", "KHGCKHKCGH_191", "target", 22, {"itm18"}},
        {"ung2", "KHGKCGHKCGHK_86", "target", 6, {"itm27"}},
        {"wood3", "LVHJLVJHLHJV_198", "target", 29, {"itm29"}},
        {"door12", "door12", "target", 15, {"itm26"}},
        {"door15", "JXFGJFXGJHFXK_160", "target", 18, {"itm30"}},
        {"door11", "KCGHKCGHKGCHK_136", "target", 15, {"itm25"}, Form::Standard, family("bird", 1, 4)},
    });
    t.stills({{"paper", "prop", 2}, {"batt", "prop", 2}, {"ring1", "target", 1}, {"waterhit", "target", 1}});
    t.holders({{"door1", "KCJKCGKGCK_44", {"itm1"}, "", 6}, {"door7", "GHJGHG_110", {"itm19", "itm20"}}});
    t.oneShots({{"wood1", "KATTAGJXFHJ_92", 29}, {"wood2", "LVHJLCGJLJH_158", 34}, {"ung", "ung", 11}});

    // "img1": the ring, the spot of the pours and the three water clips.
    t.plain({{"balt1", "", 20}, {"motor", "", 12}});
    t.add("ring2", [] { return loopingChain("ring2", "khcgkchgkchgjgchkcopy_54"); });
    t.add("anim1", [] { return water("anim1", "GDJGFZHXFGJFXGJcopy3_56", "itm13", "hit26"); });
    t.add("anim2", [] { return water("anim2", "GDJGFZHXFGJFXGJcopy2_58", "itm14", "hit27"); });
    t.add("anim3", [] { return water("anim3", "GDJGFZHXFGJFXGJcopy4_60", "itm15", "hit28"); });

    // The symbol that the show clips complete.
    t.add("sym", [] { return hiddenStill("sym"); });
    t.add("blursym", [] { return hiddenStill("blursym"); });

    // Hotspots of the main views drawn as small copies of their close-up's prop.
    t.miniatures({{"click9", "CGHKCGHKCGHKcopy_46", 8, {"itm2"}},
                  {"click13", "click13", 10, {"itm6"}},
                  {"click24", "click24", 11},
                  {"click34", "click34", 34},
                  {"click36", "click36_88", 29, {"itm29"}}});

    // The exit door, with its child binnn that plays beside it.
    t.add("edoor", [] {
      Obj o = withRole(exitClip("edoor", "LGJLKCGJKGCKGHC_163", 45, Form::Standard), "target");
      o.add(smallClip("binnn", "binnn", 45, Form::LockFree));
      return o;
    });
    t.boxes(dialBoxes());
    for (const ShowClip& s : showClips()) t.add(s.name, [&s] { return s.obj(); });
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level04
