/*
 * Feeds hand-built SDL events to an InputRouter and checks what reaches the Player: pointer events
 * on a stage-sized target, notices, and text in a focused field. The fixture's target logs each
 * press, move and release with its stage position, so a test compares one ordered list. An event
 * passes through handle(), then flush(), then the player's pumpInput() before its effect is
 * checked.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/core/player.h"
#include "platform/sdl/input.h"

namespace lb::sdl {
namespace {

// SDL marks mouse events it makes from touches with `which` set to SDL_TOUCH_MOUSEID; the default
// 0 stands for an ordinary mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// For a size change, a and b are the new width and height.
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

SDL_Event key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// A full-stage target that records where each pointer event reached it.
struct InputRouterTest : ::testing::Test {
  Player player;
  // Declared before the router, which is constructed from it: members are initialised in
  // declaration order.
  StageFit fit{800, 480};
  InputRouter router{player, fit};
  ObjectPtr pad = std::make_shared<DisplayObject>();
  std::vector<std::string> log;
  std::vector<Notice> notices;

  InputRouterTest() {
    // Window and stage start the same size, so window pixels equal stage units until a test
    // resizes.
    fit.resize(800, 480);
    pad->w = 800;
    pad->h = 480;
    player.stage().addChild(pad);
    auto note = [this](const char* what) {
      return [this, what](Event& e) {
        // The cast drops fractions, so a stage x of 799.5 is logged as 799.
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.stage.x)) + "," +
                      std::to_string(static_cast<int>(e.stage.y)));
      };
    };
    pad->on(EventType::Press, "t", note("press"));
    pad->on(EventType::Move, "t", note("move"));
    pad->on(EventType::Release, "t", note("release"));
    player.onNotice(pad->weak(), [this](Notice n) { notices.push_back(n); });
  }

  void send(const SDL_Event& e) {
    router.handle(e);
    router.flush();
    player.pumpInput();
  }
};

// At 1600 x 240 the window is twice as wide and half as high as the stage: x halves and y doubles.
// The release at 1599,239 gives 799.5,478, logged as 799,478.
TEST_F(InputRouterTest, MouseLandsOnTheStageAfterAResize) {
  send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 240));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 800, 120));
  send(mouseMotion(1200, 60));
  send(mouseButton(SDL_MOUSEBUTTONUP, 1599, 239));
  EXPECT_EQ(log, (std::vector<std::string>{"press 400,240", "move 600,120", "release 799,478"}));
}

// Calls handle() directly, because send() would flush after each event. The last waiting move,
// 40,40, must still come out before the release that follows it.
TEST_F(InputRouterTest, OnlyTheLatestMoveOfABatchIsPassedOn) {
  router.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  router.handle(mouseMotion(20, 20));
  router.handle(mouseMotion(30, 30));
  router.handle(mouseMotion(40, 40));
  router.handle(mouseButton(SDL_MOUSEBUTTONUP, 50, 50));
  router.flush();
  player.pumpInput();
  EXPECT_EQ(log, (std::vector<std::string>{"press 10,10", "move 40,40", "release 50,50"}));
}

// Finger 7 holds the pointer until it lifts, so finger 8 leaves no entry. On the 800 x 480 stage,
// 0.25,0.5 is 200,240.
TEST_F(InputRouterTest, FirstFingerIsThePointerAndMouseCopiesOfTouchesAreIgnored) {
  send(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 240, SDL_TOUCH_MOUSEID));  // made from the touch
  send(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));                         // a second finger
  send(finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
  send(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  send(finger(SDL_FINGERUP, 7, 0.75f, 0.75f));
  EXPECT_EQ(log, (std::vector<std::string>{"press 200,240", "move 400,120", "release 600,360"}));
}

// The right press starts nothing, so the left release has no press to end and is dropped too.
TEST_F(InputRouterTest, OtherButtonsAndStrayReleasesDoNothing) {
  SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  right.button.button = SDL_BUTTON_RIGHT;
  send(right);
  send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
  EXPECT_TRUE(log.empty());
}

// Losing focus and being minimised give one Deactivate between them, and restoring and regaining
// focus give one Activate.
TEST_F(InputRouterTest, BackKeysAndFocusBecomeNotices) {
  send(key(SDL_SCANCODE_ESCAPE));
  send(key(SDL_SCANCODE_ESCAPE, true));  // key repeat: not another back
  send(key(SDL_SCANCODE_AC_BACK));
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already inactive: told once
  send(windowEvent(SDL_WINDOWEVENT_RESTORED));
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(notices, (std::vector<Notice>{Notice::Back, Notice::Back, Notice::Deactivate, Notice::Activate}));
}

TEST_F(InputRouterTest, TypedTextAndBackspaceReachTheFocusedField) {
  auto field = std::make_shared<TextField>();
  field->editable = true;
  field->mouseEnabled = true;
  field->w = 100;
  field->h = 30;
  TextField* f = field.get();
  // Added after the pad, so it lies on top of it, and the click at 5,5 gives it the focus that
  // typing needs.
  player.stage().addChild(field);
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  send(mouseButton(SDL_MOUSEBUTTONUP, 5, 5));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The last two bytes are one character in UTF-8; backspace must remove both, leaving "ab".
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "ab\xc3\xa9");
  send(text);
  send(key(SDL_SCANCODE_BACKSPACE));
  EXPECT_EQ(f->text, "ab");
}

// handle() returns false for the quit event and true for an ordinary one.
TEST_F(InputRouterTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(router.handle(quit));
  EXPECT_TRUE(router.handle(mouseMotion(1, 1)));
}

}  // namespace
}  // namespace lb::sdl
