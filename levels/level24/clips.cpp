// The small clips of level 24 by instance name: class, pattern, frames and what their last frame
// does, the seven dial boxes, the cascade and the trigger. Views place them and pose them from the
// flags (views.cpp); taps, drops and locks start them (views.cpp, puzzles.cpp). They work on the
// scene clip's flags, slots, counters and input lock.
#include "level24.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level24 {

using namespace lb::scene;

// Every box is frozen once solved; its close-up offers the prize, the main views show a picture.
const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {.name = "door1", .className = "kgchjkcghkg_139", .views = {"img7", "img4"}, .prefix = "aol",
       .targets = {6, 3}, .needs = {"hit6"}, .solved = "hit7", .prize = "itm1", .pictureCopies = true,
       .copiesNear = "click7"},
      {.name = "door5", .className = "kfhkcghkg_36", .views = {"img17", "img1"}, .prefix = "dol",
       .targets = {3, 7, 4, 5, 6, 2}, .needs = family("hit", 12, 17), .solved = "hit18", .prize = "itm10",
       .pictureCopies = true, .copiesNear = "click17"},
      {.name = "door6", .className = "zgdnchzdfhdzfhdz_39", .views = {"img19", "img1"}, .prefix = "col",
       .targets = {2, 7, 5, 6}, .needs = {"hit19"}, .solved = "hit20", .prize = "itm11", .pictureCopies = true,
       .copiesNear = "click19"},
      {.name = "door7", .className = "khfcjchfkjcgh_42", .views = {"img21", "img1"}, .prefix = "gol",
       .targets = {5, 4, 3, 5, 6}, .needs = {"hit21"}, .solved = "hit22", .prize = "itm12", .pictureCopies = true,
       .copiesNear = "click21"},
      {.name = "door8", .className = "khcgkchkh_109", .views = {"img23", "img3"}, .prefix = "hol",
       .targets = {4, 8, 4, 8, 4, 8}, .needs = {"hit23"}, .solved = "hit24", .prize = "itm13",
       .pictureCopies = true, .copiesNear = "click23"},
      // pol takes side17 away: the papers it needs are all placed by then.
      {.name = "door10", .className = "LGCJLCGJLHL_92", .views = {"img28", "img2"}, .prefix = "pol",
       .targets = {7, 3, 6, 2, 4}, .needs = family("hit", 28, 32), .solved = "hit33", .prize = "itm18",
       .also = {hideSlots({"side17"})}, .pictureCopies = true, .copiesNear = "click28"},
      {.name = "door11", .className = "FYJKFHXKFHK_52", .views = {"img36", "img1"}, .prefix = "nol",
       .targets = {4, 7, 5}, .needs = {"hit38", "hit40", "hit42"}, .solved = "hit43", .prize = "itm19",
       .pictureCopies = true, .copiesNear = "click36"},
  });
  return boxes;
}

// The iron cascade: side12 on ir1 starts it; each link takes input on its frame 2 and starts the
// next on its frame 6, and ir6's frame 6 gives input back.
const Cascade& irons() {
  static const Cascade c{.links = {{"ir1", "iron2_87"},
                                   {"ir2", "iron1_86"},
                                   {"ir3", "iron_88"},
                                   {"ir4", "iron4_89"},
                                   {"ir5", "iron5_90"},
                                   {"ir6", "iron6_91"}},
                         .last = 6,
                         .role = "target"};
  return c;
}

// side18 puts it on frame 2, where its part tr waits; every tap on tr poses it on 3 and sets hit35.
const TriggerClip& trigger() {
  static const TriggerClip t{.name = "triger", .className = "LHJKCFGHKGC_143", .view = "img29", .copies = {"img4"},
                             .last = 3, .part = "tr", .filled = "hit34", .played = "hit35",
                             .form = TriggerClip::Form::Stepped};
  return t;
}

namespace {

// The water clip of img4: played by the lock vol, it holds input and at frame 20 arms click42.
GateClip water() {
  return {.name = "water", .className = "KFHXJKCHKCGHK_134", .last = 20, .hotspot = "click42", .to = "img42"};
}

// The click steppers of img3: stepped by the scene, never holding input; frame 5 arms the way in.
GateClip stepper(const std::string& name, const std::string& className, const std::string& hotspot) {
  return {.name = name, .className = className, .last = 5, .locks = false, .hotspot = hotspot,
          .to = "img" + hotspot.substr(5)};
}

// The gate of img4 lies over the hotspots of the three scene locks until it has opened: it holds
// input while it moves, and its frame 30 gives input back, sets hit36 and lets taps through.
Obj gate1() {
  Obj o = withRole(smallClip("gate1", "LGJLJLVHKLK_137", 30, Form::Standard), "clip");
  o.covers = {"click31", "click33", "click35"};
  o.at(30, {set("hit36"), letTapsThrough()});
  return o;
}

const std::vector<RevealClip>& reveals() {
  static const std::vector<RevealClip> rows = {
      {"door2", "kcghkcgkg_64", "target", 45, {"itm2"}},
      {"door4", "kfhcjkcfhj_106", "prop", 15, {"itm5"}},
      {"pot", "kgchjkcghkg_69", "prop", 15, {"itm7"}},
      {"han", "kchgkcghkcg_25", "target", 60, {"itm16"}},
      {"drum1", "KHFXJFXJXFH_99", "target", 20, {"itm22"}},
      {"drum2", "KHFXJFXJXFHcopy_55", "target", 20, {"itm23"}},
      {"drum3", "KHJCGHKCGH_58", "target", 20, {"itm24"}},
  };
  return rows;
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(24);
    t.reveals(reveals());
    // Played or posed by the scene, with no actions of their own.
    t.plain({{"ball", "target", 30},
             {"anim1", "part", 10},
             {"anim2", "part", 10},
             {"anim3", "part", 10},
             {"anim4", "part", 10},
             {"anim5", "part", 10},
             {"ani1", "clip", 20},
             {"ani2", "clip", 20},
             {"ani3", "clip", 20}});
    t.stills({{"switch1", "prop", 2}, {"lit1", "part", 2}, {"lit2", "part", 2}, {"paper", "prop", 2},
              {"lt1", "target", 3}, {"lt2", "part", 3}, {"lt3", "part", 3}, {"lt4", "part", 3},
              {"lt5", "part", 3}, {"lt6", "part", 3}});
    // img3's hotspot to the ball's close-up shows the ball placed (frame 30).
    t.miniatures({{"click18", "click18", 30}});
    t.add("water", [] { return withRole(water().obj(), "target"); });
    t.add("jain1", [] { return withRole(stepper("jain1", "KGHKGCHKG_117", "click37").obj(), "dial"); });
    t.add("jain2", [] { return withRole(stepper("jain2", "KGHKGCHKGcopy_119", "click38").obj(), "dial"); });
    t.add("gate1", gate1);
    t.add("triger", [] { return trigger().clip(); });
    for (const Cascade::Link& l : irons().links) t.add(l.name, [name = l.name] { return irons().clip(name); });
    t.add("edoor", [] { return withRole(exitClip("edoor", "GJXFGJXFG_61", 65, Form::Standard), "target"); });
    t.add("door9", [] { return swapBoard().obj(); });
    t.add("door3", [] { return pairsBoard().obj(); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

// A picture takes no taps: its buttons, tiles, cards and pieces become plain parts, and what it
// keeps hidden (a board's movers and blocker) is left out.
void asParts(std::vector<Obj>& children) {
  std::erase_if(children, [](const Obj& c) { return !c.visible; });
  for (Obj& c : children) {
    if (c.role != "item") c.role = "part";
    asParts(c.children);
  }
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

Obj picture(const std::string& name) {
  Obj o = clip(name);
  asParts(o.children);
  return o;
}

}  // namespace level24
