// The objects of level 27 by instance name: the reveal clips that bring out items (the props,
// the doors the locks open, the targets the drops start), the main-view miniatures, the item
// holder door12, the five dial boxes, the dragon, the exit door and exit animation, and the still
// objects that the drops show or take.
//
// The three ball doors door4, door5 and door6 carry the clips dooor2_50 (itm22), dooor4_147
// (itm20) and door3_96 (itm21) in that order; the four balls are used alike, so any pairing plays
// the same.
#include "level27.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level27 {

using namespace lb::scene;

const WaitForFlagsClip& dragon() {
  // Each feed plays it to 20; it plays on to 35 only once both feeds are in. It holds no input.
  static const WaitForFlagsClip d{
      .name = "dragon", .className = "feaf_69", .middle = 20, .last = 35, .flags = {"hit26", "hit27"}};
  return d;
}

const std::vector<DialBox>& dialBoxes() {
  // The main views draw pictures of the boxes beside the hotspot of their close-up.
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "door7", .className = "lock1_75", .views = {"img36", "img2"}, .prefix = "jol", .targets = {8, 5},
       .needs = family("hit", 37, 40), .solved = "hit41", .prize = "itm23", .pictureCopies = true,
       .copiesNear = "click36"},
      {.name = "door8", .className = "dooooor_107", .views = {"img39", "img3"}, .prefix = "hol",
       .targets = {5, 10, 7, 5}, .needs = {"hit44"}, .solved = "hit45", .prize = "itm25", .pictureCopies = true,
       .copiesNear = "click39"},
      {.name = "door9", .className = "LOCK3_131", .views = {"img45", "img4"}, .prefix = "mol", .targets = {4, 5, 3, 2},
       .needs = {"hit50", "hit51"}, .solved = "hit52", .prize = "itm30", .pictureCopies = true,
       .morePrizes = {"itm31"}, .copiesNear = "click45"},
      {.name = "door10", .className = "door10_110", .views = {"img48", "img3"}, .prefix = "nol",
       .targets = {2, 6, 4, 5, 3, 6}, .needs = {"hit53"}, .solved = "hit55", .prize = "itm32", .pictureCopies = true,
       .morePrizes = {"itm33"}, .copiesNear = "click48"},
      {.name = "door11", .className = "door10copy_80", .views = {"img49", "img2"}, .prefix = "vol",
       .targets = {6, 4, 5, 7, 1, 6}, .needs = {"hit54"}, .solved = "hit56", .prize = "itm34", .pictureCopies = true,
       .morePrizes = {"itm35"}, .copiesNear = "click49"},
  });
  return boxes;
}

namespace {

// A reveal clip that the drops take as their target, with the parts they show on it (hidden until
// then, shown again by the views from the flags).
Obj targetWithParts(const std::string& name, const std::string& className, int last, const std::string& item,
                    const std::vector<std::string>& shown) {
  Obj o = withRole(reveal(name, className, last, {item}), "target");
  for (Obj& p : parts(shown)) o.add(std::move(p));
  return o;
}

// The fire's clip: the closing pieces show st1 and st2 on it; with both it plays from frame 3 and
// rests on 15. It holds no input and has no end action (the drops set the flags).
Obj fire() {
  Obj o = smallClip("anim1", "anim1", 15, Form::LockFree);
  for (Obj& p : parts({"st1", "st2"})) o.add(std::move(p));
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(27);
    t.reveals({
        // One-shot props.
        {"vandu", "insect_27", "prop", 15, {"itm1"}},
        {"pot", "bucket_84", "prop", 25, {"itm5"}},
        {"plant1", "shurp_168", "prop", 15, {"itm9"}},
        {"plant2", "shurpcopy_87", "prop", 15, {"itm10"}},
        {"stone1", "stone_169", "prop", 15, {"itm11"}},
        {"stone2", "stonecopy_170", "prop", 12, {"itm12"}},
        {"pot2", "bucketa_173", "prop", 15, {"itm16"}},
        // Doors that the dial locks open.
        {"door1", "door_36", "clip", 15, {"itm4"}},
        {"door2", "door2", "clip", 15, {"itm14"}},
        {"door3", "dooor1_124", "clip", 10, {"itm19"}},
        {"door4", "dooor2_50", "clip", 15, {"itm22"}},
        {"door5", "dooor4_147", "clip", 15, {"itm20"}},
        {"door6", "door3_96", "clip", 15, {"itm21"}},
        // Targets that a drop starts.
        {"bird1", "bird_62", "target", 11, {"itm6"}},
        {"leaf1", "LEAG_180", "target", 20, {"itm26"}},
        {"stick", "WOOD_181", "target", 17, {"itm27"}},
    });
    t.add("tree1", [] { return targetWithParts("tree1", "tree2_113", 48, "itm7", family("stick", 1, 4)); });
    t.add("tree2", [] { return targetWithParts("tree2", "treeee_177", 35, "itm24", {"backet"}); });
    t.oneShots({{"stone7", "stone7", 33}});
    t.holders({{"door12", "RESCUE_60", {"itm36"}, "clip"}});
    t.add("anim1", fire);
    t.add("dragon", [] { return withRole(dragon().obj(), "target"); });
    // Miniatures: main-view hotspots drawn as copies of their close-up's object, with pictures of
    // the items inside; the copies of the stone places have none.
    t.miniatures({
        {"click15", "shurpcopy2_39", 15, {"itm9"}},
        {"click24", "bucketacopy_42", 15, {"itm16"}},
        {"click40", "LEAGcopy_54", 20, {"itm26"}},
        {"click17", "click17", 15, {"itm11"}},
        {"click41", "WOODcopy_127", 17, {"itm27"}},
        {"click18", "stonecopy3_144", 12, {"itm12"}},
        {"click27", "click27", 15},
        {"click28", "click28", 15},
        {"click29", "click29", 15},
        {"click30", "click30", 15},
        {"click38", "click38", 33},
    });
    t.stills({{"arrhit", "target", 1}, {"ballhit", "target", 1}, {"skullhit", "target", 1}, {"firehit", "target", 1}});
    for (std::string part : {"leaf2", "st"}) t.add(part, [part] { return parts({part})[0]; });
    for (const std::vector<std::string>& set : {family("arr", 1, 4), family("ball", 1, 4), family("skull", 1, 5)})
      for (const std::string& part : set) t.add(part, [part] { return parts({part})[0]; });
    // The exit: the door holds input from its frame 2 and at 48 starts the animation, whose frame 23
    // gives input back and sends the level to "gover".
    t.add("edoor", [] {
      return withRole(chainClip("edoor", "Symbol19_139", 48, "eanim", 2, Form::LockNoUnlock), "target");
    });
    t.add("eanim", [] { return exitClip("eanim", "asdfjl_161", 23); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level27
