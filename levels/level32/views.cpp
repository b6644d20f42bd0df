// The views of level 32: the hotspots of the three main views (six of the shore's only once the
// raft is built), the pictures those views show of items and clips that lie in close-ups, the
// items of the close-ups, the clips drawn in each close-up, and how each view redraws them from
// the flags on every entry, with the locks' codes. The drops, the raft, the stars and the locks are in puzzles.cpp.
#include "level32.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level32 {

using namespace lb::scene;

namespace {

const std::vector<Hotspots>& hotspotTable() {
  static const std::vector<Hotspots> rows = {
      {"img1",
       {"roophit", "planthit", "ww2hit", "ww1hit", "stonehit"},
       {},
       {{"roophit", "img4"}, {"planthit", "img5"}, {"ww2hit", "img6"}, {"ww1hit", "img7"}, {"stonehit", "img8"}}},
      {"img2", {"lokhit", "pothit", "tboxhit"}, {}, {{"lokhit", "img11"}, {"pothit", "img12"}, {"tboxhit", "img20"}}},
      {"img3",
       {"balhit", "pothit", "firehit", "sidedra", "roomrock"},
       {},
       {{"balhit", "img15"}, {"pothit", "img16"}, {"firehit", "img18"}, {"sidedra", "img19"}, {"roomrock", "img21"}}},
  };
  return rows;
}

// The shore's hotspots that lead anywhere only once the four planks lie on the raft.
struct RaftHotspot {
  const char* name;
  const char* to;
};
constexpr RaftHotspot kRaftHotspots[] = {{"porthit", "img2"},  {"treehit", "img9"},  {"rockhit", "img10"},
                                         {"boathit", "img13"}, {"lok2hit", "img14"}, {"sandhit", "img17"}};

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspotTable());
  for (const RaftHotspot& h : kRaftHotspots)
    level.view("img1").hotspot({.name = h.name, .open = all(family("hit", 2, 5)), .openTo = h.to});
  // The pictures of the items that lie in the close-ups, gone once taken.
  addBeside(level,
            {{"img1", "roophit", {"roop"}}, {"img1", "ww2hit", {"wood2"}}, {"img1", "ww1hit", {"wood3"}},
             {"img2", "pothit", {"bottel"}}},
            picture);
  addHidden(level, {{"img1", "roop", "rooptaken"},
                    {"img1", "wood2", "wood2taken"},
                    {"img1", "wood3", "wood3taken"},
                    {"img2", "bottel", "botteltaken"}});
  // The pictures of the close-ups' door, box, pot and shelf: they offer nothing.
  addCopies(level,
            {{"img2", "stoneop", "lokhit", "hit11", 15},
             {"img2", "boxnum", "tboxhit", "hit19", 2},
             {"img3", "colpot", "pothit", "hit7", 2},
             {"img3", "sided", "sidedra", "hit15", 2}},
            clip);
}

const std::vector<NamedItemRow>& itemTable() {
  static const std::vector<NamedItemRow> rows = {
      {"img4", "roop"},  {"img5", "wood1"},   {"img6", "wood2"},  {"img7", "wood3"},  {"img8", "wood4"},
      {"img9", "warm"},  {"img11", "fether"}, {"img12", "bottel"}, {"img14", "hammer"},
  };
  return rows;
}

// The clips of the close-ups, each posed at its resting frame once its flag is 1 (which arms
// again what that frame arms), after the drop area they stand by.
const std::vector<PosedRow>& posedTable() {
  static const std::vector<PosedRow> rows = {
      {"img10", "crop", "hit6", 2},
      {"img13", "movie3", "hit9", 30},
      {"img15", "stonebal", "hit12", 2},
      {"img16", "colpot", "hit7", 2},
      {"img16", "movie2", "hit8", 30},
      {"img17", "sand", "hit13", 2},
      {"img18", "movie6", "hit14", 31, "", "fireuse"},
      {"img19", "sided", "hit15", 2, "", "keyuse"},
      {"img20", "boxnum", "hit19", 2},
  };
  return rows;
}

void closeUps(LevelBuilder& level) {
  addNamedItems(level, itemTable());
  // The doors lie over the feather and the hammer (the dial locks open them, puzzles.cpp).
  level.view("img11").add(clip("stoneop"));
  level.view("img14").add(clip("mountdoor"));
  addPosed(level, posedTable(), clip);
  // The animations that the drops start.
  for (auto [view, movie] : {std::pair{"img15", "movie4"}, {"img16", "movie1"}, {"img17", "movie5"}, {"img19", "movie7"}})
    level.view(view).add(clip(movie));
  level.view("img21").add(clip("lockop"));
  // What the placeholder art shows of the locks' clues: each code, in the lock's close-up, once
  // its needed flag is set in another view.
  addCodes(level, {{"img11", "4 5 2 3", {"hit6"}}, {"img14", "4 2 3", {"hit9"}}});
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
}

}  // namespace level32
