// The earn panel: tabs, entry looks and the used-today notice, daily entries on the same and on
// another day of the month, the rewarded video, the social-network share and the generic share.
#include "shell/settings.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct EarnTest : ShellTest {
  void SetUp() override { startOn({2026, 3, 5}); }
  void startOn(Date d) {
    player.clock().setToday(d);
    start();
    toStrip();
  }
  void openPanel() {
    tap("earn_bt");
    ASSERT_TRUE(shown("purchasepanel"));
  }
  void tapEntry(int n) {
    int tab = n <= 2 ? 1 : (n == 3 || n == 11) ? 2 : 3;
    tap("purchasepanel.bt" + std::to_string(tab));
    tap("coinoption.mc" + std::to_string(n));
  }
};

TEST_F(EarnTest, TabsShowOnePageAndReopeningShowsTheFirst) {
  openPanel();
  EXPECT_EQ(find("coinoption")->x, 430);
  EXPECT_TRUE(shown("coinoption.mc1"));
  EXPECT_FALSE(shown("coinoption.mc3"));
  tap("purchasepanel.bt3");
  EXPECT_EQ(find("coinoption")->x, -800);
  EXPECT_EQ(frame("purchasepanel.bt3"), 2);
  EXPECT_EQ(frame("purchasepanel.bt1"), 1);
  EXPECT_TRUE(shown("coinoption.mc4"));
  EXPECT_TRUE(shown("coinoption.mc10"));
  EXPECT_FALSE(shown("coinoption.mc1"));
  tap("purchasepanel.close_bt");
  openPanel();
  EXPECT_EQ(find("coinoption")->x, 430);
  EXPECT_EQ(frame("purchasepanel.bt1"), 2);
  EXPECT_EQ(frame("purchasepanel.bt3"), 1);
}

TEST_F(EarnTest, ANewInstallFindsEveryDailyEntryAvailableAndTheSpinUsedOnTheFirst) {
  openPanel();
  for (const char* e : {"mc1", "mc2", "mc3", "mc4", "mc10", "mc11"}) EXPECT_EQ(frame(std::string("coinoption.") + e), 1) << e;
  startOn({2026, 4, 1});
  openPanel();
  EXPECT_EQ(frame("coinoption.mc1"), 2);  // giftDay starts at 1
  tap("coinoption.mc1");
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
  EXPECT_FALSE(shown("spinPanel"));
  tap("giftnotget.close_bt");
  EXPECT_FALSE(shown("purchasepanel.giftnotget"));
}

TEST_F(EarnTest, TheRewardedVideoPaysAndSharesItsDailyStateWithTheNetworkShare) {
  openPanel();
  tapEntry(2);
  EXPECT_EQ(ads.calls.back(), "video " + shell::settings::rewardedVideoAdUnit + " show");
  EXPECT_EQ(coins(), 1000);  // nothing until the service reports the reward
  ads.fire(AdEvent::RewardedVideoClosed);
  EXPECT_EQ(coins(), 1000);
  store.log.clear();
  ads.fire(AdEvent::RewardedVideoRewarded);
  settle();
  EXPECT_EQ(coins(), 1025);
  EXPECT_TRUE(state().isFacebookAvaiable);
  EXPECT_EQ(state().lastFbShare, 5);
  EXPECT_EQ(frame("coinoption.mc2"), 2);
  EXPECT_EQ(frame("coinoption.mc3"), 2);
  EXPECT_EQ(writes().front(), "Index");  // coin group, then progress group
  EXPECT_EQ(writes(), savedOnce({coinGroup(), progressGroup()}));  // in one save
  EXPECT_EQ(std::get<double>(*stored("lastFbShare")), 5);
  // Used today: both entries answer with the notice and request nothing.
  size_t calls = ads.calls.size();
  tapEntry(2);
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
  tap("giftnotget.close_bt");
  tapEntry(3);
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
  EXPECT_EQ(ads.calls.size(), calls);
  EXPECT_TRUE(sharing.dialogs.empty());
  // Every report of a reward pays, whatever the day's flag says.
  ads.fire(AdEvent::RewardedVideoRewarded);
  EXPECT_EQ(coins(), 1050);
}

TEST_F(EarnTest, TheInnerVideoButtonsOfTheTwoDesignsActAsEntryTwo) {
  openPanel();
  tap("purchasepanel.bt2");
  tap("Symbol37_62.mc2");
  EXPECT_EQ(ads.calls.back(), "video " + shell::settings::rewardedVideoAdUnit + " show");
  tap("purchasepanel.bt3");
  ads.calls.clear();
  tap("Symbol5copy2_188.mc2");
  EXPECT_EQ(ads.calls.size(), 1u);
}

TEST_F(EarnTest, NoVideoIsRequestedWhileIdleAndAFailedRequestPaysNothing) {
  openPanel();
  notice(Notice::Idle);
  size_t calls = ads.calls.size();
  tapEntry(2);  // the tap itself is the first input after the idle notice: present comes first
  EXPECT_EQ(ads.calls.size(), calls + 1);
  notice(Notice::Deactivate);
  calls = ads.calls.size();
  tap("coinoption.mc2");
  EXPECT_EQ(ads.calls.size(), calls);  // deactivated: not requested
  notice(Notice::Activate);
  ads.refuseRequests = true;
  tap("coinoption.mc2");
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(screen(), "level");
}

TEST_F(EarnTest, TheNetworkShareLogsInFirstAndPaysOnlyWhenItIsDone) {
  openPanel();
  tapEntry(3);
  EXPECT_EQ(sharing.logins, (std::vector<std::string>{"public_profile"}));
  EXPECT_TRUE(sharing.dialogs.empty());
  sharing.fireNetwork(NetworkEvent::LoggedIn);  // the login changes nothing by itself
  EXPECT_TRUE(sharing.dialogs.empty());
  sharing.loggedIn = true;
  tap("coinoption.mc3");
  ASSERT_EQ(sharing.dialogs.size(), 1u);
  EXPECT_EQ(sharing.dialogs[0].title, "Brovanel");
  EXPECT_EQ(sharing.dialogs[0].text, "Congrats...If you feel excited in playing our games share this game.");
  EXPECT_EQ(sharing.dialogs[0].link, shell::settings::storePageUrl(shell::settings::storeIdentifier));
  EXPECT_EQ(sharing.dialogs[0].pictureUrl, shell::settings::shareThumbnailUrl);
  sharing.finishDialog(ShareResult::Cancelled);
  EXPECT_EQ(coins(), 1000);
  tap("coinoption.mc3");
  sharing.finishDialog(ShareResult::Failed);
  EXPECT_EQ(coins(), 1000);
  EXPECT_FALSE(state().isFacebookAvaiable);
  tap("coinoption.mc3");
  sharing.finishDialog(ShareResult::Done);
  EXPECT_EQ(coins(), 1025);
  EXPECT_TRUE(state().isFacebookAvaiable);
  EXPECT_EQ(frame("coinoption.mc2"), 2);
}

// Whatever the generic share reports back, it pays once and is stored in one save.
struct GenericShareReport : EarnTest, ::testing::WithParamInterface<ShareResult> {};

TEST_P(GenericShareReport, Pays) {
  ShareResult result = GetParam();
  openPanel();
  tapEntry(11);
  ASSERT_EQ(sharing.generics.size(), 1u);
  EXPECT_EQ(sharing.generics[0].subject, "Brovanel Intersting Game");
  EXPECT_EQ(sharing.generics[0].message, shell::settings::storePageUrl(shell::settings::storeIdentifier));
  EXPECT_FALSE(sharing.generics[0].markup);
  EXPECT_EQ(sharing.generics[0].pictureWidth, 800);
  EXPECT_EQ(sharing.generics[0].pictureHeight, 800);
  store.log.clear();
  sharing.finishGeneric(result);
  settle();
  EXPECT_EQ(coins(), 1025);
  EXPECT_TRUE(state().commanShare);
  EXPECT_EQ(state().lastcommanShare, 5);
  EXPECT_TRUE(player.trace().findSinceMark("Generic share completed."));
  EXPECT_EQ(writes().front(), "Index");
  EXPECT_EQ(writes(), savedOnce({coinGroup(), progressGroup()}));  // in one save
  EXPECT_EQ(std::get<bool>(*stored("commanShare")), true);
  // The entry keeps its available look until the next refresh; a tap then shows the notice.
  EXPECT_EQ(frame("coinoption.mc11"), 1);
  size_t shares = sharing.generics.size();
  tap("coinoption.mc11");
  EXPECT_TRUE(shown("purchasepanel.giftnotget"));
  EXPECT_EQ(sharing.generics.size(), shares);
}

INSTANTIATE_TEST_SUITE_P(EveryReport, GenericShareReport,
                         ::testing::Values(ShareResult::Done, ShareResult::Cancelled, ShareResult::Failed));

TEST_F(EarnTest, WithoutAGenericShareTheNotSupportedNoticeShows) {
  sharing.generic = false;
  openPanel();
  tapEntry(11);
  EXPECT_TRUE(shown("purchasepanel.notsup"));
  tap("notsup.close_bt");
  EXPECT_FALSE(shown("purchasepanel.notsup"));
}

TEST_F(EarnTest, WithoutTheSharingServiceTheShareEntriesDoNothing) {
  sharing.supported = false;
  sharing.inits.clear();
  startOn({2026, 3, 5});
  openPanel();
  tapEntry(3);
  tapEntry(11);
  tapEntry(4);
  EXPECT_TRUE(sharing.logins.empty());
  EXPECT_TRUE(sharing.dialogs.empty());
  EXPECT_TRUE(sharing.generics.empty());
  EXPECT_FALSE(shown("purchasepanel.notsup"));
  EXPECT_TRUE(sharing.inits.empty());
}

TEST_F(EarnTest, TheInviteEntryOnlyLogsInAndTheSecondNetworkEntryOffersNothing) {
  openPanel();
  tapEntry(4);
  EXPECT_EQ(sharing.logins.size(), 1u);
  sharing.loggedIn = true;
  tap("coinoption.mc4");
  EXPECT_EQ(sharing.logins.size(), 1u);
  tapEntry(10);
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(sharing.inits, (std::vector<std::string>{shell::settings::socialNetworkAppId + "|"}));
}

// Daily entries compare only the day of the month, with the day the run started on.
TEST_F(EarnTest, DailyEntriesOnTheSameAndAnotherDayOfTheMonth) {
  openPanel();
  tapEntry(11);
  sharing.finishGeneric(ShareResult::Done);
  ASSERT_TRUE(state().commanShare);

  struct Case {
    Date day;
    bool usedAgain;
  };
  const Case cases[] = {
      {{2026, 3, 5}, true},   // the same day
      {{2026, 3, 6}, false},  // the next day
      {{2026, 4, 5}, false},  // cleared on the 6th, so available on the 5th of April
  };
  for (const Case& c : cases) {
    startOn(c.day);
    EXPECT_EQ(state().commanShare, c.usedAgain) << c.day.month << "-" << c.day.day;
    openPanel();
    EXPECT_EQ(frame("coinoption.mc11"), c.usedAgain ? 2 : 1);
    tap("purchasepanel.close_bt");
  }
  // Used again on the 5th of April: on the 5th of May it still counts as used.
  openPanel();
  tapEntry(11);
  sharing.finishGeneric(ShareResult::Done);
  startOn({2026, 5, 5});
  EXPECT_TRUE(state().commanShare);
}

TEST_F(EarnTest, ARunPastMidnightKeepsItsStartDay) {
  openPanel();
  player.clock().setToday({2026, 3, 6});  // midnight passes; the shell keeps the 5th
  tapEntry(11);
  sharing.finishGeneric(ShareResult::Done);
  EXPECT_EQ(state().lastcommanShare, 5);
}

TEST_F(EarnTest, TheOptionsPanelsEarnButtonHidesItAndOpensThePanel) {
  tap("S1");
  tap("Menu_bt");
  tap("optionPanel.earn_bt");
  EXPECT_FALSE(shown("optionPanel"));
  EXPECT_TRUE(shown("purchasepanel"));
  EXPECT_EQ(screen(), "game");
}

}  // namespace
}  // namespace lb::test
