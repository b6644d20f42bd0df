// The monkey's scene invariants report the broken states they promise to catch: a view with no or
// two main-view flags at 1, an inventory slot away from home once the pointer is up, and a place
// showing the copy of a slot used up. Each case breaks the state of a fixture level hosted as the
// app hosts one, and runs the monkey's own list.
#include <functional>

#include "app/monkey_invariants.h"
#include "tests/headless/fixture.h"
#include "tests/scene/fixture.h"

namespace lb::scene::test {
namespace {

struct MonkeyInvariants : SceneFixture {
  lb::test::FakeHost host{player};

  // Three main views (img1..img3) and a close-up, on img1 after the start button; a fresh level
  // in place of one before.
  void fresh() {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    LevelBuilder b = skeleton(3, {4});
    b.nav("img1", {{"rightbtn", "img2"}});
    b.nav("img2", {{"leftbtn", "img1"}});
    play(b.build());
    host.level = root.get();
    host.stage = "game";
  }

  std::optional<std::string> broken(bool settled = true) {
    return brokenInvariant(lb::app::monkeyInvariants(host), settled);
  }
};

// `why` is what the invariants reported: nothing where `reported` is nullptr, else that text.
void expectReported(const std::optional<std::string>& why, const char* reported) {
  if (!reported) {
    EXPECT_EQ(why, std::nullopt);
  } else {
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(*why, reported);
  }
}

TEST_F(MonkeyInvariants, EachBrokenSceneStateIsReportedAndTheSoundOnesAreNot) {
  struct Case {
    const char* name;
    std::function<void(MonkeyInvariants&)> breakIt;
    const char* reported;  // nullptr: every invariant holds
  };
  auto mainFlag = [](MonkeyInvariants& f, int k) { return f.scene().content().mainFlags.at(k); };
  auto moveSlot = [](MonkeyInvariants& f, double dx, double dy) {
    Clip& slot = f.clip("side1");
    slot.x += dx;
    slot.y += dy;
  };
  const Case cases[] = {
      {"at rest on a main view", [](MonkeyInvariants&) {}, nullptr},
      {"a move to the next main view", [](MonkeyInvariants& f) {
         f.tap("rightbtn");
         EXPECT_EQ(f.view(), "img2");
       }, nullptr},
      {"a close-up keeps its main view's flag", [](MonkeyInvariants& f) {
         f.go("img4");
         EXPECT_EQ(f.view(), "img4");
       }, nullptr},
      {"a second main-view flag at 1",
       [&](MonkeyInvariants& f) { f.scene().set(mainFlag(f, 2), 1); }, "2 main-view flags are 1 in view img1"},
      {"the shown view's flag at 0",
       [&](MonkeyInvariants& f) { f.scene().set(mainFlag(f, 0), 0); }, "0 main-view flags are 1 in view img1"},
      {"a slot left off home in x",
       [&](MonkeyInvariants& f) { moveSlot(f, 7, 0); }, "slot side1 is not at its home position after a release"},
      {"a slot left off home in y",
       [&](MonkeyInvariants& f) { moveSlot(f, 0, -3); }, "slot side1 is not at its home position after a release"},
      {"a slot away from home while the pointer is down",
       [&](MonkeyInvariants& f) {
         f.player.press(1, 1);
         f.player.pumpInput();
         moveSlot(f, 40, 40);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ASSERT_EQ(view(), "img1");
    ASSERT_EQ(broken(), std::nullopt) << "before breaking it";
    c.breakIt(*this);
    ASSERT_TRUE(player.pointerDown() || !player.busy());
    expectReported(broken(), c.reported);
    if (player.pointerDown()) player.release(1, 1), player.pumpInput();
  }
}

// A used-up slot is one not carried whose items are all taken: a place that shows its copy is
// reported with the level at rest, and a slot still to come or carried is not used up. The copy of
// a used-up slot is put on the place by hand, as marks that forget the use would show it.
TEST_F(MonkeyInvariants, APlaceShowingTheCopyOfAUsedUpSlotIsReportedAtRest) {
  auto level = [] {
    LevelBuilder b = skeleton(1, {4});
    b.view("img4").item("itm1").add(target("tree"));
    b.drop({.view = "img4", .target = "tree", .slots = {"side1"}, .effect = {hideSlot(), set("hit20")}});
    return b.build();
  };
  auto useUp = [](MonkeyInvariants& f) {
    f.tap("itm1");
    f.drag("side1", "tree");
    EXPECT_FALSE(f.visible("side1"));
    EXPECT_TRUE(f.obj("tree")->hint.copies().empty()) << "the marks themselves know the slot used up";
  };
  auto showCopy = [](MonkeyInvariants& f) {
    ArtHint& h = f.obj("tree")->hint;
    h.fits = {{"itm1", "itm1", "side1"}};
    h.spent = false;
  };
  struct Case {
    const char* name;
    std::function<void(MonkeyInvariants&)> act;
    const char* reported;  // nullptr: every invariant holds
  };
  const Case cases[] = {
      {"the slot still to come", [](MonkeyInvariants& f) { EXPECT_EQ(f.obj("tree")->hint.copies().size(), 1u); },
       nullptr},
      {"the slot carried", [](MonkeyInvariants& f) {
         f.tap("itm1");
         EXPECT_TRUE(f.visible("side1"));
         EXPECT_EQ(f.obj("tree")->hint.copies().size(), 1u);
       }, nullptr},
      {"the slot used up", useUp, nullptr},
      {"its copy shown once used up", [&](MonkeyInvariants& f) {
         useUp(f);
         showCopy(f);
       }, "tree shows the copy of side1, which is used up"},
      {"its copy shown once used up, with input off", [&](MonkeyInvariants& f) {
         useUp(f);
         showCopy(f);
         f.scene().lockInput();
       }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(level());
    host.level = root.get();
    host.stage = "game";
    go("img4");
    c.act(*this);
    expectReported(broken(), c.reported);
  }
}

}  // namespace
}  // namespace lb::scene::test
