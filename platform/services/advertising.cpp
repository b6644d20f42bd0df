#include "platform/services/advertising.h"

#include <algorithm>

#include "platform/core/player.h"
#include "platform/services/simulated_notice.h"

namespace lb {

namespace {

bool alive(const WeakObject& w) {
  auto o = w.lock();
  return o && !o->destroyed();
}

class UnsupportedAdvertising : public Advertising {
 public:
  bool isSupported() const override { return false; }
  void init(const std::string&) override {}
  void setBannerAdUnitId(const std::string&) override {}
  void refreshAd() override {}
  void loadRewardedVideo(const std::string&, bool) override { throw AdError("advertising is not supported"); }
};

// A video request shows a notice for a few seconds, then reports the whole life of a watched
// video: opened and started at once, rewarded and closed when the notice goes.
class SimulatedAdvertising : public Advertising {
 public:
  SimulatedAdvertising(Player& player, double seconds) : player_(player), seconds_(seconds) {}
  bool isSupported() const override { return true; }
  void init(const std::string& unit) override { initialised_ = !unit.empty(); }
  void setBannerAdUnitId(const std::string&) override {}
  void refreshAd() override {}
  void loadRewardedVideo(const std::string& unit, bool showWhenLoaded) override {
    if (!initialised_) throw AdError("advertising is not initialised");
    if (unit.empty()) throw AdError("no rewarded-video unit");
    if (!showWhenLoaded || playing_) return;  // a video kept for later is never shown here
    playing_ = true;
    emit({AdEvent::RewardedVideoOpened});
    emit({AdEvent::RewardedVideoStarted});
    std::weak_ptr<int> self = token_;
    showSimulatedNotice(player_, "simulatedVideo", "Rewarded video (simulated)", seconds_, [this, self] {
      if (self.expired()) return;  // the provider is gone
      playing_ = false;
      emit({AdEvent::RewardedVideoRewarded});
      emit({AdEvent::RewardedVideoClosed});
    });
  }

 private:
  Player& player_;
  double seconds_;
  bool initialised_ = false;
  bool playing_ = false;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);  // tells a late notice whether this still exists
};

}  // namespace

void Advertising::listen(WeakObject owner, std::function<void(const AdNotice&)> fn) {
  listeners_.push_back({std::move(owner), std::move(fn)});
}

void Advertising::emit(const AdNotice& notice) {
  std::erase_if(listeners_, [](const Listener& l) { return !alive(l.owner); });
  auto listeners = listeners_;  // a handler may add listeners
  for (auto& l : listeners) {
    if (!alive(l.owner)) continue;
    if (Player::exists())
      Player::current().run([&] { l.fn(notice); });
    else
      l.fn(notice);
  }
}

std::unique_ptr<Advertising> makeUnsupportedAdvertising() { return std::make_unique<UnsupportedAdvertising>(); }

std::unique_ptr<Advertising> makeSimulatedAdvertising(Player& player, double videoSeconds) {
  return std::make_unique<SimulatedAdvertising>(player, videoSeconds);
}

void FakeAdvertising::loadRewardedVideo(const std::string& unit, bool showWhenLoaded) {
  calls.push_back("video " + unit + (showWhenLoaded ? " show" : " load"));
  if (refuseRequests) throw AdError("request refused");
}

}  // namespace lb
