// The exit sequence of level 33: side21 on the remote of img38 brings up the start button; the
// start button readies the five pieces itm25 to itm29 (taken only from then on) and lights the
// lights; the pieces dropped on ronhit of img39 in any order open edoor, which lies over the exit
// button; the exit button sets hit60 and shows img4, whose set-up then plays eanim (input off for
// good), whose end plays escapeanim, whose end sends the level to "gover". img4 shows pictures of
// the remote's buttons, the pieces and the door, redrawn from the same flags.
#include "level33.h"
#include "scene/kinds/drop_set.h"
#include "scene/objects.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level33 {

using namespace lb::scene;

namespace {

const std::vector<std::string>& pieces() {
  static const std::vector<std::string> names = family("itm", 25, 29);
  return names;
}

// The remote's buttons, shown or hidden together.
Steps remoteButtons(bool shown) {
  Steps out;
  for (const char* b : {"startbut", "offbtn", "remote2"}) out.push_back(shown ? show(b) : hide(b));
  return out;
}

// What the start button shows: the pieces on their frame 2 and the lights (a path prefix reaches
// the lights inside eanim in img4).
Steps piecesReady(const std::string& lights = "") {
  Steps out;
  for (const std::string& p : pieces()) out.push_back(pose(p, 2));
  out.push_back(play(lights + "light1", 2));
  out.push_back(play(lights + "light2", 2));
  return out;
}

void remote(LevelBuilder& level) {
  ViewBuilder& v = level.view("img38");
  v.add(clip("remote"));
  for (const char* b : {"startbut", "offbtn", "remote2"}) {
    Obj o = clip(b);
    o.near = "remote";
    v.add(std::move(o));
  }
  v.add(clip("light1")).add(clip("light2"));
  for (const std::string& p : pieces()) {
    Obj o;
    o.name = p;
    o.role = "item";
    o.frames = 2;
    v.add(std::move(o));
  }
  Steps drop = remoteButtons(true);
  drop.push_back(hideSlot());
  drop.push_back(set("hit51"));
  level.drop({.view = "img38", .target = "remote", .slots = {"side21"}, .effect = drop});

  // The start button tests nothing: a further press repeats the same steps.
  Steps start = piecesReady();
  start.push_back(set("hit52"));
  v.steps(remoteButtons(false));
  v.step(when(all({"hit51"}), remoteButtons(true)));
  v.step(tapRuns("startbut", start));
  v.step(when(all({"hit52"}), piecesReady()));
  for (const std::string& p : pieces()) v.item(p);
}

void door(LevelBuilder& level) {
  ViewBuilder& v = level.view("img39");
  v.add(clip("ronhit")).add(clip("ebut")).add(clip("edoor"));
  level.add(DropSet{.view = "img39", .target = "ronhit",
                    .pieces = shownPieces(family("side", 25, 29), 53, family("ronhit.ron", 1, 5)),
                    .joint = {play("edoor", 2)},
                    .redraw = {when(all(family("hit", 53, 57)), {pose("edoor", 25)})}});
  // The exit button is registered on every entry without a test; edoor lies over it until open.
  v.step(tapRuns("ebut", {set("hit60"), goView("img4")}));
}

// img4: pictures of the remote's buttons, the pieces, ronhit and the door beside their hotspots,
// and the two exit animations.
void exitSide(LevelBuilder& level) {
  ViewBuilder& v = level.view("img4");
  for (const char* b : {"startbut", "offbtn", "remote2"}) {
    Obj o = still(b, "picture", 1);
    o.near = "click38";
    v.add(std::move(o));
  }
  for (const std::string& p : pieces()) {
    Obj o = still(p, "part", 2);
    o.near = "click38";
    v.add(std::move(o));
  }
  v.add(pictureCopy(clip("ronhit"), "click39"));
  Obj edoor = still("edoor", "picture", 25);
  edoor.near = "click39";
  v.add(std::move(edoor));
  v.add(clip("eman")).add(clip("eanim")).add(clip("escapeanim"));

  v.steps(remoteButtons(false));
  v.step(when(all({"hit51"}), remoteButtons(true)));
  v.step(when(all({"hit52"}), piecesReady("eanim.")));
  for (int k = 0; k < 5; ++k) v.step(hideIf(pieces()[k], {taken(25 + k)}));
  for (int k = 0; k < 5; ++k) v.step(showIf(numbered("ronhit.ron", k + 1), {numbered("hit", 53 + k)}));
  v.step(when(all(family("hit", 53, 57)), {pose("edoor", 25)}));
  Steps leave = {hide("eman"), play("eanim", 2)};
  for (const std::string& p : pieces()) leave.push_back(hide(p));
  for (Step& s : remoteButtons(false)) leave.push_back(std::move(s));
  v.step(when(all({"hit60"}), leave));
}

}  // namespace

void addExit(LevelBuilder& level) {
  remote(level);
  door(level);
  exitSide(level);
}

}  // namespace level33
