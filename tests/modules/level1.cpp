// The shell's test level: a level timeline that goes "start" -> "game" -> "gover" through the
// real input path, with a button that reports a puzzle coin to the shell.
//   frame 1 (no label): defers its move to "start"; put on display, it takes the root of its
//                       holder as theParent and hides theParent's LoaderAnim
//   "start": start_btn moves to "game"
//   "game":  coin_btn calls theParent's coin_fun (when theParent is set); exit_btn plays the exit
//            clip, whose last frame moves the level to "gover" (as a real level's exit clip does)
#include "platform/core/player.h"
#include "platform/services/level_loader.h"

namespace {

class TestLevel : public lb::Clip {
 public:
  lb::DisplayObject* theParent = nullptr;
};

std::shared_ptr<lb::Symbol> box(const char* className, const char* role, double w, double h) {
  auto s = std::make_shared<lb::Symbol>();
  s->className = className;
  s->role = role;
  s->w = w;
  s->h = h;
  return s;
}

void onTap(lb::Clip& level, const char* name, std::function<void(TestLevel&)> fn) {
  lb::DisplayObject* button = level.child(name);
  if (!button) return;
  button->buttonMode = true;
  lb::WeakObject weak = level.weak();
  button->on(lb::EventType::Tap, name, [weak, fn](lb::Event&) {
    if (auto l = std::dynamic_pointer_cast<TestLevel>(weak.lock())) fn(*l);
  });
}

std::shared_ptr<lb::Symbol> exitClip() {
  auto s = box("TestExitClip", "prop", 100, 60);
  s->frames = 4;
  s->scripts[4] = [](lb::Clip& exit) {
    exit.stop();
    if (auto* level = exit.parent() ? exit.parent()->asClip() : nullptr) level->gotoAndStop("gover");
  };
  return s;
}

std::shared_ptr<lb::Clip> makeRoot() {
  auto s = std::make_shared<lb::Symbol>();
  s->className = "TestLevel";
  s->role = "level";
  s->w = 800;
  s->h = 480;
  s->frames = 4;
  s->labels = {{"start", 2}, {"game", 3}, {"gover", 4}};
  s->make = [] { return std::make_shared<TestLevel>(); };
  s->children = {
      {box("TestCover", "button", 200, 80), "start_btn", 300, 200, 2, 2},
      // Low on the screen, clear of the shell's back-key dialog.
      {box("TestCoinButton", "button", 150, 60), "coin_btn", 40, 400, 3, 3},
      {box("TestExitButton", "button", 150, 60), "exit_btn", 620, 400, 3, 3},
      {exitClip(), "exitclip", 460, 400, 3, 3},
  };
  s->scripts[1] = [](lb::Clip& level) {
    lb::WeakObject weak = level.weak();
    lb::player().defer(weak, [weak] {
      if (auto l = std::dynamic_pointer_cast<lb::Clip>(weak.lock())) l->gotoAndStop("start");
    });
    level.on(lb::EventType::Added, "handOver", [&level](lb::Event&) {
      auto& self = static_cast<TestLevel&>(level);
      self.theParent = level.root();
      if (lb::DisplayObject* loader = self.theParent->child("LoaderAnim")) loader->visible = false;
    });
  };
  s->scripts[2] = [](lb::Clip& level) { onTap(level, "start_btn", [](TestLevel& l) { l.gotoAndStop("game"); }); };
  s->scripts[3] = [](lb::Clip& level) {
    onTap(level, "coin_btn", [](TestLevel& l) {
      if (lb::Clip* shell = l.theParent ? l.theParent->asClip() : nullptr) shell->call("coin_fun");
    });
    onTap(level, "exit_btn", [](TestLevel& l) {
      if (lb::Clip* exit = l.childAs<lb::Clip>("exitclip")) exit->gotoAndPlay(2);
    });
  };
  return lb::Clip::create(s);
}

}  // namespace

LOCKBOX_DEFINE_LEVEL(makeRoot)
