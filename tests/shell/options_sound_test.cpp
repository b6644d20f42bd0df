// The options panel, the back-key dialog and the shell music: mute, idle and presence never
// leave two copies of the music, and the answers of the dialog follow the screen.
#include "shell_fixture.h"

namespace lb::test {
namespace {

struct OptionsTest : ShellTest {
  void SetUp() override {
    start();
    toStrip();
  }
  int music() const { return sound.countPlaying("bgSound"); }
  bool dialogShown() { return find("gamesClose_mc")->y == 260; }
};

TEST_F(OptionsTest, TheGameScreenPlaysTheMusicOnceAndOtherScreensStopIt) {
  EXPECT_EQ(music(), 0);
  tap("S1");
  EXPECT_EQ(music(), 1);
  const auto& calls = sound.calls();
  auto play = std::find_if(calls.rbegin(), calls.rend(), [](auto& c) { return c.op == "play"; });
  EXPECT_EQ(play->loops, 2147483647);
  gotoOptionsAnd("levelSelect");
  EXPECT_EQ(music(), 0);
}

TEST_F(OptionsTest, MuteSilencesEverythingAndUnmuteRestartsOnlyTheMusic) {
  tap("S1");
  sound.play("levelMusic", 10000, shell->hostedLevel()->weak());  // a level sound
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  EXPECT_TRUE(state().muteVar);
  EXPECT_EQ(frame("optionPanel.mute_mc"), 2);
  EXPECT_TRUE(sound.playingNames().empty());
  tap("optionPanel.mute_mc");
  EXPECT_FALSE(state().muteVar);
  EXPECT_EQ(frame("optionPanel.mute_mc"), 1);
  EXPECT_EQ(sound.playingNames(), (std::vector<std::string>{"bgSound"}));

  // Muted, the next entry of the game screen keeps the music off and the switch on its frame 2.
  tap("optionPanel.mute_mc");
  tap("optionPanel.levelSelect");
  tap("S1");
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(frame("optionPanel.mute_mc"), 2);
  tap("Menu_bt");
  tap("optionPanel.closebt");
  EXPECT_FALSE(shown("optionPanel"));
}

TEST_F(OptionsTest, IdleAndPresenceNeverLeaveTwoCopiesOfTheMusic) {
  tap("S1");
  ASSERT_EQ(music(), 1);
  struct Step {
    Notice notice;
    int music;
  };
  const Step steps[] = {{Notice::Idle, 0},     {Notice::Deactivate, 0}, {Notice::Activate, 1},
                        {Notice::Present, 1},  {Notice::Activate, 1},   {Notice::Present, 1},
                        {Notice::Deactivate, 0}, {Notice::Present, 1}};
  for (const Step& s : steps) {
    notice(s.notice);
    EXPECT_EQ(music(), s.music) << static_cast<int>(s.notice);
  }
  // 40 seconds without input is idle, and the first touch after it is presence.
  seconds(41);
  EXPECT_EQ(music(), 0);
  EXPECT_TRUE(state().advar);
  Point p = centre("totalcoins");
  press(p);
  release(p);
  EXPECT_EQ(music(), 1);
  EXPECT_FALSE(state().advar);
}

TEST_F(OptionsTest, MutedOrOffTheGameScreenTheReturnStartsNoMusic) {
  notice(Notice::Idle);
  notice(Notice::Present);
  EXPECT_EQ(music(), 0);
  tap("S1");
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  notice(Notice::Deactivate);
  notice(Notice::Activate);
  EXPECT_EQ(music(), 0);
}

TEST_F(OptionsTest, TheRewardedVideoBringsTheMusicBackFromItsStart) {
  tap("S1");
  tap("Menu_bt");
  tap("optionPanel.earn_bt");
  tap("coinoption.mc2");
  ads.fire(AdEvent::RewardedVideoRewarded);
  EXPECT_EQ(music(), 1);
  EXPECT_EQ(coins(), 1025);
  // Muted: the music stays off and the switch shows it.
  tap("purchasepanel.close_bt");
  tap("Menu_bt");
  tap("optionPanel.mute_mc");
  ads.fire(AdEvent::RewardedVideoRewarded);
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(frame("optionPanel.mute_mc"), 2);
}

TEST_F(OptionsTest, BackKeyOnTheGameScreenAsksToLeaveTheLevel) {
  playLevel(1);
  backKey();
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(frame("gamesClose_mc"), 2);
  tap("no_btn");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(shell->stageLabel(), "game");  // the level goes on where it was
  backKey();
  tap("yes_btn");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(screen(), "level");
  EXPECT_FALSE(player.exitRequested());
  EXPECT_EQ(coins(), 1000);
}

TEST_F(OptionsTest, BackKeyYesOnTheStripExitsTheApp) {
  backKey();
  EXPECT_EQ(frame("gamesClose_mc"), 1);
  tap("yes_btn");
  EXPECT_TRUE(player.exitRequested());
}

TEST_F(OptionsTest, BackKeyYesOnTheTitlePageExitsTheApp) {
  start();
  ASSERT_EQ(screen(), "mainpage");
  backKey();
  EXPECT_EQ(frame("gamesClose_mc"), 1);
  tap("no_btn");
  EXPECT_FALSE(player.exitRequested());
  backKey();
  tap("yes_btn");
  EXPECT_TRUE(player.exitRequested());
}

TEST_F(OptionsTest, ALevelThatEndsUnderTheLeaveLevelQuestionPutsItAway) {
  playLevel(1);
  backKey();
  ASSERT_TRUE(dialogShown());
  tap("exit_btn");  // the level keeps running beneath the dialog, and ends
  EXPECT_EQ(screen(), "level");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(coins(), 1020);
  // The back key on the strip asks the quit question afresh.
  backKey();
  EXPECT_EQ(frame("gamesClose_mc"), 1);
  tap("no_btn");
  EXPECT_FALSE(player.exitRequested());
}

// The question does not cover the whole menu button nor the options panel's strip button: their
// uncovered parts still take taps.
TEST_F(OptionsTest, LeavingThroughTheOptionsUnderTheLeaveLevelQuestionPutsItAway) {
  auto tapUncovered = [&](const std::string& path) {
    DisplayObject* target = find(path);
    Rect b = target->bounds();
    for (double y = b.y + 1; y < b.y + b.h; y += 3)
      for (double x = b.x + 1; x < b.x + b.w; x += 3)
        for (DisplayObject* hit = player.hitTest({x, y}); hit; hit = hit->parent())
          if (hit == target) {
            player.press(x, y);
            player.release(x, y);
            player.pumpInput();
            settle();
            return true;
          }
    return false;
  };
  playLevel(1);
  backKey();
  ASSERT_TRUE(dialogShown());
  ASSERT_TRUE(tapUncovered("Menu_bt")) << "the question covers the whole menu button";
  ASSERT_TRUE(tapUncovered("optionPanel.levelSelect")) << "the question covers the whole button";
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(screen(), "level");
  // The back key on the strip asks the quit question afresh; no answers the old one.
  backKey();
  EXPECT_EQ(frame("gamesClose_mc"), 1);
  tap("no_btn");
  EXPECT_FALSE(player.exitRequested());
}

TEST_F(OptionsTest, TheTitlePageButtonLeavesTheLevelAndPlayLeadsToTheStrip) {
  playLevel(1);
  gotoOptionsAnd("menubt");
  EXPECT_EQ(screen(), "mainpage");
  tap("more_btn");
  EXPECT_EQ(web.opened.back().rfind("https://", 0), 0u);
  tap("play_btnm");
  EXPECT_EQ(screen(), "level");
  EXPECT_FALSE(shell->hostedLevel());
}

}  // namespace
}  // namespace lb::test
