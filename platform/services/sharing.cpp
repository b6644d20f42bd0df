/*
 * Implements the unsupported, simulated and test versions of sharing over a common way of calling
 * back. Outcomes of shares go through report() and network events through emit(); both skip owners
 * that are gone and run the callback through the current player when there is one. The versions
 * differ in what triggers the outcome: a deferred call, the end of a notice, or a test asking for
 * it.
 */
#include "platform/services/sharing.h"

#include "platform/core/player.h"
#include "platform/services/simulated_notice.h"

namespace lb {

namespace {

// A destroyed object may still be held by a strong reference, so locking alone does not prove it
// usable.
bool alive(const WeakObject& w) {
  auto o = w.lock();
  return o && !o->destroyed();
}

// Nothing is supported; a share asked for anyway fails on the next turn.
class UnsupportedSharing : public Sharing {
 public:
  explicit UnsupportedSharing(Player& player) : player_(player) {}
  bool isSupported() const override { return false; }
  bool supportsNetwork() const override { return false; }
  void initNetwork(const std::string&, const std::string&) override {}
  bool isLoggedIn() const override { return false; }
  void login(const std::string&) override {}
  void showShareDialog(const NetworkShare&, WeakObject owner, ShareDone done) override { fail(owner, done); }
  bool genericShareAvailable() const override { return false; }
  void shareGeneric(const GenericShare&, WeakObject owner, ShareDone done) override { fail(owner, done); }

 private:
  Player& player_;
  void fail(WeakObject owner, ShareDone done) {
    // Deferred so that the callback does not run inside the caller's own request.
    player_.defer(owner, [owner, done] { report(owner, done, ShareResult::Failed); });
  }
};

// Logs in a moment after it is asked to, and completes each share after its notice.
class SimulatedSharing : public Sharing {
 public:
  SimulatedSharing(Player& player, double seconds) : player_(player), seconds_(seconds) {}
  bool isSupported() const override { return true; }
  bool supportsNetwork() const override { return true; }
  void initNetwork(const std::string& appId, const std::string&) override { initialised_ = !appId.empty(); }
  bool isLoggedIn() const override { return loggedIn_; }
  void login(const std::string&) override {
    // The notice may outlast this service, so its callback must test the token before it touches
    // any member.
    std::weak_ptr<int> self = token_;
    showSimulatedNotice(player_, "simulatedLogin", "Logging in (simulated)", seconds_ / 2, [this, self] {
      if (self.expired()) return;
      // Read when the notice ends, so the last initNetwork() before that moment decides; an empty
      // app id makes the login fail.
      loggedIn_ = initialised_;
      emit(loggedIn_ ? NetworkEvent::LoggedIn : NetworkEvent::LoginFailed);
    });
  }
  void showShareDialog(const NetworkShare&, WeakObject owner, ShareDone done) override {
    // The result is fixed at the request: a login that completes while this notice is showing does
    // not turn the failure into success.
    complete("Sharing on the network (simulated)", loggedIn_ ? ShareResult::Done : ShareResult::Failed, owner, done);
  }
  bool genericShareAvailable() const override { return true; }
  void shareGeneric(const GenericShare&, WeakObject owner, ShareDone done) override {
    complete("Sharing (simulated)", ShareResult::Done, owner, done);
  }

 private:
  Player& player_;
  double seconds_;
  bool initialised_ = false;
  bool loggedIn_ = false;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);  // tells a late notice whether this still exists

  void complete(const std::string& text, ShareResult result, WeakObject owner, ShareDone done) {
    // Captures no pointer to the service, as report() is static, so this needs no token.
    showSimulatedNotice(player_, "simulatedShare", text, seconds_,
                        [owner, done, result] { report(owner, done, result); });
  }
};

}  // namespace

void Sharing::listenNetwork(WeakObject owner, std::function<void(NetworkEvent)> fn) {
  listeners_.push_back({std::move(owner), std::move(fn)});
}

void Sharing::emit(NetworkEvent event) {
  std::erase_if(listeners_, [](const Listener& l) { return !alive(l.owner); });
  // Iterates over a copy because a callback may call listenNetwork() and reallocate the list. A
  // listener added that way first hears the next event.
  auto listeners = listeners_;
  for (auto& l : listeners) {
    // Checked again because an earlier callback may have destroyed this owner.
    if (!alive(l.owner)) continue;
    if (Player::exists())
      Player::current().run([&] { l.fn(event); });
    else
      l.fn(event);
  }
}

void Sharing::report(const WeakObject& owner, const ShareDone& done, ShareResult result) {
  if (!done || !alive(owner)) return;
  if (Player::exists())
    Player::current().run([&] { done(result); });
  else
    done(result);
}

std::unique_ptr<Sharing> makeUnsupportedSharing(Player& player) { return std::make_unique<UnsupportedSharing>(player); }

std::unique_ptr<Sharing> makeSimulatedSharing(Player& player, double shareSeconds) {
  return std::make_unique<SimulatedSharing>(player, shareSeconds);
}

void FakeSharing::showShareDialog(const NetworkShare& share, WeakObject owner, ShareDone done) {
  dialogs.push_back(share);
  openDialogs_.push_back({std::move(owner), std::move(done)});
}

void FakeSharing::shareGeneric(const GenericShare& share, WeakObject owner, ShareDone done) {
  generics.push_back(share);
  openGenerics_.push_back({std::move(owner), std::move(done)});
}

bool FakeSharing::finishOldest(std::vector<Open>& open, ShareResult result) {
  if (open.empty()) return false;
  // Taken out of the list before reporting, so that a callback which opens or finishes another
  // share does not meet this entry again. The answer is true even when the owner is gone and
  // nothing is called.
  Open first = std::move(open.front());
  open.erase(open.begin());
  report(first.owner, first.done, result);
  return true;
}

bool FakeSharing::finishDialog(ShareResult result) { return finishOldest(openDialogs_, result); }
bool FakeSharing::finishGeneric(ShareResult result) { return finishOldest(openGenerics_, result); }

}  // namespace lb
