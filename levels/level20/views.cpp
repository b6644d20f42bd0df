// The views of level 20: the main views' hotspots with their miniatures and the pictures of what
// their close-ups hold (posed from the same flags), the items, the clue views, the one-shot props
// and the clips that the drops and boxes start, posed at their rest frames on every entry. The
// drops, sets, sockets, stack and dial lock are in puzzles.cpp.
#include "level20.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level20 {

using namespace lb::scene;

namespace {

// A set's parts and prize as they stand: in its close-up (where the drop set shows the shown
// parts itself) and in img3, which shows all three.
Steps setRedraw(const PieceSet& s, bool shownParts) {
  Steps out;
  std::vector<std::string> flags;
  for (std::size_t i = 0; i < s.parts.size(); ++i) {
    std::string flag = "hit" + std::to_string(s.firstFlag + static_cast<int>(i));
    flags.push_back(flag);
    if (s.posed)
      out.push_back(poseIf(s.parts[i], {flag}, 2));
    else if (shownParts)
      out.push_back(showIf(s.parts[i], {flag}));
  }
  out.push_back(when(all(flags), {pose(s.prize, s.prizeRest)}));
  return out;
}

// door3 with its two balls as they stand: in its close-up and in img1's copy.
Steps door3Redraw() {
  return {poseIf("door3.bal1", {"hit13"}, 2), poseIf("door3.bal2", {"hit14"}, 2),
          when(all({"hit13", "hit14"}), {pose("door3", 15)})};
}

const std::vector<Hotspots>& hotspots() {
  static const std::vector<Hotspots> rows = {
      {"img1",
       {"click5", "click6", "click7", "click8", "click9", "click10", "click11", "click12", "click13", "click14",
        "click15", "click16", "click17", "click23", "click27", "click44"},
       {"click7", "click16", "click27"}},
      {"img2",
       {"click18", "click19", "click21", "click24", "click26", "click32", "click33", "click46", "click47"},
       {"click18", "click21", "click46"}},
      {"img3", {"click22", "click25", "click30", "click34", "click35", "click41", "click50", "click38"}},
      {"img4",
       {"click20", "click28", "click29", "click31", "click37", "click39", "click40", "click45", "click48", "click49",
        "click42"}},
  };
  return rows;
}

// Hotspots gone once the item of their close-up is taken.
const std::vector<HiddenRow>& hidden() {
  static const std::vector<HiddenRow> rows = {
      {"img1", "click11", taken(4)},  {"img1", "click12", taken(5)},  {"img2", "click19", taken(12)},
      {"img3", "click25", taken(19)}, {"img3", "click38", taken(30)}, {"img4", "click39", taken(31)},
  };
  return rows;
}

const std::vector<MiniatureRow>& miniatures() {
  static const std::vector<MiniatureRow> rows = {
      {"img1", "click7", "hit7", 10},        {"img1", "click16", "hit16", 10, {9}},
      {"img1", "click27", "hit30", 2},       {"img2", "click18", "hit17", 10, {11}},
      {"img2", "click21", "hit19", 16, {14}}, {"img2", "click46", "hit52", 28},
  };
  return rows;
}

// Pictures in the main views of the close-ups' objects, beside the hotspot that opens each (the
// dial boxes draw their own). They take no taps and offer no items. The sets' are posed by
// setRedraw.
const std::vector<CopyRow>& copies() {
  static const std::vector<CopyRow> rows = [] {
    std::vector<CopyRow> r = {
        {"img1", "door1", "click6", "hit6", 15},    {"img1", "stech1", "click13", "hit11", 15},
        {"img1", "stech2", "click14", "hit12", 15}, {"img1", "door3", "click15"},
        {"img1", "puz", "click17", "hit20", 2},     {"img1", "wood1", "click23", "hit27", 30},
        {"img2", "ston1_img24", "click24"}, {"img2", "holes", "click26", "hit29", 10},
        {"img3", "ston2", "click30", "hit33", 10},  {"img3", "wpot", "click35", "hit38", 62},
        {"img4", "door4", "click20", "hit18", 10},  {"img4", "chadi1", "click29", "hit32", 10},
        {"img4", "chadi2", "click40", "hit41", 10}, {"img4", "door12", "click42", "hit48", 10},
        {"img4", "door14", "click45", "hit51", 15},
    };
    for (const PieceSet& s : pieceSets()) {
      for (const std::string& part : s.parts) r.push_back({"img3", part, s.near});
      r.push_back({"img3", s.prize, s.near});
    }
    return r;
  }();
  return rows;
}

// Clips that a drop, a tap or a set starts, posed at their rest frame once their flag is 1 (a
// reveal clip's last frame offers its items again until taken).
const std::vector<PosedRow>& posed() {
  static const std::vector<PosedRow> rows = {
      {"img6", "door1", "hit6", 15},   {"img17", "puz", "hit20", 2},  {"img21", "ston1", "hit19", 16},
      {"img23", "wood1", "hit27", 30}, {"img26", "holes", "hit29", 10}, {"img27", "birds", "hit30", 2},
      {"img35", "wpot", "hit38", 62},  {"img42", "door12", "hit48", 10}, {"img45", "door14", "hit51", 15},
      {"img46", "rip", "hit52", 28},   {"img48", "st4", "hit54", 5},
  };
  return rows;
}

const std::vector<PropRow>& props() {
  static const std::vector<PropRow> rows = {
      {"img7", "plant1", "hit7", 10},   {"img10", "ung", "hit10"},       {"img16", "plant2", "hit16", 10},
      {"img18", "plant3", "hit17", 10}, {"img20", "door4", "hit18", 10}, {"img24", "ston1", "hit28", 10},
      {"img29", "chadi1", "hit32", 10}, {"img30", "ston2", "hit33", 10}, {"img36", "papp", "hit39"},
      {"img40", "chadi2", "hit41", 10}, {"img43", "papp1", "hit49"},
  };
  return rows;
}

// What a main-view picture is drawn from: the clip with its buttons, cards and pieces as plain
// parts, since a picture takes no taps.
void asParts(std::vector<Obj>& children) {
  for (Obj& c : children) {
    if (c.role != "item") c.role = "part";
    asParts(c.children);
  }
}
Obj pictureSource(const std::string& name) {
  Obj o = clip(name);
  asParts(o.children);
  return o;
}

void mainViews(LevelBuilder& level) {
  addHotspots(level, hotspots(), clip);
  addHidden(level, hidden());
  addMiniatures(level, miniatures());
  addCopies(level, copies(), pictureSource);
  level.view("img2").step(poseIf("ston1", {"hit28"}, 10));  // img24's ston1
  ViewBuilder& img1 = level.view("img1");
  img1.add(clip("gate1")).step(gate().poseOpen(all({"hit15"})));
  img1.steps(door3Redraw());
  // itm25 and itm26 lie in img3 as pictures once the lock of img34 has shown them; they are
  // taken in img34.
  addPictures(level, {{"img3", "itm25", "click34", {"hit37"}, 25}, {"img3", "itm26", "click34", {"hit37"}, 26}});
  ViewBuilder& img3 = level.view("img3");
  for (const PieceSet& s : pieceSets()) img3.steps(setRedraw(s, true));
  level.view("img4").add(clip("edoor")).add(clip("eanim"));
}

void closeUps(LevelBuilder& level) {
  addClues(level, {{"img5", "hit5"}, {"img8", "hit8"}, {"img31", "hit34"}, {"img33", "hit36"}});
  addItems(level, {{"img11", 4}, {"img12", 5}, {"img19", 12}, {"img25", 19}, {"img38", 30}, {"img39", 31}});
  // The sockets and the two-part door, drop targets that reveal items.
  level.view("img13").add(clip("stech1"));
  level.view("img14").add(clip("stech2"));
  level.view("img15").add(clip("door3")).steps(door3Redraw());
  // img24's ston1 is a prop of its own (img21's is the reveal clip that side13 opens).
  level.view("img24").add(clip("ston1_img24"));
  addProps(level, props(), clip);
  addPosed(level, posed(), clip);
  // The board's prize is an item of the view, offered by the solved board and, once solved, by
  // the view until it is taken.
  addItems(level, {{"img17", 10, {"hit20"}}});
  for (const PieceSet& s : pieceSets()) {
    ViewBuilder& v = level.view(s.view);
    for (const std::string& part : s.parts) v.add(clip(part));
    v.add(clip(s.prize));
    v.steps(setRedraw(s, false));
  }
}

// The codes of the boxes that no clue view spells, as the placeholder art writes them: in the
// box's close-up once its need holds.
const std::vector<CodeRow>& codes() {
  static const std::vector<CodeRow> rows = {
      {"img28", "6 5 7 4 9 8", {"hit30"}},
      {"img37", "7 10 11", {"itmtaken28"}},
      {"img44", "6 5 3", {"hit49"}},
      {"img47", "4 5 6", {"hit52"}},
      {"img49", "9 10 8 7", {"hit54"}},
  };
  return rows;
}

}  // namespace

void addViews(LevelBuilder& level) {
  mainViews(level);
  closeUps(level);
  addCodes(level, codes());
}

}  // namespace level20
