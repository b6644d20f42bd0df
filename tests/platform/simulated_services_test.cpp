// The stand-ins of the advertising and sharing services: unsupported, simulated, and the fakes.
#include <gtest/gtest.h>

#include "platform/core/player.h"
#include "platform/services/advertising.h"
#include "platform/services/sharing.h"

namespace lb {
namespace {

// Player, owner and event list for the service cases. The owner must be on the stage before a case
// runs, since removing it from there is what silences its listeners.
struct ServicesTest : ::testing::Test {
  Player player;
  ObjectPtr owner = std::make_shared<DisplayObject>();
  std::vector<std::string> events;
  ServicesTest() { player.stage().addChild(owner); }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest tick: 2.9 s is 69.6, so 70 ticks, and 0.2 s is 4.8, so 5.
    for (int i = 0; i < static_cast<int>(s * 24 + 0.5); ++i) player.tick();
  }
  // Finds what a simulated service puts on the stage; null once it has been taken down. The stage
  // owns the object, so don't keep the pointer across ticks.
  DisplayObject* notice(const char* name) { return player.stage().child(name); }
};

TEST_F(ServicesTest, UnsupportedAdvertisingRefusesEveryVideo) {
  auto ads = makeUnsupportedAdvertising();
  EXPECT_FALSE(ads->isSupported());
  EXPECT_THROW(ads->loadRewardedVideo("unit", true), AdError);
}

TEST_F(ServicesTest, ASimulatedVideoShowsANoticeThenPaysAndCloses) {
  auto ads = makeSimulatedAdvertising(player, 3);
  EXPECT_THROW(ads->loadRewardedVideo("unit", true), AdError);  // not initialised
  ads->init("banner");
  ads->listen(owner, [&](const AdNotice& n) { events.push_back(std::to_string(static_cast<int>(n.event))); });
  ads->loadRewardedVideo("unit", true);
  EXPECT_TRUE(notice("simulatedVideo"));
  auto opened = std::to_string(static_cast<int>(AdEvent::RewardedVideoOpened));
  auto started = std::to_string(static_cast<int>(AdEvent::RewardedVideoStarted));
  auto rewarded = std::to_string(static_cast<int>(AdEvent::RewardedVideoRewarded));
  auto closed = std::to_string(static_cast<int>(AdEvent::RewardedVideoClosed));
  // Both events arrive inside loadRewardedVideo(), before any tick.
  EXPECT_EQ(events, (std::vector<std::string>{opened, started}));
  // Ignored rather than refused: it neither throws nor adds events while the first video is up.
  ads->loadRewardedVideo("unit", true);  // one video at a time
  // 70 ticks stay short of the 72 that make 3 s; the 5 ticks that follow bring the total to 75 and
  // end the video.
  seconds(2.9);
  EXPECT_EQ(events.size(), 2u);
  seconds(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{opened, started, rewarded, closed}));
  EXPECT_FALSE(notice("simulatedVideo"));
  EXPECT_FALSE(player.busy());
}

TEST_F(ServicesTest, EventsStopWithTheirOwnerAndWithTheProvider) {
  auto ads = makeSimulatedAdvertising(player, 1);
  ads->init("banner");
  ads->listen(owner, [&](const AdNotice&) { events.push_back("event"); });
  player.stage().removeChild(owner.get());
  ads->loadRewardedVideo("unit", true);
  EXPECT_TRUE(events.empty());
  ads.reset();  // the provider goes while its notice is up: nothing runs on it later
  // Runs past the 1 s at which the video would have ended, so a timer left behind by the provider
  // would fire here.
  seconds(2);
  EXPECT_TRUE(events.empty());
}

TEST_F(ServicesTest, SimulatedSharingLogsInAndCompletesShares) {
  auto sharing = makeSimulatedSharing(player, 2);
  sharing->initNetwork("123", "");
  sharing->listenNetwork(owner, [&](NetworkEvent e) { events.push_back(e == NetworkEvent::LoggedIn ? "in" : "other"); });
  std::vector<ShareResult> results;
  // Without a login the dialog still reports through its callback, as Failed, instead of throwing.
  sharing->showShareDialog({"t", "x", "l", "p"}, owner, [&](ShareResult r) { results.push_back(r); });
  seconds(2.1);
  EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Failed}));  // not logged in
  sharing->login("public_profile");
  // Login is not immediate: the state changes during the ticks below, together with the LoggedIn
  // event.
  EXPECT_FALSE(sharing->isLoggedIn());
  seconds(1.1);
  EXPECT_TRUE(sharing->isLoggedIn());
  EXPECT_EQ(events, (std::vector<std::string>{"in"}));
  sharing->showShareDialog({"t", "x", "l", "p"}, owner, [&](ShareResult r) { results.push_back(r); });
  EXPECT_TRUE(notice("simulatedShare"));
  EXPECT_TRUE(sharing->genericShareAvailable());
  // Started while the dialog is still up. Both finish within the same 2.1 s, so the two kinds of
  // share run side by side and don't queue behind each other.
  sharing->shareGeneric({}, owner, [&](ShareResult r) { results.push_back(r); });
  seconds(2.1);
  EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Failed, ShareResult::Done, ShareResult::Done}));
}

TEST_F(ServicesTest, UnsupportedSharingFailsEveryShareOnALaterTurn) {
  auto sharing = makeUnsupportedSharing(player);
  EXPECT_FALSE(sharing->isSupported());
  EXPECT_FALSE(sharing->supportsNetwork());
  EXPECT_FALSE(sharing->genericShareAvailable());
  std::vector<ShareResult> results;
  sharing->shareGeneric({}, owner, [&](ShareResult r) { results.push_back(r); });
  // The callback must not run inside shareGeneric(), so a caller can finish its own work before it
  // hears of the failure.
  EXPECT_TRUE(results.empty());
  player.tick();
  EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Failed}));
}

// The fakes need no ticks: a share stays open until the test finishes it. Dialogs end oldest
// first, here "a" and then "b", and finishDialog() returns false when none is left. Generic shares
// are counted apart, so finishGeneric() has nothing to finish.
TEST_F(ServicesTest, TheFakesReportOnDemandInOrder) {
  FakeSharing sharing;
  std::vector<std::string> results;
  sharing.showShareDialog({"a", "", "", ""}, owner, [&](ShareResult) { results.push_back("a"); });
  sharing.showShareDialog({"b", "", "", ""}, owner, [&](ShareResult) { results.push_back("b"); });
  EXPECT_TRUE(sharing.finishDialog(ShareResult::Done));
  EXPECT_TRUE(sharing.finishDialog(ShareResult::Cancelled));
  EXPECT_FALSE(sharing.finishDialog(ShareResult::Done));
  EXPECT_FALSE(sharing.finishGeneric(ShareResult::Done));
  EXPECT_EQ(results, (std::vector<std::string>{"a", "b"}));

  FakeAdvertising ads;
  ads.refuseRequests = true;
  EXPECT_THROW(ads.loadRewardedVideo("u", true), AdError);
  // The call is recorded even though it threw, so a test can see that a refused request was made.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"video u show"}));
}

}  // namespace
}  // namespace lb
