/*
 * Holds the shell's fixed addresses and identifiers, and forms store and video addresses by
 * appending an identifier to a fixed prefix.
 */
#include "shell/settings.h"

#include <array>

namespace lb::shell::settings {

// The extern declarations in the header give these const strings external linkage; without that
// include they would be local to this file and the shell would not link.
const std::string moreAppsUrl = "https://apps.example.com/developer?id=Lockbox+Games";
const std::string storeIdentifier = "com.example.lockbox";
const std::string shareThumbnailUrl = "https://www.example.com/lockbox/share-thumbnail.png";
const std::string bannerAdUnit = "ca-app-pub-0000000000000000/0000000001";
const std::string rewardedVideoAdUnit = "ca-app-pub-0000000000000000/0000000002";
const std::string socialNetworkAppId = "000000000000000";
const std::string servicesProvider = "none";

// The identifier is appended as it stands, with no escaping, so it must already be fit for a query
// string.
std::string storePageUrl(const std::string& identifier) {
  return "https://apps.example.com/store/apps/details?id=" + identifier;
}

namespace {
// The video identifiers (eleven characters each) of the 35 walkthroughs.
constexpr std::array<const char*, 35> kWalkthroughVideos = {
    "LockboxWT01", "LockboxWT02", "LockboxWT03", "LockboxWT04", "LockboxWT05", "LockboxWT06", "LockboxWT07",
    "LockboxWT08", "LockboxWT09", "LockboxWT10", "LockboxWT11", "LockboxWT12", "LockboxWT13", "LockboxWT14",
    "LockboxWT15", "LockboxWT16", "LockboxWT17", "LockboxWT18", "LockboxWT19", "LockboxWT20", "LockboxWT21",
    "LockboxWT22", "LockboxWT23", "LockboxWT24", "LockboxWT25", "LockboxWT26", "LockboxWT27", "LockboxWT28",
    "LockboxWT29", "LockboxWT30", "LockboxWT31", "LockboxWT32", "LockboxWT33", "LockboxWT34", "LockboxWT35",
};
}  // namespace

// Level 1 reads entry 0 and level 35 entry 34. The range test must come before the cast, which
// would turn a negative index into a huge one. The shell opens no page for "".
std::string walkthroughUrl(int level) {
  if (level < 1 || level > static_cast<int>(kWalkthroughVideos.size())) return "";
  return std::string("https://video.example.com/watch?v=") + kWalkthroughVideos[static_cast<std::size_t>(level - 1)];
}

}  // namespace lb::shell::settings
