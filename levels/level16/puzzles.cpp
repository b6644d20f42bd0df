// The puzzles of level 16: the release handler's drops view by view (single drops, the drop sets
// of head, skullhit, anihit and trihit, the ambu opening piece and its nine pieces, the leaf's
// fixed order, the four sockets, the reusable tool side41 and the exit drop) and the seventeen
// dial locks with the solved guard (dol, fol and hol pay puzzle coins).
#include "level16.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/sockets.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level16 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

// Each row plays its target from frame 2 (iron: posed there) and uses the slot up; the exit sets
// no flag, and eanim then runs by itself to "gover".
const std::vector<SingleDrop>& singles() {
  static const std::vector<SingleDrop> rows = {
      {"img5", "sangu", "side29", "hit58"},
      {.view = "img50", .target = "iron", .slot = "side45", .flag = "hit85", .posed = true,
       .also = {offer({"itm46"})}},
      {"img1", "face1", "side44", "hit83"},
      {"img1", "edoor", "side46", "", "eanim"},
      {"img47", "palli", "side42", "hit79"},
      {"img3", "mouth", "side36", "hit69"},
      {"img42", "huke", "side30", "hit63"},
      {"img39", "cocunt", "side32", "hit60"},
  };
  return rows;
}

void drops(LevelBuilder& level) {
  addDrops(level, singles());
  // side41 turns the mount once palli is down and stays; the bowl uses it up.
  level.add(ReusableTool{.slot = "side41",
                         .uses = {{.view = "img47", .target = "mount", .flag = "hit80", .needs = all({"hit79"})},
                                  {.view = "img49", .target = "bowl", .flag = "hit82", .final = true}}});
  // Any of the four pieces in any opened, empty socket; the first socket the slot overlaps decides.
  Sockets tusks{.slots = family("side", 37, 40), .fill = Sockets::Fill::Play, .rest = 9, .copies = {"img1"}};
  for (int k = 1; k <= 4; ++k)
    tusks.sockets.push_back(
        {.view = "img45", .target = "tusk" + std::to_string(k), .filled = hit(73 + k), .open = hit(69 + k)});
  level.add(tusks);
  level.add(DropSet{.view = "img43",
                    .target = "head",
                    .pieces = shownPieces({"side31", "side33", "side34", "side35"}, 64, {"pic1", "pic2", "pic3", "pic4"})});
  level.add(DropSet{.view = "img33",
                    .target = "skullhit",
                    .pieces = posedPieces({"side14", "side26", "side27", "side28"}, 51,
                                          {"skull1", "skull2", "skull3", "skull4"})});
  // ambu comes out with side19 on ambuhit; then it takes the nine pieces in any order.
  DropSet ambu{.view = "img29",
               .target = "ambu",
               .opening = DropSet::Piece{.slot = "side19", .flag = "hit38", .mark = {show("ambu"), hide("ambuhit")},
                                         .target = "ambuhit"}};
  const char* pieces[] = {"side15", "side16", "side17", "side20", "side21", "side22", "side23", "side24", "side25"};
  for (int k = 1; k <= 9; ++k)
    ambu.pieces.push_back({.slot = pieces[k - 1], .flag = hit(38 + k),
                           .mark = {play("ambu", 2), play("roun" + std::to_string(k), 2)}});
  level.add(ambu);
  // The six in any order; the sixth starts lanim. The three triangles; the third opens door3.
  DropSet ani{.view = "img11", .target = "anihit", .joint = {play("lanim", 2)}};
  for (int k = 1; k <= 6; ++k)
    ani.pieces.push_back({.slot = "side" + std::to_string(k), .flag = hit(10 + k), .mark = {play("anim" + std::to_string(k), 2)}});
  level.add(ani);
  DropSet leaf{.view = "img15", .target = "leaf", .fixedOrder = true};
  for (int k = 1; k <= 3; ++k)
    leaf.pieces.push_back({.slot = "side" + std::to_string(7 + k), .flag = hit(30 + k), .mark = {play("liq" + std::to_string(k), 2)}});
  level.add(leaf);
  DropSet tri{.view = "img19", .target = "trihit", .joint = {play("door3", 2)}};
  for (int k = 1; k <= 3; ++k)
    tri.pieces.push_back({.slot = "side" + std::to_string(10 + k), .flag = hit(23 + k), .mark = {play("tri" + std::to_string(k), 2)}});
  level.add(tri);
}

// The seventeen locks with the solved guard: pieces step from the first tap; each opens once its
// pattern shows while its needed flags hold.
std::vector<ViewLockRow> locks() {
  const Step coin = payCoins();
  return {
      {"img4", "gol", {8, 6}, {"hit30"}, "hit34", {play("eye1", 2)}, {}, {pose("eye1", 12)}},
      {"img16", "aol", {5, 5}, {"hit33"}, "hit20", {play("iron1", 2)}, {"img2"}},
      {"img17", "bol", {6, 6}, {"hit33"}, "hit21", {play("iron2", 2)}, {"img2"}},
      {"img18", "col", {4, 4}, {"hit33"}, "hit22", {play("iron3", 2)}, {"img2"}},
      {"img20", "dol", {8, 6, 3}, family("hit", 24, 26), "hit27", {pose("lock1", 2), coin}, {}, {pose("lock1", 2)}},
      {"img22", "fol", {5, 3, 4, 7}, {"hit28"}, "hit29", {coin}, {}, {}, {14}},
      {"img28", "hol", {2, 6, 9, 3, 4, 5, 8, 10, 3, 2, 7, 6, 5, 9, 10, 8}, {"hit35", "hit36"}, "hit37",
       {coin, hideSlots({"side18"})}, {}, {}, {19}},
      {"img30", "jol", {4, 9, 7}, family("hit", 39, 41), "hit48", {}, {}, {}, {26}},
      {"img31", "kol", {2, 6, 8}, family("hit", 42, 44), "hit49", {}, {}, {}, {27}},
      {"img32", "lol", {5, 10, 3}, family("hit", 45, 47), "hit50", {}, {}, {}, {28}},
      {"img34", "mol", {6, 4, 3, 5, 2, 8, 7, 6}, family("hit", 51, 54), "hit55", {pose("lock2", 2)}, {},
       {pose("lock2", 2)}},
      {"img36", "nol", {5, 4, 6}, {"hit56"}, "hit57", {}, {}, {}, {29}},
      {"img38", "rol", {4, 5, 3, 6, 7}, {"hit58"}, "hit59", {}, {}, {}, {31}},
      {"img44", "sol", {6, 5, 5, 6}, family("hit", 64, 67), "hit68", {}, {}, {}, {36}},
      {"img46", "pol", {3, 2, 4, 5}, family("hit", 74, 77), "hit78", {}, {}, {}, {41, 42}},
      {"img48", "vol", {3, 6, 5, 4}, {"hit80"}, "hit81", {}, {}, {}, {43}},
      {"img51", "wol", {3, 5}, {"hit83"}, "hit84", {}, {}, {}, {45}},
  };
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  level.view("img43").add(clip("head")).add(clip("pic1")).add(clip("pic2")).add(clip("pic3")).add(clip("pic4"));
  addPosed(level, {{.view = "img33", .clip = "skull1", .flag = "hit51", .frame = 2, .target = "skullhit"},
                   {"img33", "skull2", "hit52", 2}, {"img33", "skull3", "hit53", 2}, {"img33", "skull4", "hit54", 2}},
           clip);
  for (auto [view, name] : {std::pair{"img4", "eye1"}, {"img20", "lock1"}, {"img34", "lock2"}})
    level.view(view).add(clip(name));
  drops(level);
  addViewLocks(level, locks());
}

}  // namespace level16
