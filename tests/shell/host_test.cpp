// The game screen as level host: loading, the overlay by stage label, "gover" handled once, the
// completion award and its animation, leaving without an award, a missing module, and puzzle coins.
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct HostTest : ShellTest {
  void SetUp() override {
    start();
    toStrip();
  }
};

TEST_F(HostTest, TheLevelIsLoadedOnALaterTurnAndTheOverlayFollowsItsStage) {
  Point p = centre("S1");
  press(p);
  release(p);
  player.tick();  // the screen's entry ran after the release; the load completes on a later turn
  EXPECT_EQ(screen(), "game");
  EXPECT_TRUE(shown("LoaderAnim") || shell->hostedLevel());
  EXPECT_FALSE(shown("mc2"));
  settle();
  ASSERT_TRUE(shell->hostedLevel());
  EXPECT_EQ(shell->hostedLevel()->parent(), find("mc"));
  EXPECT_FALSE(shown("LoaderAnim"));  // hidden by the level at its hand-over
  EXPECT_EQ(shell->stageLabel(), "start");
  EXPECT_FALSE(shown("mc2"));
  startLevel();
  EXPECT_FALSE(shown("mc2"));
  player.tick();  // the watch acts on the next displayed frame
  EXPECT_TRUE(shown("mc2"));
  EXPECT_TRUE(shown("Symbol1copy_181"));
}

TEST_F(HostTest, TheFirstCompletionPaysOnceWithItsAnimation) {
  playLevel(1);
  store.log.clear();
  tap("exit_btn");
  // The strip shows at once; the animation is hidden by the strip's entry and shows from frame 6.
  EXPECT_EQ(screen(), "level");
  EXPECT_FALSE(shell->hostedLevel());
  EXPECT_EQ(shell->stageLabel(), "gover");
  EXPECT_EQ(coins(), 1020);
  EXPECT_TRUE(state().levelCompletedPoints[1]);
  EXPECT_EQ(std::get<bool>(*stored("levelCompletedPoints_1")), true);
  EXPECT_EQ(std::get<double>(*stored("coinPoint")), 1020);
  // The award's coins and its flag in one save; then the strip's refresh.
  std::vector<std::string> expected = savedOnce({coinGroup(), progressGroup()});
  for (auto& key : savedOnce({coinGroup()})) expected.push_back(key);
  EXPECT_EQ(writes(), expected);
  EXPECT_TRUE(player.trace().findSinceMark("level is Completed"));
  EXPECT_TRUE(player.trace().findSinceMark("levelscore--->100"));
  EXPECT_EQ(text("totalcoins"), "1020");
  // settle() in tap() waited for the animation's 72 frames: it ended hidden.
  EXPECT_FALSE(shown("levelCompletedPlay"));
  EXPECT_EQ(frame("levelCompletedPlay"), 72);

  // A second completion: only the trace line.
  playLevel(1);
  tap("exit_btn");
  EXPECT_EQ(coins(), 1020);
  EXPECT_TRUE(player.trace().findSinceMark("level is Completed"));
  EXPECT_FALSE(player.trace().findSinceMark("levelscore--->100"));
}

TEST_F(HostTest, TheAwardAnimationShowsFromItsSixthFrameOverTheStrip) {
  playLevel(2);
  ASSERT_EQ(coins(), 750);
  Point exit = centre("exit_btn");
  press(exit);
  release(exit);
  // The exit clip plays; on the frame it moves the level to "gover" the watch ends the level.
  while (screen() == "game" && player.frameCount() < 1000) player.tick();
  ASSERT_EQ(screen(), "level");
  Clip* anim = clip("levelCompletedPlay");
  ASSERT_TRUE(anim);
  EXPECT_FALSE(anim->visible);
  EXPECT_TRUE(anim->isPlaying());
  while (anim->currentFrame() < 6) player.tick();
  EXPECT_TRUE(anim->visible);
  EXPECT_EQ(coins(), 770);
  EXPECT_TRUE(state().levelCompletedPoints[2]);
  settle();
  EXPECT_FALSE(anim->visible);
}

TEST_F(HostTest, WithEveryLevelOpenALevelEndSetsAllLevelCompletedAndPaysNothing) {
  auto& values = store.room1().values;
  for (int n = 1; n <= 35; ++n) values["levelopen_" + std::to_string(n)] = true;
  start();
  toStrip();
  playLevel(1);
  store.log.clear();
  tap("exit_btn");
  EXPECT_EQ(screen(), "level");
  EXPECT_EQ(coins(), 1000);
  EXPECT_TRUE(state().alllevelCompleted);
  EXPECT_FALSE(state().levelCompletedPoints[1]);
  EXPECT_EQ(std::get<bool>(*stored("alllevelCompleted")), true);
  EXPECT_FALSE(player.trace().findSinceMark("level is Completed"));
  // The coin group, then the progress group, in one save; then the strip's refresh.
  std::vector<std::string> expected = savedOnce({coinGroup(), progressGroup()});
  for (auto& key : savedOnce({coinGroup()})) expected.push_back(key);
  EXPECT_EQ(writes(), expected);
}

TEST_F(HostTest, OnceAllLevelCompletedIsSetNoLevelIsEverAwarded) {
  store.room1().values["alllevelCompleted"] = true;
  start();
  toStrip();
  playLevel(1);
  tap("exit_btn");
  EXPECT_EQ(screen(), "level");
  EXPECT_EQ(coins(), 1000);
  EXPECT_TRUE(player.trace().findSinceMark("level is Completed"));
  EXPECT_FALSE(state().levelCompletedPoints[1]);
}

TEST_F(HostTest, LeavingALevelNeverAwardsIt) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    const char* screen;
  };
  const Way ways[] = {
      {"levelSelect", [&] { gotoOptionsAnd("levelSelect"); }, "level"},
      {"menubt", [&] { gotoOptionsAnd("menubt"); }, "mainpage"},
      {"back key", [&] { backKey(); tap("yes_btn"); }, "level"},
  };
  for (const Way& way : ways) {
    toStrip();
    playLevel(1);
    way.leave();
    EXPECT_EQ(screen(), way.screen) << way.name;
    EXPECT_FALSE(shell->hostedLevel()) << way.name;
    EXPECT_FALSE(find("mc")) << way.name;  // the game screen and its holder are gone
    EXPECT_EQ(coins(), 1000) << way.name;
    EXPECT_FALSE(state().levelCompletedPoints[1]) << way.name;
  }
}

TEST_F(HostTest, LeavingDuringTheLoadAbandonsIt) {
  Point p = centre("S1");
  press(p);
  release(p);
  player.pumpInput();  // the game screen is entered; the load has not completed
  ASSERT_EQ(screen(), "game");
  ASSERT_TRUE(shell->loadingLevel());
  backKey();
  tap("yes_btn");
  EXPECT_EQ(screen(), "level");
  ticks(30);
  EXPECT_FALSE(shell->hostedLevel());
  EXPECT_FALSE(shell->loadingLevel());
  EXPECT_TRUE(find("mc") == nullptr || find("mc")->children().empty());
}

TEST_F(HostTest, WithoutAModuleTheLoadingAnimationStaysAndThePlayerCanLeave) {
  store.room1().values["levelopen_9"] = true;
  start();
  toStrip();
  tap("nextlevel");
  tap("S9");
  EXPECT_EQ(screen(), "game");
  ticks(50);
  EXPECT_TRUE(shown("LoaderAnim"));
  EXPECT_FALSE(shown("mc2"));
  EXPECT_FALSE(shell->hostedLevel());
  EXPECT_TRUE(traced("level load error: level 9: "));
  gotoOptionsAnd("levelSelect");
  EXPECT_EQ(screen(), "level");
  EXPECT_EQ(coins(), 1000);
}

TEST_F(HostTest, TheSameLevelEnteredTwiceStartsFromItsBeginning) {
  playLevel(1);
  gotoOptionsAnd("levelSelect");
  tap("S1");
  ASSERT_TRUE(shell->hostedLevel());
  EXPECT_EQ(shell->stageLabel(), "start");
}

TEST_F(HostTest, PuzzleCoinsPayTenEachAndSlideTheNoticeInAndOut) {
  playLevel(1);
  DisplayObject* notice = find("puzzleearnIns");
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->y, -70);
  Point coin = centre("coin_btn");
  press(coin);
  release(coin);
  EXPECT_EQ(coins(), 1010);
  EXPECT_EQ(std::get<double>(*stored("coinPoint")), 1010);
  EXPECT_EQ(text("totalcoins"), "1010");
  EXPECT_EQ(text("purchasepanel.totalcoins"), "1010");
  EXPECT_EQ(text("walkpanel.totalcoins"), "1010");
  seconds(0.5);
  EXPECT_EQ(notice->y, 25);
  seconds(1);
  press(coin);  // a second coin while the notice shows
  release(coin);
  EXPECT_EQ(coins(), 1020);
  seconds(2.0);  // 3 s after the first slide-in ended the first slide-out starts
  EXPECT_EQ(notice->y, 25);
  seconds(0.5 + 0.5);
  EXPECT_EQ(notice->y, -70);
  settle();
  EXPECT_EQ(notice->y, -70);
}

}  // namespace
}  // namespace lb::test
