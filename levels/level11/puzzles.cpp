// The puzzles of level 11: the release handler's drops (single drops, the dallhit and ringanim
// sets with their closing pieces, the cards, the jain1 pair, the harhit set) and the fifteen dial
// locks with the solved guard.
#include <map>

#include "level11.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/drop_set.h"
#include "scene/steps.h"

namespace level11 {

using namespace lb::scene;

namespace {

// One slot on one target: the clip named plays from frame 2, the slot is used up, the flag set.
struct Single {
  const char* view;
  const char* target;
  const char* slot;
  const char* plays;
  const char* flag;
};
constexpr Single kSingles[] = {
    {"img1", "gate1", "side1", "gate1", "hit5"},     {"img38", "dor1", "side24", "key1", "hit50"},
    {"img20", "chair", "side11", "chair", "hit26"},  {"img43", "edoor", "side30", "edoor", "hit59"},
    {"img34", "stone3", "side21", "stone3", "hit44"}, {"img23", "rosepw", "side14", "rosepw", "hit32"},
    {"img30", "tree", "side19", "tree", "hit39"},    {"img25", "jadi1", "side15", "jadi1", "hit33"},
    {"img2", "gate2", "side7", "gate2", "hit20"},
};

// A prize shown and armed at once: the view left its pick-up off while the prize was hidden.
Step offer(const std::string& item) {
  Step s = when({}, {show(item), armItems({item})});
  s.text = "offer " + item;
  return s;
}

std::string hit(int k) { return "hit" + std::to_string(k); }

// Pieces posed on frame 2 of their part, one per slot, flags from `firstFlag` on.
std::vector<DropSet::Piece> posedPieces(const std::vector<std::string>& slots, const std::string& part,
                                        int firstFlag) {
  std::vector<DropSet::Piece> out;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    std::string name = part + std::to_string(k + 1);
    out.push_back({.slot = slots[k], .flag = hit(firstFlag + static_cast<int>(k)), .mark = {pose(name, 2)}});
  }
  return out;
}

void drops(LevelBuilder& level) {
  // The exit: bird1 and bird2 turn, the exit animation plays; no flag.
  level.drop({.view = "img1",
              .target = "bird1",
              .slots = {"side31"},
              .effect = {pose("bird1", 2), pose("bird2", 2), show("bird2"), play("esp", 2), hideSlot()}});
  for (const Single& d : kSingles)
    level.drop({.view = d.view, .target = d.target, .slots = {d.slot}, .effect = {play(d.plays, 2), hideSlot(), set(d.flag)}});

  level.add(DropSet{.view = "img40",
                    .target = "harhit",
                    .pieces = posedPieces(family("side", 25, 28), "har", 53),
                    .joint = {offer("itm29")}});
  level.add(DropSet{.view = "img37",
                    .target = "jain1",
                    .pieces = posedPieces({"side13", "side23"}, "jain", 48),
                    .joint = {offer("itm24")}});
  // The rings in any order; the closing side22 stays carried and may start the clip again until
  // the rol lock takes it.
  DropSet rings{.view = "img32", .target = "ringanim"};
  const char* ringSlots[] = {"side16", "side17", "side18", "side20"};
  for (int k = 0; k < 4; ++k)
    rings.pieces.push_back({.slot = ringSlots[k], .flag = hit(40 + k), .shows = "ringanim.ring" + std::to_string(k + 1)});
  level.add(rings);
  level.drop({.view = "img32",
              .target = "ringanim",
              .slots = {"side22"},
              .condition = all(family("hit", 40, 43)),
              .effect = {play("ringanim", 2), set("hit46")}});
  // The cards cross: side9 shows card1, side8 card2.
  DropSet cards{.view = "img21", .target = "card4"};
  const char* cardSlots[] = {"side9", "side8", "side10", "side12"};
  for (int k = 0; k < 4; ++k)
    cards.pieces.push_back({.slot = cardSlots[k], .flag = hit(27 + k), .shows = "card" + std::to_string(k + 1)});
  level.add(cards);
  level.add(DropSet{.view = "img13",
                    .target = "dallhit",
                    .pieces = posedPieces(family("side", 2, 5), "dall", 14),
                    .closing = DropSet::Piece{.slot = "side6", .flag = "hit18", .mark = {play("anim2", 2)}}});
}

struct LockRow {
  const char* view;
  const char* prefix;
  std::vector<int> targets;
  std::vector<std::string> needs;
  const char* solved;
  Steps effect;
  std::vector<std::string> copies;
  Steps whenSolved;
};

std::vector<int> dolTargets() {
  std::vector<int> t(8, 5);
  t.insert(t.end(), 8, 4);
  t.insert(t.end(), 8, 7);
  return t;
}

void locks(LevelBuilder& level) {
  const std::vector<LockRow> rows = {
      {"img7", "aol", {3, 5, 6, 7}, {"hit7"}, "hit8", {offer("itm3"), payCoins()}, {}, {}},
      {"img9", "bol", {7, 4, 6, 5}, {"hit9"}, "hit10", {offer("itm4")}, {}, {}},
      {"img11", "col", {10, 12, 11, 6, 4, 10, 2, 9}, {"hit11"}, "hit12", {payCoins(), offer("itm5")}, {}, {}},
      {"img12", "dol", dolTargets(), {}, "hit13", {payCoins(), offer("itm6")}, {"img1"}, {}},
      {"img14", "fol", {2, 3, 4, 5}, {"hit18"}, "hit19", {offer("itm7")}, {"img1"}, {}},
      {"img19", "gol", {4, 3, 5, 6}, {"hit24"}, "hit25", {offer("itm11")}, {}, {}},
      {"img22", "hol", {4, 2, 3, 10, 4, 2, 3, 9, 4, 2, 3, 8, 4, 2, 3, 7}, family("hit", 27, 30), "hit31",
       {offer("itm13")}, {}, {}},
      {"img26", "jol", {3, 5, 6, 4}, {"hit33"}, "hit34", {offer("itm16")}, {}, {}},
      {"img28", "kol", {7, 8, 6, 4, 5}, {"hit35"}, "hit36", {offer("itm17")}, {}, {}},
      {"img29", "mol", {4, 5, 4, 2}, {}, "hit37", {offer("itm18")}, {"img1"}, {}},
      {"img36", "nol", {6, 7, 8, 10}, {"hit44"}, "hit45", {offer("itm22")}, {}, {}},
      {"img33", "rol", {11, 7, 8, 10}, {"hit46"}, "hit47", {offer("itm23"), hideSlots({"side22"})}, {}, {}},
      {"img38", "sol", {5, 6, 2, 7, 8, 9, 5}, {}, "hit51", {play("dor2", 2)}, {"img3"}, {pose("dor2", 10)}},
      {"img39", "vol", {4, 3, 2, 5, 6}, {"hit50"}, "hit52", {offer("itm27"), offer("itm28")}, {}, {}},
      {"img42", "wol", {2, 3, 5, 4}, {"hit57"}, "hit58", {offer("itm30"), hideSlots({"side29"})}, {}, {}},
  };
  // The prizes, drawn over the pieces and armed on every entry, shown once the lock is solved.
  const std::map<std::string, std::vector<int>> prizes = {
      {"aol", {3}},   {"bol", {4}},   {"col", {5}},   {"dol", {6}},   {"fol", {7}},   {"gol", {11}},
      {"hol", {13}},  {"jol", {16}},  {"kol", {17}},  {"mol", {18}},  {"nol", {22}},  {"rol", {23}},
      {"vol", {27, 28}}, {"wol", {30}},
  };
  for (const LockRow& r : rows) {
    level.add(DialLock{.view = r.view,
                       .rule = {.prefix = r.prefix,
                                .targets = r.targets,
                                .needs = all(r.needs),
                                .solved = r.solved,
                                .effect = r.effect,
                                .pieceFrames = 12},
                       .whenSolved = r.whenSolved,
                       .copies = r.copies});
    auto it = prizes.find(r.prefix);
    if (it == prizes.end()) continue;
    for (int item : it->second) level.view(r.view).item("itm" + std::to_string(item), all({r.solved}));
  }
}

}  // namespace

void addPuzzles(LevelBuilder& level) {
  drops(level);
  locks(level);
}

}  // namespace level11
