/*
 * Checks the order in which a Player runs its work: the handler given to run(), waiting gotos,
 * deferred calls, input, timers, tweens and notices. The LoopTest cases share a player at 24
 * frames a second and an owner on its stage; callbacks append to log, so the order of its entries
 * shows the order of the calls. Time is moved by tick(), 1/24 s each, rather than by waiting. The
 * remaining cases cover the idle notices, the seeded random numbers and the date parser.
 */
#include <gtest/gtest.h>

#include "platform/core/player.h"
#include "tests/support/symbols.h"

namespace lb {
namespace {

using test::symbol;

struct LoopTest : ::testing::Test {
  Player player{PlayerConfig{800, 480, 24, 0, 1}};
  std::vector<std::string> log;
  ObjectPtr owner = std::make_shared<DisplayObject>();
  void SetUp() override { player.stage().addChild(owner); }
};

TEST_F(LoopTest, DeferredCallRunsAfterTheHandlerAndBeforeInput) {
  // The press at (1, 1) needs an area to land on.
  owner->w = owner->h = 10;
  owner->on(EventType::Press, "p", [&](Event&) { log.push_back("press"); });
  player.run([&] {
    player.defer(owner, [&] { log.push_back("deferred"); });
    player.press(1, 1);
    log.push_back("handler");
  });
  // Nothing has ticked yet: run() itself carries out the deferred call once the handler returns,
  // while the press stays queued for the tick below.
  EXPECT_EQ(log, (std::vector<std::string>{"handler", "deferred"}));
  player.tick();
  EXPECT_EQ(log.back(), "press");
}

TEST_F(LoopTest, DeferOutsideAnyHandlerWaitsForTheNextTurn) {
  player.defer(owner, [&] { log.push_back("deferred"); });
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(player.busy());
  player.tick();
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(LoopTest, WaitingGotosRunBeforeDeferredCalls) {
  auto s = symbol("scene", 2);
  s->scripts[2] = [&](Clip&) { log.push_back("view"); };
  auto scene = Clip::create(s);
  scene->deferGotos = true;
  player.stage().addChild(scene);
  player.run([&] {
    // Deferred before the goto is asked for, yet it runs after the frame script: the order goes by
    // kind of work, not by order of request.
    player.defer(owner, [&] { log.push_back("deferred"); });
    scene->gotoAndStop(2);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"view", "deferred"}));
}

TEST_F(LoopTest, TimersFireInDueOrderAndNeverInsideTheCallThatSetThem) {
  player.setTimeout(owner, 100, [&] { log.push_back("100"); });
  player.setTimeout(owner, 0, [&] { log.push_back("0"); });
  player.setTimeout(owner, 50, [&] { log.push_back("50"); });
  EXPECT_TRUE(log.empty());
  for (int i = 0; i < 4; ++i) player.tick();  // 4 ticks at 24 fps = 166 ms
  EXPECT_EQ(log, (std::vector<std::string>{"0", "50", "100"}));
}

TEST_F(LoopTest, RepeatingTimerRepeatsAndDoesNotCountAsBusy) {
  int n = 0;
  TimerId id = player.setInterval(owner, 1000, [&] { ++n; });
  EXPECT_FALSE(player.busy());
  // 72 ticks are exactly 3000 ms, so the third call falls on the very last tick; frame times
  // summed a little short would leave n at 2.
  for (int i = 0; i < 24 * 3; ++i) player.tick();
  EXPECT_EQ(n, 3);
  player.cancelTimer(id);
  for (int i = 0; i < 48; ++i) player.tick();
  EXPECT_EQ(n, 3);
}

TEST_F(LoopTest, TweenReachesItsValueThenCompletes) {
  owner->x = 0;
  bool done = false;
  player.tweenX(owner, 100, 0.5, Ease::ExpoOut, [&] {
    // The completion callback must find the exact target already set, not the value of the frame
    // before.
    EXPECT_DOUBLE_EQ(owner->x, 100);
    done = true;
  });
  player.tick();
  EXPECT_GT(owner->x, 0);
  EXPECT_LT(owner->x, 100);
  for (int i = 0; i < 11; ++i) player.tick();  // 12 frames in all
  EXPECT_TRUE(done);
  EXPECT_FALSE(player.busy());
}

TEST_F(LoopTest, EasingsStartAtZeroAndEndAtOne) {
  for (Ease e : {Ease::Linear, Ease::QuadOut, Ease::QuadIn, Ease::QuadInOut, Ease::ExpoOut, Ease::ExpoIn, Ease::CubicOut}) {
    EXPECT_DOUBLE_EQ(ease(e, 0), 0);
    EXPECT_DOUBLE_EQ(ease(e, 1), 1);
    EXPECT_GT(ease(e, 0.5), 0);
    EXPECT_LT(ease(e, 0.5), 1);
  }
  EXPECT_GT(ease(Ease::QuadOut, 0.5), 0.5);  // ease-out: faster at first
}

TEST_F(LoopTest, EverythingOwnedByADestroyedObjectIsDropped) {
  auto level = std::make_shared<DisplayObject>();
  player.stage().addChild(level);
  auto kid = std::make_shared<DisplayObject>();
  level->addChild(kid);
  player.setTimeout(kid, 10, [&] { log.push_back("timer"); });
  player.setInterval(level, 10, [&] { log.push_back("interval"); });
  player.tween(kid, 0, 1, 1, Ease::Linear, [&](double) { log.push_back("tween"); });
  player.defer(kid, [&] { log.push_back("deferred"); });
  player.onNotice(level, [&](Notice) { log.push_back("notice"); });
  // Destroys kid along with level, although both are still held by shared pointers here: what
  // counts is the removal, not the reference count.
  player.stage().removeChild(level.get());
  player.purgeDead();
  // 30 ticks are 1.25 s, past the 10 ms timers and the whole 1 s tween, so a surviving callback
  // would have logged.
  for (int i = 0; i < 30; ++i) player.tick();
  player.notify(Notice::Deactivate);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(player.busy());
}

TEST_F(LoopTest, OwnerlessCallbacksRunAndNoticesReachListeners) {
  player.setTimeout({}, 0, [&] { log.push_back("app-wide"); });
  player.onNotice(owner, [&](Notice n) { log.push_back(n == Notice::Back ? "back" : "other"); });
  player.tick();
  player.notify(Notice::Back);
  EXPECT_EQ(log, (std::vector<std::string>{"app-wide", "back"}));
}

TEST(IdleClock, IdleAfterTheThresholdAndPresentOnInput) {
  Player player{PlayerConfig{800, 480, 24, 1, 1}};  // one second
  std::vector<Notice> seen;
  auto owner = std::make_shared<DisplayObject>();
  player.stage().addChild(owner);
  player.onNotice(owner, [&](Notice n) { seen.push_back(n); });
  for (int i = 0; i < 30; ++i) player.tick();
  // The threshold is reached after 24 ticks; the ticks after it must not send a second Idle.
  ASSERT_EQ(seen, (std::vector<Notice>{Notice::Idle}));
  player.press(1, 1);
  player.tick();
  EXPECT_EQ(seen, (std::vector<Notice>{Notice::Idle, Notice::Present}));
}

TEST(RandomAndClock, SeedsReplayAndDatesParse) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    double v = a.next();
    EXPECT_EQ(v, b.next());
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 1);
  }
  a.queue(0.25);
  EXPECT_EQ(a.next(), 0.25);
  // The text must be a full year-month-day with two-digit month and day, and name a day that
  // exists: 2024 has a 29 February, 2023 has not, and April ends on the 30th.
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"2026-12-27", true}, {"2024-02-29", true}, {"2023-02-29", false}, {"2026-13-01", false},
               {"2026-1-01", false}, {"2026-01-01x", false}, {"", false}, {"2026-04-31", false}};
  for (auto& c : cases) EXPECT_EQ(parseDate(c.text).has_value(), c.ok) << c.text;
  Clock clock;
  clock.setToday({2026, 3, 5});
  EXPECT_EQ(clock.today().day, 5);
}

}  // namespace
}  // namespace lb
