// The level strip: buttons and prices, opening a level for its cost, the drag that never opens a
// level, page arrows, and the remembered position.
#include <numeric>

#include "shell/constants.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct StripTest : ShellTest {
  void SetUp() override {
    start();
    toStrip();
  }
  DisplayObject& strip() { return *find("dragger.dragger"); }
  // A fresh install, but with these coins.
  void withCoins(double coins) {
    store.room1().values = {{"coinPoint", coins}};
    start();
    toStrip();
  }
};

TEST_F(StripTest, ANewInstallShowsLevelOneOpenAndEveryOtherLevelWithItsPrice) {
  EXPECT_EQ(frame("S1"), 2);
  EXPECT_FALSE(find("S1.txt_mc"));
  for (int n = 2; n <= 35; ++n) {
    std::string b = "S" + std::to_string(n);
    EXPECT_EQ(frame(b), 1) << b;
    EXPECT_EQ(text(b + ".txt_mc.txt"), std::to_string(shell::checkCoinsOpen[static_cast<std::size_t>(n)])) << b;
  }
  EXPECT_EQ(text("totalcoins"), "1000");
  EXPECT_FALSE(shown("prevlevel"));
  EXPECT_TRUE(shown("nextlevel"));
  int all = std::accumulate(shell::checkCoinsOpen.begin() + 2, shell::checkCoinsOpen.end(), 0);
  EXPECT_EQ(all, 9395);
}

TEST_F(StripTest, ExactCoinsOpenALevelAndOneCoinShortOpensTheEarnPanel) {
  withCoins(300);  // level 3 costs 300
  store.log.clear();
  tap("S3");
  EXPECT_EQ(screen(), "game");
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(state().levelopen[3]);
  EXPECT_EQ(state().mycoinvar, 1);
  EXPECT_TRUE(player.trace().findSinceMark("level Opened"));
  EXPECT_EQ(std::get<double>(*stored("coinPoint")), 0);
  EXPECT_EQ(std::get<bool>(*stored("levelopen_3")), true);
  // Payment (coin group), the open flag (progress group), then the release's coin group.
  std::vector<std::string> groups;
  for (auto& w : writes())
    if (w == "coinPoint" || w == "levelopen_3") groups.push_back(w);
  EXPECT_EQ(groups, (std::vector<std::string>{"coinPoint", "levelopen_3", "coinPoint"}));
  EXPECT_EQ(writes(), savedOnce({coinGroup(), progressGroup(), coinGroup()}));  // all in one save

  withCoins(299);
  tap("S3");
  EXPECT_EQ(screen(), "level");
  EXPECT_TRUE(shown("purchasepanel"));
  EXPECT_EQ(frame("purchasepanel.bt1"), 2);
  EXPECT_EQ(text("purchasepanel.totalcoins"), "299");
  EXPECT_EQ(coins(), 299);
  EXPECT_FALSE(state().levelopen[3]);
  EXPECT_EQ(state().lev, 3);
  EXPECT_EQ(frame("S3"), 1);
  // Closing the panel on the strip refreshes the buttons.
  tap("purchasepanel.close_bt");
  EXPECT_FALSE(shown("purchasepanel"));
}

TEST_F(StripTest, APaidLevelIsNeverChargedAgainAlsoAfterARestart) {
  tap("S2");
  ASSERT_EQ(coins(), 750);
  tap("Menu_bt");
  tap("optionPanel.levelSelect");
  ASSERT_EQ(screen(), "level");
  EXPECT_EQ(frame("S2"), 2);
  tap("S2");
  EXPECT_EQ(coins(), 750);
  start();
  toStrip();
  EXPECT_EQ(frame("S2"), 2);
  tap("S2");
  EXPECT_EQ(screen(), "game");
  EXPECT_EQ(coins(), 750);

  // An open level is entered whatever the coins.
  store.room1().values["coinPoint"] = 0.0;
  start();
  toStrip();
  tap("S2");
  EXPECT_EQ(screen(), "game");
}

TEST_F(StripTest, APressAMoveAndAReleaseOnALevelButtonNeverOpenIt) {
  Point p = centre("S2");
  // A move inside the hold area: the strip does not move, but it was a drag all the same.
  press(p);
  moveTo({p.x + 3, p.y});
  release({p.x + 3, p.y});
  settle();
  EXPECT_EQ(screen(), "level");
  EXPECT_EQ(strip().x, 0);
  EXPECT_EQ(coins(), 1000);
  EXPECT_FALSE(shown("purchasepanel"));

  // A real drag that ends over the same button.
  p = centre("S2");
  press(p);
  for (int i = 1; i <= 10; ++i) moveTo({p.x - 8.0 * i, p.y});
  for (int i = 9; i >= 0; --i) moveTo({p.x - 8.0 * i, p.y});
  release(p);
  settle();
  EXPECT_EQ(screen(), "level");
  EXPECT_EQ(coins(), 1000);
  EXPECT_FALSE(state().levelopen[2]);

  // A plain tap afterwards opens it: the drag flag is cleared by the release.
  tap("S2");
  EXPECT_EQ(screen(), "game");
}

TEST_F(StripTest, DraggingMovesTheStripAndAThrowRestsWithinItsBounds) {
  Point p = centre("S5");
  press(p);
  for (int i = 1; i <= 20; ++i) {
    player.tick();
    moveTo({p.x - 20.0 * i, p.y});
  }
  EXPECT_DOUBLE_EQ(strip().x, -390);  // 400 moved, less the 10 px hold area
  release({p.x - 400, p.y});
  settle();
  EXPECT_LT(strip().x, -390);
  EXPECT_GE(strip().x, -3500);
  EXPECT_EQ(screen(), "level");
}

// A finger that stops and rests before it lifts leaves the strip where it rests: the throw takes
// the speed at the release, not that of the movement before the pause.
TEST_F(StripTest, ADragThatRestsBeforeItsReleaseIsNotThrown) {
  Point p = centre("S5");
  press(p);
  for (int i = 1; i <= 20; ++i) {
    player.tick();
    moveTo({p.x - 20.0 * i, p.y});
  }
  seconds(0.5);  // the finger rests
  release({p.x - 400, p.y});
  settle();
  EXPECT_DOUBLE_EQ(strip().x, -390);
}

TEST_F(StripTest, PageArrowsActOnlyAtPagePositions) {
  tap("nextlevel");
  EXPECT_EQ(strip().x, -700);
  EXPECT_TRUE(shown("prevlevel"));
  EXPECT_TRUE(shown("nextlevel"));
  for (int i = 0; i < 4; ++i) tap("nextlevel");
  EXPECT_EQ(strip().x, -3500);
  EXPECT_TRUE(shown("prevlevel"));
  EXPECT_FALSE(shown("nextlevel"));
  tap("prevlevel");
  EXPECT_EQ(strip().x, -2800);
  EXPECT_TRUE(shown("nextlevel"));
  for (int i = 0; i < 4; ++i) tap("prevlevel");
  EXPECT_EQ(strip().x, 0);
  EXPECT_FALSE(shown("prevlevel"));

  // Off a page position neither arrow does anything.
  strip().x = -650;
  tap("nextlevel");
  EXPECT_EQ(strip().x, -650);
  find("prevlevel")->visible = true;
  tap("prevlevel");
  EXPECT_EQ(strip().x, -650);

  // During a slide the strip is between pages: a second press does nothing.
  strip().x = 0;
  Point next = centre("nextlevel");
  press(next);
  release(next);
  ticks(3);
  press(next);
  release(next);
  settle();
  EXPECT_EQ(strip().x, -700);
}

TEST_F(StripTest, APressOnTheStripStopsASlide) {
  Point next = centre("nextlevel");
  press(next);
  release(next);
  ticks(3);
  double between = strip().x;
  ASSERT_LT(between, 0);
  ASSERT_GT(between, -700);
  Point p = centre("S2");
  press(p);
  settle();
  EXPECT_EQ(strip().x, between);
  release(p);  // no move: a tap, so it opens level 2
  settle();
  EXPECT_EQ(screen(), "game");
}

TEST_F(StripTest, ComingBackShowsTheStripWhereTheLevelsButtonWasPressed) {
  tap("nextlevel");
  ASSERT_EQ(strip().x, -700);
  store.room1().values["levelopen_7"] = true;
  start();
  toStrip();
  tap("nextlevel");
  tap("S7");  // open; no module: loading stays
  ASSERT_EQ(screen(), "game");
  EXPECT_TRUE(shown("LoaderAnim"));
  tap("Menu_bt");
  tap("optionPanel.levelSelect");
  ASSERT_EQ(screen(), "level");
  EXPECT_EQ(strip().x, -700);
  // prevlevel is hidden on each entry, even off the first page.
  EXPECT_FALSE(shown("prevlevel"));
  // The first press after coming back starts a drag.
  Point p = centre("S8");
  press(p);
  moveTo({p.x - 100, p.y});
  EXPECT_DOUBLE_EQ(strip().x, -790);
  release({p.x - 100, p.y});
  settle();
  EXPECT_EQ(screen(), "level");
}

}  // namespace
}  // namespace lb::test
