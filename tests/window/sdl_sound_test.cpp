#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/sdl/sdl_sound.h"
#include "tests/platform/temp_dir.h"
#include "tests/scene/fixture.h"

namespace lb::sdl {
namespace {

// A mono 16-bit WAV of `ms` milliseconds of silence.
void writeWav(const std::string& path, int ms) {
  const std::uint32_t rate = 22050, samples = rate * ms / 1000, bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

// The dummy audio driver plays in real time without a sound card, so files really play and end.
struct SdlSoundTest : ::testing::Test {
  test::TempDir dir;
  SdlSoundTest() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(dir.path / "sounds");
    writeWav(dir / "sounds/blip.wav", 60);
  }
};

// Without a file a sound played once is of no length: it has ended when play() returns, and keeps
// no channel. A loop plays on, silent, until stopped.
TEST_F(SdlSoundTest, SoundsWithoutAFileEndAtOnceWhenPlayedOnceAndLoopUntilStopped) {
  SdlSound sound(dir.path.string());
  ObjectPtr owner = std::make_shared<DisplayObject>();
  ChannelId a = sound.play("nosuchsound", 1, owner->weak());
  ChannelId b = sound.play("nosuchsound", 10000, owner->weak());
  ChannelId c = sound.play("../sounds/blip", 1, owner->weak());  // not a plain name: no file is opened
  ChannelId d = sound.play("nosuchsound", 2, WeakObject{});
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  EXPECT_FALSE(sound.playing(a));
  EXPECT_FALSE(sound.playing(c));
  EXPECT_TRUE(sound.playing(b));
  EXPECT_TRUE(sound.playing(d));
  EXPECT_EQ(sound.channelCount(), 2u);
  sound.setVolume(a, 0.5);  // an ended sound: no harm
  sound.stop(a);
  EXPECT_FALSE(sound.playing(a));
  EXPECT_TRUE(sound.playing(b));
  sound.stop(d);
  EXPECT_FALSE(sound.playing(d));
  sound.setVolume(b, 2.0);  // out of range: clamped, no harm
  sound.stopAll();
  EXPECT_FALSE(sound.playing(b));
  EXPECT_FALSE(sound.playing(c));
  sound.stop(b);  // stopping a stopped channel does nothing
}

TEST_F(SdlSoundTest, ReapStopsChannelsWhoseOwnerIsGoneButNotAppWideOnes) {
  SdlSound sound(dir.path.string());
  ObjectPtr owner = std::make_shared<DisplayObject>();
  ChannelId owned = sound.play("music", 10000, owner->weak());
  ChannelId appWide = sound.play("music", 10000, WeakObject{});
  owner.reset();
  sound.reap();
  EXPECT_FALSE(sound.playing(owned));
  EXPECT_TRUE(sound.playing(appWide));
}

// Opened later, the device plays only what is played after it opens; a device that cannot open
// (an ALSA device that does not exist, or no ALSA at all) leaves every sound silent but tracked.
TEST_F(SdlSoundTest, OpensOnlyWhenAskedAndPlaysOnSilentlyWhenTheDeviceFails) {
  {
    SdlSound sound(dir.path.string(), false);
    EXPECT_FALSE(sound.audible());
    ChannelId early = sound.play("blip", 1, WeakObject{});
    ChannelId earlyLoop = sound.play("blip", 10000, WeakObject{});
    EXPECT_FALSE(sound.playing(early));  // silent, played once: of no length
    sound.open();
    if (!sound.audible()) GTEST_SKIP() << "no audio device, even the dummy one";
    sound.open();  // a second open does nothing
    EXPECT_TRUE(sound.audible());
    EXPECT_TRUE(sound.playing(earlyLoop));  // a silent loop: plays until stopped
    ChannelId later = sound.play("blip", 1, WeakObject{});
    EXPECT_TRUE(sound.playing(later));
    for (int i = 0; i < 200 && sound.playing(later); ++i) SDL_Delay(10);
    EXPECT_FALSE(sound.playing(later)) << "a sound played after the device opened did not play to its end";
    EXPECT_TRUE(sound.playing(earlyLoop));
    EXPECT_FALSE(sound.playing(early));
  }
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::setenv("AUDIODEV", "lockbox-no-such-device", 1);
  {
    SdlSound sound(dir.path.string());
    EXPECT_FALSE(sound.audible());
    ChannelId once = sound.play("blip", 1, WeakObject{});
    EXPECT_FALSE(sound.playing(once));  // silent, played once: of no length
    ChannelId a = sound.play("blip", 2, WeakObject{});
    ChannelId b = sound.play("blip", 3, WeakObject{});
    sound.setVolume(a, 0.5);
    EXPECT_TRUE(sound.playing(a));
    sound.stop(a);
    EXPECT_FALSE(sound.playing(a));
    EXPECT_TRUE(sound.playing(b));
    sound.reap();
    EXPECT_TRUE(sound.playing(b));
    sound.stopAll();
    EXPECT_FALSE(sound.playing(b));
  }
  ::unsetenv("AUDIODEV");
  // The audio subsystem was shut down: a device opens again afterwards.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSound again(dir.path.string());
  EXPECT_TRUE(again.audible());
}

TEST_F(SdlSoundTest, AFilePlaysToItsEndOrUntilStopped) {
  SdlSound sound(dir.path.string());
  if (!sound.audible()) GTEST_SKIP() << "no audio device, even the dummy one";
  ChannelId once = sound.play("blip", 1, WeakObject{});
  ChannelId looped = sound.play("blip", 2147483647, WeakObject{});
  EXPECT_TRUE(sound.playing(once));
  EXPECT_TRUE(sound.playing(looped));
  for (int i = 0; i < 200 && sound.playing(once); ++i) SDL_Delay(10);
  EXPECT_FALSE(sound.playing(once)) << "a 60 ms sound played once is still playing after 2 s";
  EXPECT_TRUE(sound.playing(looped));
  sound.stop(looped);
  EXPECT_FALSE(sound.playing(looped));
}

// Passes every call to the window's sound, counting the effects and keeping the loops' channels.
struct CountingSound : Sound {
  SdlSound& inner;
  int effects = 0;
  std::vector<ChannelId> loops;
  explicit CountingSound(SdlSound& s) : inner(s) {}
  ChannelId play(const std::string& name, int n, WeakObject owner) override {
    ChannelId ch = inner.play(name, n, std::move(owner));
    if (n <= 1) ++effects;
    else loops.push_back(ch);
    return ch;
  }
  void stop(ChannelId ch) override { inner.stop(ch); }
  void setVolume(ChannelId ch, double v) override { inner.setVolume(ch, v); }
  void stopAll() override { inner.stopAll(); }
  bool playing(ChannelId ch) const override { return inner.playing(ch); }
  void reap() override { inner.reap(); }
};

// No sound files ship: a level's click on every move, played by its scene (which lives as long as
// the level), must not keep a channel per tap. A thousand taps leave the music's loop and no more.
struct SilentEffects : scene::test::SceneFixture {
  SdlSound window{"", false};
  CountingSound counting{window};
  SilentEffects() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    window.open();
    scene::setSoundService(&counting);
  }
  // The level goes, and the service is unset, before the sounds it may still call are destroyed.
  ~SilentEffects() override {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    scene::setSoundService(nullptr);
  }
};

TEST_F(SilentEffects, AThousandTapsLeaveTheChannelCountBounded) {
  scene::LevelBuilder b = scene::test::skeleton(2, {}, 2, scene::SoundSet::Full);
  b.nav("img1", {{"rightbtn", "img2"}});
  b.nav("img2", {{"leftbtn", "img1"}});
  play(b.build());
  ASSERT_EQ(counting.loops.size(), 1u);  // the music
  const std::size_t atStart = window.channelCount();
  const int effectsAtStart = counting.effects;
  for (int i = 0; i < 500; ++i) {
    tap("rightbtn");
    tap("leftbtn");
  }
  ASSERT_EQ(view(), "img1");
  EXPECT_GE(counting.effects - effectsAtStart, 1000);  // every tap clicked
  EXPECT_EQ(window.channelCount(), atStart);
  EXPECT_LE(window.channelCount(), 2u);
  EXPECT_TRUE(window.playing(counting.loops.front()));  // the loop plays on
}

}  // namespace
}  // namespace lb::sdl
