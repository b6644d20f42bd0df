// The puzzles of level 10: the release handler's drops in table order (the single drops, the
// drop sets of pichit, eyehit (two pairs), peti, egghit and ballhit, the ron pieces on redhit,
// the logs on woodhit), the tool side24 on the six mushrooms, and the eight dial locks with the
// solved guard, three of which pay puzzle coins.
#include "level10.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level10 {

using namespace lb::scene;

namespace {

constexpr double kPartSize = 24;

std::string hit(int k) { return "hit" + std::to_string(k); }
std::string side(int k) { return "side" + std::to_string(k); }

// A prize shown and armed at once: the view left its pick-up off while the prize was hidden.
Step offer(const std::string& item) {
  Step s = when({}, {show(item), armItems({item})});
  s.text = "offer " + item;
  return s;
}

// A drop set of one target, any order: the K-th slot shows the K-th part (numbered from
// `firstPart`) and sets the K-th flag; `joint` when all lie. The parts are drawn in the view,
// hidden until placed.
void dropSet(LevelBuilder& level, const std::string& view, const std::string& target, const std::vector<int>& slots,
             const std::string& part, int firstPart, int firstFlag, Steps joint, Steps redraw = {}) {
  DropSet set{.view = view, .target = target, .joint = std::move(joint), .redraw = std::move(redraw)};
  std::vector<std::string> names;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    names.push_back(part + std::to_string(firstPart + static_cast<int>(k)));
    set.pieces.push_back({.slot = side(slots[k]), .flag = hit(firstFlag + static_cast<int>(k)), .shows = names.back()});
  }
  ViewBuilder& v = level.view(view);
  for (Obj& p : parts(names, 1, false, kPartSize)) v.add(std::move(p));
  level.add(set);
}

void drops(LevelBuilder& level) {
  addDrops(level, {
                      {"img10", "door1", "side2", "hit9"},
                      {"img23", "ronwood", "side11", "hit29"},
                      {"img38", "door12", "side31", "hit56"},
                      {"img3", "mushes", "side34", "hit57"},  // the exit animation
                  });
  level.add(DropSet{.view = "img37",
                    .target = "ballhit",
                    .pieces = {{.slot = "side32", .flag = "hit54", .shows = "ball1"},
                               {.slot = "side33", .flag = "hit55", .shows = "ball2"}},
                    .joint = {offer("itm31")}});
  for (Obj& p : parts({"ball1", "ball2"}, 1, false, kPartSize)) level.view("img37").add(std::move(p));
  // The sixth egg poses the hen on frame 2, which sets hit52.
  dropSet(level, "img35", "egghit", {25, 26, 27, 28, 29, 30}, "egg", 1, 46, {pose("hen", 2)});
  addDrops(level, {{"img24", "rectd", "side12", "hit30"}});
  // The tool: a done mushroom takes it again and replays; the sixth mushroom done hides it.
  ReusableTool tool{.slot = "side24", .repeats = true};
  for (int k = 1; k <= 6; ++k)
    tool.uses.push_back({.view = "img" + std::to_string(28 + k), .target = "mush" + std::to_string(k), .flag = hit(39 + k)});
  level.add(tool);
  dropSet(level, "img28", "peti", {21, 22, 23}, "dai", 1, 37, {pose("peti", 2)});
  // Two pairs of eyes on one target, each pair showing its own item.
  dropSet(level, "img25", "eyehit", {14, 18}, "eye", 1, 31, {offer("itm21")});
  dropSet(level, "img25", "eyehit", {19, 20}, "eye", 3, 33, {offer("itm22")});
  // The ron pieces: placed pieces of the ron lock, shown by their drops.
  level.drop({.view = "img22", .target = "redhit", .slots = {"side17"}, .effect = {show("ron1"), hideSlot(), set("hit26")}});
  level.drop({.view = "img22", .target = "redhit", .slots = {"side16"}, .effect = {show("ron2"), hideSlot(), set("hit27")}});
  addDrops(level, {
                      {"img16", "sand", "side9", "hit20"},
                      {"img14", "box1", "side10", "hit18"},
                      {.view = "img21", .target = "flowhit", .slot = "side15", .flag = "hit25", .plays = "water"},
                      {"img1", "door3", "side8", "hit16"},
                  });
  dropSet(level, "img11", "pichit", {4, 5, 6, 7}, "pic", 1, 12, {pose("door2", 2)},
          {when(all(family("hit", 12, 15)), {pose("door2", 2)})});
  // Each log starts the cut on its own and is shown at once; woodcut's last frame opens it.
  level.group({SingleDrop{.view = "img7", .target = "woodhit", .slot = "side1", .flag = "hit10", .plays = "woodcut",
                          .also = {show("wood1")}}
                   .test(),
               SingleDrop{.view = "img7", .target = "woodhit", .slot = "side3", .flag = "hit11", .plays = "woodcut",
                          .also = {show("wood2")}}
                   .test()});
}

// A lock in its close-up, with copies of its pieces in `copyView` laid out by `hotspot`.
struct LockRow {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  const char* needs;  // "" : none
  const char* solved;
  Steps effect;
  Steps whenSolved{};
  bool hidesPieces = false;
  std::vector<std::string> placed{};
  const char* copyView = "";
  const char* hotspot = "";
};

Steps hidden(const std::string& prefix, int count) {
  Steps s;
  for (int k = 1; k <= count; ++k) s.push_back(hide(prefix + std::to_string(k)));
  return s;
}

Steps with(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void locks(LevelBuilder& level) {
  const std::vector<LockRow> rows = {
      {"img6", "col", {3, 4, 2}, "hit5", "hit6", {offer("itm1"), payCoins()}, {}, false, {}, "img2", "click6"},
      {"img9", "co", {6, 4}, "hit7", "hit8", {offer("itm2")}},
      {"img15", "part", {3, 2, 2, 1, 2, 4, 4, 3, 1}, "", "hit19", {offer("itm12"), payCoins()}, {}, false, {}, "img4",
       "click15"},
      {"img18", "no", {4, 8, 3, 7}, "hit21", "hit22", with(hidden("no", 4), {hide("door4"), hideSlots({"side13"})}),
       {hide("door4")}, true, {}, "img4", "click18"},
      {"img20", "num", {3, 4, 5, 2}, "hit23", "hit24", {hide("door5")}, {hide("door5")}, false, {}, "img2", "click20"},
      {"img22", "ron", {6, 6}, "", "hit28", {offer("itm18")}, {}, false, {"hit26", "hit27"}, "img2", "click22"},
      {"img27", "rect", {10, 3, 6, 2}, "hit35", "hit36", with({pose("door8", 2)}, with(hidden("rect", 4), {payCoins()})),
       {pose("door8", 2)}, true},
      {"img36", "bull", {5, 4, 6}, "hit52", "hit53", with({pose("door10", 2)}, hidden("bull", 3)), {pose("door10", 2)},
       true},
  };
  for (const LockRow& r : rows) {
    std::vector<std::string> copies;
    if (*r.copyView) copies.push_back(r.copyView);
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .needs = *r.needs ? all({r.needs}) : Needs{},
                                .solved = r.solved,
                                .effect = r.effect,
                                .pieceFrames = 12},
                       .whenSolved = r.whenSolved,
                       .copies = copies,
                       .placed = r.placed,
                       .hidesPieces = r.hidesPieces});
    if (!*r.copyView) continue;
    // The copies stand by the hotspot of their close-up.
    for (Obj& o : level.view(r.copyView).def().objects)
      if (o.role == "dial" && o.name.rfind(r.prefix, 0) == 0 && trailingNumber(o.name) > 0 &&
          o.name.size() == std::string(r.prefix).size() + std::to_string(trailingNumber(o.name)).size())
        o.near = r.hotspot;
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level10
