// Stack counters on a small fixture: N items (spread over close-ups img4 and img6) share slot
// side1, counted in countNum/txt, whose use on `baby` in img5 needs the count to be N exactly.
// A second stack of two (side2, countNum1/txt1) lies in img7 and is used on `facehit` there.
#include <string>

#include "fixture.h"
#include "scene/kinds/stack_counter.h"

namespace lb::scene::test {
namespace {

// The number in the name carries meaning: the pick-up of itm7 sets itmtaken7, so an item's flag
// can be worked out from its name.
std::string itm(int k) { return "itm" + std::to_string(k); }

// The member list and the full count both come from `full`, so the pick-ups can exactly reach the
// count the use asks for: 3 gives itm1 to itm3 and a full count of 3.
StackCounter firstStack(int full) {
  StackCounter s;
  s.slot = "side1";
  s.counter = 0;
  for (int k = 1; k <= full; ++k) s.members.push_back(itm(k));
  s.full = full;
  s.use = StackCounter::Use{.view = "img5", .target = "baby", .flag = "hit4"};
  return s;
}

// The second stack's use acts on another clip of its view, as a drop area's does.
StackCounter secondStack() {
  StackCounter s;
  s.slot = "side2";
  s.counter = 1;
  // Numbers above 20 keep these items apart from the first stack's, which run up to itm20 in the
  // largest case here.
  s.members = {"itm21", "itm22"};
  s.full = 2;
  s.use = StackCounter::Use{.view = "img7", .target = "facehit", .flag = "hit8",
                            .effect = {pose("face", 2), show("eye")}};
  return s;
}

// Lays out both stacks. The second is present in each level built here, so tests of the first also
// run beside a second counter.
LevelBuilder stacks(const StackCounter& first) {
  int full = first.full;
  LevelBuilder b = skeleton(1, {4, 5, 6, 7}, 8);
  b.flags(30, 30);
  b.view("img1").hotspots({"click4", "click5", "click6", "click7"});
  // Items 1 to 10 lie in img4 and the rest in img6. `take` repeats this split to find an item, so
  // the two must change together.
  for (int k = 1; k <= full; ++k) b.view(k <= 10 ? "img4" : "img6").item(itm(k));
  b.view("img5").add(oneShot("baby", "kgckhcgkghck_169", 40));
  b.view("img7").item("itm21");
  b.view("img7").item("itm22");
  Obj area;
  area.name = "facehit";
  area.role = "target";
  b.view("img7").add(area);
  b.view("img7").add(oneShot("face", "face_1", 2, Form::LockFree));
  Obj eye;
  eye.name = "eye";
  // The eye starts hidden and `face` on its first frame, so a change in either shows that the
  // second stack's effect has run.
  eye.visible = false;
  b.view("img7").add(eye);
  b.add(first);
  b.add(secondStack());
  return b;
}

LevelBuilder stacks(int full) { return stacks(firstStack(full)); }

struct StackTest : SceneFixture {
  void take(int k) {
    go(k <= 10 ? "img4" : "img6");
    tap(itm(k));
  }
  // The name must be that of a text field, because the result of the cast is used without a test.
  std::string text(const std::string& name) { return dynamic_cast<TextField*>(obj(name))->text; }
  // Compares exactly, with no tolerance: a refused slot has to land on its stored home position,
  // not just near it.
  bool atHome(const std::string& slot) {
    Clip& s = clip(slot);
    return s.x == s.num("inix") && s.y == s.num("iniy");
  }
  // Lets one test play several levels. The old root is taken off its parent while it can still be
  // reached, then released. On the first pass there may be no root yet, and the guard skips that
  // step.
  void replay(Level level) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
    play(std::move(level));
  }
};

// Each round stops one short of the full count, sees the drop refused, then adds the last item and
// sees it accepted. A count of 20 also draws items from both close-ups.
TEST_F(StackTest, OnlyTheFullCountIsAcceptedForStacksOfTwoToTwenty) {
  for (int full : {2, 5, 20}) {
    SCOPED_TRACE("full count " + std::to_string(full));
    replay(stacks(full).build());
    EXPECT_FALSE(visible("txt"));
    take(1);
    EXPECT_TRUE(visible("side1"));
    EXPECT_TRUE(visible("txt"));
    EXPECT_EQ(text("txt"), "1");
    // For a full count of 2 this loop does not run: the single item taken above already makes the
    // count full - 1.
    for (int k = 2; k < full; ++k) take(k);
    EXPECT_EQ(flag("countNum"), full - 1);

    go("img5");
    drag("side1", "baby");
    EXPECT_EQ(flag("hit4"), 0);
    EXPECT_EQ(clip("baby").currentFrame(), 1);
    EXPECT_TRUE(visible("side1"));
    EXPECT_TRUE(atHome("side1"));
    EXPECT_EQ(text("txt"), std::to_string(full - 1));

    // The refused drop cost nothing, so one more pick-up is enough to complete the stack.
    take(full);
    EXPECT_EQ(text("txt"), std::to_string(full));
    go("img5");
    drag("side1", "baby");
    EXPECT_EQ(flag("hit4"), 1);
    EXPECT_EQ(clip("baby").currentFrame(), 40);
    EXPECT_FALSE(visible("side1"));
    EXPECT_FALSE(visible("txt"));
    // Neither the slot nor its number comes back on any view; the count keeps its value.
    for (const char* v : {"img1", "img4", "img5"}) {
      go(v);
      EXPECT_FALSE(visible("side1")) << v;
      EXPECT_FALSE(visible("txt")) << v;
    }
    EXPECT_EQ(flag("countNum"), full);
  }
}

TEST_F(StackTest, TheUseTestsEqualitySoACountAboveTheFullOneIsRefused) {
  play(stacks(2).build());
  take(1);
  take(2);
  // The two items can bring the count only to 2, so 3 is written directly. A test for "at least 2"
  // would accept the drop below.
  player.run([&] { scene().put("countNum", 3); });
  go("img5");
  drag("side1", "baby");
  EXPECT_EQ(flag("hit4"), 0);
  EXPECT_TRUE(visible("side1"));
}

TEST_F(StackTest, DraggingTheStackSlotLeavesTheNumberWhereItStands) {
  play(stacks(5).build());
  take(1);
  take(2);
  Rect before = obj("txt")->bounds();
  Point from = centre("side1");
  player.press(from.x, from.y);
  player.move(from.x + 200, from.y + 60);
  // The button is still held here. The move has to be processed before positions are read, or the
  // slot would not have shifted yet.
  player.pumpInput();
  // Proves that the slot really follows the pointer; otherwise an unmoved number would show
  // nothing.
  EXPECT_NE(centre("side1").x, from.x);
  Rect during = obj("txt")->bounds();
  EXPECT_EQ(during.x, before.x);
  EXPECT_EQ(during.y, before.y);
  EXPECT_TRUE(visible("txt"));
  player.release(from.x + 200, from.y + 60);
  settle();
  EXPECT_TRUE(atHome("side1"));
  EXPECT_EQ(text("txt"), "2");
}

TEST_F(StackTest, TwoStacksCountApartAndTheUseRunsItsOwnEffect) {
  play(stacks(2).build());
  take(1);
  go("img7");
  // The second member is taken first: the order of the members does not matter, and the flag
  // follows the item's number, not its place in the list.
  tap("itm22");
  EXPECT_EQ(text("txt"), "1");
  EXPECT_EQ(text("txt1"), "1");
  EXPECT_EQ(flag("itmtaken22"), 1);
  // The count is 1 of 2, so even the right slot on the right target is refused.
  drag("side2", "facehit");
  EXPECT_EQ(flag("hit8"), 0);
  tap("itm21");
  EXPECT_EQ(text("txt1"), "2");
  EXPECT_EQ(text("txt"), "1");
  // side1 is refused on the other stack's target.
  drag("side1", "facehit");
  EXPECT_EQ(flag("hit8"), 0);
  EXPECT_TRUE(visible("side1"));
  drag("side2", "facehit");
  EXPECT_EQ(flag("hit8"), 1);
  EXPECT_EQ(clip("face").currentFrame(), 2);
  EXPECT_TRUE(visible("eye"));
  EXPECT_FALSE(visible("side2"));
  EXPECT_FALSE(visible("txt1"));
  // Using up side2 hides only its own number; the first stack still stands at 1.
  EXPECT_TRUE(visible("txt"));
}

TEST_F(StackTest, AContainerMemberAlsoHidesTheSlotItCameOutOf) {
  StackCounter s = firstStack(2);
  // Replaces the plain member itm2 with one that also names a slot to hide.
  s.members[1] = StackCounter::Member("itm2", {"side5"});
  play(stacks(s).build());
  // No pick-up in this level brings side5 out, so it is shown by hand. Without this the check that
  // it is hidden would pass even if nothing hid it.
  player.run([&] { scene().showSlot("side5"); });
  take(2);
  EXPECT_FALSE(visible("side5"));
  EXPECT_TRUE(visible("side1"));
  EXPECT_EQ(text("txt"), "1");
}

TEST_F(StackTest, AMemberKeepsTheRuleTheLevelGaveItAndJoinsTheStack) {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7}, 8);
  b.flags(30, 30);
  b.fields({"keytaken"});
  b.view("img1").hotspots({"click4"});
  b.view("img4").item("key");
  b.view("img4").item("itm2");
  // The rule names another slot, no counter, its own taken flag and an extra effect. Joining the
  // stack overrides the slot and the counter: the pick-up goes to side1 and counts 1, while
  // keytaken and hit9 are still set.
  b.item({.name = "key", .slot = "side3", .taken = "keytaken", .counter = -1, .hides = {}, .extra = {set("hit9")}});
  StackCounter s = firstStack(2);
  s.members = {"key", "itm2"};
  b.view("img5").add(oneShot("baby", "kgckhcgkghck_169", 40));
  b.add(s);
  play(b.build());
  go("img4");
  tap("key");
  EXPECT_EQ(flag("keytaken"), 1);
  EXPECT_EQ(flag("hit9"), 1);
  EXPECT_TRUE(visible("side1"));
  EXPECT_FALSE(visible("side3"));
  EXPECT_EQ(text("txt"), "1");
}

// Reads the built tables without playing them. `use` stays unset, so the stack yields three item
// rows and no drop row.
TEST(StackCounterTables, AStackWithoutAUseAddsItsPickUpsAndNoDrop) {
  LevelBuilder b = skeleton(1, {4}, 12);
  b.flags(30, 20);
  StackCounter s;
  s.slot = "side11";
  s.counter = 0;
  s.members = {"itm11", "itm12", "itm13"};
  s.full = 3;
  b.add(s);
  Level L = b.build();
  EXPECT_TRUE(L.drops.empty());
  ASSERT_EQ(L.items.size(), 3u);
  for (const ItemDef& d : L.items) {
    EXPECT_EQ(d.slot, "side11") << d.name;
    EXPECT_EQ(d.counter, 0) << d.name;
    // Cutting the three letters of "itm" leaves the number, so itm11 must have itmtaken11.
    EXPECT_EQ(d.taken, "itmtaken" + d.name.substr(3)) << d.name;
  }
  EXPECT_GE(L.counters, 1);
}

TEST(StackCounterTables, FaultsAreNamed) {
  struct Case {
    const char* fault;
    StackCounter stack;
  };
  StackCounter fine = firstStack(3);
  // Changes a fresh copy of the valid stack, so each case has one fault and none carries over to
  // the next.
  auto with = [&](auto change) {
    StackCounter s = fine;
    change(s);
    return s;
  };
  // The faults are an empty slot, a full count of 0, a full count of 4 with three members, a
  // counter of -1 and a use without a flag.
  for (const Case& c : {Case{"no stack slot", with([](StackCounter& s) { s.slot = ""; })},
                        Case{"is below 1", with([](StackCounter& s) { s.full = 0; })},
                        Case{"cannot reach the full count", with([](StackCounter& s) { s.full = 4; })},
                        Case{"is not a counter", with([](StackCounter& s) { s.counter = -1; })},
                        Case{"needs a view, a target and a flag", with([](StackCounter& s) { s.use->flag = ""; })}}) {
    SCOPED_TRACE(c.fault);
    LevelBuilder b = skeleton(1, {4, 5});
    try {
      b.add(c.stack);
      // Reached only when `add` does not throw; the fault must come from there, before the level
      // is built.
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
