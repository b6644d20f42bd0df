/*
 * Wires one run together: it sets up the player from the options, then makes the store and the
 * loader and puts them, with the sound and the web opener, into services as raw pointers. Only
 * once those pointers are filled in does it make the game and start it. Teardown drops the game
 * before the scene's sound pointer is cleared.
 */
#include "app/app.h"

#include "platform/services/level_loader.h"
#include "platform/services/sound.h"
#include "platform/services/store.h"
#include "platform/services/web_opener.h"
#include "scene/sound_service.h"

namespace lb::app {

namespace {

PlayerConfig playerConfig(const AppOptions& o) {
  PlayerConfig c;
  // Without --seed the config keeps its own default seed.
  if (o.seed) c.seed = *o.seed;
  return c;
}

}  // namespace

App::App(const AppOptions& o, std::unique_ptr<Sound> soundService, std::unique_ptr<WebOpener> opener)
    : player(playerConfig(o)), sound(std::move(soundService)), web(std::move(opener)) {
  player.trace().setEcho(o.trace);
  if (o.date) player.clock().setToday(*o.date);
  store = makeFileStore(o.store.value_or(defaultStoreFolder()));
  services.levelFolder = o.levels.value_or(defaultLevelFolder());
  loader = makeModuleLoader(services.levelFolder, sound.get());
  services.store = store.get();
  services.loader = loader.get();
  services.sound = sound.get();
  services.web = web.get();
  scene::setSoundService(sound.get());  // the levels' sounds go through the same service
  // Channels whose owner is gone stop on the next tick.
  player.stage().on(EventType::EnterFrame, "sound.reap", [s = sound.get()](Event&) { s->reap(); });
  game = makeGame(player, services, o);
  game->start();
}

App::~App() {
  game.reset();
  scene::setSoundService(nullptr);
}

}  // namespace lb::app
