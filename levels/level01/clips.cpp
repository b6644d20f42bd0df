// The small clips of level 1 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
#include <stdexcept>

#include "level01.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level01 {

using namespace lb::scene;

namespace {

// Parts drawn inside clips are small, so that a clip with its parts fits its view.
constexpr double kPartSize = 24;

// Copies of the two-state lock's pieces inside the door clip of "img1".
std::vector<Obj> dolCopies() {
  std::vector<Obj> out;
  for (const auto& n : family("dol", 1, 12)) {
    Obj p = still(n, "dial", 2);
    p.w = p.h = 22;
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  // The coin box pays first, then plays itself open.
  static const std::vector<DialBox> boxes = dialBoxesOf({
      {"door1", "IXFJXFKJF_54", {"img6"}, "aol", {2, 3, 4, 5}, {"hit5"}, "hit6", "itm2", {}, 10},
      {"door2", "RACIUTJMV_58", {"img9"}, "bol", {5, 1, 5, 1, 3, 1, 5, 7, 5}, {"hit9"}, "hit10", "itm4", {}, 10, 10,
       {payCoins()}},
      {"door3", "DIFXRYFIHKHGCK_66", {"img11"}, "col", {7, 5}, {"hit11", "hit12"}, "hit13", "itm5", {}, 10},
      {"door5", "UUIOPGCHJKFHCK_76", {"img19"}, "gol", {7, 9, 10, 5}, {"hit19"}, "hit20", "itm10"},
      {"door6", "JACKERYJFHCKJGHCK_119", {"img22"}, "kol", {5, 6, 3}, {"hit21"}, "hit22", "itm12"},
      {"door9", "KHGKFHCKCFHK_82", {"img37"}, "mol", {2, 4, 5, 3, 1}, family("hit", 37, 41), "hit42", "itm31"},
      {"door10", "CKFHKCHFKCHF_130", {"img40"}, "nol", {1, 2, 2, 2, 10, 7, 9, 6}, {"hit42", "hit43", "hit44"}, "hit45",
       "itm24"},
      {"door11", "CKFHKCHFKCHFcopy_91", {"img43"}, "rol", {2, 1, 1, 2, 6, 9, 7, 3}, {"hit42", "hit46", "hit47"},
       "hit48", "itm25"},
  });
  return boxes;
}

const DialBox& dialBox(const std::string& name) {
  for (const DialBox& b : dialBoxes())
    if (b.name == name) return b;
  throw std::out_of_range("level 1 has no dial box " + name);
}

namespace {

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(1);
    t.partSize = kPartSize;
    // Reveal clips, one-shot clips and item holders of the close-ups.
    t.reveals({
        {"plant1", "XCKFHGJKHFXKFXK_148", "prop", 10, {"itm1"}},
        {"wood1", "kghkcghkghkgch_149", "target", 16, {"itm3"}, Form::TwoStage},
        {"plant2", "KGCKFXHJHXCGKGH_152", "prop", 10, {"itm6"}},
        {"door4", "GAREGJXFGJFX_79", "prop", 10, {"itm8"}},
        {"juke", "KGCKGHCJKHFK_159", "prop", 10, {"itm15"}},
        {"door8", "KGHCKCGHK_106", "", 10, {"itm18"}},
        {"door12", "JLJCGKJL_134", "target", 15, {"itm26"}, Form::Standard, {"skull1", "skull2"}},
        {"door13", "LHGXKCGKCG_122", "prop", 15, {"itm27"}},
        {"ice", "CGHKXHGKGHCK_169", "target", 18, {"itm29"}},
        {"door15", "fxh_137", "target", 4, {"itm30"}, Form::UnlockOnly},
        {"pipe", "KCHGKJXFHKHGC_114", "", 27, {"itm32"}, Form::TwoStageNoLock},
        {"face1", "lhgckcghkgchk_172", "target", 7, {"itm33"}},
    });
    t.oneShots({{"tree", "CGUKLCGHKFHCKCGHKcopy_155", 22}, {"lq1", "CGHKGCKGCK_85", 15}});
    t.holders({{"door7", "KHFJKXFHJK_89", {"itm16"}, "prop"}, {"door14", "KHGCKJCGHK_96", {"itm28"}}});

    // Objects that only rest where they are posed.
    t.stills({{"paper", "prop", 2}, {"paper1", "prop", 2}, {"book1", "prop", 2}, {"lock1", "clip", 2},
              {"jolhit", "target", 1}, {"triger", "prop", 20}});
    t.add("cow", [] { return still("cow", "target", 2, parts({"shar1", "shar2"}, 1, false, kPartSize)); });
    t.add("tree1", [] { return still("tree1", "target", 1, parts(family("but", 1, 5), 1, false, kPartSize)); });
    for (const char* liquid : {"liq1", "liq2", "liq3"})
      t.add(liquid, [liquid] { return parts({liquid}, 1, false, kPartSize)[0]; });
    // The door of the three liquids rests open at 10 and full at 20.
    t.add("door16", [] { return still("door16", "prop", 20).at(1, {rest()}).at(10, {rest()}).at(20, {rest()}); });

    // Hotspots of the first main view drawn as copies of their close-up's object. click4 and
    // click18 are instances of the plant's and the tree's own classes; the others have classes
    // of their own. All of them are only posed.
    t.miniatures({{"click4", "XCKFHGJKHFXKFXK_148", 10, {"itm1"}},
                  {"click14", "click14_69", 10, {"itm6"}},
                  {"click18", "CGUKLCGHKFHCKCGHKcopy_155", 22},
                  {"click25", "click25_127", 10, {"itm15"}},
                  {"click52", "click52_125", 7, {"itm33"}}});
    t.add("click7", [] { return miniature("click7", "click7_46", 16, {"itm3"}).at(2, {rest()}); });
    t.add("click36", [] { return still("click36", "hotspot", 1, parts(family("but", 1, 5), 1, false, kPartSize)); });
    t.add("click13", [] {
      Obj o = withRole(flagClip("click13", "GATENGJFXCHJCGH_44", 25, "hit16"), "hotspot");
      for (Obj& p : dolCopies()) o.add(std::move(p));
      return o;
    });

    // The exit: key, door, exit animation.
    t.add("ekey", [] { return withRole(chainClip("ekey", "HGCKCGHKCGH_139", 15, "edoor", 2, Form::LockNoUnlock), "target"); });
    t.add("edoor", [] { return chainClip("edoor", "LJVHLVHJLVHJL_117", 15, "eanim", 2, Form::LockFree); });
    t.add("eanim", [] { return exitClip("eanim", "eanim_145", 32, Form::UnlockOnly); });
    t.boxes(dialBoxes());
    return t;
  }();
  return table;
}

}  // namespace

Obj clip(const std::string& name) { return clips()(name); }

}  // namespace level01
