// The rewarded-video advertising service: a banner unit that is refreshed on request, and rewarded
// videos that the app asks for and that report their progress as events.
//
// This desktop has no advertising network, so there are three stand-ins:
//  - the unsupported service (the default): isSupported() is false and every request throws;
//  - the simulated provider: a requested video shows a notice on the stage for a few seconds of
//    the player's timers and then reports that it was watched to its reward;
//  - FakeAdvertising for tests: records the calls and fires each event on demand.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/display_object.h"

namespace lb {

class Player;

enum class AdEvent {
  FailedToReceiveAd,
  ReceivedAd,
  ScreenPresented,
  ScreenDismissed,
  LeftApplication,
  RewardedVideoOpened,
  RewardedVideoStarted,
  RewardedVideoClosed,
  RewardedVideoRewarded,
};

struct AdNotice {
  AdEvent event;
  bool interstitial = false;  // ReceivedAd: the ad that arrived is an interstitial
};

// A request the service cannot make (not supported, not initialised, ...).
struct AdError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Advertising {
 public:
  virtual ~Advertising() = default;
  virtual bool isSupported() const = 0;
  virtual void init(const std::string& bannerUnitId) = 0;
  virtual void setBannerAdUnitId(const std::string& unitId) = 0;
  virtual void refreshAd() = 0;
  // Loads a rewarded video of the unit, and shows it as soon as it has loaded when
  // `showWhenLoaded`. Throws AdError when the request cannot be made.
  virtual void loadRewardedVideo(const std::string& unitId, bool showWhenLoaded) = 0;

  // Events reach `fn` for as long as `owner` lives, each as a top-level callback of the player.
  void listen(WeakObject owner, std::function<void(const AdNotice&)> fn);

 protected:
  void emit(const AdNotice& notice);

 private:
  struct Listener {
    WeakObject owner;
    std::function<void(const AdNotice&)> fn;
  };
  std::vector<Listener> listeners_;
};

std::unique_ptr<Advertising> makeUnsupportedAdvertising();
// `videoSeconds`: how long the simulated video's notice stays before it pays.
std::unique_ptr<Advertising> makeSimulatedAdvertising(Player& player, double videoSeconds = 3);

class FakeAdvertising : public Advertising {
 public:
  bool supported = true;
  bool refuseRequests = false;  // loadRewardedVideo throws
  std::vector<std::string> calls;  // "init <unit>", "banner <unit>", "refresh", "video <unit> show|load"

  bool isSupported() const override { return supported; }
  void init(const std::string& unit) override { calls.push_back("init " + unit); }
  void setBannerAdUnitId(const std::string& unit) override { calls.push_back("banner " + unit); }
  void refreshAd() override { calls.push_back("refresh"); }
  void loadRewardedVideo(const std::string& unit, bool showWhenLoaded) override;
  void fire(AdEvent event, bool interstitial = false) { emit({event, interstitial}); }
};

}  // namespace lb
