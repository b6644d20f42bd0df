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

  struct BadCoins {
    double coins;
    const char* shown;
  };
  const BadCoins badCoins[] = {{-5.0, "-5"},
                               {std::numeric_limits<double>::quiet_NaN(), "nan"},
                               {std::numeric_limits<double>::infinity(), "inf"},
                               {2.5, "2.5"},
                               {1e300, "1e+300"},
                               {1e15, "1e+15"}};
  for (const BadCoins& c : badCoins) {
    store.room1().values["coinPoint"] = c.coins;
    start();
    EXPECT_EQ(coins(), 1000) << c.shown;
    EXPECT_TRUE(player.trace().findSinceMark(std::string("store: coinPoint holds ") + c.shown +
                                             ", not a coin count; its start value is kept"))
        << c.shown;
  }
  // The largest count it shows as plain digits is taken.
  store.room1().values["coinPoint"] = 999999999999999.0;
  start();
  EXPECT_EQ(coins(), 999999999999999.0);
  toStrip();
  EXPECT_EQ(text("totalcoins"), "999999999999999");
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
  // A torn file, and one nested far deeper than the game writes (its first save used to
  // overflow the stack, at every start).
  const std::size_t deep = 58600;
  const std::string broken[] = {
      "{\"coinPoint\": 5, \"levelopen_2\": tr",
      "{\"coinPoint\": 5, \"levelopen_2\": true, \"deep\": " + std::string(deep, '[') + std::string(deep, ']') + "}"};
  for (const std::string& content : broken) {
    SCOPED_TRACE(content.substr(0, 60));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "room1.json") << content;
    // Two starts: the first keeps the file aside and starts fresh, the second reads what the
    // first saved.
    for (int run = 0; run < 2; ++run) {
      Player player;
      auto files = makeFileStore(dir.string());
      RecordingSound sound;
      Services services;
      services.store = files.get();
      services.sound = &sound;
      ::testing::internal::CaptureStderr();
      {
        shell::Shell shell(player, services);
        EXPECT_EQ(shell.state().coinPoint, 1000);
        EXPECT_FALSE(shell.state().levelopen[2]);
      }
      std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(err.find("room1.corrupt") != std::string::npos, run == 0) << err;
      EXPECT_TRUE(fs::exists(dir / "room1.corrupt"));
      EXPECT_FALSE(fs::exists(dir / "room1.corrupt.1"));
      // The start-up wrote a good record again.
      std::ifstream in(dir / "room1.json");
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      auto values = parseRecord(text);
      ASSERT_TRUE(values);
      EXPECT_EQ(std::get<bool>(values->at("levelopen_1")), true);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lb::test
