// The small clips of level 7 by instance name: class, pattern, frames and the items they hold.
// Views place them (views.cpp) and pose them from the flags; drops, props and locks start them
// (puzzles.cpp, views.cpp).
#include <functional>
#include <map>
#include <stdexcept>

#include "level07.h"
#include "scene/kinds/switch_clip.h"
#include "scene/kinds/view_jump_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/steps.h"

namespace level07 {

using namespace lb::scene;

namespace {

// Reveal clips: frame 2 locks input, the last frame unlocks it and offers the item. door8 and
// door9, whose openings no other step reads, hold itm26 and itm27: both lie before the staged
// lock that needs them (door8 behind side25 of pot1, door9 behind a tap).
struct RevealRow {
  const char* name;
  const char* className;
  const char* role;  // "target": opened by a drop; "prop": by a tap
  int last;
  const char* item;
};
constexpr RevealRow kReveals[] = {
    {"plant1", "Symbol1_50", "target", 33, "itm3"},        {"sand", "sand_164", "target", 8, "itm14"},
    {"pot1", "KGHJDGXHXGJ_98", "target", 8, "itm25"},      {"box1", "GHJKFGCKGCKCGJK_120", "target", 24, "itm29"},
    {"box2", "khcgjfhkchfkg_117", "target", 28, "itm30"},  {"door8", "door8", "target", 19, "itm26"},
    {"door9", "door9", "prop", 15, "itm27"},
};

// One-shot clips played by a drop: input locked from frame 2 to their rest frame.
struct OneShotRow {
  const char* name;
  int last;
};
constexpr OneShotRow kOneShots[] = {{"pot", 23}, {"cement", 19}, {"gate1", 15}, {"window", 4}};

// The bond: three segments, each locking input on its first frame and unlocking where it rests;
// the third offers itm15.
Obj bond() {
  Obj o = smallClip("bond", "kgckfhk_86", 46);
  o.role = "target";
  o.at(10, {rest(), unlockInput()});
  o.at(11, {lockInput()});
  o.at(27, {rest(), unlockInput()});
  o.at(28, {lockInput()});
  for (Obj& item : itemsInside({"itm15"}, 46)) o.add(std::move(item));
  o.at(46, {armItems({own("itm15")})});
  return o;
}

DialBox box(std::string name, std::string className, std::string view, std::string main, std::string prefix,
            std::vector<int> targets, Needs needs, std::string solved, std::string prize, Steps also = {}) {
  DialBox b;
  b.name = std::move(name);
  b.className = std::move(className);
  b.views = {std::move(view), std::move(main)};
  b.rule.prefix = std::move(prefix);
  b.rule.targets = std::move(targets);
  b.rule.needs = std::move(needs);
  b.rule.solved = std::move(solved);
  if (!also.empty()) {
    b.rule.effect = {play(own(), 2)};
    b.rule.effect.insert(b.rule.effect.end(), also.begin(), also.end());
  }
  b.rule.pieceFrames = 10;
  b.last = 15;
  b.prize = {std::move(prize)};
  return b;
}

using Maker = std::function<Obj()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = [] {
    std::map<std::string, Maker> t;
    for (const RevealRow& r : kReveals)
      t[r.name] = [&r] { return withRole(reveal(r.name, r.className, r.last, {r.item}), r.role); };
    for (const OneShotRow& r : kOneShots)
      t[r.name] = [&r] { return withRole(oneShot(r.name, r.name, r.last), "target"); };
    t["bond"] = bond;
    t["savul"] = [] { return withRole(itemHolder("savul", "savul_159", {"itm11"}), "target"); };
    t["click19"] = [] { return miniature("click19", "sandcopy_56", 8, {"itm14"}); };
    t["swit"] = [] {
      return SwitchClip{.name = "swit", .className = "jtgfjfjfgxcopy_173", .parts = {{"swit1", "hit48"}}, .live = 2,
                        .enabling = all({"hit49"})}
          .obj();
    };
    for (const char* prop : {"banana", "paper", "paper1"}) t[prop] = [prop] { return still(prop, "prop", 2); };
    t["flower"] = [] { return still("flower", "target", 1); };
    // The exit: the close-up door returns to img2 at its end; img2's door then plays and starts
    // the exit animation, which takes the input lock over at once and finishes the level.
    t["edoor51"] = [] {
      return ViewJumpClip{.name = "edoor", .className = "khfjgfxhgghcopy_176", .last = 21, .to = "img2"}.obj();
    };
    t["edoor"] = [] { return chainClip("edoor", "khfjgfxhggh_81", 25, "eanim"); };
    t["eanim"] = [] { return exitClip("eanim", "khjxfgjf_103", 40, Form::Standard); };
    return t;
  }();
  return table;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = {
      box("door1", "door1_83", "img13", "img2", "bol", {5, 6, 7, 3}, all({"hit10"}), "hit11", "itm9", {hideSlots({"side8"})}),
      box("door2", "kjbghdg_53", "img18", "img1", "col", {5, 4, 3}, all({"hit13"}), "hit14", "itm13", {hideSlots({"side12"})}),
      box("door3", "kxfmhjzdfghxfg_88", "img23", "img2", "dol", {5, 8, 6, 7}, all({"hit19"}), "hit20", "itm16"),
      box("door4", "khjfhjkcgh_62", "img25", "img1", "fol", {4, 6, 2, 3, 1, 4, 2, 1, 5}, all({"hit21"}), "hit22", "itm17",
          {payCoins(), hideSlots({"side16"})}),
      box("door5", "khfjfxkfhxjfg_65", "img29", "img1", "gol", {6, 9, 10, 2, 9, 7, 4, 8}, all({"hit24", "hit25"}), "hit26",
          "itm18", {payCoins()}),
      box("door6", "LJKLGCKCGJK_91", "img30", "img2", "hol", {8, 3, 5, 7, 5, 10, 3, 6}, all({"hit24", "hit25"}), "hit27",
          "itm19", {payCoins()}),
      box("door7", "KGCJDZGHGX_128", "img36", "img3", "jol", {10, 7, 8, 9}, all(family("hit", 28, 31)), "hit32", "itm24"),
      box("door10", "ifyujdtxhgxjhg_140", "img43", "img3", "mol", {3, 4, 6, 5}, all({"hit44"}), "hit45", "itm31"),
      box("door11", "dgjhdzgjhzdgjjgfzxjh_100", "img45", "img2", "nol", {7, 8, 6, 9}, all({"hit46"}), "hit47", "itm32"),
      box("door12", "kfhjxfgjxfj_143", "img50", "img3", "vol", {5, 3, 4, 6},
          all({"hit48", "hit51", "hit52", "hit53", "hit54"}), "hit50", "itm33"),
  };
  return boxes;
}

Obj clip(const std::string& name) {
  auto it = makers().find(name);
  if (it != makers().end()) return it->second();
  throw std::out_of_range("level 7 has no clip " + name);
}

}  // namespace level07
