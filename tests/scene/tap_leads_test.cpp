// Where the art says a tap leads, against where the tap goes: the kinds of taps that change the
// view on a small fixture level (plain, routed and guarded hotspots, a view's button, an armed
// area, a tap that runs a step to a view) and a tap that does not, and then every object of every
// built level's start view that takes a tap, each tapped as a player would on a fresh load of its
// level (one under a cover leads nowhere: the cover takes the tap).
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/core/draw_tracker.h"
#include "scene/rows.h"
#include "tests/support/built_levels.h"

namespace lb::scene::test {
namespace {

LevelBuilder leadsLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7}, 4);
  ViewBuilder& img1 = b.view("img1");
  img1.hotspot({.name = "click4"});
  img1.hotspot({.name = "click5", .to = "img5", .open = {{"hit10", 1}}, .openTo = "img6"});
  img1.hotspot({.name = "click6", .open = {{"hit11", 1}}, .openTo = "img6"});
  img1.prop({.name = "lid", .flag = "hit12"});
  b.view("img4").button("upbtn", "img1", false);
  b.view("img5").add(target("ebut")).step(tapRuns("ebut", {set("hit13"), goView("img7")}));
  b.view("img6").add(target("gate")).step(armHotspot("gate", "img4"));
  b.view("img7").add(target("bell")).step(tapRuns("bell", {set("hit14")}));
  return b;
}

struct TapLeadsTest : SceneFixture {
  // Taps the object through its own handler, as a tap on it would run it.
  void tapHandler(DisplayObject& o) {
    player.run([&] {
      Event e{EventType::Tap, &o, &o, {}};
      o.handle(e);
    });
    settle();
  }
};

TEST_F(TapLeadsTest, EachTapThatChangesTheViewNamesTheViewItGoesToAndNoOtherDoes) {
  struct Case {
    const char* view;
    std::vector<std::string> flags;  // set before the view is entered
    const char* object;
    const char* leads;  // "" : the tap leaves the view shown
  };
  const Case cases[] = {
      {"img1", {}, "click4", "img4"},          // a plain hotspot
      {"img1", {}, "click5", "img5"},          // a routed one, its way shut
      {"img1", {"hit10"}, "click5", "img6"},   // ... and open
      {"img1", {}, "click6", ""},              // a guarded one, shut
      {"img1", {"hit11"}, "click6", "img6"},   // ... and open
      {"img1", {}, "lid", ""},                 // a prop
      {"img4", {}, "upbtn", "img1"},           // a view's own button
      {"img5", {}, "ebut", "img7"},            // a tap whose steps go to a view
      {"img6", {}, "gate", "img4"},            // an armed area
      {"img7", {}, "bell", ""},                // a tap whose steps stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.object);
    play(leadsLevel().build());
    for (const std::string& f : c.flags) scene().put(f, 1);
    go(c.view);
    EXPECT_EQ(obj(c.object)->hint.leadsTo, c.leads);
    tapHandler(*obj(c.object));
    EXPECT_EQ(view(), *c.leads ? c.leads : c.view);
  }
}

// A route that changes while its view is shown is named anew after the tick, and the window,
// which redraws only on a change the tracker sees, redraws.
TEST_F(TapLeadsTest, ARouteThatOpensWhileItsViewIsShownIsNamedAnewAfterTheTick) {
  play(leadsLevel().build());
  DrawTracker tracker;
  tracker.update(player);
  EXPECT_EQ(obj("click5")->hint.leadsTo, "img5");
  scene().put("hit10", 1);
  player.tick();
  EXPECT_EQ(obj("click5")->hint.leadsTo, "img6");
  EXPECT_TRUE(tracker.update(player));
}

// Every object of a view that a player can tap, in the view as its level starts.
void tappable(DisplayObject& o, const std::string& path, std::vector<std::string>& out) {
  if (!o.visible) return;
  if (o.hasAnyListener(EventType::Tap) && o.mouseEnabled) out.push_back(path);
  if (!o.mouseChildren) return;
  for (const auto& c : o.children()) tappable(*c, path + "." + c->name, out);
}

struct BuiltLevelTaps : TapLeadsTest {
  const LevelModuleApi* api = nullptr;

  bool start() {
    root = api->createRoot();
    player.stage().addChild(root);
    settle();
    tap("startbtn");
    return shownScene() != nullptr;
  }
  void stop() {
    root->parent()->removeChild(root.get());
    root.reset();
  }
};

TEST_F(BuiltLevelTaps, EveryTapOfEveryViewLeadsWhereItsObjectSays) {
  auto levels = lb::test::builtLevels();
  if (levels.empty()) GTEST_SKIP() << "no level module is built";
  int named = 0;
  for (const auto& [number, module] : levels) {
    SCOPED_TRACE("level " + std::to_string(number));
    std::string error;
    api = lb::test::openLevelModule(module, error);
    ASSERT_NE(api, nullptr) << error;
    ASSERT_TRUE(start());
    std::vector<std::string> labels;
    for (const ViewDef& v : scene().level().content.views) labels.push_back(v.label);
    stop();
    for (const std::string& label : labels) {
      SCOPED_TRACE(label);
      // Each view as entered: its own objects that take a tap.
      auto enter = [&] {
        if (!start()) return false;
        go(label);
        return shownScene() && view() == label;
      };
      if (!enter()) {
        stop();
        continue;
      }
      std::vector<std::string> paths;
      for (const Obj& o : scene().level().view(label)->def->objects)
        if (DisplayObject* shown = scene().child(o.name)) tappable(*shown, o.name, paths);
      stop();
      for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(enter());
        DisplayObject* o = scene().find(path);
        ASSERT_NE(o, nullptr);
        std::string leads = o->hint.leadsTo;
        named += !leads.empty();
        // A player's tap, where it lands: on a cover over the object, the object leads nowhere.
        Rect area = o->ownBounds().empty() ? o->bounds() : o->ownBounds();
        Point at = area.centre();
        DisplayObject* hit = player.hitTest(at);
        bool reaches = false;
        for (DisplayObject* h = hit; h && !reaches; h = h->parent()) reaches = h == o;
        if (!reaches) {
          EXPECT_EQ(leads, "") << "under " << (hit ? hit->name : "nothing");
        } else {
          player.press(at.x, at.y);
          player.release(at.x, at.y);
          settle();
          if (shownScene()) {
            EXPECT_EQ(view(), leads.empty() ? label : leads);
          }
        }
        stop();
      }
    }
  }
  // The views hold hotspots that lead on: a check that names nothing proves nothing.
  EXPECT_GT(named, 100);
}

}  // namespace
}  // namespace lb::scene::test
