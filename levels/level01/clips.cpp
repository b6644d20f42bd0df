// The small clips of level 1 by instance name: class, pattern, skeleton form, frames and the items
// they hold. Views place them (views.cpp) and pose them from the flags; drops, props and locks
// start them (puzzles.cpp, views.cpp).
#include <functional>
#include <map>
#include <stdexcept>

#include "level01.h"
#include "scene/objects.h"
#include "scene/patterns.h"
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

using Maker = std::function<Obj()>;

const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> table = {
      // Reveal clips, one-shot clips and item holders of the close-ups.
      {"plant1", [] { return withRole(reveal("plant1", "XCKFHGJKHFXKFXK_148", 10, {"itm1"}), "prop"); }},
      {"wood1", [] { return withRole(reveal("wood1", "kghkcghkghkgch_149", 16, {"itm3"}, Form::TwoStage), "target"); }},
      {"plant2", [] { return withRole(reveal("plant2", "KGCKFXHJHXCGKGH_152", 10, {"itm6"}), "prop"); }},
      {"door4", [] { return withRole(reveal("door4", "GAREGJXFGJFX_79", 10, {"itm8"}), "prop"); }},
      {"tree", [] { return withRole(oneShot("tree", "CGUKLCGHKFHCKCGHKcopy_155", 22), "target"); }},
      {"lq1", [] { return withRole(oneShot("lq1", "CGHKGCKGCK_85", 15), "target"); }},
      {"juke", [] { return withRole(reveal("juke", "KGCKGHCJKHFK_159", 10, {"itm15"}), "prop"); }},
      {"door7", [] { return withRole(itemHolder("door7", "KHFJKXFHJK_89", {"itm16"}), "prop"); }},
      {"door8", [] { return reveal("door8", "KGHCKCGHK_106", 10, {"itm18"}); }},
      {"door12",
       [] {
         Obj o = withRole(reveal("door12", "JLJCGKJL_134", 15, {"itm26"}), "target");
         for (Obj& p : parts({"skull1", "skull2"}, 2, true, kPartSize)) o.add(std::move(p));
         return o;
       }},
      {"door13", [] { return withRole(reveal("door13", "LHGXKCGKCG_122", 15, {"itm27"}), "prop"); }},
      {"door14", [] { return itemHolder("door14", "KHGCKJCGHK_96", {"itm28"}); }},
      {"ice", [] { return withRole(reveal("ice", "CGHKXHGKGHCK_169", 18, {"itm29"}), "target"); }},
      {"door15", [] { return withRole(reveal("door15", "fxh_137", 4, {"itm30"}, Form::UnlockOnly), "target"); }},
      {"pipe", [] { return reveal("pipe", "KCHGKJXFHKHGC_114", 27, {"itm32"}, Form::TwoStageNoLock); }},
      {"face1", [] { return withRole(reveal("face1", "lhgckcghkgchk_172", 7, {"itm33"}), "target"); }},

      // Objects that only rest where they are posed.
      {"cow", [] { return still("cow", "target", 2, parts({"shar1", "shar2"}, 1, false, kPartSize)); }},
      {"paper", [] { return still("paper", "prop", 2); }},
      {"paper1", [] { return still("paper1", "prop", 2); }},
      {"book1", [] { return still("book1", "prop", 2); }},
      {"lock1", [] { return still("lock1", "clip", 2); }},
      {"tree1", [] { return still("tree1", "target", 1, parts(family("but", 1, 5), 1, false, kPartSize)); }},
      {"jolhit", [] { return still("jolhit", "target", 1); }},
      {"liq1", [] { return parts({"liq1"}, 1, false, kPartSize)[0]; }},
      {"liq2", [] { return parts({"liq2"}, 1, false, kPartSize)[0]; }},
      {"liq3", [] { return parts({"liq3"}, 1, false, kPartSize)[0]; }},
      // The door of the three liquids rests open at 10 and full at 20.
      {"door16", [] { return still("door16", "prop", 20).at(1, {rest()}).at(10, {rest()}).at(20, {rest()}); }},
      {"triger", [] { return still("triger", "prop", 20); }},

      // Hotspots of the first main view drawn as copies of their close-up's object. click4 and
      // click18 are instances of the plant's and the tree's own classes; the others have classes
      // of their own. All of them are only posed.
      {"click4", [] { return miniature("click4", "XCKFHGJKHFXKFXK_148", 10, {"itm1"}); }},
      {"click7", [] { return miniature("click7", "click7_46", 16, {"itm3"}).at(2, {rest()}); }},
      {"click14", [] { return miniature("click14", "click14_69", 10, {"itm6"}); }},
      {"click18", [] { return miniature("click18", "CGUKLCGHKFHCKCGHKcopy_155", 22, {}); }},
      {"click25", [] { return miniature("click25", "click25_127", 10, {"itm15"}); }},
      {"click52", [] { return miniature("click52", "click52_125", 7, {"itm33"}); }},
      {"click36", [] { return still("click36", "hotspot", 1, parts(family("but", 1, 5), 1, false, kPartSize)); }},
      {"click13",
       [] {
         Obj o = withRole(flagClip("click13", "GATENGJFXCHJCGH_44", 25, "hit16"), "hotspot");
         for (Obj& p : dolCopies()) o.add(std::move(p));
         return o;
       }},

      // The exit: key, door, exit animation.
      {"ekey", [] { return withRole(chainClip("ekey", "HGCKCGHKCGH_139", 15, "edoor", 2, Form::LockNoUnlock), "target"); }},
      {"edoor", [] { return chainClip("edoor", "LJVHLVHJLVHJL_117", 15, "eanim", 2, Form::LockFree); }},
      {"eanim", [] { return exitClip("eanim", "eanim_145", 32, Form::UnlockOnly); }},
  };
  return table;
}

DialBox box(std::string name, std::string className, std::string view, std::string prefix, std::vector<int> targets,
            Needs needs, std::string solved, int last, std::string prize, bool coin = false) {
  DialBox b;
  b.name = std::move(name);
  b.className = std::move(className);
  b.views = {std::move(view)};
  b.rule.prefix = std::move(prefix);
  b.rule.targets = std::move(targets);
  b.rule.needs = std::move(needs);
  b.rule.solved = std::move(solved);
  b.rule.pieceFrames = 10;
  // The coin box pays first, then plays itself open.
  if (coin) b.rule.effect = {payCoins(), play(own(), 2)};
  b.last = last;
  b.prize = {std::move(prize)};
  return b;
}

}  // namespace

const std::vector<DialBox>& dialBoxes() {
  static const std::vector<DialBox> boxes = {
      box("door1", "IXFJXFKJF_54", "img6", "aol", {2, 3, 4, 5}, all({"hit5"}), "hit6", 10, "itm2"),
      box("door2", "RACIUTJMV_58", "img9", "bol", {5, 1, 5, 1, 3, 1, 5, 7, 5}, all({"hit9"}), "hit10", 10, "itm4",
          true),
      box("door3", "DIFXRYFIHKHGCK_66", "img11", "col", {7, 5}, all({"hit11", "hit12"}), "hit13", 10, "itm5"),
      box("door5", "UUIOPGCHJKFHCK_76", "img19", "gol", {7, 9, 10, 5}, all({"hit19"}), "hit20", 15, "itm10"),
      box("door6", "JACKERYJFHCKJGHCK_119", "img22", "kol", {5, 6, 3}, all({"hit21"}), "hit22", 15, "itm12"),
      box("door9", "KHGKFHCKCFHK_82", "img37", "mol", {2, 4, 5, 3, 1}, all(family("hit", 37, 41)), "hit42", 15,
          "itm31"),
      box("door10", "CKFHKCHFKCHF_130", "img40", "nol", {1, 2, 2, 2, 10, 7, 9, 6}, all({"hit42", "hit43", "hit44"}),
          "hit45", 15, "itm24"),
      box("door11", "CKFHKCHFKCHFcopy_91", "img43", "rol", {2, 1, 1, 2, 6, 9, 7, 3}, all({"hit42", "hit46", "hit47"}),
          "hit48", 15, "itm25"),
  };
  return boxes;
}

const DialBox& dialBox(const std::string& name) {
  for (const DialBox& b : dialBoxes())
    if (b.name == name) return b;
  throw std::out_of_range("level 1 has no dial box " + name);
}

Obj clip(const std::string& name) {
  auto it = makers().find(name);
  if (it != makers().end()) return it->second();
  return dialBox(name).clip();
}

Obj copyOf(const std::string& name, const std::string& hotspot) { return pictureCopy(clip(name), hotspot); }

}  // namespace level01
