/*
 * Puts the app shell behind the Game interface. On construction a ShellGame fills in the
 * advertising and sharing services the caller left empty; start() then builds the shell on the
 * player and those services. Before start() there is no shell, and questions about it get an
 * empty, zero or false answer. Player and Services are held by reference, so both must outlive the
 * game.
 */
#include "app/shell_game.h"

#include <cstdio>
#include <cstdlib>

#include "platform/services/advertising.h"
#include "platform/services/sharing.h"
#include "platform/services/store.h"
#include "platform/services/web_opener.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/store_groups.h"

namespace lb::app {

namespace {

// The advertising and sharing provider: the setting, or LOCKBOX_SERVICES when it is set.
bool simulatedServices() {
  std::string provider = shell::settings::servicesProvider;
  // A variable that is set but empty counts as unset, so the setting stands.
  if (const char* env = std::getenv("LOCKBOX_SERVICES"); env && *env) provider = env;
  if (provider == "simulated") return true;
  if (provider != "none")
    std::fprintf(stderr, "lockbox: LOCKBOX_SERVICES: '%s' is neither 'none' nor 'simulated'; using 'none'\n",
                 provider.c_str());
  return false;
}

class ShellGame : public Game {
 public:
  ShellGame(Player& player, Services& services, const AppOptions& options)
      : player_(player), services_(services), startLevel_(options.level) {
    bool simulated = simulatedServices();
    // A service the caller supplied is kept, and ads_ then stays null. One made here is owned by
    // this object and only lent to services_ as a plain pointer.
    if (!services_.ads) {
      ads_ = simulated ? makeSimulatedAdvertising(player_) : makeUnsupportedAdvertising();
      services_.ads = ads_.get();
    }
    if (!services_.sharing) {
      sharing_ = simulated ? makeSimulatedSharing(player_) : makeUnsupportedSharing(player_);
      services_.sharing = sharing_.get();
    }
  }

  ~ShellGame() override {
    // Dropped by hand because members are destroyed only after this body, when the pointers below
    // are already cleared and the shell would go down without its services.
    shell_.reset();
    // Cleared only while it still points to this object's own provider, so one the caller supplied
    // stays in place.
    if (services_.ads == ads_.get()) services_.ads = nullptr;
    if (services_.sharing == sharing_.get()) services_.sharing = nullptr;
  }

  void start() override { shell_ = std::make_unique<shell::Shell>(player_, services_, shell::ShellOptions{startLevel_}); }

  std::string screenLabel() const override { return shell_ ? shell_->screen() : ""; }
  Clip* hostedLevel() const override { return shell_ ? shell_->hostedLevel() : nullptr; }
  std::string stageLabel() const override { return shell_ ? shell_->stageLabel() : ""; }
  std::optional<double> coins() const override {
    return shell_ ? std::optional<double>(shell_->state().coinPoint) : std::nullopt;
  }
  const Record* storeRecord() const override { return shell_ ? shell_->record() : nullptr; }
  std::optional<std::map<std::string, Value>> savedRecord(std::string& why) const override {
    if (services_.store) return services_.store->saved(shell::kStoreName, why);
    why = "no store";
    return std::nullopt;
  }
  const RecordingOpener* webOpener() const override { return dynamic_cast<const RecordingOpener*>(services_.web); }
  std::vector<DisplayObject*> shellRoots() const override {
    if (!shell_) return {};
    return {&shell_->main()};
  }
  bool loadingLevel() const override { return shell_ && shell_->loadingLevel(); }
  int levelsHosted() const override { return shell_ ? shell_->levelsHosted() : 0; }
  int levelNumber() const override {
    // Outside a hosted or loading level the answer is 0, whatever lev holds.
    return shell_ && (shell_->hostedLevel() || shell_->loadingLevel()) ? shell_->state().lev : 0;
  }

 private:
  Player& player_;
  Services& services_;
  std::optional<int> startLevel_;
  std::unique_ptr<Advertising> ads_;
  std::unique_ptr<Sharing> sharing_;
  std::unique_ptr<shell::Shell> shell_;
};

}  // namespace

std::unique_ptr<Game> makeShellGame(Player& player, Services& services, const AppOptions& options) {
  return std::make_unique<ShellGame>(player, services, options);
}

}  // namespace lb::app
