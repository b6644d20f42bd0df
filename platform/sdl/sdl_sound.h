// Sound through SDL_mixer: content/sounds/<name>.wav, .ogg or .mp3 when such a file exists.
// A sound without a file, or every sound when no audio device opens, is silent. Played once, it
// ends at once, as a sound of no length would: its channel is not kept, so effects played by a
// long-lived owner (the shell, a level's scene) do not pile up. Played in a loop (more than once),
// it is tracked as a channel that plays until it is stopped, so that stopping, volume and stop-all
// behave the same with or without content.
//
// The device may be opened after construction (open()), so that a window shows its first frame
// before the audio is started. A sound played before the device opens stays silent. When the device
// does not open (no sound card), SDL's audio subsystem is shut down on a thread of its own: the
// shutdown waits for SDL's device-watch thread to wake from its sleep (up to 100 ms), and the game
// does not wait with it. The destructor joins that thread.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/sound.h"

struct Mix_Chunk;

namespace lb::sdl {

struct Mixer;

class SdlSound : public Sound {
 public:
  // `contentFolder` may be "" (no sound files at all). With `openNow` the audio device is opened
  // at once; otherwise on open().
  explicit SdlSound(const std::string& contentFolder, bool openNow = true);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  ChannelId play(const std::string& name, int loops, WeakObject owner) override;
  void stop(ChannelId ch) override;
  void setVolume(ChannelId ch, double volume) override;
  void stopAll() override;
  bool playing(ChannelId ch) const override;
  void reap() override;

  // Opens the audio device, once; later calls do nothing. Sounds play silently when it fails.
  void open();
  bool audible() const { return open_; }
  // The channels kept now (playing, or silent loops), for tests.
  std::size_t channelCount() const { return channels_.size(); }

 private:
  struct Channel {
    ChannelId id;
    std::string name;
    WeakObject owner;
    bool ownerless;
    int mixer;  // SDL_mixer channel; -1: silent; -2: its mixer channel went to a later play
  };
  bool open_ = false, tried_ = false;
  const Mixer* mix_ = nullptr;  // SDL_mixer, loaded by open()
  std::thread closer_;  // shuts a failed audio start down
  std::string soundFolder_;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: the sound has no file
  std::vector<Channel> channels_;
  ChannelId next_ = 1;

  Mix_Chunk* chunk(const std::string& name);
  const Channel* find(ChannelId ch) const;
  void halt(const Channel& c);
};

}  // namespace lb::sdl
