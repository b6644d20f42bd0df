// The interruption test's own guarantees, on a scene of three views (img1 main; img2 from img1's
// click2; img3 only from img2's click3, a hidden click9 of img1 aside): a clip left while it
// plays with input on is left and come back to by the shortest shown route; an exit clip whose end
// action is lost that way fails the run, naming the clip, the view left and the way back, and
// listing every interruption before it; an exit clip that keeps input locked is not interrupted;
// one whose end action runs whatever view is shown ends the level meanwhile, no way back is taken
// and the run passes there.
//
// A door in img3 that opens with input on once its knob is turned (both back on frame 1 on every
// entry) and whose last frame sets `open`: marked as undone by leaving, it is left once, the
// step's input lines are played again on return (a line of several inputs whole, which then goes
// no further), and it plays out; unmarked, its lost opening fails the run.
//
// Then, on a scene built from a table of ways: the way out and back that sets no flag on entry
// (a clue view's seen flag) is taken where one exists, one that does only when no other is left,
// and then a failure lists it with the flag it changed; a level that ends on the way back passes
// without playing the lines after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/headless/interruption.h"
#include "tests/headless/fixture.h"

namespace lb::test {
namespace {

// How the exit clip (frames 2..5, its end on 5) treats input: locked from 2 to its end; not locked;
// not locked, but it runs on any view; locked from 2 and given back on 3 (mid-way) or on 4 (the
// late stop: one frame before its end).
enum class ExitForm { LocksInput, LeavesInputOn, RunsOnAnyView, UnlocksMidway, LateStop };

// img3's door (frames 2..6, `open` set on 6) plays on a tap once the knob is on its frame 2, or once
// the scene's `turns` is 1 or more; a tap on the knob turns it to frame 2 and, when the knob
// counts, adds one to `turns` (a field, which leaving img3 keeps); when the door counts, a tap on it
// adds one to the field `doortaps`.
struct DoorForm {
  bool undoneByLeaving = false;
  bool knobCounts = false;
  bool doorCounts = false;
};

struct InterruptApp : HostedScene {
  explicit InterruptApp(ExitForm form, DoorForm doorForm = {}) {
    const bool exitLocksInput = form == ExitForm::LocksInput || form == ExitForm::UnlocksMidway || form == ExitForm::LateStop;
    const int unlockFrame = form == ExitForm::UnlocksMidway ? 3 : form == ExitForm::LateStop ? 4 : 5;
    host.stage = "game";
    auto go = [](Clip& scene, const char* button, const char* view) {
      if (DisplayObject* b = scene.child(button))
        b->on(EventType::Tap, button, [&scene, view](Event&) { scene.gotoAndStop(view); });
    };
    auto playOnTap = [](Clip& scene, const char* name) {
      if (auto* c = scene.childAs<Clip>(name)) c->on(EventType::Tap, name, [c](Event&) { c->gotoAndPlay(2); });
    };
    auto lamp = symbol("Lamp", 4);
    lamp->scripts[1] = [](Clip& c) { c.stop(); };
    lamp->scripts[4] = [](Clip& c) { c.stop(); };
    auto exit = symbol("Exit", 5);
    exit->scripts[1] = [](Clip& c) { c.stop(); };
    exit->scripts[2] = [exitLocksInput](Clip& c) {
      if (exitLocksInput) c.parent()->asClip()->mouseChildren = false;
    };
    if (unlockFrame < 5) exit->scripts[unlockFrame] = [](Clip& c) { c.parent()->asClip()->mouseChildren = true; };
    exit->scripts[5] = [this](Clip& c) {
      c.stop();
      c.parent()->asClip()->mouseChildren = true;
      host.stage = "gover";
    };
    auto knob = symbol("Knob", 2);
    knob->scripts[1] = [](Clip& c) { c.stop(); };
    auto door = symbol("Door", 6);
    door->undoneByLeaving = doorForm.undoneByLeaving;
    door->scripts[1] = [](Clip& c) { c.stop(); };
    door->scripts[6] = [](Clip& c) {
      c.stop();
      c.parent()->asClip()->set("open", 1);
    };
    auto turnAndOpen = [doorForm](Clip& scene) {
      auto* k = scene.childAs<Clip>("knob");
      auto* d = scene.childAs<Clip>("door");
      if (!k || !d) return;
      k->on(EventType::Tap, "knob", [k, &scene, doorForm](Event&) {
        k->gotoAndStop(2);
        if (doorForm.knobCounts) scene.set("turns", scene.num("turns") + 1);
      });
      d->on(EventType::Tap, "door", [k, d, &scene, doorForm](Event&) {
        if (doorForm.doorCounts) scene.set("doortaps", scene.num("doortaps") + 1);
        if (k->currentFrame() == 2 || scene.num("turns") >= 1) d->gotoAndPlay(2);
      });
    };
    auto hotspot = [](const char* cls) {
      auto s = symbol(cls, 1, 60, 60);
      s->role = "hotspot";
      return s;
    };
    auto button = symbol("Close", 1, 60, 30);
    button->role = "button";
    auto sceneSymbol = symbol("Scene", 3, 0, 0);
    sceneSymbol->role = "scene";
    sceneSymbol->labels = {{"img1", 1}, {"img2", 2}, {"img3", 3}};
    sceneSymbol->children = {place(hotspot("Click2"), "click2", 100, 100, 1, 1),
                             place(hotspot("Click9"), "click9", 300, 100, 1, 1, false),
                             place(hotspot("Click3"), "click3", 100, 100, 2, 2),
                             place(lamp, "lamp", 100, 200, 3, 3),
                             form == ExitForm::RunsOnAnyView ? place(exit, "exit", 300, 200, 1, 0)
                                                             : place(exit, "exit", 300, 200, 3, 3),
                             place(button, "closebtn", 700, 400, 2, 3),
                             place(knob, "knob", 500, 100, 3, 3),
                             place(door, "door", 500, 250, 3, 3)};
    sceneSymbol->scripts[1] = [go](Clip& s) {
      s.stop();
      go(s, "click2", "img2");
      go(s, "click9", "img3");
    };
    sceneSymbol->scripts[2] = [go](Clip& s) {
      s.stop();
      go(s, "click3", "img3");
      go(s, "closebtn", "img1");
    };
    sceneSymbol->scripts[3] = [go, playOnTap, turnAndOpen](Clip& s) {
      s.stop();
      go(s, "closebtn", "img1");
      playOnTap(s, "lamp");
      playOnTap(s, "exit");
      turnAndOpen(s);
    };
    hostScene(sceneSymbol);
    scene->set("open", 0);
    scene->set("turns", 0);
    scene->set("doortaps", 0);
  }
};

class FakeMap : public LevelMap {
 public:
  explicit FakeMap(const InterruptApp& app) : app_(app) {}
  std::string view() const override { return app_.scene->currentLabel(); }
  // The close button goes back to img1, the one main view.
  std::string memory() const override { return "img1"; }
  std::string remember(const std::string& memory, const std::string&) const override { return memory; }
  std::string closeTarget(const std::string&, const std::string& memory) const override { return memory; }
  std::vector<WayOut> waysOut(const std::string& v) const override {
    using K = WayOut::Kind;
    if (v == "img1") return {{"click2", "img2", K::Hotspot}, {"click9", "img3", K::Hotspot}};
    if (v == "img2") return {{"closebtn", "", K::Button}, {"click3", "img3", K::Hotspot}};
    return {{"closebtn", "", K::Button}};
  }
  std::vector<std::string> setOnEntry(const std::string&) const override { return {}; }

 private:
  const InterruptApp& app_;
};

const char* kWalkthrough =
    "tap click2\n"
    "tap click3\n"
    "tap lamp\n"
    "expect frame lamp 4\n"  // left mid-way, the lamp is back on frame 1: such looks are skipped
    "tap exit\n"
    "expect stage gover\n";

TEST(Interruption, LeavesAndComesBackByTheShortestShownRouteAndCatchesALostExit) {
  struct Case {
    ExitForm form;
    int exitCode;
    std::vector<std::string> said;
  };
  const std::string backRoute = "left img3 by closebtn to img1 while lamp (Lamp) played; back by click2 (to img2), click3 (to img3)";
  const Case cases[] = {
      {ExitForm::LocksInput, 0, {backRoute, "6 passed, 0 failed (1 looks skipped); 1 interruptions"}},
      {ExitForm::LateStop, 0, {backRoute, "6 passed, 0 failed (1 looks skipped); 1 interruptions"}},
      {ExitForm::UnlocksMidway, 1,
       {backRoute, "left img3 by closebtn to img1 while exit (Exit) played",
        "FAIL line 6: expect stage gover: expected stage gover, found game"}},
      {ExitForm::RunsOnAnyView, 0,
       {backRoute, "left img3 by closebtn to img1 while exit (Exit) played; the level ended (stage gover)",
        "the level ended during the interruption at line 5; the 1 line after it not played",
        "5 passed, 0 failed (1 looks skipped); 2 interruptions"}},
      {ExitForm::LeavesInputOn, 1,
       {backRoute, "left img3 by closebtn to img1 while exit (Exit) played",
        "FAIL line 6: expect stage gover: expected stage gover, found game\n"
        "  the interruptions before it:\n"
        "    line 3: " + backRoute + "; the way out and back changed no flag\n"
        "    line 5: left img3 by closebtn to img1 while exit (Exit) played; back by click2 (to img2), click3 (to "
        "img3); the way out and back changed no flag\n"
        "5 passed, 1 failed"}},
  };
  std::string path = (std::filesystem::temp_directory_path() / "lockbox-interruption-test.lbs").string();
  std::ofstream(path) << kWalkthrough;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    InterruptApp app(c.form);
    FakeMap map(app);
    std::ostringstream out;
    EXPECT_EQ(runInterruptionScript(path, app.player, app.host, map, {}, out), c.exitCode) << out.str();
    for (const std::string& s : c.said) EXPECT_NE(out.str().find(s), std::string::npos) << s << "\n" << out.str();
  }
  std::filesystem::remove(path);
}

// A run that takes no interruption says why: no clip played with input on at all, or only for the
// single tick a late-stop clip gives input back before its end. A run that took one says nothing.
TEST(Interruption, ARunWithoutInterruptionsSaysThatNoClipPlayedWithInputOn) {
  struct Case {
    ExitForm form;
    const char* walkthrough;
    std::string said;  // "" for neither line
  };
  const char* exitOnly = "tap click2\ntap click3\ntap exit\nexpect stage gover\n";
  const Case cases[] = {
      {ExitForm::LocksInput, exitOnly, "0 interruptions, 0 with no way out\nno clip played with input on\n"},
      {ExitForm::LateStop, exitOnly,
       "0 interruptions, 0 with no way out\nno clip played with input on for two ticks running (1 single ticks"},
      {ExitForm::LocksInput, kWalkthrough, ""},
  };
  std::string path = (std::filesystem::temp_directory_path() / "lockbox-interruption-none.lbs").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkthrough);
    std::ofstream(path) << c.walkthrough;
    InterruptApp app(c.form);
    FakeMap map(app);
    std::ostringstream out;
    EXPECT_EQ(runInterruptionScript(path, app.player, app.host, map, {}, out), 0) << out.str();
    if (c.said.empty())
      EXPECT_EQ(out.str().find("no clip played"), std::string::npos) << out.str();
    else
      EXPECT_NE(out.str().find(c.said), std::string::npos) << c.said << "\n" << out.str();
  }
  std::filesystem::remove(path);
}

// A run must take at least the interruptions it is given: the walkthrough above takes one.
TEST(Interruption, ARunThatTakesFewerInterruptionsThanItMustFails) {
  struct Case {
    const char* walkthrough;
    int least;
    int exitCode;
    std::string said;
  };
  const char* exitOnly = "tap click2\ntap click3\ntap exit\nexpect stage gover\n";
  const Case cases[] = {
      {kWalkthrough, 1, 0, "6 passed, 0 failed (1 looks skipped); 1 interruptions, 0 with no way out"},
      {kWalkthrough, 2, 1,
       "FAIL at the end: 1 interruptions taken, fewer than the 2 this walkthrough must take (0 with no way out)\n"
       "  the interruptions taken:\n"
       "    line 3: left img3 by closebtn to img1 while lamp (Lamp) played; back by click2 (to img2), click3 (to "
       "img3); the way out and back changed no flag\n"
       "6 passed, 1 failed"},
      {exitOnly, 1, 1, "FAIL at the end: 0 interruptions taken, fewer than the 1 this walkthrough must take"},
      {exitOnly, 0, 0, "0 interruptions, 0 with no way out"},
  };
  std::string path = (std::filesystem::temp_directory_path() / "lockbox-interruption-least.lbs").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.walkthrough) + " at least " + std::to_string(c.least));
    std::ofstream(path) << c.walkthrough;
    InterruptApp app(ExitForm::LocksInput);
    FakeMap map(app);
    std::ostringstream out;
    EXPECT_EQ(runInterruptionScript(path, app.player, app.host, map, {}, out, c.least), c.exitCode) << out.str();
    EXPECT_NE(out.str().find(c.said), std::string::npos) << c.said << "\n" << out.str();
  }
  std::filesystem::remove(path);
}

TEST(Interruption, AClipWhoseLeavingUndoesItsStepIsLeftOnceAndItsStepPlayedAgain) {
  const std::string left = "left img3 by closebtn to img1 while door (Door) played; back by click2 (to img2), click3 (to img3)";
  const std::string settled =
      "tap click2\ntap click3\ntap knob\nexpect flag open 0\ntap door\nexpect flag open 1\nexpect flag turns ";
  const std::string theEnd = "tap exit\nexpect stage gover\n";
  struct Case {
    const char* what;
    DoorForm door;
    std::string walkthrough;
    int exitCode;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"the knob and the door tapped again, the look between them not",
       {.undoneByLeaving = true},
       settled + "0\n" + theEnd,
       0,
       {left + "; the step played again: tap knob (line 3), tap door (line 5)\n",
        "9 passed, 0 failed (0 looks skipped); 1 interruptions"}},
      {"the knob's turn is kept in a field: only the door tapped again",
       {.undoneByLeaving = true, .knobCounts = true},
       settled + "1\n" + theEnd,
       0,
       {left + "; the step played again: tap door (line 5)\n"}},
      {"not marked: the opening is lost", {}, settled + "0\n" + theEnd, 1,
       {left + "\n", "FAIL line 6: expect flag open 1: expected open 1, found 0"}},
      // Without settles the door plays again from the tap, as in a plain run, and is not left again
      // while the waits play it out.
      {"played again without settles, then left to play out",
       {.undoneByLeaving = true},
       "tap click2\ntap click3\nsettle manual\ntap knob\ntap door\nwait 3\nexpect flag open 0\nwait 2\n"
       "expect flag open 1\nsettle auto\n" + theEnd,
       0,
       {left + "; the step played again: tap knob (line 4), tap door (line 5)\n",
        "12 passed, 0 failed (0 looks skipped); 1 interruptions"}},
      // The door is left after the first of two taps; the line played again whole taps it twice, and
      // the line that was running goes no further: three taps in all, not four.
      {"a line of several inputs played again whole is not carried on after it",
       {.undoneByLeaving = true, .knobCounts = true, .doorCounts = true},
       "tap click2\ntap click3\ntap knob\ntaps door 2\nexpect flag open 1\nexpect flag doortaps 3\n" + theEnd,
       0,
       {left + "; the step played again: taps door 2 (line 4)\n"}},
  };
  std::string path = (std::filesystem::temp_directory_path() / "lockbox-interruption-undone.lbs").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path) << c.walkthrough;
    InterruptApp app(ExitForm::LocksInput, c.door);
    FakeMap map(app);
    std::ostringstream out;
    EXPECT_EQ(runInterruptionScript(path, app.player, app.host, map, {}, out), c.exitCode) << out.str();
    for (const std::string& s : c.said) EXPECT_NE(out.str().find(s), std::string::npos) << s << "\n" << out.str();
  }
  std::filesystem::remove(path);
}

TEST(Interruption, AnInvariantBrokenOnTheWayFailsTheLine) {
  std::string path = (std::filesystem::temp_directory_path() / "lockbox-interruption-invariant.lbs").string();
  std::ofstream(path) << kWalkthrough;
  InterruptApp app(ExitForm::LocksInput);
  FakeMap map(app);
  Invariant neverImg1AfterImg3 = [&app, seen = std::make_shared<bool>(false)](bool) -> std::optional<std::string> {
    std::string v = app.scene->currentLabel();
    if (v == "img3") *seen = true;
    if (*seen && v == "img1") return "img1 after img3";
    return std::nullopt;
  };
  std::ostringstream out;
  EXPECT_EQ(runInterruptionScript(path, app.player, app.host, map, {neverImg1AfterImg3}, out), 1);
  EXPECT_NE(out.str().find("FAIL line 3: tap lamp: clip lamp (Lamp) playing in view img3: left by tapping closebtn: img1 after img3"),
            std::string::npos)
      << out.str();
  std::filesystem::remove(path);
}

// A scene built from a table of ways (each a hotspot or button of a view that goes to another
// view), with clue views whose entry sets their seen flag. img3 holds the lamp (it plays with input
// on) and the exit; the exit either locks input until its end, or leaves input on and, once
// started, ends the level on img3's next entry (its end action done on return): the level then
// goes (the shell is back on its strip, nothing of the level is left to tap).
struct Way {
  std::string view, object, to;
  WayOut::Kind kind = WayOut::Kind::Hotspot;
};

struct RoutesApp : HostedScene {
  std::vector<Way> ways;
  std::map<std::string, std::string> clues;  // view -> its seen flag

  RoutesApp(std::vector<Way> table, std::map<std::string, std::string> clueFlags, bool exitEndsOnReturn)
      : ways(std::move(table)), clues(std::move(clueFlags)) {
    host.stage = "game";
    const std::vector<std::string> views = {"img1", "img2", "img3", "img4", "img5"};
    auto sceneSymbol = symbol("Scene", int(views.size()), 0, 0);
    sceneSymbol->role = "scene";
    for (std::size_t f = 0; f < views.size(); ++f) sceneSymbol->labels.push_back({views[f], int(f + 1)});
    auto frameOf = [&views](const std::string& v) {
      return int(std::find(views.begin(), views.end(), v) - views.begin()) + 1;
    };
    std::map<std::string, int> placed;  // per view, for positions
    for (const Way& w : ways) {
      auto s = symbol(w.object, 1, 60, 40);
      s->role = w.kind == WayOut::Kind::Button ? "button" : "hotspot";
      int f = frameOf(w.view);
      sceneSymbol->children.push_back(place(s, w.object, 20 + 90 * placed[w.view]++, 20, f, f));
    }
    auto lamp = symbol("Lamp", 4);
    lamp->scripts[1] = [](Clip& c) { c.stop(); };
    lamp->scripts[4] = [](Clip& c) { c.stop(); };
    auto exit = symbol("Exit", 5);
    exit->scripts[1] = [](Clip& c) { c.stop(); };
    exit->scripts[2] = [exitEndsOnReturn](Clip& c) {
      Clip* scene = c.parent()->asClip();
      if (exitEndsOnReturn) scene->set("exiting", 1);
      else scene->mouseChildren = false;
    };
    exit->scripts[5] = [this](Clip& c) {
      c.stop();
      endLevel();
    };
    sceneSymbol->children.push_back(place(lamp, "lamp", 100, 200, 3, 3));
    sceneSymbol->children.push_back(place(exit, "exit", 300, 200, 3, 3));
    for (std::size_t f = 0; f < views.size(); ++f) {
      std::string view = views[f];
      sceneSymbol->scripts[int(f + 1)] = [this, view](Clip& s) {
        s.stop();
        if (auto clue = clues.find(view); clue != clues.end()) s.set(clue->second, 1);
        for (const Way& w : ways)
          if (w.view == view)
            if (DisplayObject* b = s.child(w.object))
              b->on(EventType::Tap, w.object, [&s, to = w.to](Event&) { s.gotoAndStop(to); });
        if (view != "img3") return;
        if (s.num("exiting") == 1) return endLevel();
        for (const char* name : {"lamp", "exit"})
          if (auto* c = s.childAs<Clip>(name)) c->on(EventType::Tap, name, [c](Event&) { c->gotoAndPlay(2); });
      };
    }
    hostScene(sceneSymbol);
    for (const auto& [view, flag] : clues) scene->set(flag, 0);
  }

  void endLevel() {
    scene->mouseChildren = true;
    host.stage = "gover";
    host.screen = "level";
    host.level = nullptr;
  }
};

class TableMap : public LevelMap {
 public:
  explicit TableMap(const RoutesApp& app) : app_(app) {}
  std::string view() const override { return app_.host.level ? app_.scene->currentLabel() : ""; }
  std::string memory() const override { return ""; }
  std::string remember(const std::string& memory, const std::string&) const override { return memory; }
  std::string closeTarget(const std::string&, const std::string&) const override { return ""; }
  std::vector<WayOut> waysOut(const std::string& v) const override {
    std::vector<WayOut> out;
    for (const Way& w : app_.ways)
      if (w.view == v) out.push_back({w.object, w.to, w.kind});
    return out;
  }
  std::vector<std::string> setOnEntry(const std::string& v) const override {
    auto clue = app_.clues.find(v);
    return clue == app_.clues.end() ? std::vector<std::string>{} : std::vector<std::string>{clue->second};
  }

 private:
  const RoutesApp& app_;
};

int runText(const std::string& name, const std::string& text, RoutesApp& app, std::string& said) {
  std::string path = (std::filesystem::temp_directory_path() / ("lockbox-interruption-" + name + ".lbs")).string();
  std::ofstream(path) << text;
  TableMap map(app);
  std::ostringstream out;
  int rc = runInterruptionScript(path, app.player, app.host, map, {}, out);
  std::filesystem::remove(path);
  said = out.str();
  return rc;
}

// img1 -> img2 -> img5 -> img3 is the walkthrough's way; img4 is a clue view (hit4) between img1
// and img3, a route one tap shorter.
std::vector<Way> withImg3Ways(std::vector<Way> img3) {
  using K = WayOut::Kind;
  std::vector<Way> ways = {{"img1", "click4", "img4"}, {"img1", "click2", "img2"},  {"img2", "closebtn", "img1", K::Button},
                           {"img2", "click5", "img5"}, {"img5", "click3", "img3"},  {"img5", "closebtn", "img1", K::Button},
                           {"img4", "back3", "img3"},  {"img4", "closebtn", "img1", K::Button}};
  ways.insert(ways.end(), img3.begin(), img3.end());
  return ways;
}

TEST(Interruption, TakesAWayOutAndBackThatSetsNoFlagWhereOneExists) {
  using K = WayOut::Kind;
  const std::string walkthrough =
      "tap click2\n"
      "tap click5\n"
      "tap click3\n"
      "tap lamp\n"
      "tap lamp\n"
      "expect flag hit4 0\n"
      "tap exit\n"
      "expect stage gover\n";
  struct Case {
    const char* what;
    std::vector<Way> img3;
    int exitCode;
    std::string said;
  };
  const std::string byClue = "left img3 by click4 to img4 while lamp (Lamp) played; back by back3 (to img3)";
  const Case cases[] = {
      {"a button serves; its shortest way back would pass the clue view",
       {{"img3", "click4", "img4"}, {"img3", "closebtn", "img1", K::Button}},
       0,
       "  left img3 by closebtn to img1 while lamp (Lamp) played; back by click2 (to img2), click5 (to img5), click3 "
       "(to img3)\n"},
      {"hotspots only: the clue view has the shorter way back",
       {{"img3", "click4", "img4"}, {"img3", "back2", "img2"}},
       0,
       "  left img3 by back2 to img2 while lamp (Lamp) played; back by click5 (to img5), click3 (to img3)\n"},
      {"the clue view is the only way out: taken, and the failure lists it with the flag it set",
       {{"img3", "click4", "img4"}},
       1,
       "FAIL line 6: expect flag hit4 0: expected hit4 0, found 1\n"
       "  the interruptions before it:\n"
       "    line 4: " + byClue + "; the way out and back changed hit4 0 -> 1\n"
       "    line 5: " + byClue + "; the way out and back changed no flag\n"
       "5 passed, 1 failed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoutesApp app(withImg3Ways(c.img3), {{"img4", "hit4"}}, false);
    std::string said;
    EXPECT_EQ(runText("flags", walkthrough, app, said), c.exitCode) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.said << "\n" << said;
    if (c.exitCode == 0) {
      EXPECT_NE(said.find("8 passed, 0 failed (0 looks skipped); 2 interruptions"), std::string::npos) << said;
    }
  }
}

TEST(Interruption, ALevelThatEndsOnTheWayBackPassesWithoutItsLaterLines) {
  using K = WayOut::Kind;
  // With no clue view, the shortest way back (by img4) is taken. The lines after the exit tap
  // would fail against a level that is gone; of `taps`, the second tap is not made.
  struct Case {
    const char* exitLine;
    std::string said;
  };
  const Case cases[] = {
      {"tap exit", "the level ended during the interruption at line 5; the 3 lines after it not played\n5 passed"},
      {"taps exit 2", "the level ended during the interruption at line 5; the 3 lines after it not played\n5 passed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exitLine);
    RoutesApp app(withImg3Ways({{"img3", "closebtn", "img1", K::Button}}), {}, true);
    std::string said;
    const std::string walkthrough = std::string("tap click2\ntap click5\ntap click3\ntap lamp\n") + c.exitLine +
                                    "\nexpect view img3\ntap click2\nexpect stage gover\n";
    EXPECT_EQ(runText("ends", walkthrough, app, said), 0) << said;
    EXPECT_NE(said.find("  left img3 by closebtn to img1 while exit (Exit) played; back by click4 (to img4), back3 (to "
                        "img3), the level ended (stage gover)\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.said << "\n" << said;
    EXPECT_EQ(said.find("FAIL"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace lb::test
