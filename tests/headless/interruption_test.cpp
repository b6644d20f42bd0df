// The interruption test's own guarantees, on a scene of three views (img1 main; img2 from img1's
// click2; img3 only from img2's click3, a hidden click9 of img1 aside): a clip left while it
// plays with input on is left and come back to by the shortest shown route; an exit clip whose end
// action is lost that way fails the run, naming the clip, the view left and the way back; an exit
// clip that keeps input locked is not interrupted; one whose end action runs whatever view is shown
// ends the level meanwhile, and no way back is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/interruption.h"
#include "tests/headless/fixture.h"

namespace lb::test {
namespace {

// How the exit clip (frames 2..5, its end on 5) treats input: locked from 2 to its end; not locked;
// not locked, but it runs on any view; locked from 2 and given back on 3 (mid-way) or on 4 (the
// late stop: one frame before its end).
enum class ExitForm { LocksInput, LeavesInputOn, RunsOnAnyView, UnlocksMidway, LateStop };

struct InterruptApp : HostedScene {
  explicit InterruptApp(ExitForm form) {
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
                             place(button, "closebtn", 700, 400, 2, 3)};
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
    sceneSymbol->scripts[3] = [go, playOnTap](Clip& s) {
      s.stop();
      go(s, "closebtn", "img1");
      playOnTap(s, "lamp");
      playOnTap(s, "exit");
    };
    hostScene(sceneSymbol);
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
       {backRoute, "left img3 by closebtn to img1 while exit (Exit) played; the level moved on to stage gover",
        "6 passed, 0 failed (1 looks skipped); 2 interruptions"}},
      {ExitForm::LeavesInputOn, 1,
       {backRoute, "left img3 by closebtn to img1 while exit (Exit) played",
        "FAIL line 6: expect stage gover: expected stage gover, found game",
        "the last interruption before it: line 5: left img3 by closebtn to img1 while exit (Exit) played; back by "
        "click2 (to img2), click3 (to img3)"}},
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

}  // namespace
}  // namespace lb::test
