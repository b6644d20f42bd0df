// The social-sharing service: a social network's login and share dialog, and the device's generic
// share of a text with a picture. Each share reports once how it ended.
//
// Stand-ins, as for advertising: the unsupported service (the default) supports nothing; the
// simulated provider logs in after a moment and completes every share after a notice of a few
// seconds on the player's timers; FakeSharing for tests records the requests and reports each
// outcome on demand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/display_object.h"

namespace lb {

class Player;

enum class ShareResult { Done, Cancelled, Failed };
enum class NetworkEvent { LoggedIn, LoggedOut, LoginCancelled, LoginFailed, AppInviteOpened };

// The encoded bytes of a picture file, as loaded; null when there is none.
using PictureBytes = std::shared_ptr<const std::vector<unsigned char>>;

struct NetworkShare {
  std::string title, text, link, pictureUrl;
};

struct GenericShare {
  std::string subject, message;
  bool markup = false;  // false: the message is plain text
  PictureBytes picture;
  int pictureWidth = 0, pictureHeight = 0;
};

using ShareDone = std::function<void(ShareResult)>;

class Sharing {
 public:
  virtual ~Sharing() = default;
  virtual bool isSupported() const = 0;
  virtual bool supportsNetwork() const = 0;
  virtual void initNetwork(const std::string& appId, const std::string& extra) = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void login(const std::string& permission) = 0;
  // `done` runs once, on a later turn, while `owner` lives.
  virtual void showShareDialog(const NetworkShare& share, WeakObject owner, ShareDone done) = 0;
  virtual bool genericShareAvailable() const = 0;
  virtual void shareGeneric(const GenericShare& share, WeakObject owner, ShareDone done) = 0;

  // Network events reach `fn` for as long as `owner` lives, as top-level callbacks of the player.
  void listenNetwork(WeakObject owner, std::function<void(NetworkEvent)> fn);

 protected:
  void emit(NetworkEvent event);
  // Runs `done(result)` as a top-level callback, unless `owner` is gone.
  static void report(const WeakObject& owner, const ShareDone& done, ShareResult result);

 private:
  struct Listener {
    WeakObject owner;
    std::function<void(NetworkEvent)> fn;
  };
  std::vector<Listener> listeners_;
};

std::unique_ptr<Sharing> makeUnsupportedSharing(Player& player);
std::unique_ptr<Sharing> makeSimulatedSharing(Player& player, double shareSeconds = 2);

class FakeSharing : public Sharing {
 public:
  bool supported = true;
  bool network = true;
  bool loggedIn = false;
  bool generic = true;
  std::vector<std::string> logins;     // the permissions asked for
  std::vector<std::string> inits;      // "<appId>|<extra>"
  std::vector<NetworkShare> dialogs;
  std::vector<GenericShare> generics;

  bool isSupported() const override { return supported; }
  bool supportsNetwork() const override { return network; }
  void initNetwork(const std::string& appId, const std::string& extra) override { inits.push_back(appId + "|" + extra); }
  bool isLoggedIn() const override { return loggedIn; }
  void login(const std::string& permission) override { logins.push_back(permission); }
  void showShareDialog(const NetworkShare& share, WeakObject owner, ShareDone done) override;
  bool genericShareAvailable() const override { return generic; }
  void shareGeneric(const GenericShare& share, WeakObject owner, ShareDone done) override;

  // Report the outcome of the oldest open share dialog / generic share; false if none is open.
  bool finishDialog(ShareResult result);
  bool finishGeneric(ShareResult result);
  void fireNetwork(NetworkEvent event) { emit(event); }

 private:
  struct Open {
    WeakObject owner;
    ShareDone done;
  };
  std::vector<Open> openDialogs_, openGenerics_;
  static bool finishOldest(std::vector<Open>& open, ShareResult result);
};

}  // namespace lb
