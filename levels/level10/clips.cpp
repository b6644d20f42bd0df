// The objects of level 10 by instance name: the small clips (lids and doors, reveal clips, item
// holders, the two frame-set clips, the hen, the balls' state display, the flag-held clip, the
// exit animation) and the still objects that the scene shows, hides or poses (drop areas, parts,
// plates and doors without steps of their own).
#include "level10.h"
#include "scene/kinds/flag_held_clip.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/state_display_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level10 {

using namespace lb::scene;

namespace {

// door12 swings open on the key: the key's picture (named after its slot) is seen in the
// animation only, so that at rest no object of the view bears the slot's name.
Obj door12() {
  Obj o = oneShot("door12", "fgjz_148", 25);
  o.role = "target";
  Obj key = still("side31", "part", 1);
  key.w = key.h = kPartSize;
  key.first = 2;
  key.last = 24;
  o.add(std::move(key));
  return o;
}

// woodcut cuts each log dropped on woodhit; its last frame rests the logs that lie on frame 2.
FrameSetClip woodcut() {
  return {.name = "woodcut",
          .className = "woodpicketfjbf_152",
          .last = 17,
          .sets = {{.at = 17, .target = "wood1", .condition = {"hit10"}},
                   {.at = 17, .target = "wood2", .condition = {"hit11"}}}};
}

// The water: flow1 opens on frame 39 while input is still off, flow2 on frame 45 as it returns.
FrameSetClip water() {
  return {.name = "water",
          .className = "jkhfbvd_198",
          .last = 45,
          .sets = {{.at = 39, .target = "flow1"}, {.at = 45, .target = "flow2"}}};
}

// The copy of box1 in img4: an item holder whose arming frame is 25, never played; its pick-up
// plays no pick-up sound.
Obj box1Copy() {
  Obj o = smallClip("box1", "kjndkcvdcopy2_130", 25, Form::LockFree);
  for (Obj& item : itemsInside({"itm11"}, 25)) o.add(std::move(item));
  o.at(25, {armItems({own("itm11")}, false)});
  return o;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(10);
    t.partSize = kPartSize;
    // Doors that a drop swings open, input off while they move.
    t.oneShots({{"door1", "kljhgvklfd_178", 25}, {"ronwood", "ax_73", 33}});
    t.add("door12", door12);
    // Reveal clips: a drop plays them, their last frame gives input back and offers the item.
    t.reveals({
        {"box1", "kjndkcvd_190", "target", 25, {"itm11"}},
        {"sand", "klknglfd_192", "target", 27, {"itm13"}},
        {"mush1", "mushorkjbhfk_210", "target", 15, {"itm25"}},
        {"mush2", "mushorkjbhfkcopy_213", "target", 15, {"itm26"}},
        {"mush3", "mushorkjbhfkcopy2_215", "target", 15, {"itm27"}},
        {"mush4", "mushorkjbhfkcopy3_216", "target", 15, {"itm28"}},
        {"mush5", "mushorkjbhfkcopy4_217", "target", 15, {"itm29"}},
        {"mush6", "mushorkjbhfkcopy5_218", "target", 15, {"itm30"}},
    });
    // Item holders: frame 2 rests and offers the items.
    t.holders({{"flow1", "flo1lknfgv_99", {"itm17"}},
               {"flow2", "flo2kjfbvd_100", {"itm16"}},
               {"peti", "kjndkcvdcopy_208", {"itm24"}, "target"},
               {"wood1", "lkjgdcopy_156", {"itm4", "itm5"}},
               {"wood2", "lkjgdcopy2_151", {"itm6", "itm7"}}});
    t.add("box1copy", box1Copy);
    // Played from frame 2 by a drop, they rest on their last frame; input stays on.
    t.plain({{"door3", "target", 17}, {"rectd", "target", 15}});
    t.add("woodcut", [] { return woodcut().obj(); });
    t.add("water", [] { return water().obj(); });
    // The hen: frame 2 (posed by the sixth egg) sets hit52, which the bull lock needs.
    t.add("hen", [] { return flagClip("hen", "sdfjsldkfjlk_107", 2, "hit52", Form::LockFree); });
    // door11 shows the balls placed in img37; posed on frame 2 once both lie.
    t.add("door11", [] {
      return StateDisplayClip{
          .name = "door11", .className = "fgjz_146", .parts = {{"ball1", "hit54"}, {"ball2", "hit55"}}, .frames = 2}
          .obj();
    });
    // Shows in img9 whether the co lock is solved: held on frame 1 once hit8 is 1.
    t.add("l_163", [] { return FlagHeldClip{.name = "l_163", .flag = "hit8", .last = 5}.obj(); });
    t.add("coframe", [] { return still("coframe", "clip", 1, {clip("l_163")}); });
    // The exit animation: input off from frame 2; frame 145 gives it back and ends the level.
    t.add("mushes", [] { return withRole(exitClip("mushes", "utlxgxtlcgjlj_117", 145, Form::Standard), "target"); });
    // Drop areas, plates and doors posed or hidden by the scene.
    t.stills({{"woodhit", "target", 1}, {"pichit", "target", 1}, {"flowhit", "target", 1}, {"eyehit", "target", 1},
              {"redhit", "target", 1}, {"egghit", "target", 1}, {"ballhit", "target", 1}, {"door2", "clip", 2},
              {"plat1", "prop", 2}, {"door4", "clip", 1}, {"door5", "clip", 1}, {"door8", "clip", 2},
              {"door10", "clip", 2}});
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level10
