// The four sound sets, the mute switch and pause, on the recording sound service.
#include <algorithm>

#include "fixture.h"

namespace lb::scene::test {
namespace {

// Returns the builder and not the level, so a test can add objects or choose the clicking buttons
// before build().
LevelBuilder soundLevel(SoundSet set) {
  LevelBuilder b = skeleton(2, {4}, 2, set);
  b.nav("img1", {{"rightbtn", "img2"}});
  b.nav("img2", {{"downbtn", "img1"}});
  b.view("img1").hotspots({"click4"});
  b.view("img4").item("itm1");
  return b;
}

struct Sounds : SceneFixture {
  // Counts calls over the whole log, whether or not the sound still plays; an empty name matches
  // every sound. Use musicPlaying() for what is heard now.
  int count(const std::string& op, const std::string& name = "") {
    return static_cast<int>(std::count_if(sound.calls().begin(), sound.calls().end(), [&](const auto& c) {
      return c.op == op && (name.empty() || c.name == name);
    }));
  }
  bool musicPlaying() { return sound.countPlaying("bg") > 0; }
};

TEST_F(Sounds, TheMusicStartsWithTheGameAndTheSwitchStopsAndRestartsIt) {
  play(soundLevel(SoundSet::Full).build());
  ASSERT_EQ(count("play", "bg"), 1);
  // Reads the last call in the log, so the music must be the last thing the start of the game
  // plays.
  EXPECT_EQ(sound.calls().back().loops, 10000);
  EXPECT_TRUE(musicPlaying());
  tap("mute");
  EXPECT_FALSE(musicPlaying());
  EXPECT_EQ(flag("soundStatus"), 0);
  EXPECT_EQ(clip("mute").currentFrame(), 2);
  tap("rightbtn");
  EXPECT_EQ(clip("mute").currentFrame(), 2);  // the switch keeps its frame from view to view
  tap("mute");
  EXPECT_TRUE(musicPlaying());
  // Switching on again is a new play call, not a resumed one, hence 2.
  EXPECT_EQ(count("play", "bg"), 2);
  EXPECT_EQ(clip("mute").currentFrame(), 1);
}

TEST_F(Sounds, PauseStopsEverySoundAndResumeRestartsTheMusicOnlyWhenSwitchedOn) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    play(soundLevel(SoundSet::Full).build());
    if (muted) tap("mute");
    // The log runs on through both rounds, so the check compares with this count. The first round
    // goes from 1 to 2; the muted one starts at 3 and stays there.
    int musicPlays = count("play", "bg");
    tap("pausebtn");
    EXPECT_EQ(sound.calls().back().op, "stopAll");
    EXPECT_TRUE(visible("pausemc"));
    EXPECT_FALSE(visible("pausebtn"));
    EXPECT_TRUE(scene().get("pauseStatus"));
    tap("pausemc");
    EXPECT_FALSE(visible("pausemc"));
    EXPECT_TRUE(visible("pausebtn"));
    EXPECT_EQ(count("play", "bg"), musicPlays + (muted ? 0 : 1));
    // Takes this round's level off the stage before the next is played.
    player.stage().removeChild(root.get());
  }
}

TEST_F(Sounds, ASlotDraggedBeforeAPauseStaysUnderThePauseCover) {
  play(soundLevel(SoundSet::Full).build());
  // Read before the drag, so that the later press aims at the place where the slot rests.
  scene().showSlot("side1");
  Point home = centre("side1");
  dragTo("side1", {home.x + 80, home.y});  // dragged slots are drawn over everything meanwhile
  tap("pausebtn");
  player.press(home.x, home.y);  // the cover takes it and resumes; the slot is not dragged
  player.tick();
  EXPECT_EQ(player.dragged(), nullptr);
  EXPECT_FALSE(visible("pausemc"));
  player.release(home.x, home.y);
  settle();
}

TEST_F(Sounds, AStopAllFromOutsideLeavesTheSwitchShowingOn) {
  play(soundLevel(SoundSet::Full).build());
  // Goes straight to the service, so the switch is not told and still counts as on. The first tap
  // therefore turns it off, and only the second restarts the music.
  sound.stopAll();
  tap("mute");  // stops a channel already silent, shows off
  EXPECT_EQ(clip("mute").currentFrame(), 2);
  EXPECT_FALSE(musicPlaying());
  tap("mute");
  EXPECT_TRUE(musicPlaying());
}

TEST_F(Sounds, ClicksOnNavigationAndPickUpSounds) {
  play(soundLevel(SoundSet::Full).build());
  tap("rightbtn");
  tap("downbtn");
  EXPECT_EQ(count("play", "snd1"), 2);
  tap("click4");  // hotspots are silent unless the level says so
  EXPECT_EQ(count("play", "snd1"), 2);
  tap("itm1");
  EXPECT_EQ(count("play", "snd2"), 1);
  tap("closebtn");
  // One click each for rightbtn, downbtn and closebtn makes 3; click4 adds none.
  EXPECT_EQ(count("play", "snd1"), 3);
}

TEST_F(Sounds, AnItemArmedWithoutThePickUpSoundIsTakenSilently) {
  LevelBuilder b = soundLevel(SoundSet::Full);
  Obj box = itemHolder("box", "box", {"itm2"});
  // The false arms itm2 without its pick-up sound. The step below puts the box on frame 2, where
  // this arming takes place.
  box.steps[2] = {rest(), armItems({own("itm2")}, false)};
  b.view("img4").add(box).step(pose("box", 2));
  play(b.build());
  tap("click4");
  tap("box.itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  EXPECT_TRUE(visible("side2"));
  EXPECT_EQ(count("play", "snd2"), 0);
  // An ordinary item in the same view still sounds, so the silence belongs to how itm2 was armed.
  tap("itm1");
  EXPECT_EQ(count("play", "snd2"), 1);
}

TEST_F(Sounds, ALevelMayLeaveSomeButtonsSilent) {
  LevelBuilder b = soundLevel(SoundSet::EffectsOnly);
  // Only the buttons listed here click: rightbtn adds one and downbtn none.
  b.clickOn({"rightbtn", "closebtn"});
  play(b.build());
  tap("rightbtn");
  tap("downbtn");
  EXPECT_EQ(count("play", "snd1"), 1);
}

TEST_F(Sounds, TheEffectsOnlyAndSilentSets) {
  play(soundLevel(SoundSet::EffectsOnly).build());
  EXPECT_EQ(count("play", "bg"), 0);
  EXPECT_EQ(scene().find("mute"), nullptr);
  EXPECT_EQ(scene().find("pausebtn"), nullptr);
  tap("click4");
  tap("itm1");
  EXPECT_EQ(count("play", "snd2"), 1);
  player.stage().removeChild(root.get());

  // A new recorder empties the log, so the last check judges the silent set alone. The old level
  // leaves the stage first, which keeps any call made by its removal out of the new log.
  sound = RecordingSound{};
  play(soundLevel(SoundSet::Silent).build());
  tap("rightbtn");
  tap("downbtn");
  tap("click4");
  tap("itm1");
  EXPECT_TRUE(sound.calls().empty());
}

TEST_F(Sounds, TheLevelsChannelsStopWithTheLevel) {
  play(soundLevel(SoundSet::Full).build());
  EXPECT_TRUE(musicPlaying());
  // The fixture's root is not reset, so leaving the stage must be enough to end the music.
  player.stage().removeChild(root.get());
  sound.reap();
  EXPECT_FALSE(musicPlaying());
}

}  // namespace
}  // namespace lb::scene::test
