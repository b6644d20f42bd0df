// The small clips of level 4 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
//
// The three 10-frame lock doors hold one item each: door2 (bol) itm3, door3 (col) itm4, door6
// (hol) itm17. None of the three locks needs anything these items lead to, so the level stays
// winnable.
#include <functional>
#include <map>
#include <stdexcept>

#include "level04.h"
#include "scene/objects.h"
#include "scene/patterns.h"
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

// A clip without frame actions of its own that the scene plays: it rests on its last frame and
// leaves input alone.
Obj played(std::string name, int last) { return smallClip(name, name, last, Form::LockFree); }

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

using Maker = std::function<Obj()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = {
      // One-shot props that reveal an item.
      {"plant1", [] { return withRole(reveal("plant1", "CGHKCGHKCGHK_180", 8, {"itm2"}), "prop"); }},
      {"stone1", [] { return withRole(reveal("stone1", "OPPPERTYGDHGXF_182", 10, {"itm6"}), "prop"); }},
      {"paper", [] { return still("paper", "prop", 2); }},
      {"batt", [] { return still("batt", "prop", 2); }},

      // Doors of the scene-held locks.
      {"door1", [] { return itemHolder("door1", "KCJKCGKGCK_44", {"itm1"}, 6); }},
      {"door2", [] { return reveal("door2", "KHFKJFHJ_95", 10, {"itm3"}); }},
      {"door3", [] { return reveal("door3", "KLKCHGJKCH_40", 10, {"itm4"}); }},
      {"door6", [] { return reveal("door6", "KFXJFGXJFGX_123", 10, {"itm17"}); }},
      {"door7", [] { return itemHolder("door7", "GHJGHG_110", {"itm19", "itm20"}); }},
      {"door10", [] { return reveal("door10", "IOLJCGKXHGKCGHKJHG_114", 15, {"itm23", "itm24"}); }},
      {"door13", [] { return reveal("door13", "door13", 10, {"itm28"}); }},

      // Drop targets that play.
      {"wood1", [] { return withRole(oneShot("wood1", "KATTAGJXFHJ_92", 29), "target"); }},
      {"wood2", [] { return withRole(oneShot("wood2", "LVHJLCGJLJH_158", 34), "target"); }},
      {"ung", [] { return withRole(oneShot("ung", "ung", 11), "target"); }},
      {"teeth", [] { return withRole(reveal("teeth", "KGHKGHKG_102", 40, {"itm9", "itm10", "itm11"}), "target"); }},
      {"candle", [] { return withRole(reveal("candle", "KHGCKHKCGH_191", 22, {"itm18"}), "target"); }},
      {"ung2", [] { return withRole(reveal("ung2", "KHGKCGHKCGHK_86", 6, {"itm27"}), "target"); }},
      {"wood3", [] { return withRole(reveal("wood3", "LVHJLVJHLHJV_198", 29, {"itm29"}), "target"); }},
      {"door12", [] { return withRole(reveal("door12", "door12", 15, {"itm26"}), "target"); }},
      {"door15", [] { return withRole(reveal("door15", "JXFGJFXGJHFXK_160", 18, {"itm30"}), "target"); }},
      {"door11",
       [] {
         Obj o = withRole(reveal("door11", "KCGHKCGHKGCHK_136", 15, {"itm25"}), "target");
         for (Obj& bird : parts(family("bird", 1, 4), 2, true, 24)) o.add(std::move(bird));
         return o;
       }},

      // "img1": the ring, the spot of the pours and the three water clips.
      {"ring1", [] { return still("ring1", "target", 1); }},
      {"waterhit", [] { return still("waterhit", "target", 1); }},
      {"balt1", [] { return played("balt1", 20); }},
      {"ring2", [] { return loopingChain("ring2", "khcgkchgkchgjgchkcopy_54"); }},
      {"motor", [] { return played("motor", 12); }},
      {"anim1", [] { return water("anim1", "GDJGFZHXFGJFXGJcopy3_56", "itm13", "hit26"); }},
      {"anim2", [] { return water("anim2", "GDJGFZHXFGJFXGJcopy2_58", "itm14", "hit27"); }},
      {"anim3", [] { return water("anim3", "GDJGFZHXFGJFXGJcopy4_60", "itm15", "hit28"); }},

      // The symbol that the show clips complete.
      {"sym", [] { return hiddenStill("sym"); }},
      {"blursym", [] { return hiddenStill("blursym"); }},

      // Hotspots of the main views drawn as small copies of their close-up's prop.
      {"click9", [] { return miniature("click9", "CGHKCGHKCGHKcopy_46", 8, {"itm2"}); }},
      {"click13", [] { return miniature("click13", "click13", 10, {"itm6"}); }},
      {"click24", [] { return miniature("click24", "click24", 11, {}); }},
      {"click34", [] { return miniature("click34", "click34", 34, {}); }},
      {"click36", [] { return miniature("click36", "click36_88", 29, {"itm29"}); }},

      // The exit door, with its child binnn that plays beside it.
      {"edoor",
       [] {
         Obj o = withRole(exitClip("edoor", "LGJLKCGJKGCKGHC_163", 45, Form::Standard), "target");
         o.add(played("binnn", 45));
         return o;
       }},
  };
  return table;
}

DialBox box(std::string name, std::string className, std::vector<std::string> views, DialRule rule, int last,
            Form form, std::string prize) {
  rule.pieceFrames = rule.pieceFrames ? rule.pieceFrames : 10;
  return {.name = std::move(name),
          .className = std::move(className),
          .views = std::move(views),
          .rule = std::move(rule),
          .last = last,
          .form = form,
          .prize = {std::move(prize)},
          .pictureCopies = false};
}

// The last frame of a solved box shows its pieces where they solved it.
Obj posingPieces(const DialBox& b) {
  Obj o = b.clip();
  Steps poses;
  for (std::size_t k = 0; k < b.rule.targets.size(); ++k)
    poses.push_back(pose(own(b.rule.piece(static_cast<int>(k + 1))), b.rule.targets[k]));
  o.at(b.last, {when(all({b.rule.solved}), poses)});
  return o;
}

bool posesPieces(const std::string& name) { return name == "door4" || name == "stone2"; }

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = {
      // Two-state lock of 25 cells: solved, the box goes straight to frame 2, without a lock.
      box("door8", "FGXJXFGJFGXJ_80", {"img26", "img2"},
          {.prefix = "jol",
           .targets = {2, 1, 2, 2, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1},
           .needs = all({"hit41"}),
           .solved = "hit42",
           .effect = {pose(own(), 2)},
           .pieceFrames = 2},
          2, Form::LockFree, "itm21"),
      box("door9", "HFJKXFGJGXFJXFGJ45345_132", {"img28", "img4"},
          {.prefix = "mol",
           .targets = {10, 8, 7, 9},
           .needs = all({"hit43"}),
           .solved = "hit44",
           .effect = {play(own(), 2), hideSlots({"side21"})}},
          15, Form::Standard, "itm22"),
      box("door4", "JKCGHJKXFHJCHG_77", {"img17", "img2"},
          {.prefix = "fol",
           .targets = {4, 5, 7, 3},
           .needs = all(family("hit", 16, 19)),
           .solved = "hit20",
           .effect = {play(own(), 2), hideSlots(family("side", 1, 4)), hideCounter(0)}},
          11, Form::Standard, "itm7"),
      box("stone2", "STONEGJHXFGJH_129", {"img20", "img4"},
          {.prefix = "gol", .targets = {4, 2}, .needs = all(family("hit", 32, 34)), .solved = "hit35"}, 11,
          Form::Standard, "itm16"),
      // Pays the puzzle coin.
      box("door5", "kgckhcgkjghckhg_140", {"img18", "img4"},
          {.prefix = "dol",
           .targets = {4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 3, 3},
           .solved = "hit21",
           .effect = {play(own(), 2), payCoins()}},
          15, Form::Standard, "itm8"),
  };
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

Obj clip(const std::string& name) {
  auto it = makers().find(name);
  if (it != makers().end()) return it->second();
  for (const DialBox& b : dialBoxes())
    if (b.name == name) return posesPieces(name) ? posingPieces(b) : b.clip();
  for (const ShowClip& s : showClips())
    if (s.name == name) return s.obj();
  throw std::out_of_range("level 4 has no clip " + name);
}

Obj copyOf(const std::string& name, const std::string& hotspot) {
  Obj o = clip(name);
  o.near = hotspot;
  return o;
}

}  // namespace level04
