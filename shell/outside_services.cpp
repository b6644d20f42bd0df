// The advertising and sharing services as the shell sets them up at start-up, the handlers of
// their events, the rewarded-video request and the share picture.
#include <fstream>
#include <iterator>

#include "platform/services/advertising.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace lb::shell {

namespace {
constexpr const char* kSharePicture = "icon.png";
}  // namespace

void Shell::setUpAdvertising() {
  Advertising* ads = services_.ads;
  if (!ads || !ads->isSupported()) return;
  ads->init(settings::bannerAdUnit);
  ads->setBannerAdUnitId(settings::bannerAdUnit);
  // refreshAd: no banner is ever shown, but the service is asked to refresh it all the same.
  player_.setInterval(main_->weak(), kAdRefreshMs, [ads] { ads->refreshAd(); });
  ads->listen(main_->weak(), [this](const AdNotice& n) { onAdEvent(n); });
}

void Shell::onAdEvent(const AdNotice& notice) {
  auto moveAdblock = [this] {
    if (DisplayObject* block = find("adblock")) block->y = kAdblockAwayY;
  };
  switch (notice.event) {
    case AdEvent::FailedToReceiveAd:
    case AdEvent::ScreenPresented:
    case AdEvent::ScreenDismissed:
    case AdEvent::LeftApplication: moveAdblock(); break;
    case AdEvent::ReceivedAd:
      if (notice.interstitial) moveAdblock();
      break;
    case AdEvent::RewardedVideoOpened:
    case AdEvent::RewardedVideoStarted:
    case AdEvent::RewardedVideoClosed: break;
    case AdEvent::RewardedVideoRewarded:
      FBShareSuccess();
      soundcontinueFun();
      break;
  }
}

// Earn entry 2. Not while the app is idle or inactive; a request that fails pays nothing, quietly.
void Shell::showRewardedVideoAd() {
  if (state_.advar || !services_.ads) return;
  try {
    services_.ads->loadRewardedVideo(settings::rewardedVideoAdUnit, true);
  } catch (const std::exception&) {
  }
}

void Shell::setUpSharing() {
  Sharing* sharing = services_.sharing;
  if (!sharing || !sharing->isSupported()) return;
  sharingReady_ = true;
  if (!sharing->supportsNetwork()) return;
  sharing->initNetwork(settings::socialNetworkAppId, "");
  // onFacebookEvent: logins and invites change nothing in the shell.
  sharing->listenNetwork(main_->weak(), [](NetworkEvent) {});
}

// Loads on a later turn; a picture that cannot be read leaves the share picture unset.
void Shell::loadSharePicture() {
  if (services_.levelFolder.empty()) return;
  std::string path = services_.levelFolder + "/" + kSharePicture;
  player_.setTimeout(main_->weak(), 0, [this, path] {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || bytes.empty()) return;
    bitmapData = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));  // OnImageLoad
  });
}

}  // namespace lb::shell
