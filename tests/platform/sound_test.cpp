/*
 * Checks the sound service that plays nothing aloud but records what it is asked to do. Each
 * play() gives a channel that lasts until stop(), stopAll() or reap() ends it, and the calls are
 * logged in order with their arguments. The second case covers reap(), which ends channels by the
 * state of their owners.
 */
#include <gtest/gtest.h>

#include "platform/services/sound.h"

namespace lb {
namespace {

TEST(RecordingSound, RecordsCallsAndKeepsChannelsUntilStopped) {
  RecordingSound sound;
  auto owner = std::make_shared<DisplayObject>();
  ChannelId music = sound.play("bgSound", 2147483647, owner);
  ChannelId click = sound.play("click", 1, owner);
  // 0 is not handed out as a channel.
  EXPECT_NE(music, 0);
  EXPECT_NE(music, click);
  sound.setVolume(music, 0.5);
  EXPECT_TRUE(sound.playing(music));
  EXPECT_EQ(sound.countPlaying("click"), 1);

  sound.stop(click);
  EXPECT_FALSE(sound.playing(click));
  EXPECT_EQ(sound.playingNames(), std::vector<std::string>{"bgSound"});
  sound.stopAll();
  EXPECT_FALSE(sound.playing(music));

  const auto& calls = sound.calls();
  // Two plays, a volume, a stop and a stopAll; the queries in between are not logged.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].op, "play");
  EXPECT_EQ(calls[0].name, "bgSound");
  EXPECT_EQ(calls[0].loops, 2147483647);
  EXPECT_EQ(calls[2].op, "volume");
  EXPECT_EQ(calls[2].volume, 0.5);
  EXPECT_EQ(calls[3].op, "stop");
  EXPECT_EQ(calls[3].ch, click);
  EXPECT_EQ(calls[4].op, "stopAll");
}

TEST(RecordingSound, ReapStopsChannelsOfGoneOwnersButNotAppWideOnes) {
  RecordingSound sound;
  auto level = std::make_shared<DisplayObject>();
  auto destroyed = std::make_shared<DisplayObject>();
  level->addChild(destroyed);
  auto freed = std::make_shared<DisplayObject>();
  auto alive = std::make_shared<DisplayObject>();

  ChannelId a = sound.play("door", 1, destroyed);
  ChannelId b = sound.play("steps", 1, freed);
  ChannelId c = sound.play("clock", 0, alive);
  // An empty owner makes the channel app-wide. reap() has to tell it from "steps", whose owner did
  // exist and is gone, although neither leads to an object any more.
  ChannelId d = sound.play("bgSound", 99, WeakObject{});
  level->removeChild(destroyed.get());  // destroyed, though still referenced here
  freed.reset();
  sound.reap();

  EXPECT_FALSE(sound.playing(a));
  EXPECT_FALSE(sound.playing(b));
  EXPECT_TRUE(sound.playing(c));
  EXPECT_TRUE(sound.playing(d));
  EXPECT_EQ(sound.calls().size(), 4u);  // reaping is not a call of the game
}

}  // namespace
}  // namespace lb
