// What the shell sets up with the outside services at start-up, the advertising handlers, the
// share picture, and --level N.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/settings.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct ServicesSetupTest : ShellTest {
  // The generic share of the earn panel's share tab, from the strip.
  void shareFromTheEarnPanel() {
    toStrip();
    tap("earn_bt");
    tap("purchasepanel.bt2");
    tap("coinoption.mc11");
  }
};

TEST_F(ServicesSetupTest, ASupportedAdvertisingServiceIsSetUpAndRefreshedEveryTwoMinutes) {
  start();
  ASSERT_GE(ads.calls.size(), 2u);
  EXPECT_EQ(ads.calls[0], "init " + shell::settings::bannerAdUnit);
  EXPECT_EQ(ads.calls[1], "banner " + shell::settings::bannerAdUnit);
  auto refreshes = [&] { return std::count(ads.calls.begin(), ads.calls.end(), "refresh"); };
  long before = refreshes();
  seconds(120);
  EXPECT_EQ(refreshes(), before + 1);  // on every screen, although no banner ever shows
  toStrip();
  seconds(240);
  EXPECT_EQ(refreshes(), before + 3);
}

TEST_F(ServicesSetupTest, AdvertisingEventsOnlyEverMoveTheAdBlockAway) {
  start();
  DisplayObject* block = find("adblock");
  ASSERT_TRUE(block);
  struct Case {
    AdEvent event;
    bool interstitial;
    bool moves;
  };
  const Case cases[] = {{AdEvent::ReceivedAd, false, false},      {AdEvent::ReceivedAd, true, true},
                        {AdEvent::FailedToReceiveAd, false, true}, {AdEvent::ScreenPresented, false, true},
                        {AdEvent::ScreenDismissed, false, true},   {AdEvent::LeftApplication, false, true},
                        {AdEvent::RewardedVideoOpened, false, false}, {AdEvent::RewardedVideoStarted, false, false},
                        {AdEvent::RewardedVideoClosed, false, false}};
  for (const Case& c : cases) {
    block->y = 100;
    ads.fire(c.event, c.interstitial);
    EXPECT_EQ(block->y, c.moves ? 850 : 100) << static_cast<int>(c.event);
  }
  EXPECT_EQ(coins(), 1000);
}

TEST_F(ServicesSetupTest, AnUnsupportedAdvertisingServiceIsNotSetUp) {
  ads.supported = false;
  start();
  EXPECT_TRUE(ads.calls.empty());
  ads.fire(AdEvent::RewardedVideoRewarded);  // no handler is registered
  EXPECT_EQ(coins(), 1000);
}

TEST_F(ServicesSetupTest, TheSharePictureIsLoadedFromTheLevelFolder) {
  auto dir = std::filesystem::temp_directory_path() / ("lockbox-icon-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "icon.png", std::ios::binary) << "PNG bytes";
  services.levelFolder = dir.string();
  start();
  shareFromTheEarnPanel();
  ASSERT_EQ(sharing.generics.size(), 1u);
  ASSERT_TRUE(sharing.generics[0].picture);
  EXPECT_EQ(std::string(sharing.generics[0].picture->begin(), sharing.generics[0].picture->end()), "PNG bytes");
  std::filesystem::remove_all(dir);
}

// The app's level folder holds the picture the build draws: a share carries it, as PNG.
TEST_F(ServicesSetupTest, TheBuildsSharePictureGoesWithAShare) {
  services.levelFolder = std::string(LOCKBOX_BINARY_DIR) + "/levels";
  start();
  shareFromTheEarnPanel();
  ASSERT_EQ(sharing.generics.size(), 1u);
  ASSERT_TRUE(sharing.generics[0].picture);
  const auto& bytes = *sharing.generics[0].picture;
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(sharing.generics[0].pictureWidth, 800);
}

TEST_F(ServicesSetupTest, WithoutASharePictureTheGenericShareGoesWithout) {
  start();  // the test level folder has no icon.png
  shareFromTheEarnPanel();
  ASSERT_EQ(sharing.generics.size(), 1u);
  EXPECT_FALSE(sharing.generics[0].picture);
}

TEST_F(ServicesSetupTest, AStartLevelIsEnteredAndOpenForThisRunOnly) {
  start(2);
  EXPECT_EQ(screen(), "game");
  ASSERT_TRUE(shell->hostedLevel());
  EXPECT_EQ(shell->stageLabel(), "start");
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(state().lev, 2);
  EXPECT_TRUE(state().levelopen[2]);
  EXPECT_EQ(std::get<bool>(*stored("levelopen_2")), false);
  // Played to its end it is awarded; later writes of the progress group keep it closed.
  startLevel();
  finishLevel();
  EXPECT_EQ(screen(), "level");
  EXPECT_EQ(coins(), 1020);
  EXPECT_EQ(frame("S2"), 2);
  EXPECT_EQ(std::get<bool>(*stored("levelCompletedPoints_2")), true);
  EXPECT_EQ(std::get<bool>(*stored("levelopen_2")), false);
  start();
  EXPECT_FALSE(state().levelopen[2]);
}

// With the simulated providers the earn panel can be used end to end.
TEST_F(ServicesSetupTest, TheSimulatedProvidersCompleteAVideoAndSharesAfterTheirNotice) {
  auto simulatedAds = makeSimulatedAdvertising(player);
  auto simulatedSharing = makeSimulatedSharing(player);
  services.ads = simulatedAds.get();
  services.sharing = simulatedSharing.get();
  start();
  toStrip();
  tap("earn_bt");
  Point video = centre("coinoption.mc2");
  press(video);
  release(video);
  EXPECT_TRUE(player.stage().child("simulatedVideo"));
  seconds(2);
  EXPECT_EQ(coins(), 1000);
  settle();
  EXPECT_EQ(coins(), 1025);
  EXPECT_FALSE(player.stage().child("simulatedVideo"));
  tap("purchasepanel.bt2");
  tap("coinoption.mc11");
  EXPECT_EQ(coins(), 1050);
  EXPECT_TRUE(state().commanShare);
  shell.reset();  // the providers outlive the shell here
}

}  // namespace
}  // namespace lb::test
