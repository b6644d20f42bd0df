// Level packages as shared modules, opened with dlopen.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/player.h"
#include "platform/services/level_loader.h"
#include "platform/services/module_file.h"
#include "platform/services/sound.h"

namespace lb {

namespace {

// Destroys a level root whether or not it was put on display.
void destroyRoot(const std::shared_ptr<Clip>& root) {
  if (DisplayObject* parent = root->parent()) {
    parent->removeChild(root.get());
    return;
  }
  // Off the stage no Added handlers run, so a scratch parent is a quiet way to destroy it.
  auto scratch = std::make_shared<DisplayObject>();
  scratch->addChild(root);
  scratch->removeChild(root.get());
}

// Modules whose root was still referenced at unload: each is closed once its root is freed, at
// the next load or unload of any loader.
struct KeptModule {
  std::weak_ptr<Clip> root;
  void* module;
};
std::vector<KeptModule> g_kept;

void closeFreedModules() {
  for (auto it = g_kept.begin(); it != g_kept.end();) {
    if (!it->root.expired()) {
      ++it;
      continue;
    }
    void* module = it->module;
    it = g_kept.erase(it);  // the reference goes first: its bookkeeping may be module code
    ::dlclose(module);
  }
}

class ModuleLoader : public LevelLoader {
 public:
  ModuleLoader(std::string folder, Sound* sound) : folder_(std::move(folder)), sound_(sound) {}
  ~ModuleLoader() override { unload(); }

  void load(int number, WeakObject owner, std::function<void(LoadResult)> done) override {
    unload();
    number_ = number;
    owner_ = owner;
    ownerless_ = !owner.owner_before(WeakObject{}) && !WeakObject{}.owner_before(owner);
    pending_ = Player::current().setTimeout(std::move(owner), 0, [this, done = std::move(done)] {
      pending_ = 0;
      LoadResult result = open();
      if (!result.ok) Player::current().trace().write("level load failed: " + result.error);
      done(std::move(result));  // last: it may unload, or even destroy, this loader
    });
  }

  void unload() override {
    if (pending_) {
      if (Player::exists()) Player::current().cancelTimer(pending_);
      pending_ = 0;
    }
    if (!module_) return;
    if (root_) destroyRoot(root_);
    root_.reset();
    if (sound_) sound_->reap();
    release();
  }

  bool loading() const override {
    if (!pending_) return false;
    auto o = owner_.lock();
    return ownerless_ || (o && !o->destroyed());
  }

 private:
  std::string folder_;
  Sound* sound_;
  int number_ = 0;
  TimerId pending_ = 0;
  WeakObject owner_;
  bool ownerless_ = false;
  void* module_ = nullptr;
  std::shared_ptr<Clip> root_;
  std::weak_ptr<Clip> rootSeen_;  // tells whether anyone else still holds the root

  LoadResult fail(std::string error) {
    release();
    return {false, "level " + std::to_string(number_) + ": " + std::move(error), nullptr};
  }

  LoadResult open() {
    closeFreedModules();
    if (number_ < 1) return fail("no such level number");
    std::string path = folder_ + "/level" + std::to_string(number_) + ".so";
    if (auto problem = moduleFileProblem(path)) return fail(*problem);
    dlerror();
    module_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module_) {
      const char* why = dlerror();
      return fail(why ? std::string(why) : "cannot open " + path);
    }
    auto entry = reinterpret_cast<LevelEntryFn>(::dlsym(module_, kLevelEntrySymbol));
    if (!entry) return fail(path + " is not a level module (no " + kLevelEntrySymbol + ")");
    const LevelModuleApi* api = entry();
    if (!api || api->abiVersion != kLevelAbiVersion || !api->createRoot)
      return fail(path + " was built for level ABI version " + std::to_string(api ? api->abiVersion : 0) +
                  ", not " + std::to_string(kLevelAbiVersion));
    if (api->level != number_)
      return fail(path + " holds level " + std::to_string(api->level) + ", not level " + std::to_string(number_));
    try {
      root_ = api->createRoot();
    } catch (const std::exception& e) {
      return fail(path + " failed to create its level: " + e.what());
    }
    if (!root_) return fail(path + " created no level");
    rootSeen_ = root_;
    return {true, {}, root_};
  }

  // Releases the module once nothing of it can run any more. The player first drops every
  // callback of the destroyed objects; the module itself is closed after the turn running now,
  // which may still hold copies of references into it (a handler's snapshot of listeners, say).
  // A later load opens its module after that close, so it starts from the module's initial state.
  void release() {
    root_.reset();
    if (!module_) return;
    void* module = module_;
    module_ = nullptr;
    std::weak_ptr<Clip> seen = std::move(rootSeen_);
    rootSeen_.reset();
    if (!Player::exists()) {
      if (seen.expired()) ::dlclose(module);
      return;
    }
    Player& player = Player::current();
    player.purgeDead();
    closeFreedModules();
    if (!seen.expired()) {
      // Someone still holds the root, whose code lives in the module: keep the module mapped.
      player.trace().write("level " + std::to_string(number_) + ": root still referenced after unload; module kept loaded");
      g_kept.push_back({std::move(seen), module});
      return;
    }
    seen.reset();
    // The module closes when the last copy of `closer` goes: once this ownerless timer has run
    // on the next turn, or with the player's queues if the player is destroyed first.
    std::shared_ptr<void> closer(module, [](void* m) { ::dlclose(m); });
    player.setTimeout({}, 0, [closer] {});
  }
};

}  // namespace

std::unique_ptr<LevelLoader> makeModuleLoader(const std::string& folder, Sound* sound) {
  return std::make_unique<ModuleLoader>(folder, sound);
}

std::string defaultLevelFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "levels";
  std::string exe(buf, static_cast<std::size_t>(n));
  auto slash = exe.rfind('/');
  return (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) + "/levels";
}

}  // namespace lb
