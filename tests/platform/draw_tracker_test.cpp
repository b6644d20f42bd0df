/*
 * Checks that the tracker reports a change exactly when something drawn has changed. The fixture
 * builds a small stage and takes a first snapshot of it; a test then makes one change and asks the
 * tracker again. One table lists changes that must be reported, another those that must not. In a
 * few cases a preparing step is itself visible, so the tracker is updated in between to leave the
 * last step alone to be measured.
 */
#include "platform/core/draw_tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/player.h"
#include "tests/support/symbols.h"

namespace lb {
namespace {

using test::place;
using test::symbol;

// A small stage: a three-frame clip with a box child, a plain text, an editable text field, and a
// hidden panel holding a box; beside it a clip that is transparent, holding a box.
struct Fixture {
  Player player{PlayerConfig{800, 480, 24, 0, 1}};
  DrawTracker tracker;
  ClipPtr clip;
  DisplayObject* box = nullptr;
  std::shared_ptr<TextField> label = std::make_shared<TextField>();
  std::shared_ptr<TextField> field = std::make_shared<TextField>();
  ObjectPtr hidden = std::make_shared<DisplayObject>();
  ObjectPtr hiddenBox = std::make_shared<DisplayObject>();
  ObjectPtr clear = std::make_shared<DisplayObject>();
  ObjectPtr clearBox = std::make_shared<DisplayObject>();
  // Kept out of the stage by the constructor, so one case can change it unseen and another can add
  // it.
  ObjectPtr offStage = std::make_shared<DisplayObject>();

  Fixture() {
    auto s = symbol("Machine", 3, 200, 100);
    s->children.push_back(place(symbol("Lever"), "lever", 10, 10));
    clip = Clip::create(s);
    clip->name = "machine";
    clip->x = 50;
    player.stage().addChild(clip);
    box = clip->child("lever");
    label->text = "hello";
    label->w = 100;
    label->h = 20;
    clip->addChild(label);
    field->editable = true;
    field->mouseEnabled = true;
    field->x = 300;
    field->w = 100;
    field->h = 20;
    player.stage().addChild(field);
    hidden->visible = false;
    hidden->w = hidden->h = 50;
    hiddenBox->w = hiddenBox->h = 10;
    hidden->addChild(hiddenBox);
    player.stage().addChild(hidden);
    clear->alpha = 0;
    clear->w = clear->h = 50;
    clearBox->w = clearBox->h = 10;
    clear->addChild(clearBox);
    player.stage().addChild(clear);
    offStage->w = offStage->h = 10;
    // Takes the starting snapshot after the whole stage is built. Without it the first update in a
    // test would report the building of the stage instead of the change under test.
    tracker.update(player);
  }
};

// One row of a table: the text printed when the row fails, and the single change to make on a new
// fixture.
struct Case {
  const char* what;
  std::function<void(Fixture&)> change;
};

TEST(DrawTracker, FirstUpdateReportsAChangeAndARestingStageDoesNot) {
  Fixture f;
  DrawTracker fresh;
  EXPECT_TRUE(fresh.update(f.player));
  // The count starts at 1 with the first update. The fixture's own tracker stands at 1 too, and 30
  // ticks at rest must leave it there.
  EXPECT_EQ(fresh.revision(), 1u);
  for (int i = 0; i < 30; ++i) {
    f.player.tick();
    EXPECT_FALSE(f.tracker.update(f.player)) << "tick " << i;
  }
  EXPECT_EQ(f.tracker.revision(), 1u);
  // Resetting forgets the snapshot, so the next update reports a change although the stage is the
  // same.
  f.tracker.reset();
  EXPECT_TRUE(f.tracker.update(f.player));
}

TEST(DrawTracker, EveryVisibleMutationMarksDirty) {
  const Case cases[] = {
      {"hide a shown object", [](Fixture& f) { f.box->visible = false; }},
      {"show a hidden object", [](Fixture& f) { f.hidden->visible = true; }},
      {"move x", [](Fixture& f) { f.box->x += 1; }},
      {"move y", [](Fixture& f) { f.box->y -= 0.5; }},
      {"move a parent", [](Fixture& f) { f.clip->x = 0; }},
      {"move the stage", [](Fixture& f) { f.player.stage().y = 5; }},
      {"resize w", [](Fixture& f) { f.box->w = 41; }},
      {"resize h", [](Fixture& f) { f.box->h = 0; }},
      {"fade", [](Fixture& f) { f.box->alpha = 0.5; }},
      {"fade to nothing", [](Fixture& f) { f.box->alpha = 0; }},
      {"fade a parent", [](Fixture& f) { f.clip->alpha = 0.9; }},
      {"fade in a transparent parent", [](Fixture& f) { f.clear->alpha = 0.1; }},
      {"glow on", [](Fixture& f) { f.box->glow = true; }},
      {"button mode on", [](Fixture& f) { f.box->buttonMode = true; }},
      {"rename (the label drawn)", [](Fixture& f) { f.box->name = "lever2"; }},
      {"class name (colour, artwork)", [](Fixture& f) { f.box->className = "Handle"; }},
      {"role (placeholder kind)", [](Fixture& f) { f.box->role = "item"; }},
      {"text", [](Fixture& f) { f.label->text = "hello!"; }},
      {"text emptied", [](Fixture& f) { f.label->text.clear(); }},
      {"text field made editable", [](Fixture& f) { f.label->editable = true; }},
      {"typing into the focused field",
       [](Fixture& f) {
         // The point (310, 10) lies inside the field, which spans 300 to 400 across and 0 to 20
         // down. Typing needs this focus first.
         f.player.press(310, 10);
         f.player.release(310, 10);
         f.player.tick();
         f.tracker.update(f.player);  // the focus alone is a change (the caret)
         f.player.typeText("a");
         f.player.tick();
       }},
      {"focus a field (caret)",
       [](Fixture& f) {
         f.player.press(310, 10);
         f.player.release(310, 10);
         f.player.tick();
       }},
      {"go to a frame", [](Fixture& f) { f.clip->gotoAndStop(2); }},
      {"start playing (progress bar)", [](Fixture& f) { f.clip->play(); }},
      {"stop playing (progress bar gone)",
       [](Fixture& f) {
         f.clip->play();
         // Starting to play is a visible change by itself. Taking it in here means that only the
         // stop is left to report.
         f.tracker.update(f.player);
         f.clip->stop();
       }},
      {"a frame step of a playing clip",
       [](Fixture& f) {
         f.clip->gotoAndPlay(1);
         // Absorbs the start of playing, so that the following tick, from frame 1 to frame 2, is
         // what gets reported.
         f.tracker.update(f.player);
         f.player.tick();
       }},
      {"a tween step",
       [](Fixture& f) {
         // The clip starts at x = 50 and heads for 100, so a single tick must already shift it.
         f.player.tweenX(f.clip, 100, 1.0, Ease::Linear);
         f.player.tick();
       }},
      {"a timer that writes a text",
       [](Fixture& f) {
         // A delay of 0 still needs a tick to fire. The callback refers to the fixture, which
         // lives until the end of the row.
         f.player.setTimeout(f.label, 0, [&f] { f.label->text = "later"; });
         f.player.tick();
       }},
      {"what fits a drop spot", [](Fixture& f) { f.box->hint.fits = {{"itm4", "side4"}}; }},
      {"a drop spot that takes nothing more", [](Fixture& f) { f.box->hint.spent = true; }},
      {"a set filled further", [](Fixture& f) { f.box->hint.filled = "1/3"; }},
      {"a tool's uses left", [](Fixture& f) { f.box->hint.usesLeft = 2; }},
      {"a tile that opens on a tap (its lens)",
       [](Fixture& f) {
         f.box->role = "slot";
         // The new role is drawn differently, so it is taken in first. What remains is the tap
         // listener, which shows on a slot, while the same kind of listener on the plain box is
         // listed below as no change.
         f.tracker.update(f.player);
         f.box->on(EventType::Tap, "open", [](Event&) {});
       }},
      {"a hidden drop spot spent (its outline gone)",
       [](Fixture& f) {
         f.box->dropSpot = true;
         f.box->visible = false;
         // Hiding the box is a change as well and is absorbed here. A drop spot keeps an outline
         // while hidden, so its hint must still be followed although visible is false.
         f.tracker.update(f.player);
         f.box->hint.spent = true;
       }},
      {"add a child", [](Fixture& f) { f.clip->addChild(std::make_shared<DisplayObject>()); }},
      {"add a child on the stage", [](Fixture& f) { f.player.stage().addChild(f.offStage); }},
      {"remove a child", [](Fixture& f) { f.clip->removeChild(f.box); }},
      {"remove all children", [](Fixture& f) { f.clip->removeAllChildren(); }},
      {"bring a child to the top", [](Fixture& f) { f.player.stage().addChild(f.clip); }},
      {"move a child to another parent",
       [](Fixture& f) { f.clip->addChild(f.field); }},
  };
  for (const Case& c : cases) {
    // Each row gets its own stage and tracker, so no change carries over into the next row.
    Fixture f;
    c.change(f);
    EXPECT_TRUE(f.tracker.update(f.player)) << c.what;
    // A second call with nothing new must be false: the first one has to store the state it
    // reported, or a single change would cause endless redrawing.
    EXPECT_FALSE(f.tracker.update(f.player)) << c.what << ": twice";
  }
}

TEST(DrawTracker, ChangesThatShowNothingDoNotMarkDirty) {
  const Case cases[] = {
      {"a tick", [](Fixture& f) { f.player.tick(); }},
      {"the same value again", [](Fixture& f) {
         // Writes values that are already there. The tracker has to compare values, not notice
         // writes, and a go-to to frame 1 from frame 1 does nothing.
         f.box->x = f.box->x;
         f.label->text = std::string("hello");
         f.clip->gotoAndStop(1);
       }},
      {"input switches", [](Fixture& f) {
         f.box->mouseEnabled = false;
         f.clip->mouseChildren = false;
       }},
      {"a listener", [](Fixture& f) { f.box->on(EventType::Tap, "t", [](Event&) {}); }},
      {"a clip field", [](Fixture& f) { f.clip->set("count", 3); }},
      {"move inside a hidden parent", [](Fixture& f) { f.hiddenBox->x = 20; }},
      {"text inside a hidden parent", [](Fixture& f) {
         // The field is added and filled while its parent is hidden, so neither step reaches the
         // picture.
         auto t = std::make_shared<TextField>();
         f.hidden->addChild(t);
         t->text = "unseen";
       }},
      {"add to a hidden parent", [](Fixture& f) { f.hidden->addChild(std::make_shared<DisplayObject>()); }},
      {"glow inside a transparent parent", [](Fixture& f) { f.clearBox->glow = true; }},
      {"an object off the stage", [](Fixture& f) { f.offStage->x = 99; }},
      {"press and release on nothing", [](Fixture& f) {
         // This point lies to the right of and below everything on the stage, so the press hits no
         // object and gives no field the focus.
         f.player.press(700, 400);
         f.player.release(700, 400);
         f.player.tick();
       }},
      {"a timer that changes nothing drawn", [](Fixture& f) {
         // A timer that runs is no change in itself; this one only sets a clip field, which is not
         // drawn.
         f.player.setTimeout(f.clip, 0, [&f] { f.clip->set("done", 1); });
         f.player.tick();
       }},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.change(f);
    EXPECT_FALSE(f.tracker.update(f.player)) << c.what;
  }
}

TEST(DrawTracker, APlayingClipMarksDirtyOnEveryTickUntilItStops) {
  Fixture f;
  f.clip->gotoAndPlay(1);
  f.tracker.update(f.player);
  // The frames go 2, 3, 1 twice. Reports must continue after the first wrap, even though a looping
  // clip no longer makes the player busy.
  for (int i = 0; i < 6; ++i) {  // two loops of its three frames
    f.player.tick();
    EXPECT_TRUE(f.tracker.update(f.player)) << "tick " << i;
  }
  f.clip->stop();
  // The stop itself is visible, as the progress bar goes. It is absorbed here so that the last
  // check sees a stage at rest.
  f.tracker.update(f.player);
  f.player.tick();
  EXPECT_FALSE(f.tracker.update(f.player));
}

}  // namespace
}  // namespace lb
