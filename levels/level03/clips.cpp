// The small clips of level 3 by instance name: class, pattern, frames and the items they hold.
// Views place them (views.cpp) and pose them from the flags; drops, props and locks start them
// (puzzles.cpp, views.cpp).
#include "level03.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level03 {

using namespace lb::scene;

namespace {

// `dia`, the reveal clip with two runs: 2 to 18 once both halves are in, 19 to 31 for side29,
// each run with input off; its second rest frame arms item 30.
Obj dia(double partSize) {
  Obj o = smallClip("dia", "KHGJXFHJXFHJ_133", 31);
  o.role = "target";
  stageBreak(o, 18);
  for (Obj& p : parts({"dia1", "dia2"}, 1, false, partSize)) o.add(std::move(p));
  for (Obj& item : itemsInside({"itm30"}, 31)) o.add(std::move(item));
  o.at(31, {armItems({own("itm30")})});
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(3);
    // Parts drawn inside clips are small, so that a clip with its parts fits its view.
    t.partSize = 26;
    // The reveal clips: frame 2 locks input, the last frame unlocks it and arms the item. The
    // five props that hold items: drum1, drum2 and door3 the skulls 1 and 8 and the tool 2 (all
    // in img1's close-ups, before the gate, so none lies behind a lock that needs it); door7 and
    // door9 items 14 and 16. The targets' parts are turned to frame 2 by their drops.
    t.reveals({
        {"drum1", "drum1", "prop", 10, {"itm1"}},
        {"drum2", "drum2", "prop", 10, {"itm2"}},
        {"door3", "door3", "prop", 10, {"itm8"}},
        {"door7", "door7", "prop", 15, {"itm14"}},
        {"door9", "door9", "prop", 15, {"itm16"}},
        {"plant1", "CHEDIHVMVMVM_178", "prop", 15, {"itm13"}},
        {"plant3", "IKJHGCKHCGKCGH_181", "prop", 10, {"itm20"}},
        {"stone3", "KHFJCHFJCFHJ_182", "prop", 10, {"itm21"}},
        {"plant2", "KCGHKCGHKGHC_183", "prop", 10, {"itm22"}},
        {"stone1", "Stone1_43", "target", 30, {"itm3"}},
        {"fire1", "firehijkgchkgk_83", "target", 15, {"itm5"}},
        {"wood1", "OLGKHCKXFHKGHC_64", "target", 20, {"itm19"}},
        {"stone2", "KFHKJXFKFCHK_177", "target", 24, {"itm11"}},
        {"door6", "JXGFJDGZJDZGJ_91", "target", 15, {"itm12"}, Form::Standard, {"mack"}},
        {"stoneface", "KHFKCHGKCGHK_180", "target", 16, {"itm18"}},
        {"door11", "KFXHJXFJXFJFXGJ_117", "target", 15, {"itm23"}, Form::Standard, family("ball", 1, 4)},
        {"door14", "UIOPMFXHJXFGJ_77", "target", 15, {"itm29"}, Form::Standard, {"star1"}},
    });
    t.add("dia", [] { return dia(26); });
    // Hotspots of the main views drawn as small copies of their close-up's object; only posed.
    t.miniatures({
        {"click10", "click10", 30},        {"click25", "click25_141", 24, {"itm11"}},
        {"click27", "click27", 15, {"itm13"}}, {"click37", "click37", 16, {"itm18"}},
        {"click38", "click38", 10, {"itm20"}}, {"click39", "click39", 10, {"itm21"}},
        {"click40", "click40", 10, {"itm22"}}, {"click44", "click44", 27},
        {"click45", "click45", 27},
    });

    // Clips without frame steps of their own beyond resting where they end.
    t.plain({{"board", "target", 30}});
    t.oneShots({{"sa1", "KGHCKCGHKCGHKGHC_127", 27}, {"sa2", "KGHCKCGHKCGHKGHC_127", 27}});
    t.stills({{"paper", "prop", 2}, {"lock1", "part", 2}, {"lock2", "part", 2}, {"lock3", "part", 2}, {"etriger", "prop", 3}});

    t.add("gate1", [] { return gate("gate1").obj(); });
    t.add("click22", [] { return withRole(gate("click22").obj(), "prop"); });

    // The exit: the door locks input and starts the exit animation at its end; the animation
    // locks input again at once, so that input stays off until the level is finished (the door
    // turns it on just before it starts the animation: were it left on, a player could leave img4
    // while the animation plays and nothing could start it again).
    t.add("edoor", [] { return chainClip("edoor", "JKGFJHFGJ_164", 15, "eanim"); });
    t.add("eanim", [] { return exitClip("eanim", "eanim", 32, Form::Standard); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {"door1", "uiogcjfgcjfxgj_46", {"img11"}, "aol", {9, 10, 7, 6}, {"hit9"}, "hit10", "itm6"},
      {"door2", "ukfhjxfghxfgj_49", {"img13"}, "bol", {7, 9, 5, 9}, {"hit11"}, "hit12", "itm7"},
      {"door4", "YHJKXFGJXFGJ_55", {"img15"}, "col", {7, 8, 5}, {"hit14"}, "hit15", "itm9"},
      {"door5", "KGHKCGHKGCHK_144", {"img24"}, "kol", {4, 2, 2, 3}, {"hit27"}, "hit28", "itm10"},
      {"door8", "UIOYCGJFHCKGCHK_150", {"img33"}, "mol", {6, 7, 3, 5}, family("hit", 33, 36), "hit37", "itm15"},
      // Solving it also takes the paper slot away, so that its inspect view can no longer be opened.
      {"door10", "OOPTUYXFHJHCF_71", {"img36"}, "nol", {3, 5, 4, 7}, {"hit39"}, "hit40", "itm17", {hideSlots({"side16"})}},
      {"door12", "KHJKFXHCJFXCHJcopy_160", {"img46"}, "rol", {8, 10, 9, 7}, {"hit54"}, "hit56", "itm26"},
      {"door13", "KHJKFXHCJFXCHJ_106", {"img47"}, "sol", {6, 7, 4, 9}, {"hit55"}, "hit57", "itm27"},
  });
  return boxes;
}

const GateClip& gate(const std::string& name) {
  static const GateClip gate1{.name = "gate1", .className = "KFXHJHXFJ_80", .flag = "hit25"};
  // Opened by its own tap (a prop of img2); it sets no flag, the tap sets hit26.
  static const GateClip click22{.name = "click22", .className = "khgjkcghkcghk_76", .hotspot = "click3", .to = "img3"};
  if (name == "gate1") return gate1;
  if (name == "click22") return click22;
  throw std::out_of_range("level 3 has no gate clip " + name);
}

const std::vector<TriggerClip>& triggerClips() {
  static const std::vector<TriggerClip> faces = {
      {.name = "face01", .className = "KXGFJHXFGJFXGJ_120", .view = "img42", .copies = {"img3"}, .part = "tri1",
       .filled = "hit50", .played = "hit51", .items = {"itm24"}},
      {.name = "face02", .className = "KXGFJHXFGJFXGJcopy_124", .view = "img43", .copies = {"img3"}, .part = "tri2",
       .filled = "hit52", .played = "hit53", .items = {"itm25"}},
  };
  return faces;
}

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level03
