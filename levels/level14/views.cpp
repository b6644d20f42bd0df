// The views of level 14: the hotspots of the five main views (two of them routed into the further
// rooms) with the states they show, the items, props, lids and clue views of the close-ups, the
// clips posed from the flags, the main views' copies of their close-ups, and how each view
// redraws from the flags on every entry. The drops, combines and locks are in puzzles.cpp.
#include "level14.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level14 {

using namespace lb::scene;

namespace {

std::string hit(int k) { return "hit" + std::to_string(k); }

// The main views' hotspots: each opens the close-up of its number; hidden once the only item of
// its close-up is taken, resting on frame 2 once what it leads to is open. click26, click44 (the
// routed ones) and click47 (a miniature) follow below.
const std::vector<HotspotRow>& hotspots() {
  static const std::vector<HotspotRow> rows = {
      {"img1", "click6"},  {"img1", "click7"}, {"img1", "click13"}, {"img1", "click22"},
      {"img1", "click25", "", "", "hit31"},
      {"img2", "click9"},  {"img2", "click11"}, {"img2", "click15"}, {"img2", "click16", "", taken(11)},
      {"img2", "click18"}, {"img2", "click19"}, {"img2", "click24", "", "", "hit29"},
      {"img3", "click8", "", "", "hit8"}, {"img3", "click12"}, {"img3", "click14", "", "", "hit18"},
      {"img3", "click20"}, {"img3", "click21"}, {"img3", "click23"}, {"img3", "click56", "", taken(12)},
      {"img4", "click27", "", taken(19)}, {"img4", "click57", "", "", "hit57"}, {"img4", "click28"},
      {"img4", "click29", "", "", "hit40"}, {"img4", "click30", "", taken(21)}, {"img4", "click31"},
      {"img4", "click32", "", "", "hit42"}, {"img4", "click33", "", "", "hit43"},
      {"img4", "click34", "", taken(24)}, {"img4", "click37"}, {"img4", "click42"},
      {"img4", "click50", "", "", "hit67"}, {"img4", "click46", "", "", "hit61"},
      {"img5", "click45"}, {"img5", "click52"}, {"img5", "click48", "", "", "hit63"}, {"img5", "click49"},
  };
  return rows;
}

// Items lying in a close-up, offered on every entry; itm37 and itm38 once star1 has taken its
// slot. They come before the lids (door1, cloth), so a closed lid takes their taps.
const std::vector<ItemRow>& items() {
  static const std::vector<ItemRow> rows = {
      {"img6", 1},   {"img16", 11}, {"img56", 12}, {"img27", 19}, {"img30", 21}, {"img34", 24},
      {"img35", 25}, {"img36", 26}, {"img37", 27}, {"img53", 40}, {"img54", 41},
      {"img48", 37, {"hit63"}}, {"img48", 38, {"hit63"}},
  };
  return rows;
}

// One-shot props: a tap while the flag is 0 plays the clip (rest 2: poses it open) and sets it.
const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img6", "door1", "hit6"},         {"img9", "door2", "hit9", 13},     {"img17", "backet", "hit22", 27},
      {"img23", "pot", "hit28", 20},     {"img4", "door8", "hit44"},        {"img4", "door9", "hit45"},
      {"img37", "cloth", "hit46"},       {"img38", "juke1", "hit47", 18},   {"img39", "juke2", "hit48", 18},
      {"img40", "juke3", "hit49", 18},   {"img41", "juke4", "hit50", 18},   {"img49", "lamp", "hit64"},
  };
  return rows;
}

// Clips that a drop starts, posed at their rest frame on every entry once the flag is 1 (a reveal
// clip's or holder's last frame offers its item again, taken ones hidden), with the drop area
// drawn before them.
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img7", "wood", "hit7", 28},
      {.view = "img12", .clip = "anim1", .flag = "hit12", .frame = 43, .target = "anihit"},
      {"img12", "ani1", "hit12", 2},  {"img12", "ani2", "hit12", 2},  {"img12", "ani3", "hit12", 2},
      {"img12", "ani4", "hit12", 2},
      {.view = "img13", .clip = "anim3", .flag = "hit17", .frame = 24, .target = "wood2"},
      {"img13", "iron1", "hit17", 2}, {"img13", "iron2", "hit17", 2}, {"img13", "iron3", "hit17", 2},
      {"img13", "iron4", "hit17", 2},
      {"img24", "chair", "hit29", 30},
      {.view = "img26", .clip = "dai1", .flag = "hit32", .frame = 2, .target = "daihit"},
      {"img26", "dai2", "hit33", 2},  {"img26", "dai3", "hit34", 2},  {"img26", "dai4", "hit35", 2},
      {"img26", "dai5", "hit36", 2},
      {"img31", "door7", "hit41", 20},
      {"img32", "cup", "hit42", 39},
      {.view = "img42", .clip = "bowl2", .flag = "hit51", .frame = 16, .target = "bowlhit"},
      {"img42", "bowl4", "hit52", 16}, {"img42", "bowl3", "hit53", 16}, {"img42", "bowl1", "hit54", 16},
      {"img45", "flowja", "hit60", 24},
      {"img47", "chair1", "hit62", 11},
      {"img48", "star1", "hit63", 2},
      {.view = "img1", .clip = "anim4", .flag = "hit30", .frame = 23, .target = "water"},
      {"img1", "well1", "hit58", 22},
  };
  return rows;
}

// The main views' pictures of their close-ups' clips, laid out by the hotspot that opens each and
// posed from the same flag at the same frame.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = {
      {"img2", "door2", "click9", "hit9", 13},  {"img4", "door7", "click31", "hit41", 20},
      {"img4", "bowl2", "click42", "hit51", 16}, {"img4", "bowl4", "click42", "hit52", 16},
      {"img4", "bowl3", "click42", "hit53", 16}, {"img4", "bowl1", "click42", "hit54", 16},
      {"img4", "cloth", "click37", "hit46", 2},  {"img1", "door1", "click6", "hit6", 2},
      {"img2", "stone", "click11", "hit11", 2},  {"img4", "paper1", "click28"},
      {"img1", "iron1", "click13", "hit17", 2},  {"img1", "iron2", "click13", "hit17", 2},
      {"img1", "iron3", "click13", "hit17", 2},  {"img1", "iron4", "click13", "hit17", 2},
  };
  return rows;
}

// Pictures of items in the main views: they take no taps and go once the item is taken (the
// copies of the dol and part prizes show only once their lock is open).
const std::vector<PictureRow>& pictureTable() {
  static const std::vector<PictureRow> rows = {
      {"img1", "itm1", "click6", {}, 1},    {"img3", "itm2", "click8", {}, 2},    {"img2", "itm4", "click11", {}, 4},
      {"img3", "itm9", "click14", {}, 9},   {"img1", "itm18", "click25", {}, 18}, {"img4", "itm20", "click29", {}, 20},
      {"img4", "itm23", "click33", {}, 23}, {"img4", "itm27", "click37", {}, 27}, {"img4", "itm33", "click57", {}, 33},
      {"img4", "itm35", "click46", {}, 35}, {"img5", "itm37", "click48", {}, 37}, {"img5", "itm38", "click48", {}, 38},
      {"img4", "itm39", "click50", {}, 39}, {"img1", "itm15", "click22", {"hit27"}, 15},
      {"img2", "itm10", "click15", {"hit19"}, 10},
  };
  return rows;
}

// The lamp, in img49 and as img5's picture of it: open on frame 2 once tapped, each battery shown
// once placed, on frame 3 with both.
Steps lampRedraw() {
  return {showIf("lamp.batt1", {"hit65"}), showIf("lamp.batt2", {"hit66"}),
          when(all({"hit65", "hit66"}), {pose("lamp", 3)})};
}

void mainViews(LevelBuilder& level) {
  addHotspotRows(level, hotspots());
  // img2: click26 holds the five daihit pieces as its picture; once hit38 opens img4 it leads
  // there instead of img26.
  ViewBuilder& img2 = level.view("img2");
  img2.add(still("click26", "hotspot", 2, parts({"dai1", "dai2", "dai3", "dai4", "dai5"}, 2, true)));
  img2.hotspot({.name = "click26", .to = "img26", .open = {{"hit38", 1}}, .openTo = "img4"});
  for (int k = 1; k <= 5; ++k) img2.step(poseIf("click26.dai" + std::to_string(k), {hit(31 + k)}, 2));
  img2.step(when(all(family("hit", 32, 36)), {pose("click26", 2)}));
  img2.add(clip("well"));
  img2.step(when({{"hit21", 1}}, {pose("well", 31)}, {poseIf("well", {"hit20"}, 12)}));
  // img3: click44 leads to img5 once the key has turned in img44; the pot offers itm16 too.
  ViewBuilder& img3 = level.view("img3");
  img3.add(still("click44", "hotspot", 2));
  img3.hotspot({.name = "click44", .to = "img44", .open = {{"hit59", 1}}, .openTo = "img5"});
  img3.step(poseIf("click44", {"hit59"}, 2));
  img3.add(clip("pot of img3")).step(poseIf("pot", {"hit28"}, 20));
  for (int k = 1; k <= 4; ++k)
    addPictures(level, {{.view = "img3", .name = "ani" + std::to_string(k), .near = "click12", .frames = 2,
                         .posedBy = "hit12", .frame = 2}});
  img3.add(clip("edoor")).add(clip("eanim"));
  // img1: wood's picture rests on frame 2 once it has played in img7 (a picture of two frames).
  addPictures(level, {{.view = "img1", .name = "wood", .near = "click7", .frames = 2, .posedBy = "hit7", .frame = 2}});
  // img4: the doors' hotspots go once the item behind each is taken.
  addHidden(level, {{"img4", "door8.click35", taken(25)}, {"img4", "door9.click36", taken(26)}});
  // img5: the chair miniature, the lamp picture, the nol pieces and the two doors, open once the
  // nol lock is solved (the solving tap only poses its lock3; the doors open on the next entry).
  ViewBuilder& img5 = level.view("img5");
  addHotspots(level, {{"img5", {"click47"}, {"click47"}}}, clip);
  addMiniatures(level, {{"img5", "click47", "hit62", 11, {36}}});
  Obj lampCopy = still("lamp", "part", 3, parts({"batt1", "batt2"}));
  lampCopy.near = "click49";
  img5.add(std::move(lampCopy)).step(poseIf("lamp", {"hit64"}, 2)).steps(lampRedraw());
  for (auto [piece, frame] : {std::pair{"nol1", 9}, {"nol2", 12}})
    addPictures(level,
                {{.view = "img5", .name = piece, .near = "click52", .frames = 12, .posedBy = "hit69", .frame = frame}});
  img5.add(clip("dor1")).add(clip("dor2"));
  img5.step(poseIf("dor1", {"hit69"}, 2)).step(poseIf("dor2", {"hit69"}, 2));
  addHidden(level, {{"img5", "dor1.click53", taken(40)}, {"img5", "dor2.click54", taken(41)}});
}

void closeUps(LevelBuilder& level) {
  addItems(level, items());
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  level.view("img1").step(hideIf("well1.sts", {"hit58"}));
  level.view("img28").add(clip("fire")).add(clip("paper1")).step(showIf("paper1", {"hit39"}));
  level.view("img44").add(clip("key1")).add(clip("lock2"));
  level.view("img49").steps(lampRedraw());
  addClues(level, {{"img10", "hit10"}, {"img18", "hit23"}, {"img19", "hit24"}, {"img20", "hit25"},
                   {"img21", "hit26"}, {"img51", "hit68"}});
}

// The codes of the locks that no clue view spells, as the placeholder art writes them: in the
// lock's close-up once its needs hold, and for the part lock, which needs nothing, from the start.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img8", "6 9 10", {"hit7"}},
      {"img14", "1 2 3 4", {"hit17"}},
      {"img15", "3 3 2 3 1 3 2 2 3 2"},
      {"img25", "11 10 8 9", {"hit29"}},
      {"img29", "5 5 5 7", {"hit39"}},
      {"img33", "4 3 6", {"hit42"}},
      {"img46", "2 3 5", {"hit60"}},
      {"img50", "9 8 4 7", {"hit65", "hit66"}},
      {"img57", "3 5 4 6", family("hit", 51, 54)},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  closeUps(level);
  mainViews(level);
  addCopies(level, copies(), clip);
  level.view("img4").step(showIf("paper1", {"hit39"}));
  for (int k = 1; k <= 4; ++k) level.view("img1").step(showIf("iron" + std::to_string(k), {hit(12 + k)}));
  addPictures(level, pictureTable());
  addCodes(level, codes());
}

}  // namespace level14
