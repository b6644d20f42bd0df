// A merged item on a small fixture: three pieces (itm2, itm4, itm5 in close-up img3), each drawn
// in close-up img18 as a panel of switches (one, two and one); all four switches on give way to
// itm16, whose pick-up hides the three pieces.
#include "fixture.h"
#include "scene/kinds/merged_item.h"

namespace lb::scene::test {
namespace {

Level merged() {
  LevelBuilder b = skeleton(1, {3, 18}, 20);
  b.flags(30, 30);
  b.view("img1").hotspots({"click3"});
  b.view("img3").item("itm2").item("itm4").item("itm5");
  b.add(MergedItem{.view = "img18",
                   .pieces = {{.slot = "side2", .taken = "itmtaken2", .panel = {.name = "nan1", .parts = {{"han1", "hit18"}}}},
                              {.slot = "side4",
                               .taken = "itmtaken4",
                               .panel = {.name = "nan2", .parts = {{"han2", "hit19"}, {"han3", "hit20"}}}},
                              {.slot = "side5", .taken = "itmtaken5", .panel = {.name = "nan3", .parts = {{"han4", "hit21"}}}}},
                   .item = "itm16"});
  return b.build();
}

struct MergedItemTest : SceneFixture {
  void take(std::vector<const char*> items) {
    tap("click3");
    for (const char* i : items) tap(i);
    tap("closebtn");
  }
};

TEST_F(MergedItemTest, OnlyTheCarriedPiecesShowTheirPanels) {
  play(merged());
  take({"itm4"});
  tap("side4");
  ASSERT_EQ(view(), "img18");
  EXPECT_TRUE(visible("nan2"));
  EXPECT_FALSE(visible("nan1"));
  EXPECT_FALSE(visible("nan3"));
  EXPECT_FALSE(visible("itm16"));
  tap("nan2.han3");
  EXPECT_EQ(flag("hit20"), 1);
  tap("itm16");  // hidden: takes no tap
  EXPECT_EQ(flag("itmtaken16"), 0);
  tap("closebtn");
  take({"itm2"});
  tap("side2");
  EXPECT_TRUE(visible("nan1"));
  EXPECT_TRUE(visible("nan2"));
  EXPECT_EQ(clip("nan2.han3").currentFrame(), 2);  // posed on from its flag
  EXPECT_EQ(clip("nan2.han2").currentFrame(), 1);
}

TEST_F(MergedItemTest, TheLastSwitchInAnyOrderShowsTheItemWhosePickUpHidesEveryPiece) {
  const std::vector<std::vector<const char*>> orders = {
      {"nan1.han1", "nan2.han2", "nan2.han3", "nan3.han4"},
      {"nan3.han4", "nan2.han3", "nan1.han1", "nan2.han2"},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.back());
    play(merged());
    take({"itm2", "itm4", "itm5"});
    tap("side5");
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_FALSE(visible("itm16"));
      tap(order[i]);
      tap(order[i]);  // one-way: a second tap changes nothing
      EXPECT_EQ(clip(order[i]).currentFrame(), 2);
    }
    for (const char* p : {"nan1", "nan2", "nan3"}) EXPECT_FALSE(visible(p)) << p;
    ASSERT_TRUE(visible("itm16"));
    // Re-entered before the pick-up: the item alone, still takeable.
    tap("closebtn");
    tap("side2");
    for (const char* p : {"nan1", "nan2", "nan3"}) EXPECT_FALSE(visible(p)) << p;
    ASSERT_TRUE(visible("itm16"));
    tap("itm16");
    EXPECT_TRUE(visible("side16"));
    for (const char* s : {"side2", "side4", "side5"}) EXPECT_FALSE(visible(s)) << s;
    EXPECT_TRUE(scene().inputOn());
    player.stage().removeChild(root.get());
  }
}

TEST(MergedItemTables, APieceNeedsASlotAndATakenFlag) {
  LevelBuilder b = skeleton(1, {18});
  EXPECT_THROW(b.add(MergedItem{.view = "img18",
                                .pieces = {{.slot = "side2", .taken = "", .panel = {.name = "nan1", .parts = {{"han1", "hit18"}}}}},
                                .item = "itm16"}),
               LevelError);
  EXPECT_THROW(b.add(MergedItem{.view = "img18", .item = "itm16"}), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
