// The daily spin: the prize of each draw, the order of its writes, the close button that waits
// for the closing animation, one spin per opening, and the draw's distribution.
#include <map>

#include "shell/constants.h"
#include "shell/random_order.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct SpinTest : ShellTest {
  void SetUp() override {
    start();
    toStrip();
    tap("earn_bt");
    tap("coinoption.mc1");
    ASSERT_TRUE(shown("spinPanel"));
  }
};

// r is the first random number of the draw: the first value is the pool's element at the
// nearest index to 7r, halves going up.
TEST_F(SpinTest, EachDrawPaysItsPrizeAndShowsItsFace) {
  struct Case {
    double r;
    int coins, face;
  };
  const Case cases[] = {{0.0, 25, 39},  {0.07, 25, 39},  {0.0715, 35, 40}, {0.2, 35, 40},
                        {0.3, 50, 41},  {0.45, 75, 42},  {0.5, 90, 43},    // 3.5: the half goes up
                        {0.58, 90, 43}, {0.72, 100, 44}, {0.86, 115, 45},  {0.93, 130, 46}, {0.999, 130, 46}};
  for (const Case& c : cases) {
    store.room1().values.erase("giftDay");
    store.room1().values["coinPoint"] = 1000.0;
    start();
    toStrip();
    tap("earn_bt");
    tap("coinoption.mc1");
    player.random().queue(c.r);
    tap("spinbt");
    EXPECT_EQ(coins(), 1000 + c.coins) << c.r;
    EXPECT_EQ(frame("spinPanel.num"), c.face) << c.r;
    EXPECT_EQ(frame("spinPanel.t5V"), 2) << c.r;
    EXPECT_EQ(state().giftDay, 5) << c.r;
  }
}

TEST_F(SpinTest, TheDayIsStoredBeforeThePrize) {
  store.log.clear();
  player.random().queue(0.45);
  tap("spinbt");
  // The day's group, then the prize's, in one save.
  EXPECT_EQ(writes(), savedOnce({progressGroup(), coinGroup()}));
  EXPECT_EQ(std::get<double>(*stored("giftDay")), 5);
  EXPECT_EQ(std::get<double>(*stored("coinPoint")), 1075);
  EXPECT_EQ(frame("coinoption.mc1"), 2);  // the entry shows its used look
}

TEST_F(SpinTest, TheCloseButtonWaitsForTheClosingAnimationAndTheSpinButtonIsDone) {
  Point spin = centre("spinbt");
  press(spin);
  release(spin);
  Point close = centre("spinPanel.close_bt");
  ticks(1);
  press(close);  // disarmed while the wheel turns
  release(close);
  EXPECT_TRUE(shown("spinPanel"));
  // The wheel starts after 500 ms, turns to its frame 17, then the closing animation plays.
  Clip* lock = clip("spinPanel.lockk");
  while (lock->currentFrame() < 23 && player.frameCount() < 2000) player.tick();
  press(close);
  release(close);
  EXPECT_TRUE(shown("spinPanel"));
  settle();
  EXPECT_EQ(lock->currentFrame(), 24);
  double after = coins();
  tap("spinbt");  // one spin per opening
  EXPECT_EQ(coins(), after);
  tap("spinPanel.close_bt");
  EXPECT_FALSE(shown("spinPanel"));
  // Used today: the entry answers with the notice.
  tap("coinoption.mc1");
  EXPECT_FALSE(shown("spinPanel"));
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
}

TEST_F(SpinTest, TheSpinPlaysItsTwoSoundsLoud) {
  tap("spinbt");
  std::vector<std::string> effects;
  const auto& calls = sound.calls();
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].op == "play" && calls[i].loops == 1) {
      effects.push_back(calls[i].name);
      ASSERT_LT(i + 1, calls.size());
      EXPECT_EQ(calls[i + 1].op, "volume");
      EXPECT_EQ(calls[i + 1].volume, 2);
    }
  EXPECT_EQ(effects, (std::vector<std::string>{"coinbt", "coinbt1"}));
}

TEST_F(SpinTest, LeavingBeforeThePrizePaysNothingAndKeepsTheSpin) {
  Point spin = centre("spinbt");
  press(spin);
  release(spin);
  ticks(5);  // still waiting to turn
  start();   // the app is closed and started again
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(state().giftDay, 1);
}

TEST(RandomOrder, EveryNumberOnceAndTheEndsHalfAsLikely) {
  Random random(42);
  std::map<int, int> first;
  const int draws = 140000;
  for (int i = 0; i < draws; ++i) {
    std::vector<int> order = shell::generateRandom(1, 8, random);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ++first[order.front()];
  }
  for (int v = 1; v <= 8; ++v) {
    double expected = (v == 1 || v == 8) ? draws / 14.0 : draws / 7.0;
    EXPECT_NEAR(first[v], expected, expected * 0.05) << v;
  }
}

}  // namespace
}  // namespace lb::test
