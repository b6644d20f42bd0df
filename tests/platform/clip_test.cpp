/*
 * Drives clips by hand and compares what their frame scripts wrote to a log with the expected
 * order. A test fills in a symbol, makes a clip from it, then moves it with go-to calls or, once
 * it is on the stage, with player ticks. Because the log is compared whole or by size, an extra
 * script run fails a test just as a missing one does. Further tests check when children are made,
 * kept or destroyed as the timeline moves.
 */
#include <gtest/gtest.h>

#include "platform/core/player.h"
#include "tests/support/symbols.h"

namespace lb {
namespace {

using test::place;
using test::symbol;

struct ClipTest : ::testing::Test {
  Player player;
  std::vector<std::string> log;
  // Gives a script that logs its text and the frame the clip stands on when it runs: note("three")
  // on frame 3 leaves "three@3". It captures this, so it must not run after the fixture is gone.
  FrameScript note(std::string what) {
    return [this, what](Clip& c) { log.push_back(what + "@" + std::to_string(c.currentFrame())); };
  }
};

TEST_F(ClipTest, LandingFrameScriptRunsInsideTheGoto) {
  auto s = symbol("box", 5);
  s->scripts[3] = note("three");
  auto c = Clip::create(s);
  c->gotoAndStop(3);
  ASSERT_EQ(log, (std::vector<std::string>{"three@3"}));
  EXPECT_FALSE(c->isPlaying());
}

TEST_F(ClipTest, GotoToTheCurrentFrameDoesNotRunItAgain) {
  auto s = symbol("box", 5);
  s->scripts[2] = note("two");
  auto c = Clip::create(s);
  c->gotoAndStop(2);
  c->gotoAndStop(2);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ClipTest, GotoPastTheEndClampsAndRunsTheLastFrame) {
  auto s = symbol("box", 4);
  s->scripts[4] = note("last");
  auto c = Clip::create(s);
  c->gotoAndStop(99);
  EXPECT_EQ(c->currentFrame(), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"last@4"}));
}

TEST_F(ClipTest, LabelsResolveAndCurrentLabelIsTheNearestBefore) {
  auto s = symbol("timeline", 12);
  s->labels = {{"start", 5}, {"game", 10}};
  auto c = Clip::create(s);
  // Frame 1 lies before the first label, on frame 5, so there is no current label yet. On frame 11
  // the nearest label is "game" on 10, while frameLabel() is empty because frame 11 itself carries
  // none.
  EXPECT_EQ(c->currentLabel(), "");
  c->gotoAndStop("game");
  EXPECT_EQ(c->currentFrame(), 10);
  c->gotoAndStop(11);
  EXPECT_EQ(c->currentLabel(), "game");
  EXPECT_EQ(c->frameLabel(), "");
  c->gotoAndStop("nowhere");  // ignored, with a trace line
  EXPECT_EQ(c->currentFrame(), 11);
  EXPECT_FALSE(player.trace().lines().empty());
}

TEST_F(ClipTest, PlayingRunsEachFrameAndStopsWhereAScriptStops) {
  auto s = symbol("door", 4);
  for (int f = 2; f <= 4; ++f) s->scripts[f] = note("f");
  s->scripts[4] = [this](Clip& c) {
    log.push_back("end@" + std::to_string(c.currentFrame()));
    c.stop();
  };
  auto c = Clip::create(s);
  player.stage().addChild(c);
  c->gotoAndPlay(2);
  EXPECT_EQ(log, (std::vector<std::string>{"f@2"}));
  // Frame 2 already ran inside gotoAndPlay. The first tick runs frame 3 and the second frame 4,
  // whose script stops the clip, so the remaining three ticks must add nothing.
  for (int i = 0; i < 5; ++i) player.tick();
  EXPECT_EQ(log, (std::vector<std::string>{"f@2", "f@3", "end@4"}));
  EXPECT_FALSE(c->isPlaying());
  EXPECT_FALSE(player.busy());
}

TEST_F(ClipTest, ALoopingClipCountsAsAtRestOnceItHasWrapped) {
  auto s = symbol("spinner", 3);
  s->autoPlay = true;
  auto c = Clip::create(s);
  player.stage().addChild(c);
  EXPECT_TRUE(player.busy());
  // The frames go 2, 3 and back to 1. After that wrap the clip still plays but no longer makes the
  // player busy; otherwise an endless spinner would keep it busy for good.
  for (int i = 0; i < 3; ++i) player.tick();
  EXPECT_TRUE(c->isPlaying());
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_FALSE(player.busy()) << player.busyReason();
}

TEST_F(ClipTest, AClipThatSendsItselfBackWhilePlayingCountsAsLooping) {
  auto s = symbol("chain", 6);
  s->scripts[6] = [](Clip& c) { c.gotoAndPlay(2); };
  auto c = Clip::create(s);
  player.stage().addChild(c);
  c->gotoAndPlay(2);
  EXPECT_TRUE(player.busy());  // on its way to frame 6 for the first time
  // The ticks step through 3, 4, 5 and 6, and the script on 6 sends the clip back to 2 within the
  // fourth tick. That return counts as a loop even though the timeline did not wrap by itself.
  for (int i = 0; i < 4; ++i) player.tick();
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_TRUE(c->looping());
  EXPECT_FALSE(player.busy()) << player.busyReason();
  c->stop();
  c->gotoAndPlay(3);  // started afresh: not looping until it comes round again
  EXPECT_FALSE(c->looping());
}

TEST_F(ClipTest, OwnFrameScriptGotoWaitsUntilTheScriptReturns) {
  auto s = symbol("chain", 6);
  s->scripts[2] = [this](Clip& c) {
    c.gotoAndStop(5);
    log.push_back("after-goto@" + std::to_string(c.currentFrame()));
    c.gotoAndStop(6);  // the last waiting go-to wins
  };
  s->scripts[5] = note("five");
  s->scripts[6] = note("six");
  auto c = Clip::create(s);
  // While the script of frame 2 runs, the go-to to 5 is only noted, so the frame still reads 2.
  // The go-to to 6 replaces it, and the script of frame 5 must not run at all.
  c->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"after-goto@2", "six@6"}));
}

TEST_F(ClipTest, DeferredGotoWaitsForTheRunningHandlerAndSeesItsLaterSteps) {
  auto s = symbol("scene", 3);
  auto c = Clip::create(s);
  c->deferGotos = true;
  // Added after the clip was made and still expected to run: the clip has to look scripts up in
  // the symbol it shares, not in a copy taken at creation.
  s->scripts[3] = [this](Clip& self) { log.push_back("view sees flag " + std::to_string(int(self.num("hit4")))); };
  // run() supplies the running handler. Both go-tos wait until it returns, so the script of frame
  // 3 reads hit4 as 1 although the field is set after the calls.
  player.run([&] {
    c->gotoAndStop(2);
    c->gotoAndStop(3);  // last wins
    c->set("hit4", 1);
    log.push_back("handler done");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"handler done", "view sees flag 1"}));
  EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(ClipTest, DeferredGotoOutsideAnyHandlerTakesEffectAtOnce) {
  auto c = Clip::create(symbol("scene", 3));
  c->deferGotos = true;
  c->gotoAndStop(3);
  EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(ClipTest, ChildrenOfAFrameRangeAreRecreatedFreshOnEachEntry) {
  auto door = symbol("door", 3);
  auto scene = symbol("scene", 3);
  // door1 is placed on frame 2 alone; side1 has no range and is there on all three frames.
  scene->children = {place(door, "door1", 0, 0, 2, 2), place(symbol("slot"), "side1")};
  auto c = Clip::create(scene);
  EXPECT_EQ(c->child("door1"), nullptr);
  ASSERT_NE(c->child("side1"), nullptr);
  c->gotoAndStop(2);
  auto* d = c->childAs<Clip>("door1");
  ASSERT_NE(d, nullptr);
  // Moves the door off its first frame, so that a reused door could be told from a new one after
  // the next entry.
  d->gotoAndStop(3);
  c->child("side1")->visible = false;
  std::weak_ptr<DisplayObject> old = d->weak_from_this();
  c->gotoAndStop(3);
  // Leaving the range must destroy the door. Either outcome passes, since something may still hold
  // the object after it was marked destroyed.
  EXPECT_TRUE(old.expired() || old.lock()->destroyed());
  c->gotoAndStop(2);
  ASSERT_NE(c->childAs<Clip>("door1"), nullptr);
  EXPECT_EQ(c->childAs<Clip>("door1")->currentFrame(), 1);  // fresh, on its frame 1
  EXPECT_FALSE(c->child("side1")->visible);                  // persistent child kept its state
  EXPECT_TRUE(c->isPersistentChild(c->child("side1")));
  EXPECT_FALSE(c->isPersistentChild(c->child("door1")));
}

TEST_F(ClipTest, NewChildFrameOneScriptRunsBeforeTheParentsFrameScript) {
  auto kid = symbol("kid", 2);
  kid->scripts[1] = note("kid");
  auto parent = symbol("parent", 2);
  parent->children = {place(kid, "k", 0, 0, 2, 2)};
  parent->scripts[2] = note("parent");
  // The kid does not exist on frame 1. Entering frame 2 creates it and runs its own first frame
  // before the parent's script, which can therefore rely on children that are already set up.
  auto c = Clip::create(parent);
  c->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"kid@1", "parent@2"}));
}

TEST_F(ClipTest, ChildrenKeepPlacementDepthBelowChildrenAddedByCode) {
  auto parent = symbol("parent", 2);
  parent->children = {place(symbol("a"), "a", 0, 0, 2, 2), place(symbol("b"), "b")};
  auto c = Clip::create(parent);
  auto extra = Clip::create(symbol("extra"));
  extra->name = "extra";
  // At this point the children are b and extra. Entering frame 2 must insert a below both,
  // following the order of placement, rather than put the newcomer on top.
  c->addChild(extra);
  c->gotoAndStop(2);
  ASSERT_EQ(c->children().size(), 3u);
  EXPECT_EQ(c->children()[0]->name, "a");
  EXPECT_EQ(c->children()[1]->name, "b");
  EXPECT_EQ(c->children()[2]->name, "extra");
}

TEST_F(ClipTest, FieldsAndMethods) {
  auto c = Clip::create(symbol("main"));
  c->set("coins", 10);
  c->setBool("advar", true);
  EXPECT_EQ(c->num("coins"), 10);
  EXPECT_TRUE(c->flag("advar"));
  EXPECT_EQ(c->num("missing", -1), -1);
  int calls = 0;
  c->defineMethod("coin_fun", [&] { ++calls; });
  EXPECT_TRUE(c->call("coin_fun"));
  EXPECT_FALSE(c->call("nothing"));
  EXPECT_EQ(calls, 1);
}

TEST_F(ClipTest, DestroyedClipIgnoresGotos) {
  auto parent = symbol("p", 2);
  auto kid = symbol("k", 3);
  kid->scripts[3] = note("k3");
  parent->children = {place(kid, "k", 0, 0, 1, 1)};
  auto c = Clip::create(parent);
  // Takes a share in the child, so that it outlives its removal by the parent and can still be
  // called once destroyed.
  auto k = std::dynamic_pointer_cast<Clip>(c->child("k")->shared_from_this());
  c->gotoAndStop(2);
  ASSERT_TRUE(k->destroyed());
  k->gotoAndStop(3);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace lb
