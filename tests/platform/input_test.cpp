/*
 * Sends presses, moves, releases and typing through the player and checks which object receives
 * them. Listeners write their tag and the event's target to a log, so a test can tell who handled
 * an event and where it began. The two boxes overlap in part, which lets a click hit both or just
 * the lower one. Input is followed by a tick before the log or a field's text is checked.
 */
#include <gtest/gtest.h>

#include "platform/core/player.h"
#include "tests/support/symbols.h"

namespace lb {
namespace {

using test::place;
using test::symbol;

// A stage with a container holding two overlapping boxes: `under` at (0,0) and `over` at (5,5).
struct InputTest : ::testing::Test {
  Player player;
  std::shared_ptr<Clip> box;
  std::vector<std::string> log;

  void SetUp() override {
    // The container has no size of its own, so its taps come from the children: on the stage
    // `under` covers 100 to 120 and `over` 105 to 125 on both axes.
    auto s = symbol("container", 1, 0, 0);
    s->children = {place(symbol("under", 1, 20, 20), "under", 0, 0), place(symbol("over", 1, 20, 20), "over", 5, 5)};
    box = Clip::create(s);
    box->name = "box";
    box->x = 100;
    box->y = 100;
    player.stage().addChild(box);
  }
  void listen(DisplayObject* o, EventType t, const std::string& tag) {
    // The tag doubles as the handler's key, so a second call with the same tag, event and object
    // does not add another handler. A tap on `over` heard by the container logs "box:over".
    o->on(t, tag, [this, tag](Event& e) { log.push_back(tag + ":" + e.target->name); });
  }
  void click(double x, double y) {
    player.press(x, y);
    player.release(x, y);
    player.tick();
  }
};

TEST_F(InputTest, TopmostVisibleObjectTakesTheTapAndItBubbles) {
  listen(box->child("under"), EventType::Tap, "under");
  listen(box->child("over"), EventType::Tap, "over");
  listen(box.get(), EventType::Tap, "box");
  click(110, 110);  // both boxes are under the point
  EXPECT_EQ(log, (std::vector<std::string>{"over:over", "box:over"}));
  log.clear();
  click(102, 102);  // only `under`
  EXPECT_EQ(log, (std::vector<std::string>{"under:under", "box:under"}));
}

TEST_F(InputTest, HiddenObjectsTakeNoTapsAndACoverBlocksWhatIsUnderIt) {
  listen(box->child("under"), EventType::Tap, "under");
  click(110, 110);  // `over` has no handler but covers `under`
  EXPECT_TRUE(log.empty());
  box->child("over")->visible = false;
  click(110, 110);
  EXPECT_EQ(log, (std::vector<std::string>{"under:under"}));
}

TEST_F(InputTest, InputSwitches) {
  listen(box->child("over"), EventType::Tap, "over");
  listen(box.get(), EventType::Tap, "box");
  // The container becomes the target itself, hence "box:box" instead of "box:over".
  box->mouseChildren = false;  // the container takes the tap for its children
  click(110, 110);
  EXPECT_EQ(log, (std::vector<std::string>{"box:box"}));
  log.clear();
  box->mouseEnabled = false;  // both off: nothing inside reacts
  click(110, 110);
  EXPECT_TRUE(log.empty());
  // The container's own switch is still off, yet it hears the tap of its child: mouseEnabled bars
  // it as a target, not as a stop on the way up.
  box->mouseChildren = true;  // children back on: the first unlock frees them
  click(110, 110);
  EXPECT_EQ(log, (std::vector<std::string>{"over:over", "box:over"}));
}

TEST_F(InputTest, RegisteringTheSameHandlerTwiceRunsItOnce) {
  auto* o = box->child("over");
  for (int i = 0; i < 5; ++i) listen(o, EventType::Tap, "over");
  click(110, 110);
  EXPECT_EQ(log.size(), 1u);
  o->off(EventType::Tap, "over");
  // Removing a handler that is already gone must do no harm.
  o->off(EventType::Tap, "over");
  click(110, 110);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputTest, TapAfterDragOnTheSameObjectAndNoTapAcrossObjects) {
  auto* over = box->child("over");
  listen(over, EventType::Tap, "tap");
  listen(over, EventType::Release, "release");
  // Starts the drag from inside the press handler, so the object follows the pointer and is still
  // under it at the release. That is why a tap is reported after the move, behind the release.
  over->on(EventType::Press, "drag", [this](Event& e) { player.startDrag(*e.currentTarget); });
  player.press(110, 110);
  player.move(200, 200);
  player.release(200, 200);
  player.tick();
  EXPECT_EQ(log, (std::vector<std::string>{"release:over", "tap:over"}));
  // The press offset is kept: grabbed 5,5 inside at (110,110), so it now stands at (195,195).
  EXPECT_DOUBLE_EQ(over->stagePosition().x, 195);
  player.stopDrag();
  log.clear();
  player.press(102, 102);  // on `under`
  player.release(112, 112);  // on `over`
  player.tick();
  EXPECT_TRUE(log.empty() || log == std::vector<std::string>{"release:over"});
}

TEST_F(InputTest, OverlapTestCountsHiddenObjects) {
  auto* under = box->child("under");
  auto* over = box->child("over");
  // Unlike taps, the overlap test ignores visibility: `under` spans 0 to 20 and the hidden `over`
  // 5 to 25, so they meet.
  over->visible = false;
  EXPECT_TRUE(under->hitTestObject(*over));
  over->x = 500;
  EXPECT_FALSE(under->hitTestObject(*over));
}

TEST_F(InputTest, AHandlerRemovingItsOwnObjectIsSafe) {
  auto* over = box->child("over");
  // Registered ahead of "second", so the object is destroyed while a handler for the same tap is
  // still waiting its turn.
  over->on(EventType::Tap, "remove", [this](Event& e) { box->removeChild(e.currentTarget); });
  listen(over, EventType::Tap, "second");
  click(110, 110);
  EXPECT_EQ(box->child("over"), nullptr);
  EXPECT_TRUE(log.empty());  // the destroyed object's other handlers do not run
}

TEST_F(InputTest, TypingGoesToTheFocusedEditableField) {
  auto field = std::make_shared<TextField>();
  field->editable = true;
  field->mouseEnabled = true;
  field->w = 50;
  field->h = 20;
  field->maxChars = 4;
  field->x = 300;
  player.stage().addChild(field);
  player.typeText("lost");
  player.tick();
  // Without focus the typed text is dropped, not saved for the field that gets the focus later.
  EXPECT_EQ(field->text, "");
  click(310, 10);
  player.typeText("abcdef");
  player.backspace();
  player.tick();
  // The limit of 4 cuts "abcdef" to "abcd" as it is typed, and the backspace then leaves "abc".
  // Trimming after the backspace would have given "abcd".
  EXPECT_EQ(field->text, "abc");
}

}  // namespace
}  // namespace lb
