// The shell's settings: web addresses, the advertising units and the social-network identifier.
// The values are placeholders; this file is the one place to change them.
#pragma once

#include <string>

namespace lb::shell::settings {

// The maker's list of apps in the app store (the title page's more button).
extern const std::string moreAppsUrl;
// The walkthrough video of a level, 1 to 35; "" for any other number.
std::string walkthroughUrl(int level);
// The app's identifier in the app store, from which its store page address is formed.
extern const std::string storeIdentifier;
std::string storePageUrl(const std::string& identifier);
// The picture that the social-network share shows.
extern const std::string shareThumbnailUrl;
// Advertising: the banner unit and the rewarded-video unit.
extern const std::string bannerAdUnit;
extern const std::string rewardedVideoAdUnit;
// The social network's numeric application identifier.
extern const std::string socialNetworkAppId;
// The advertising and sharing provider of this desktop: "none" (the services report that they
// are not supported) or "simulated" (videos and shares complete after a short notice). The
// environment variable LOCKBOX_SERVICES, when set, takes its place.
extern const std::string servicesProvider;

}  // namespace lb::shell::settings
