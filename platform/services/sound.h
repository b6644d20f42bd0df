// Sound playback by name. Sounds without a file are silent: a loop is still tracked as a channel,
// so that stopping, volume and stop-all behave the same with or without content, while a sound
// played once ends at once, as one of no length would (the window's service; the recording double
// below keeps every channel until it is stopped, for tests to see).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/display_object.h"

namespace lb {

using ChannelId = int;  // 0: none

class Sound {
 public:
  virtual ~Sound() = default;
  // Plays `name` once (loops 1) or `loops` times; the channel is stopped when `owner` is destroyed.
  // An empty `owner` (WeakObject{}) makes the channel app-wide: only stop() and stopAll() end it.
  virtual ChannelId play(const std::string& name, int loops, WeakObject owner) = 0;
  virtual void stop(ChannelId ch) = 0;
  virtual void setVolume(ChannelId ch, double volume) = 0;
  virtual void stopAll() = 0;
  virtual bool playing(ChannelId ch) const = 0;
  // Stops the channels whose owner is gone; the player calls it after unloads and on every tick.
  virtual void reap() = 0;
};

// Records every call but reap() (which the player makes on every tick); channels stay "playing"
// until stopped, by stop(), stopAll() or reap() once their owner is gone (a test double).
class RecordingSound : public Sound {
 public:
  struct Call {
    std::string op;    // "play", "stop", "volume", "stopAll"
    std::string name;  // sound name for play
    ChannelId ch = 0;
    int loops = 0;
    double volume = 0;
  };
  ChannelId play(const std::string& name, int loops, WeakObject owner) override;
  void stop(ChannelId ch) override;
  void setVolume(ChannelId ch, double volume) override;
  void stopAll() override;
  bool playing(ChannelId ch) const override;
  void reap() override;
  const std::vector<Call>& calls() const { return calls_; }
  // Names of the channels playing now.
  std::vector<std::string> playingNames() const;
  int countPlaying(const std::string& name) const;

 private:
  struct Channel {
    ChannelId id;
    std::string name;
    WeakObject owner;
    bool ownerless;
  };
  std::vector<Call> calls_;
  std::vector<Channel> channels_;
  ChannelId next_ = 1;
};

}  // namespace lb
