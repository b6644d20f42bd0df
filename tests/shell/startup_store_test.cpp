// Start-up and the record "room1": defaults, read order, the two write groups and their order,
// values that survive a restart, bad values, and a corrupt file.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "shell/store_groups.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, ANewInstallStartsWithItsStartValuesAndWritesOnlyTheProgressGroup) {
  start();
  EXPECT_EQ(screen(), "mainpage");  // after the 100 frames of the splash
  EXPECT_EQ(coins(), 1000);
  EXPECT_TRUE(state().levelopen[1]);
  for (int n = 2; n <= 35; ++n) EXPECT_FALSE(state().levelopen[static_cast<std::size_t>(n)]) << n;
  // The daily reset clears every daily flag, also isFacebookAvaiable whose start value is true.
  EXPECT_FALSE(state().isFacebookAvaiable);
  EXPECT_EQ(writes(), savedOnce({progressGroup()}));
  EXPECT_EQ(store.opened.front(), "room1");
  EXPECT_FALSE(stored("coinPoint"));
  EXPECT_TRUE(std::isnan(std::get<double>(*stored("lastFbShare"))));
  EXPECT_EQ(std::get<bool>(*stored("levelopen_1")), true);
  EXPECT_EQ(std::get<bool>(*stored("levelopen_2")), false);

  // The first entry of the strip writes the coin group (its deferred refresh).
  store.log.clear();
  toStrip();
  EXPECT_EQ(writes(), savedOnce({coinGroup()}));
  EXPECT_EQ(std::get<double>(*stored("coinPoint")), 1000);
  EXPECT_EQ(std::get<double>(*stored("Index")), 1);
  EXPECT_EQ(std::get<double>(*stored("mycoinvar")), 0);
}

TEST_F(StartupTest, AStartOnALevelSavesTheDailyResetAndTheOpeningOnce) {
  start(2);
  EXPECT_EQ(writes(), savedOnce({progressGroup(), coinGroup()}));
  EXPECT_EQ(std::get<bool>(*stored("levelopen_2")), false);  // open for this run only
}

TEST_F(StartupTest, TheSplashLastsAHundredFrames) {
  shell = std::make_unique<shell::Shell>(player, services, shell::ShellOptions{});
  EXPECT_EQ(screen(), "");
  ticks(98);
  EXPECT_EQ(screen(), "");
  ticks(1);  // the splash animation reaches its frame 100
  EXPECT_EQ(screen(), "mainpage");
}

TEST_F(StartupTest, EveryKeyIsReadOnceInItsOrder) {
  start();
  std::vector<std::string> reads;
  for (auto& l : store.log)
    if (l.rfind("get ", 0) == 0) reads.push_back(l.substr(4));
  std::vector<std::string> expected = {"Index", "mycoinvar", "coinPoint", "giftDay", "lastFbShare", "lastFbInvite",
                                       "lastTwShare", "lastcommanShare"};
  for (int n = 1; n <= 35; ++n)
    for (const char* prefix : {"levelCompletedPoints_", "Walkthrough_", "levelopen_"})
      expected.push_back(prefix + std::to_string(n));
  for (const char* k : {"isFacebookAvaiable", "isFacebookAvaiable1", "isTwitterAvaiable", "commanShare", "alllevelCompleted"})
    expected.push_back(k);
  EXPECT_EQ(reads, expected);
  EXPECT_EQ(reads.size(), 3u + 115u);
}

TEST_F(StartupTest, StoredValuesReplaceTheStartValuesAndBadOnesAreRefused) {
  auto& r = store.room1();
  r.values = {{"coinPoint", 640.0}, {"levelopen_7", true}, {"Walkthrough_3", true}, {"giftDay", 17.0},
              {"alllevelCompleted", true}, {"Index", 4.0},
              // Wrong kinds and impossible coins keep their start values.
              {"levelopen_9", 1.0}, {"lastFbShare", true}};
  start();
  EXPECT_EQ(coins(), 640);
  EXPECT_TRUE(state().levelopen[7]);
  EXPECT_TRUE(state().Walkthrough[3]);
  EXPECT_EQ(state().giftDay, 17);
  EXPECT_TRUE(state().alllevelCompleted);
  EXPECT_EQ(state().Index, 4);
  EXPECT_FALSE(state().levelopen[9]);
  EXPECT_TRUE(std::isnan(state().lastFbShare));
  EXPECT_TRUE(player.trace().findSinceMark("store: levelopen_9 holds 1, not a Boolean; its start value is kept"));

  for (double bad : {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    store.room1().values["coinPoint"] = bad;
    start();
    EXPECT_EQ(coins(), 1000) << bad;
  }
}

TEST_F(StartupTest, ProgressSurvivesARestartAndMuteDoesNot) {
  start();
  toStrip();
  tap("S2");  // 250 coins
  ASSERT_EQ(screen(), "game");
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  ASSERT_TRUE(state().muteVar);

  start();  // a new run on the same store
  EXPECT_EQ(coins(), 750);
  EXPECT_TRUE(state().levelopen[2]);
  EXPECT_FALSE(state().muteVar);
  toStrip();
  tap("S2");  // open: entered without paying
  EXPECT_EQ(screen(), "game");
  EXPECT_EQ(coins(), 750);
  EXPECT_EQ(sound.countPlaying("bgSound"), 1);  // the music plays again
}

TEST_F(StartupTest, UnsetDaysAreStoredAsNotANumberAndNeverEqualToday) {
  start();
  start();
  EXPECT_TRUE(std::isnan(state().lastcommanShare));
  EXPECT_FALSE(state().commanShare);
}

TEST(StoreFileTest, ACorruptRecordIsKeptAsideAndTheRunStartsFromTheStartValues) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("lockbox-shell-store-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream(dir / "room1.json") << "{\"coinPoint\": 5, \"levelopen_2\": tr";
  }
  {
    Player player;
    auto files = makeFileStore(dir.string());
    RecordingSound sound;
    Services services;
    services.store = files.get();
    services.sound = &sound;
    shell::Shell shell(player, services);
    EXPECT_EQ(shell.state().coinPoint, 1000);
    EXPECT_FALSE(shell.state().levelopen[2]);
    EXPECT_TRUE(fs::exists(dir / "room1.corrupt"));
  }
  // The start-up wrote a good record again.
  std::ifstream in(dir / "room1.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto values = parseRecord(text);
  ASSERT_TRUE(values);
  EXPECT_EQ(std::get<bool>(values->at("levelopen_1")), true);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lb::test
