// What the art is told of drop spots and tiles, as a player's drags change the state: which tiles
// a spot takes, what a set or a stack on it holds, a spot that takes nothing more, and a tool's
// uses left. One fixture level: a set of two on `tree`, a stack of three on `baby`, a tool of two
// uses (w1, w2), a tool whose done targets take it again (m1, m2), a door shut until hit50, a box
// that takes nothing until hit51, a gate whose two pieces go in in order and two sockets that take
// either of two pieces (one group of tests: a release over a socket is tried at each in turn).
#include <string>
#include <vector>

#include "fixture.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/sockets.h"
#include "scene/kinds/stack_counter.h"

namespace lb::scene::test {
namespace {

LevelBuilder hintsLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6}, 14);
  b.flags(60, 20);
  b.view("img1").hotspots({"click4", "click5", "click6"});
  b.view("img4").add(target("tree")).add(target("w1")).add(target("m1")).add(target("door")).add(target("box"));
  b.view("img5").add(oneShot("baby", "kgckhcgkghck_169", 40)).add(target("w2")).add(target("m2")).add(target("gate"));
  for (int k = 1; k <= 3; ++k) b.view("img6").item("itm" + std::to_string(k));
  b.drop({.view = "img4", .target = "tree", .slots = {"side4"}, .effect = {hideSlot(), set("hit20")}});
  b.drop({.view = "img4", .target = "tree", .slots = {"side5"}, .effect = {hideSlot(), set("hit21")}});
  b.add(StackCounter{.slot = "side1",
                     .counter = 0,
                     .members = {{"itm1"}, {"itm2"}, {"itm3"}},
                     .full = 3,
                     .use = StackCounter::Use{.view = "img5", .target = "baby", .flag = "hit4"}});
  b.add(ReusableTool{.slot = "side6",
                     .uses = {{.view = "img4", .target = "w1", .flag = "hit30", .effect = {set("hit40")}},
                              {.view = "img5", .target = "w2", .flag = "hit31", .effect = {set("hit41")}}}});
  b.add(ReusableTool{.slot = "side7",
                     .uses = {{.view = "img4", .target = "m1", .flag = "hit32", .effect = {set("hit42")}},
                              {.view = "img5", .target = "m2", .flag = "hit33", .effect = {set("hit43")}}},
                     .repeats = true});
  b.drop({.view = "img4", .target = "door", .slots = {"side8"}, .inside = {{"hit50", 1}}, .effect = {set("hit22")}});
  b.drop({.view = "img4", .target = "box", .slots = {"side9"}, .condition = {{"hit51", 1}},
          .effect = {hideSlot(), set("hit23")}});
  b.add(DropSet{.view = "img5", .target = "gate", .pieces = {{"side10", "hit24"}, {"side11", "hit25"}}, .fixedOrder = true});
  b.add(Sockets{.slots = {"side13", "side14"},
                .sockets = {{.view = "img6", .target = "sock1", .filled = "hit26"},
                            {.view = "img6", .target = "sock2", .filled = "hit27"}}});
  b.view("img4").add(target("edoor"));
  b.drop({.view = "img4", .target = "edoor", .slots = {"side12"}, .effect = {hideSlot(), finishLevel()}});
  b.counters(1);
  return b;
}

struct DropHintsTest : SceneFixture {
  const ArtHint& hint(const std::string& path) { return obj(path)->hint; }
  std::string fits(const std::string& path) {
    std::string out;
    for (const auto& f : hint(path).fits) out += (out.empty() ? "" : " ") + f.name;
    return out;
  }
};

TEST_F(DropHintsTest, ASetShowsWhatItStillTakesAndHowFarItIsFilledThenLosesItsMark) {
  play(hintsLevel().build());
  for (const char* s : {"side4", "side5"}) scene().showSlot(s);
  go("img4");
  EXPECT_EQ(fits("tree"), "side4 side5");
  EXPECT_EQ(hint("tree").filled, "0/2");
  EXPECT_FALSE(hint("tree").spent);
  drag("side4", "tree");
  EXPECT_EQ(fits("tree"), "side5");
  EXPECT_EQ(hint("tree").filled, "1/2");
  drag("side5", "tree");
  EXPECT_TRUE(hint("tree").spent);
  EXPECT_EQ(fits("tree"), "");
}

TEST_F(DropHintsTest, AStackShowsItsCountAgainstTheFullOneAndItsTileOnlyOnceFull) {
  play(hintsLevel().build());
  go("img5");
  EXPECT_EQ(fits("baby"), "") << "refused below the full count: no copy";
  EXPECT_EQ(hint("baby").filled, "0/3");
  EXPECT_FALSE(hint("baby").spent);
  go("img6");
  tap("itm1");
  tap("itm2");
  go("img5");
  EXPECT_EQ(hint("baby").filled, "2/3");
  drag("side1", "baby");
  EXPECT_EQ(flag("hit4"), 0);
  EXPECT_EQ(fits("baby"), "");
  go("img6");
  tap("itm3");
  go("img5");
  EXPECT_EQ(hint("baby").filled, "3/3");
  EXPECT_EQ(fits("baby"), "itm1-3");
  drag("side1", "baby");
  EXPECT_EQ(flag("hit4"), 1);
  EXPECT_TRUE(hint("baby").spent);
}

// A tool counts the places where it still has work; a use made is a place that takes nothing
// more, also where the target would take the tool again with nothing left to change.
TEST_F(DropHintsTest, AToolCountsThePlacesLeftAndADoneUseLosesItsMark) {
  play(hintsLevel().build());
  for (const char* s : {"side6", "side7"}) scene().showSlot(s);
  go("img4");
  EXPECT_EQ(hint("side6").usesLeft, 2);
  EXPECT_EQ(hint("side7").usesLeft, 2);
  EXPECT_EQ(hint("side4").usesLeft, 0) << "a slot that every drop uses up is no tool";
  drag("side6", "w1");
  EXPECT_EQ(flag("hit40"), 1);
  EXPECT_TRUE(hint("w1").spent);
  EXPECT_EQ(hint("side6").usesLeft, 1);
  drag("side7", "m1");
  EXPECT_EQ(flag("hit42"), 1);
  EXPECT_TRUE(hint("m1").spent) << "taken again, it would change nothing";
  EXPECT_EQ(hint("side7").usesLeft, 1);
  go("img5");
  drag("side6", "w2");
  EXPECT_TRUE(hint("w2").spent);
  EXPECT_FALSE(visible("side6")) << "the last use uses the tool up";
}

// A place shows a slot's copy exactly when a drop of it there would be taken and change a field:
// each case is drawn from a fresh start, then the drop is made to see that it agrees. A socket's
// mark answers for a release over that socket, whatever the tests tried before it in its group.
TEST_F(DropHintsTest, APlaceShowsACopyExactlyWhenTheDropThereWouldChangeAField) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;
    std::string view, place, slot;
    bool shows;
  };
  const std::vector<Case> cases = {
      {"a shut door", {}, "img4", "door", "side8", false},
      {"the door open", {"hit50"}, "img4", "door", "side8", true},
      {"the door open with its drop made", {"hit50", "hit22"}, "img4", "door", "side8", false},
      {"a box before its tap", {}, "img4", "box", "side9", false},
      {"the box tapped", {"hit51"}, "img4", "box", "side9", true},
      {"an ordered set's first piece", {}, "img5", "gate", "side10", true},
      {"its second piece before the first", {}, "img5", "gate", "side11", false},
      {"its second piece after the first", {"hit24"}, "img5", "gate", "side11", true},
      {"its first piece once in", {"hit24"}, "img5", "gate", "side10", false},
      {"an empty socket", {}, "img6", "sock2", "side13", true},
      {"an empty socket, the one tried before it filled", {"hit26"}, "img6", "sock2", "side13", true},
      {"a filled socket, the one tried before it empty", {"hit27"}, "img6", "sock2", "side13", false},
  };
  for (const Case& c : cases) {
    play(hintsLevel().build());
    for (const std::string& f : c.flags) scene().put(f, 1);
    scene().showSlot(c.slot);
    go(c.view);
    EXPECT_EQ(fits(c.place).find(c.slot) != std::string::npos, c.shows) << c.what << ": shows " << fits(c.place);
    auto before = scene().vars();
    drag(c.slot, c.place);
    EXPECT_EQ(scene().vars() != before, c.shows) << c.what << ": the drop itself";
  }
}

// An exit whose drop sets no flag, only ends the level, shows what it takes all the same.
TEST_F(DropHintsTest, AnExitThatSetsNoFlagShowsWhatItTakes) {
  play(hintsLevel().build());
  scene().showSlot("side12");
  go("img4");
  EXPECT_EQ(fits("edoor"), "side12");
  drag("side12", "edoor");
  EXPECT_EQ(root->currentLabel(), "gover");
}

// A slot no item fills is not used up before it was ever carried: its place keeps its mark.
TEST_F(DropHintsTest, ASlotNotYetCarriedStillComes) {
  play(hintsLevel().build());
  go("img4");
  EXPECT_EQ(fits("tree"), "side4 side5");
  EXPECT_FALSE(hint("tree").spent);
}

}  // namespace
}  // namespace lb::scene::test
