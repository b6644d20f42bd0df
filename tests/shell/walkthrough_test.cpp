// The walkthrough offer: 25 coins once per level, the short-balance page, and free once
// alllevelCompleted is set.
#include "shell/settings.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct WalkthroughTest : ShellTest {
  // Level 1 hosted and started, with these coins and stored keys.
  void playWith(double coins, std::map<std::string, Value> keys = {}) {
    keys["coinPoint"] = coins;
    store.room1().values = keys;
    start();
    toStrip();
    playLevel(1);
    player.tick();  // the overlay with the walkthrough button shows from the next frame
    web.opened.clear();
  }
};

TEST_F(WalkthroughTest, WithExactlyTwentyFiveCoinsTheOfferSellsTheVideo) {
  playWith(25);
  tap("Symbol1copy_181");
  EXPECT_TRUE(shown("walkpanel"));
  EXPECT_EQ(frame("walkpanel.opt"), 1);
  EXPECT_EQ(text("walkpanel.totalcoins"), "25");
  store.log.clear();
  tap("btnok");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(state().Walkthrough[1]);
  EXPECT_EQ(web.opened, (std::vector<std::string>{shell::settings::walkthroughUrl(1)}));
  EXPECT_EQ(writes().front(), "giftDay");  // progress group, then coin group
  EXPECT_EQ(writes().back(), "flush");
  EXPECT_EQ(writes(), savedOnce({progressGroup(), coinGroup()}));  // in one save
  EXPECT_EQ(std::get<double>(*stored("coinPoint")), 0);

  // Bought: the next press opens it at once, free; the offer does not stay.
  tap("Symbol1copy_181");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_EQ(web.opened.size(), 2u);
  EXPECT_EQ(coins(), 0);
}

TEST_F(WalkthroughTest, WithTwentyFourCoinsTheOfferLeadsToTheEarnPanel) {
  playWith(24);
  tap("Symbol1copy_181");
  EXPECT_EQ(frame("walkpanel.opt"), 2);
  EXPECT_FALSE(find("btnok"));
  tap("btnearn");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_TRUE(shown("purchasepanel"));
  EXPECT_EQ(coins(), 24);
  EXPECT_TRUE(web.opened.empty());
  tap("purchasepanel.close_bt");
  // The offer's close button closes it without buying.
  tap("Symbol1copy_181");
  tap("walkpanel.close_bt");
  EXPECT_FALSE(shown("walkpanel"));
}

TEST_F(WalkthroughTest, ABoughtWalkthroughOpensAtOnceAfterARestart) {
  playWith(100, {{"Walkthrough_1", true}});
  tap("Symbol1copy_181");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_EQ(web.opened, (std::vector<std::string>{shell::settings::walkthroughUrl(1)}));
  EXPECT_EQ(coins(), 100);
}

TEST_F(WalkthroughTest, OnceAllLevelCompletedEveryWalkthroughIsFree) {
  playWith(0, {{"alllevelCompleted", true}});
  tap("Symbol1copy_181");
  EXPECT_FALSE(shown("walkpanel"));
  EXPECT_EQ(web.opened.size(), 1u);
  EXPECT_FALSE(state().Walkthrough[1]);
  EXPECT_EQ(coins(), 0);
}

TEST(WalkthroughSettings, EveryLevelHasItsOwnAddress) {
  std::set<std::string> seen;
  for (int n = 1; n <= 35; ++n) {
    std::string url = shell::settings::walkthroughUrl(n);
    EXPECT_TRUE(url.rfind("https://", 0) == 0) << url;
    seen.insert(url);
  }
  EXPECT_EQ(seen.size(), 35u);
  EXPECT_EQ(shell::settings::walkthroughUrl(0), "");
  EXPECT_EQ(shell::settings::walkthroughUrl(36), "");
}

}  // namespace
}  // namespace lb::test
