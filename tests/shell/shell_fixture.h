// A shell on a player with test services: a store that records every key it is asked for, set
// and saved; recording sound and web opener; fake advertising and sharing; the real module loader
// on the test level modules (level1 and level2 go "start" -> "game" -> "gover"; other numbers
// have no module).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/player.h"
#include "platform/services/advertising.h"
#include "platform/services/level_loader.h"
#include "platform/services/services.h"
#include "platform/services/sharing.h"
#include "platform/services/sound.h"
#include "platform/services/store.h"
#include "platform/services/web_opener.h"
#include "shell/shell.h"

namespace lb::test {

// Records "get K", "set K" and "flush" in order; the values live as long as the store.
class RecordingStore : public Store {
 public:
  struct Rec : Record {
    std::map<std::string, Value> values;
    std::vector<std::string>* log;
    std::optional<Value> get(const std::string& key) const override {
      log->push_back("get " + key);
      auto it = values.find(key);
      if (it == values.end()) return std::nullopt;
      return it->second;
    }
    void set(const std::string& key, Value v) override {
      log->push_back("set " + key);
      values[key] = v;
    }
    bool flush() override {
      log->push_back("flush");
      ++flushes;
      flushed = values;
      return true;
    }
    const std::map<std::string, Value>& all() const override { return values; }
    int flushes = 0;
    std::map<std::string, Value> flushed;  // the values of the last flush
  };
  std::shared_ptr<Record> open(const std::string& name) override {
    opened.push_back(name);
    auto& r = records[name];
    if (!r) {
      r = std::make_shared<Rec>();
      r->log = &log;
    }
    return r;
  }
  std::optional<std::map<std::string, Value>> saved(const std::string& name, std::string& why) const override {
    auto it = records.find(name);
    if (it == records.end() || it->second->flushes == 0) {
      why = "never flushed";
      return std::nullopt;
    }
    return it->second->flushed;
  }
  Rec& room1() { return *std::static_pointer_cast<Rec>(open("room1")); }
  std::map<std::string, std::shared_ptr<Rec>> records;
  std::vector<std::string> log;
  std::vector<std::string> opened;
};

// The keys of the two write groups, in their write order.
inline std::vector<std::string> coinGroup() { return {"Index", "mycoinvar", "coinPoint"}; }
inline std::vector<std::string> progressGroup() {
  std::vector<std::string> keys = {"giftDay", "lastFbShare", "lastFbInvite", "lastTwShare", "lastcommanShare"};
  for (int n = 1; n <= 35; ++n)
    for (const char* prefix : {"Walkthrough_", "levelCompletedPoints_", "levelopen_"})
      keys.push_back(prefix + std::to_string(n));
  for (const char* k : {"isFacebookAvaiable", "isFacebookAvaiable1", "isTwitterAvaiable", "commanShare", "alllevelCompleted"})
    keys.push_back(k);
  return keys;
}
// What writes() shows for an action that writes these groups in this order and saves once.
inline std::vector<std::string> savedOnce(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> out;
  for (const auto& g : groups) out.insert(out.end(), g.begin(), g.end());
  out.push_back("flush");
  return out;
}

inline PlayerConfig testPlayerConfig() {
  PlayerConfig c;
  c.idleSeconds = 40;
  return c;
}

struct ShellTest : ::testing::Test {
  Player player{testPlayerConfig()};
  RecordingStore store;
  RecordingSound sound;
  RecordingOpener web;
  FakeAdvertising ads;
  FakeSharing sharing;
  std::unique_ptr<LevelLoader> loader = makeModuleLoader(LOCKBOX_TEST_LEVEL_DIR, &sound);
  Services services;
  std::unique_ptr<shell::Shell> shell;

  ShellTest() {
    services.store = &store;
    services.loader = loader.get();
    services.sound = &sound;
    services.web = &web;
    services.ads = &ads;
    services.sharing = &sharing;
    services.levelFolder = LOCKBOX_TEST_LEVEL_DIR;
    player.clock().setToday({2026, 3, 5});
  }
  ~ShellTest() override { shell.reset(); }

  // Starts the app (a second call is a restart on the same store) and settles on the title page
  // (or, with a start level, on its cover).
  void start(std::optional<int> startLevel = std::nullopt) {
    shell.reset();
    shell = std::make_unique<shell::Shell>(player, services, shell::ShellOptions{startLevel});
    settle();
  }
  const shell::ShellState& state() const { return shell->state(); }
  double coins() const { return state().coinPoint; }
  std::string screen() const { return shell->screen(); }

  void settle() {
    for (int i = 0; i < 5000 && player.busy(); ++i) player.tick();
    ASSERT_FALSE(player.busy()) << player.busyReason();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) player.tick();
  }
  void seconds(double s) { ticks(static_cast<int>(s * player.config().fps + 0.5)); }

  // The topmost shown object of that name (dotted paths descend), in the level first, then the shell.
  DisplayObject* find(const std::string& path) const {
    auto dot = path.find('.');
    std::string first = path.substr(0, dot);
    std::vector<DisplayObject*> matches;
    collect(const_cast<Player&>(player).stage(), first, matches);
    DisplayObject* hidden = nullptr;
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
      DisplayObject* o = dot == std::string::npos ? *it : (*it)->find(path.substr(dot + 1));
      if (!o) continue;
      if (o->shownOnScreen()) return o;
      if (!hidden) hidden = o;
    }
    return hidden;
  }
  Clip* clip(const std::string& path) const {
    DisplayObject* o = find(path);
    return o ? o->asClip() : nullptr;
  }
  bool shown(const std::string& path) const {
    DisplayObject* o = find(path);
    return o && o->shownOnScreen();
  }
  int frame(const std::string& path) const {
    Clip* c = clip(path);
    return c ? c->currentFrame() : -1;
  }
  std::string text(const std::string& path) const {
    auto* t = dynamic_cast<TextField*>(find(path));
    return t ? t->text : "<no text " + path + ">";
  }
  Point centre(const std::string& path) const {
    DisplayObject* o = find(path);
    EXPECT_TRUE(o) << path;
    return o ? o->bounds().centre() : Point{};
  }

  // Input through the player, as a finger would give it.
  void tap(const std::string& path) {
    ASSERT_TRUE(shown(path)) << path << " is not shown";
    Point p = centre(path);
    player.press(p.x, p.y);
    player.release(p.x, p.y);
    player.pumpInput();
    settle();
  }
  void press(Point p) {
    player.press(p.x, p.y);
    player.pumpInput();
  }
  void moveTo(Point p) {
    player.move(p.x, p.y);
    player.pumpInput();
  }
  void release(Point p) {
    player.release(p.x, p.y);
    player.pumpInput();
  }
  void backKey() {
    player.run([&] { player.notify(Notice::Back); });
    settle();
  }
  void notice(Notice n) {
    player.run([&] { player.notify(n); });
    settle();
  }

  // Common ways through the app.
  void toStrip() {
    if (screen() != "level") tap("play_btnm");
    ASSERT_EQ(screen(), "level");
  }
  // From the strip: enter an open (or affordable) level on page 1 and reach its "game" stage.
  void playLevel(int level) {
    tap("S" + std::to_string(level));
    ASSERT_EQ(screen(), "game");
    startLevel();
  }
  void startLevel() {
    ASSERT_TRUE(shell->hostedLevel()) << "no level hosted";
    tap("start_btn");
    ASSERT_EQ(shell->stageLabel(), "game");
  }
  void finishLevel() {
    tap("exit_btn");
    settle();
  }
  void gotoOptionsAnd(const std::string& button) {
    tap("Menu_bt");
    tap("optionPanel." + button);
  }
  std::optional<Value> stored(const std::string& key) {
    auto& values = store.room1().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  // Whether a trace line starting with `prefix` was written.
  bool traced(const std::string& prefix) const {
    for (auto& l : const_cast<Player&>(player).trace().lines())
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // The keys set since the log was cleared, in order, with "flush" between groups.
  std::vector<std::string> writes() const {
    std::vector<std::string> out;
    for (auto& l : store.log)
      if (l.rfind("set ", 0) == 0)
        out.push_back(l.substr(4));
      else if (l == "flush")
        out.push_back("flush");
    return out;
  }

 private:
  static void collect(DisplayObject& o, const std::string& name, std::vector<DisplayObject*>& out) {
    if (o.name == name) out.push_back(&o);
    for (auto& c : o.children()) collect(*c, name, out);
  }
};

}  // namespace lb::test
