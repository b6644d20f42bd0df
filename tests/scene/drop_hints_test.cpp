// What the art is told of drop spots and tiles, as a player's drags change the state: which tiles
// a spot takes, what a set or a stack on it holds, a spot that takes nothing more, and a tool's
// uses left. One fixture level: a set of two on `tree`, a stack of three on `baby`, a tool of two
// uses (w1, w2), and a tool whose done targets take it again (m1, m2).
#include <string>

#include "fixture.h"
#include "scene/kinds/reusable_tool.h"
#include "scene/kinds/stack_counter.h"

namespace lb::scene::test {
namespace {

LevelBuilder hintsLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6}, 12);
  b.flags(60, 20);
  b.view("img1").hotspots({"click4", "click5", "click6"});
  b.view("img4").add(target("tree")).add(target("w1")).add(target("m1"));
  b.view("img5").add(oneShot("baby", "kgckhcgkghck_169", 40)).add(target("w2")).add(target("m2"));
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

TEST_F(DropHintsTest, AStackShowsItsCountAgainstTheFullOneAndItsTileByItsMembers) {
  play(hintsLevel().build());
  go("img5");
  EXPECT_EQ(fits("baby"), "itm1-3");
  EXPECT_EQ(hint("baby").filled, "0/3");
  go("img6");
  tap("itm1");
  tap("itm2");
  go("img5");
  EXPECT_EQ(hint("baby").filled, "2/3");
  drag("side1", "baby");  // refused below the full count: the mark stays
  EXPECT_EQ(flag("hit4"), 0);
  EXPECT_FALSE(hint("baby").spent);
  go("img6");
  tap("itm3");
  go("img5");
  EXPECT_EQ(hint("baby").filled, "3/3");
  drag("side1", "baby");
  EXPECT_EQ(flag("hit4"), 1);
  EXPECT_TRUE(hint("baby").spent);
}

// A tool counts the uses still to come; a use made is a place that takes nothing more, but a done
// target that takes its tool again keeps its mark.
TEST_F(DropHintsTest, AToolCountsItsUsesLeftAndADoneUseLosesItsMark) {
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
  EXPECT_FALSE(hint("m1").spent);
  EXPECT_EQ(fits("m1"), "side7");
  EXPECT_EQ(hint("side7").usesLeft, 2);
  go("img5");
  drag("side6", "w2");
  EXPECT_TRUE(hint("w2").spent);
  EXPECT_FALSE(visible("side6")) << "the last use uses the tool up";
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
