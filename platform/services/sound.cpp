// The recording sound double.
#include <algorithm>

#include "platform/services/sound.h"

namespace lb {

namespace {

bool isEmpty(const WeakObject& w) {
  WeakObject none;
  return !w.owner_before(none) && !none.owner_before(w);
}

bool gone(const WeakObject& w) {
  auto o = w.lock();
  return !o || o->destroyed();
}

}  // namespace

ChannelId RecordingSound::play(const std::string& name, int loops, WeakObject owner) {
  ChannelId id = next_++;
  calls_.push_back({"play", name, id, loops, 0});
  bool ownerless = isEmpty(owner);
  channels_.push_back({id, name, std::move(owner), ownerless});
  return id;
}

void RecordingSound::stop(ChannelId ch) {
  calls_.push_back({"stop", {}, ch, 0, 0});
  std::erase_if(channels_, [&](const Channel& c) { return c.id == ch; });
}

void RecordingSound::setVolume(ChannelId ch, double volume) { calls_.push_back({"volume", {}, ch, 0, volume}); }

void RecordingSound::stopAll() {
  calls_.push_back({"stopAll", {}, 0, 0, 0});
  channels_.clear();
}

bool RecordingSound::playing(ChannelId ch) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.id == ch; });
}

// Not recorded as a call: the player reaps on every tick. Dropping the channel also drops its
// reference to the owner, which may belong to a level module about to be released.
void RecordingSound::reap() {
  std::erase_if(channels_, [](const Channel& c) { return !c.ownerless && gone(c.owner); });
}

std::vector<std::string> RecordingSound::playingNames() const {
  std::vector<std::string> names;
  for (auto& c : channels_) names.push_back(c.name);
  return names;
}

int RecordingSound::countPlaying(const std::string& name) const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.name == name; }));
}

}  // namespace lb
