// A small app for driving scripts: a level timeline whose scene has two views, a persistent
// token, and a shell panel, with a fake ScriptHost over them. Every tap that reaches an object is
// logged by its class name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/player.h"
#include "platform/headless/script_driver.h"
#include "platform/headless/script_host.h"
#include "platform/services/store.h"
#include "platform/services/web_opener.h"
#include "tests/support/symbols.h"

namespace lb::test {

// Answers the driver's questions from public fields, which a test sets directly to put the app in
// a given state. The level and the roots are borrowed pointers and the player a reference, so
// whoever fills them in keeps them alive while the host is used.
class FakeHost : public ScriptHost {
 public:
  // The record is opened under the same name that savedRecord() asks for, so both speak of one
  // save.
  explicit FakeHost(Player& player) : player_(player) { record = store.open("room1"); }

  std::string screen = "game";
  std::string stage = "S1";
  // Null while no level is hosted; levelsHosted() then gives 0.
  Clip* level = nullptr;
  std::optional<double> balance = 5;
  MemoryStore store;
  std::shared_ptr<Record> record;
  RecordingOpener opener;
  std::vector<DisplayObject*> roots;
  std::uint64_t loadingUntil = 0;  // a level load is under way until this frame

  std::string screenLabel() const override { return screen; }
  Clip* hostedLevel() const override { return level; }
  std::string stageLabel() const override { return stage; }
  std::optional<double> coins() const override { return balance; }
  const Record* storeRecord() const override { return record.get(); }
  // Asks the store for what is saved, where storeRecord() hands out the live record; a test can
  // compare the two.
  std::optional<std::map<std::string, Value>> savedRecord(std::string& why) const override {
    return store.saved("room1", why);
  }
  const RecordingOpener* webOpener() const override { return &opener; }
  std::vector<DisplayObject*> shellRoots() const override { return roots; }
  // With loadingUntil at 13 and the player at frame 10, frames 10, 11 and 12 count as loading and
  // 13 does not. The default of 0 means no load is under way.
  bool loadingLevel() const override { return player_.frameCount() < loadingUntil; }
  // Follows the pointer and keeps no tally: putting one level in place of another leaves it at 1.
  int levelsHosted() const override { return level ? 1 : 0; }

 private:
  Player& player_;
};

// Inline because several test files include this header; a plain function would be defined once in
// each and fail to link.
inline PlayerConfig quietPlayer() {
  PlayerConfig c;
  c.idleSeconds = 0;
  return c;
}

// A level whose one child is a scene ("scene"), on the stage of its own player and hosted by a
// FakeHost.
struct HostedScene {
  // Declared before the host, which takes a reference to it: members are built in this order and
  // destroyed in reverse.
  Player player{quietPlayer()};
  FakeHost host{player};
  ClipPtr level;
  // Borrowed from the level and null until hostScene() has run.
  Clip* scene = nullptr;

  // Derived fixtures call this once their symbol has its children, labels and scripts, since the
  // clips are created from it here. Fields and handlers of the scene can be set only afterwards.
  void hostScene(SymbolPtr sceneSymbol) {
    auto levelSymbol = symbol("Level", 1, 0, 0);
    levelSymbol->children = {place(std::move(sceneSymbol), "scene")};
    level = Clip::create(levelSymbol);
    player.stage().addChild(level);
    scene = level->childAs<Clip>("scene");
    host.level = level.get();
  }
};

// The constructor builds the level and the panel, seeds some fields and saved values, and wires
// the handlers; a test then calls run() with script text and looks at the scene, `tapped` and
// `output`.
struct ScriptFixture : ::testing::Test {
  Player player{quietPlayer()};
  FakeHost host{player};
  ClipPtr level;
  ClipPtr panel;
  Clip* scene = nullptr;
  // Class names rather than instance names, because several objects share an instance name
  // ("twin", "dup") and only the class tells which one was reached.
  std::vector<std::string> tapped;  // class names of the objects taps reached
  // Written anew at each release of the token, so it tells of the last drop only.
  bool droppedOnGhost = false;
  std::string output;
  std::function<void()> rearm;  // a one-shot timer that arms itself again: busy for ever

  ScriptFixture() {
    // One symbol placed three times, as dol1 to dol3; each placement is a clip with a current
    // frame of its own.
    auto dial = symbol("Dol", 4, 30, 30);
    auto sceneSymbol = symbol("Scene", 2, 0, 0);
    sceneSymbol->role = "scene";
    sceneSymbol->labels = {{"view1", 1}, {"view2", 2}};
    auto mover = symbol("Mover", 10);
    // The clip halts itself on its last frame; started at frame 2 by startbtn, it plays eight
    // frames on before it rests.
    mover->scripts[10] = [](Clip& c) { c.stop(); };
    auto label = symbol("Label", 1, 100, 20);
    label->kind = Symbol::Kind::Text;
    label->initialText = "Hello  world";
    auto field = symbol("Field", 1, 100, 20);
    field->kind = Symbol::Kind::EditableText;
    // Places an object on frame 1 only, so it belongs to view1 and goes when the scene moves to
    // view2. Objects placed without a frame range stay in both views.
    auto view = [](SymbolPtr s, std::string name, double x, double y, bool visible = true) {
      return place(std::move(s), std::move(name), x, y, 1, 1, visible);
    };
    // Later children lie over earlier ones, so lid is above item and the second twin above the
    // first. The name "dup" occurs on the view, among the scene's lasting objects, in the level
    // and in the panel, each with its own class, which shows the one a lookup picks.
    sceneSymbol->children = {
        view(symbol("Box", 1, 60, 40), "box", 10, 10),
        view(symbol("Start"), "startbtn", 80, 10),
        view(symbol("Timer"), "timerbtn", 130, 10),
        view(symbol("Forever"), "foreverbtn", 180, 10),
        view(symbol("Exit"), "exitbtn", 230, 10),
        view(symbol("Next"), "nextbtn", 280, 10),
        view(symbol("Lock"), "lockbtn", 330, 10),
        view(symbol("Item"), "item", 100, 100),
        view(symbol("Lid", 1, 60, 60), "lid", 90, 90),
        view(symbol("Half"), "half", 200, 100),
        view(symbol("HalfCover", 1, 25, 40), "halfcover", 200, 100),
        view(symbol("Ghost"), "ghost", 300, 100, false),
        view(symbol("Twin1"), "twin", 400, 100),
        view(symbol("Twin2"), "twin", 400, 100),
        view(dial, "dol1", 10, 200),
        view(dial, "dol2", 60, 200),
        view(dial, "dol3", 110, 200),
        view(symbol("Stuck", 3), "stuck1", 200, 200),
        view(symbol("Flip", 3), "flip1", 250, 200),
        view(mover, "mover", 300, 200),
        view(label, "label", 10, 300),
        view(field, "field", 10, 430),
        view(field, "field2", 150, 430),
        view(field, "hiddenfield", 290, 430, false),
        view(symbol("ViewDup"), "dup", 400, 300),
        place(symbol("Far"), "far", 10, 10, 2, 2),
        place(symbol("PersistDup"), "dup", 450, 300),
        place(symbol("Token", 1, 30, 30), "token", 600, 300),
    };
    auto levelSymbol = symbol("Level", 1, 0, 0);
    levelSymbol->children = {place(sceneSymbol, "scene", 0, 0), place(symbol("LevelDup"), "dup", 500, 300)};
    auto panelSymbol = symbol("Panel", 1, 0, 0);
    panelSymbol->children = {place(symbol("ShellDup"), "dup", 550, 300),
                             place(symbol("ShellOnly"), "shellonly", 600, 400)};

    level = Clip::create(levelSymbol);
    panel = Clip::create(panelSymbol);
    player.stage().addChild(level);
    player.stage().addChild(panel);
    scene = level->childAs<Clip>("scene");
    host.level = level.get();
    // The panel is a sibling of the level on the stage, so the host has to name it for the driver
    // apart from the level.
    host.roots = {panel.get()};
    scene->set("hit12", 1);
    scene->setBool("open", true);
    scene->set("count", 2.5);
    host.record->set("lv1", true);
    host.record->set("best", 3.0);
    // Comes after `scene` is set, because the wiring looks its objects up through it.
    wireView();
    // One listener on the stage logs taps made on objects below it; e.target is the object tapped,
    // not the stage.
    player.stage().on(EventType::Tap, "log", [this](Event& e) { tapped.push_back(e.target->className); });
  }

  // The name must be that of a child the scene holds on its current frame: "far" exists only in
  // view2, "box" only in view1.
  DisplayObject& obj(const std::string& name) const {
    DisplayObject* o = scene->child(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // For objects known to be clips; a text field is reached through obj().
  Clip& clip(const std::string& name) const { return *obj(name).asClip(); }

  void onTap(const std::string& name, std::function<void()> fn) {
    obj(name).on(EventType::Tap, "test", [fn](Event&) { fn(); });
  }

  // Handlers for the view's objects (the view is created once; the tests do not leave it).
  void wireView() {
    Clip* s = scene;
    Player* p = &player;
    onTap("startbtn", [this] { clip("mover").gotoAndPlay(2); });
    onTap("timerbtn", [s, p] { p->setTimeout(s->weak(), 500, [s] { s->setBool("timerDone", true); }); });
    // The callback goes through the member, since a lambda cannot call itself by name; each firing
    // sets the next timer, so one is pending from the first tap on.
    rearm = [this, s, p] { p->setTimeout(s->weak(), 100, [this] { rearm(); }); };
    onTap("foreverbtn", [this] { rearm(); });
    onTap("exitbtn", [p] { p->requestExit(); });
    onTap("nextbtn", [s] { s->gotoAndStop("view2"); });
    onTap("lockbtn", [s] { s->mouseChildren = false; });
    for (const char* d : {"dol1", "dol2", "dol3"}) {
      Clip* c = &clip(d);
      // Steps through the frames in a ring: with 4 frames, 3 gives 3 % 4 + 1 = 4 and 4 gives 4 % 4
      // + 1 = 1.
      onTap(d, [c] { c->gotoAndStop(c->currentFrame() % c->totalFrames() + 1); });
    }
    Clip* stuck = &clip("stuck1");
    // Moves one frame on per tap, 1 to 2 to 3, without the dials' return to frame 1.
    onTap("stuck1", [stuck] { stuck->nextFrame(); });
    Clip* flip = &clip("flip1");
    // Swaps frames 1 and 2, so taps never bring it to its third frame.
    onTap("flip1", [flip] { flip->gotoAndStop(flip->currentFrame() == 1 ? 2 : 1); });
    DisplayObject* token = &obj("token");
    DisplayObject* ghost = &obj("ghost");
    token->on(EventType::Press, "drag", [p, token](Event&) { p->startDrag(*token); });
    // The drag ends first, then the token is tested where it was let go. The ghost is placed
    // invisible, so this drop aims at an object the player cannot see.
    token->on(EventType::Release, "drop", [this, p, token, ghost](Event&) {
      p->stopDrag();
      droppedOnGhost = token->hitTestObject(*ghost);
    });
  }

  // Returns the exit code of the run and replaces `output`. The player, the scene and `tapped`
  // carry over, so a second run in one test starts where the first ended.
  int run(const std::string& text) {
    std::ostringstream out;
    int rc = runScriptText(text, player, host, out);
    output = out.str();
    return rc;
  }
};

}  // namespace lb::test
