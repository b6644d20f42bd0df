/*
 * Runs short scripts against a small prepared scene and checks the returned code, the printed
 * report and what the objects on stage received. Tests hand text to run, which gives 0 when the
 * lines held, 1 when one failed and 2 when the text could not be parsed. They then search output
 * through said and compare tapped, the class names of the objects that took taps, clearing it
 * themselves where a later run is judged alone. Scene, player and host are also changed directly
 * between runs, to set up states that a script cannot reach.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "platform/headless/name_lookup.h"

namespace lb {
namespace {

using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so nothing hidden, typed or saved leaks into the
// next one. Within a test the state does carry over from one run to the next, and several tests
// depend on that.
struct ScriptDriver : test::ScriptFixture {
  // This is a plain substring search, so an expected text without a closing newline also matches a
  // longer message. Tests that must pin the end of a message include the newline.
  bool said(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// --- finding and tapping objects -------------------------------------------------------------

TEST_F(ScriptDriver, TapReachesTheTopmostVisibleObjectOfThatName) {
  EXPECT_EQ(run("tap twin"), 0) << output;
  EXPECT_EQ(tapped, Strings{"Twin2"});
  tapped.clear();
  // With the top one hidden, the one below it is found and takes the tap.
  for (auto& c : scene->children())
    if (c->className == "Twin2") c->visible = false;
  EXPECT_EQ(run("tap twin"), 0) << output;
  EXPECT_EQ(tapped, Strings{"Twin1"});
}

TEST_F(ScriptDriver, BareNamesSearchTheViewThenPersistentChildrenThenTheLevelThenTheShell) {
  // Four objects answer to the name dup, one in each place that is searched. Hiding the winner of
  // each round leaves the next place to win the following round.
  const Strings order = {"ViewDup", "PersistDup", "LevelDup", "ShellDup"};
  for (const auto& expected : order) {
    SCOPED_TRACE(expected);
    tapped.clear();
    ASSERT_EQ(run("tap dup"), 0) << output;
    EXPECT_EQ(tapped, Strings{expected});
    // Hide the one found, so that the next place in the order is searched.
    DisplayObject* found = lookupName(host, "dup").shown;
    // The next line dereferences the pointer, so a failed lookup has to end the test here.
    ASSERT_NE(found, nullptr);
    found->visible = false;
  }
  // By now all four are hidden. The lookup still knows that the name exists, which is why the
  // message says it is hidden and not that no such object was found.
  EXPECT_EQ(run("tap dup"), 1);
  EXPECT_TRUE(said("FAIL line 1: tap dup: no visible object named dup (it is hidden)")) << output;
  EXPECT_EQ(run("expect visible dup no"), 0) << output;
}

TEST_F(ScriptDriver, DottedPathsDescendByName) {
  // A dotted path starts at a named object and goes down from there, while shellonly is a bare
  // name that is found outside the scene. Both forms work in one script.
  EXPECT_EQ(run("tap scene.box\nexpect frame scene.dol1 1\ntap shellonly"), 0) << output;
  EXPECT_EQ(tapped, (Strings{"Box", "ShellOnly"}));
  // When a step of the path is missing, the failure quotes the whole path and not only the part
  // that was not found.
  EXPECT_EQ(run("tap scene.nothing"), 1);
  EXPECT_TRUE(said("FAIL line 1: tap scene.nothing: no object named scene.nothing")) << output;
}

TEST_F(ScriptDriver, ACoveredObjectIsNotTappedButAnUncoveredPartIs) {
  EXPECT_EQ(run("tap item"), 0) << output;  // the lid covers all of it: the lid takes the tap
  EXPECT_EQ(tapped, Strings{"Lid"});
  tapped.clear();
  // A tap aimed at the centre would go to the cover, just as the lid took the one above. The
  // driver has to pick a point of half that nothing covers.
  EXPECT_EQ(run("tap half"), 0) << output;  // the cover hides its left part, centre included
  EXPECT_EQ(tapped, Strings{"Half"});
  tapped.clear();
  obj("lid").visible = false;  // an opened cover no longer blocks
  EXPECT_EQ(run("tap item"), 0) << output;
  EXPECT_EQ(tapped, Strings{"Item"});
}

TEST_F(ScriptDriver, LockedInputTakesNoTapAndSettlingWaitsForItToComeBack) {
  // Manual settling is what lets this script get past its first tap. Under automatic settling the
  // wait for input to return would fail there, because nothing in this scene turns mouseChildren
  // back on.
  EXPECT_EQ(run("settle manual\ntap lockbtn\ntap box"), 0) << output;
  EXPECT_EQ(tapped, (Strings{"Lock", "Scene"}));  // the locked scene stands in for its children
  // The scene is still locked from the run before, and a new run starts with automatic settling
  // again. The opening settle therefore fails before any line is reached, so the message carries
  // no line number.
  EXPECT_EQ(run("tap box"), 1);
  EXPECT_TRUE(said("FAIL before the first line: settle: input still off after 5000 ticks: the scene "
                   "scene (Scene) has mouseChildren off"))
      << output;
  scene->mouseChildren = true;
  EXPECT_EQ(run("settle manual\ntap lockbtn\nsettle auto\ntap box"), 1);
  EXPECT_TRUE(said("FAIL line 4: tap box: settle: input still off after 5000 ticks: the scene scene (Scene) "
                   "has mouseChildren off"))
      << output;
}

// --- typing ---------------------------------------------------------------------------------

TEST_F(ScriptDriver, TypeFocusesTheFieldItNamesAndAddsTheTextAtItsEndOneKeyAtATime) {
  // The double space inside the typed text must survive. Typing into field2 moves the focus there,
  // so the first backspace shortens xy to x and leaves field alone. After the tap on field, two
  // backspaces remove "!" and then the accented letter, which is two bytes but one character,
  // leaving "ab  c".
  EXPECT_EQ(run("type field ab  c\n"
                "type field \xc3\xa9!\n"
                "expect text field ab  c\xc3\xa9!\n"
                "type field2 xy\n"
                "key backspace\n"
                "expect text field2 x\n"
                "expect text field ab  c\xc3\xa9!\n"
                "tap field\n"
                "key backspace\n"
                "key backspace\n"
                "expect text field ab  c"),
            0)
      << output;
}

TEST_F(ScriptDriver, KeysGoNowhereWhenNoFieldHasTheFocus) {
  // The cast to a reference throws if the object is not a text field, so a changed fixture fails
  // loudly here and does not go on with a bad pointer.
  dynamic_cast<TextField&>(obj("field")).maxChars = 3;
  // The limit of the field holds; a tap elsewhere takes the focus away.
  EXPECT_EQ(run("type field abcdef\ntap box\nkey backspace\nexpect text field abc"), 0) << output;
  // A locked scene takes the tap meant for the field: nothing is focused and nothing typed.
  EXPECT_EQ(run("settle manual\ntap lockbtn\ntype field xyz\nkey backspace\nexpect text field abc"), 0) << output;
}

TEST_F(ScriptDriver, TypeNeedsAShownEditableTextField) {
  // The cases separate the reasons for a refusal. label is a text field that cannot be edited and
  // box is no text field at all, and both get the same message; a hidden field and an unknown name
  // each get their own.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"type label hi", "FAIL line 1: type label hi: label is not an editable text field"},
      {"type box hi", "FAIL line 1: type box hi: box is not an editable text field"},
      {"type hiddenfield hi", "FAIL line 1: type hiddenfield hi: no visible object named hiddenfield (it is hidden)"},
      {"type nosuch hi", "FAIL line 1: type nosuch hi: no object named nosuch"},
  };
  for (const auto& [line, failure] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(run(line), 1);
    EXPECT_TRUE(said(failure)) << output;
  }
  // The refused typing must leave the label's text as it was, including its double space.
  EXPECT_EQ(run("expect text label Hello  world"), 0) << output;
}

TEST_F(ScriptDriver, AHiddenObjectCannotBeTappedButTakesADrop) {
  EXPECT_EQ(run("tap ghost"), 1);
  EXPECT_TRUE(said("FAIL line 1: tap ghost: no visible object named ghost (it is hidden)")) << output;
  // press and the first name of drag follow the same rule as tap: the object that is picked up
  // must be visible.
  EXPECT_EQ(run("press ghost"), 1);
  EXPECT_EQ(run("drag ghost token"), 1);
  EXPECT_TRUE(said("FAIL line 1: drag ghost token: no visible object named ghost (it is hidden)")) << output;
  // The three refused commands must not have delivered a tap to anything else on their way to
  // failing.
  EXPECT_TRUE(tapped.empty());
  EXPECT_EQ(run("expect frame ghost 1\nexpect visible ghost no"), 0) << output;  // expectations find it

  // The second name of drag is only a place to aim at, so a hidden object is accepted there.
  EXPECT_EQ(run("drag token ghost"), 0) << output;
  EXPECT_TRUE(droppedOnGhost);
  // The drop is aimed so that the centre of the dragged object ends on the centre of the target,
  // wherever inside the token the pointer took hold of it.
  Point tokenCentre = obj("token").bounds().centre(), ghostCentre = obj("ghost").bounds().centre();
  EXPECT_DOUBLE_EQ(tokenCentre.x, ghostCentre.x);
  EXPECT_DOUBLE_EQ(tokenCentre.y, ghostCentre.y);
}

TEST_F(ScriptDriver, UnknownNamesFailEveryCommandThatNamesThem) {
  // "expect visible nosuch no" belongs in this list because a missing object does not count as a
  // hidden one. If it did, a misspelt name would let such an expectation pass.
  for (const char* line : {"tap nosuch", "taps nosuch 2", "press nosuch", "drag token nosuch",
                           "dial nosuch 1", "expect visible nosuch no", "expect frame nosuch 1"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(run(line), 1);
    EXPECT_TRUE(said("no object named nosuch")) << output;
  }
}

TEST_F(ScriptDriver, ObjectsOffTheStageCannotBeTapped) {
  obj("box").x = 900;
  EXPECT_EQ(run("expect visible box yes\ntap box"), 1);
  EXPECT_TRUE(said("FAIL line 2: tap box: box has no area on the stage")) << output;
  obj("box").x = 780;  // partly on the stage: the tap lands on the part that is
  EXPECT_EQ(run("tap box"), 0) << output;
  EXPECT_EQ(tapped, Strings{"Box"});
}

TEST_F(ScriptDriver, RawEventsGoThroughTheNormalInputPath) {
  // The move is given in coordinates and not by name, and the release at that point must count as
  // a drop on ghost. The pointer state checked below shows that release ended the press.
  EXPECT_EQ(run("press token\nmove 300 100\nrelease"), 0) << output;
  EXPECT_TRUE(droppedOnGhost);
  EXPECT_FALSE(player.pointerDown());
}

TEST_F(ScriptDriver, TapsTapKTimes) {
  // The total comes to six taps in script order. tapped holds class names, so both taps on dol2
  // appear as Dol, and they move the clip from frame 1 to frame 3.
  EXPECT_EQ(run("taps box 3\ntap startbtn\ntaps dol2 2"), 0) << output;
  EXPECT_EQ(tapped, (Strings{"Box", "Box", "Box", "Start", "Dol", "Dol"}));
  EXPECT_EQ(clip("dol2").currentFrame(), 3);
}

// --- dials ------------------------------------------------------------------------------------

TEST_F(ScriptDriver, DialTapsEachPieceUntilItRestsOnItsFrame) {
  clip("dol2").gotoAndStop(3);
  // The place of each number picks the piece: the first goes to dol1, the second to dol2 and the
  // third to dol3. Starting dol2 on frame 3 forces it to wrap around past its last frame.
  EXPECT_EQ(run("dial dol 3 2 1\nexpect frame dol1 3\nexpect frame dol2 2\nexpect frame dol3 1"), 0) << output;
  // dol1: 1 -> 3 (2 taps); dol2: 3 -> 4 -> 1 -> 2 (3 taps); dol3 already rests on 1.
  EXPECT_EQ(tapped.size(), 5u);
}

// A lock that hides its pieces on the tap that solves it: the dial ends there, and a piece hidden
// before it reached its frame is still a failure.
TEST_F(ScriptDriver, DialEndsOnTheTapThatSolvesAndHidesTheLock) {
  // Adds a second reaction to taps on dol3, which hides all three pieces once they show the frames
  // a, b and c. The inner lambda copies the three numbers because it runs long after this call has
  // returned.
  const auto hideWhen = [this](int a, int b, int c) {
    clip("dol3").on(EventType::Tap, "solve", [this, a, b, c](Event&) {
      if (clip("dol1").currentFrame() == a && clip("dol2").currentFrame() == b && clip("dol3").currentFrame() == c)
        for (const char* d : {"dol1", "dol2", "dol3"}) clip(d).visible = false;
    });
  };
  hideWhen(2, 3, 4);
  // From frame 1 the dial gives dol1 one tap, dol2 two and dol3 three. The last of them completes
  // 2 3 4 and hides the lock, yet the line passes because each piece is already on its wanted
  // frame. The frame of dol3 can still be read while it is hidden.
  EXPECT_EQ(run("dial dol 2 3 4\nexpect visible dol3 no\nexpect frame dol3 4"), 0) << output;

  for (const char* d : {"dol1", "dol2", "dol3"}) {
    clip(d).visible = true;
    clip(d).gotoAndStop(1);
  }
  // The old condition is taken off before the new one is attached under the same name, so that
  // only the second combination can hide the pieces.
  clip("dol3").off(EventType::Tap, "solve");
  hideWhen(1, 1, 2);  // hides the pieces while dol3 is still on its way to frame 3
  // dol1 and dol2 already rest on frame 1 and need no tap. The first tap on dol3 takes it to frame
  // 2, which meets the condition and hides it one frame short of 3.
  EXPECT_EQ(run("dial dol 1 1 3"), 1);
  EXPECT_TRUE(said("FAIL line 1: dial dol 1 1 3: dol3 was hidden by the tap, on frame 2 (wanted frame 3)")) << output;
}

TEST_F(ScriptDriver, DialFailsWhenAPieceCannotReachItsFrame) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // Each case stops the dial in a different way. stuck1 reaches frame 3 and then ignores taps.
  // flip1 goes 1, 2, 1, 2 and uses up its three taps without seeing frame 3. A frame past the last
  // one is refused by the clip's frame count. A fourth number asks for a fourth piece, and the
  // name before the numbers always gets a number added, so label turns into label1.
  const std::vector<Case> cases = {
      {"dial stuck 3\ndial stuck 1", "FAIL line 2: dial stuck 1: stuck1 stays on frame 3 when tapped (wanted frame 1)"},
      {"dial flip 3", "FAIL line 1: dial flip 3: flip1 did not reach frame 3 in 3 taps (it is on frame 2)"},
      {"dial dol 1 5", "FAIL line 1: dial dol 1 5: dol2 has 4 frames and cannot rest on frame 5"},
      {"dial dol 1 1 1 1", "FAIL line 1: dial dol 1 1 1 1: no object named dol4"},
      {"dial label 1", "FAIL line 1: dial label 1: no object named label1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(run(c.script), 1);
    EXPECT_TRUE(said(c.failure)) << output;
  }
}

// --- time -------------------------------------------------------------------------------------

TEST_F(ScriptDriver, SettleWaitsForAPlayingClipToStop) {
  // The expectation runs no ticks of its own, so frame 10 can only be reached by the settling that
  // follows the tap.
  EXPECT_EQ(run("tap startbtn\nexpect frame mover 10"), 0) << output;
  EXPECT_FALSE(clip("mover").isPlaying());

  clip("mover").gotoAndStop(1);
  // Manual mode makes the steps visible: the clip stands on frame 2 right after the tap, three
  // ticks bring it to 5, and the explicit settle plays the rest up to 10.
  EXPECT_EQ(run("settle manual\ntap startbtn\nexpect frame mover 2\nwait 3\nexpect frame mover 5\n"
                "settle\nexpect frame mover 10"),
            0)
      << output;
}

TEST_F(ScriptDriver, SettleWaitsForATimer) {
  auto before = player.frameCount();
  // The flag is set by the timer, so it is true on the second line only if the settling after the
  // tap waited for the timer to fire.
  EXPECT_EQ(run("tap timerbtn\nexpect flag timerDone true"), 0) << output;
  // The bound is a minimum because the tap and the settling may take ticks beyond the timer's own.
  EXPECT_GE(player.frameCount() - before, 12u);  // 500 ms at 24 frames a second
}

TEST_F(ScriptDriver, SettleWaitsForALevelLoad) {
  host.loadingUntil = player.frameCount() + 30;
  EXPECT_EQ(run("settle"), 0) << output;
  EXPECT_GE(player.frameCount(), host.loadingUntil);
  host.loadingUntil = player.frameCount() + 6000;
  EXPECT_EQ(run("wait 1"), 1);
  EXPECT_TRUE(said("FAIL before the first line: settle: still busy after 5000 ticks: a level load is under way"))
      << output;
}

TEST_F(ScriptDriver, SettleFailsOnSomethingBusyForEver) {
  EXPECT_EQ(run("tap box\ntap foreverbtn\ntap box"), 1);
  EXPECT_TRUE(said("FAIL line 2: tap foreverbtn: settle: still busy after 5000 ticks: a timer is pending"))
      << output;
  // The first tap passed and the second failed. The third line adds to neither count, which shows
  // that a run ends at its first failure.
  EXPECT_TRUE(said("1 passed, 1 failed")) << output;
}

TEST_F(ScriptDriver, AnExplicitSettleFailsTheSameWay) {
  EXPECT_EQ(run("settle manual\ntap foreverbtn\nsettle"), 1);
  EXPECT_TRUE(said("FAIL line 3: settle: still busy after 5000 ticks: a timer is pending")) << output;
}

TEST_F(ScriptDriver, WaitRunsTicksAndExpectationsRunNone) {
  auto start = player.frameCount();
  EXPECT_EQ(run("wait 5\nwait 0.5s\nwait 0"), 0) << output;
  // At 24 frames a second, 0.5s is 12 ticks, so 5 + 12 + 0 makes 17. The match is exact because
  // settling costs no tick when nothing is busy.
  EXPECT_EQ(player.frameCount() - start, 17u);
  start = player.frameCount();
  EXPECT_EQ(run("expect view view1\nexpect flag hit12 1\nexpect frame dol1 1\nexpect visible box yes\n"
                "expect coins 5\nexpect screen game"),
            0)
      << output;
  EXPECT_EQ(player.frameCount(), start);
}

TEST_F(ScriptDriver, SettlesBeforeTheFirstLine) {
  clip("mover").gotoAndPlay(2);
  EXPECT_EQ(run("expect frame mover 10"), 0) << output;
}

TEST_F(ScriptDriver, NoticesReachTheirListeners) {
  std::vector<Notice> seen;
  player.onNotice(scene->weak(), [&](Notice n) { seen.push_back(n); });
  EXPECT_EQ(run("key back\nidle\npresent\ndeactivate\nactivate"), 0) << output;
  EXPECT_EQ(seen, (std::vector<Notice>{Notice::Back, Notice::Idle, Notice::Present, Notice::Deactivate,
                                       Notice::Activate}));
}

TEST_F(ScriptDriver, ALineAfterTheAppExitedFails) {
  // The tap that makes the app exit still counts as passed. The exit shows up at the next command,
  // here in a new run, and is charged to that command's line.
  EXPECT_EQ(run("tap exitbtn"), 0) << output;
  EXPECT_EQ(run("tap box"), 1);
  EXPECT_TRUE(said("FAIL line 1: tap box: the app has exited")) << output;
}

// --- expectations -----------------------------------------------------------------------------

TEST_F(ScriptDriver, ExpectationsThatHold) {
  // The trace line and the opened address have to exist before the run, since the expectations
  // look back at what was recorded earlier.
  player.trace().write("level 1 loaded");
  host.opener.open("https://example.com/more");
  EXPECT_EQ(run("expect screen game\nexpect stage S1\nexpect view view1\n"
                "expect flag hit12 1\nexpect flag open true\nexpect flag count 2.5\n"
                "expect coins 5\nexpect store lv1 true\nexpect store best 3\n"
                "expect visible box yes\nexpect visible ghost no\nexpect frame dol1 1\n"
                "expect text label Hello  world\nexpect trace level 1 loaded\n"
                "expect url https://example.com/more\n"
                "tap nextbtn\nexpect view view2\nexpect visible far yes\n"),
            0)
      << output;
  // The count covers 17 expectations and the one tap; a tap that works is a passed line like any
  // other.
  EXPECT_TRUE(said("18 passed, 0 failed")) << output;
  EXPECT_TRUE(said("expect text label Hello  world\n")) << output;  // each command is printed
}

// `expect saved` reads the record as its last save left it, not as the game holds it.
TEST_F(ScriptDriver, ExpectSavedSeesOnlyWhatASaveWrote) {
  // The live value is already true, so the first line holds. The second fails because no flush has
  // happened yet, and not because the values differ.
  EXPECT_EQ(run("expect store lv1 true\nexpect saved lv1 true"), 1);
  EXPECT_TRUE(said("FAIL line 2: expect saved lv1 true: nothing saved: the record \"room1\" was never flushed\n"))
      << output;
  host.record->flush();
  host.record->set("lv1", false);
  host.record->set("late", 1.0);
  // After the flush lv1 was changed without saving, so the same key reads true in the saved record
  // and false in the live one.
  EXPECT_EQ(run("expect saved lv1 true\nexpect saved best 3\nexpect store lv1 false"), 0) << output;
  struct Case {
    const char* line;
    const char* reason;
  };
  // The key late was set after the flush and is therefore unknown to the saved record, even though
  // the game already holds it.
  for (const Case& c : {Case{"expect saved lv1 false", "expected saved lv1 false, found true"},
                        Case{"expect saved best nan", "expected saved best nan, found 3"},
                        Case{"expect saved late 1", "the saved record has no key late"}}) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), 1);
    EXPECT_TRUE(said(std::string("FAIL line 1: ") + c.line + ": " + c.reason + "\n")) << output;
  }
}

// What a drop spot's mark and a tile's uses count show, read as the art draws them: the slots of
// the copies in any order, "nothing" for no mark, 0 uses where a tile shows none.
TEST_F(ScriptDriver, TheMarksOfADropSpotAndTheUsesOfATileAreReadAsShown) {
  DisplayObject& box = obj("box");
  box.dropSpot = true;
  // The third string of each entry is the slot name that "expect takes" compares with.
  box.hint.fits = {{"itm4", "Tile", "side4"}, {"itm5", "Tile", "side5"}};
  obj("token").hint.usesLeft = 2;
  // ghost has one use left but is hidden, so it shows no count and must read as 0.
  obj("ghost").hint.usesLeft = 1;
  struct Case {
    const char* line;
    const char* reason;  // "": it holds
  };
  // The set of slots must match exactly: naming one slot too few fails just like naming one too
  // many, and only the order is free. An object without a mark, such as label, reads as nothing
  // and is not an error.
  const std::vector<Case> cases = {
      {"expect takes box side5 side4", ""},
      {"expect takes box side4", "box shows copies of side4 side5 (wanted side4)"},
      {"expect takes box side4 side5 side6", "box shows copies of side4 side5 (wanted side4 side5 side6)"},
      {"expect takes box nothing", "box shows copies of side4 side5 (wanted nothing)"},
      {"expect takes label nothing", ""},
      {"expect takes label side4", "label shows copies of nothing (wanted side4)"},
      {"expect uses token 2", ""},
      {"expect uses token 0", "token shows 2 uses (wanted 0)"},
      {"expect uses box 0", ""},
      {"expect uses ghost 1", "ghost shows 0 uses (wanted 1)"},
      {"expect takes nosuch nothing", "no object named nosuch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    if (*c.reason == 0) {
      EXPECT_EQ(run(c.line), 0) << output;
      continue;
    }
    EXPECT_EQ(run(c.line), 1);
    EXPECT_TRUE(said(std::string("FAIL line 1: ") + c.line + ": " + c.reason + "\n")) << output;
  }
  // A spot that takes nothing now is not marked, whatever it took before.
  box.hint.spent = true;
  // The list of fits still holds both entries, so it is the spent flag alone that makes the box
  // read as nothing.
  EXPECT_EQ(run("expect takes box nothing"), 0) << output;
}

TEST_F(ScriptDriver, ExpectationsThatFailSayWhy) {
  player.trace().write("one");
  host.opener.open("https://a.example");
  struct Case {
    const char* line;
    const char* reason;
  };
  // Comparison is strict in type as well as in value: a flag that holds true does not equal 1, 2.5
  // does not equal 2, and a single space does not match a double one. The found value is written
  // the way a script would write it.
  const std::vector<Case> cases = {
      {"expect screen title", "expected screen title, found game"},
      {"expect stage S9", "expected stage S9, found S1"},
      {"expect view view2", "expected view view2, found view1"},
      {"expect flag hit12 0", "expected hit12 0, found 1"},
      {"expect flag open false", "expected open false, found true"},
      {"expect flag open 1", "expected open 1, found true"},
      {"expect flag count 2", "expected count 2, found 2.5"},
      {"expect flag nofield 1", "the scene has no field nofield"},
      {"expect coins 6", "expected 6 coins, found 5"},
      {"expect store lv1 false", "expected lv1 false, found true"},
      {"expect store best nan", "expected best nan, found 3"},
      {"expect store nokey 1", "the record has no key nokey"},
      {"expect visible ghost yes", "ghost is hidden"},
      {"expect visible box no", "box is visible"},
      {"expect frame dol1 2", "expected frame 2, found 1"},
      {"expect frame label 1", "label is not a clip"},
      {"expect movable box yes", "box is not a lock's piece or button"},
      {"expect text box x", "box is not a text field"},
      {"expect text label Hello world", "expected text \"Hello world\", found \"Hello  world\""},
      {"expect trace two", "trace line \"two\" was not written since the last expect trace"},
      {"expect url https://b.example",
       "\"https://b.example\" was not opened since the last expect url (opened: \"https://a.example\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(std::string("expect screen game\n\n# a comment\n") + c.line), 1);
    EXPECT_TRUE(said(std::string("FAIL line 4: ") + c.line + ": " + c.reason + "\n")) << output;
    EXPECT_TRUE(said("1 passed, 1 failed")) << output;
  }
}

// `expect movable` reads the piece as it is drawn, still or movable, whatever its frame.
TEST_F(ScriptDriver, ExpectMovableReadsWhetherThePieceIsDrawnAsOneATapMoves) {
  DisplayObject* piece = lookupName(host, "dol1").best();
  ASSERT_NE(piece, nullptr);
  struct Case {
    ArtHint::Motion motion;
    const char* line;
    const char* failure;  // "" : the line holds
  };
  // The last case matters most: an object with no motion set is neither still nor movable, so even
  // "no" fails.
  const std::vector<Case> cases = {
      {ArtHint::Motion::Still, "expect movable dol1 no", ""},
      {ArtHint::Motion::Still, "expect movable dol1 yes", "dol1 is drawn still"},
      {ArtHint::Motion::Movable, "expect movable dol1 yes", ""},
      {ArtHint::Motion::Movable, "expect movable dol1 no", "dol1 is drawn movable"},
      {ArtHint::Motion::None, "expect movable dol1 no", "dol1 is not a lock's piece or button"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The hint is written straight onto the piece before each run, so the cases do not depend on
    // what the one before left behind.
    piece->hint.motion = c.motion;
    bool holds = std::string(c.failure).empty();
    EXPECT_EQ(run(c.line), holds ? 0 : 1) << output;
    if (!holds) {
      EXPECT_TRUE(said(std::string("FAIL line 1: ") + c.line + ": " + c.failure + "\n")) << output;
    }
  }
}

TEST_F(ScriptDriver, TraceAndUrlExpectationsConsumeWhatTheyFind) {
  player.trace().write("a");
  player.trace().write("b");
  // Finding b also uses up the lines written before it, so the earlier a can no longer be found.
  // Trace expectations have to follow the order of writing.
  EXPECT_EQ(run("expect trace b\nexpect trace a"), 1);
  EXPECT_TRUE(said("FAIL line 2: expect trace a:")) << output;
  host.opener.open("https://a.example");
  host.opener.open("https://b.example");
  // The first two lines follow the order of opening and hold. Both addresses are then used up, so
  // asking for the first again fails with an empty list.
  EXPECT_EQ(run("expect url https://a.example\nexpect url https://b.example\nexpect url https://a.example"), 1);
  EXPECT_TRUE(said("FAIL line 3: expect url https://a.example: \"https://a.example\" was not opened since the "
                   "last expect url (opened: nothing)"))
      << output;
}

TEST_F(ScriptDriver, ExpectationsWithoutASceneSaySo) {
  // With no level there is no scene to ask, and both expectations must report that instead of
  // reading through a null pointer.
  host.level = nullptr;
  EXPECT_EQ(run("expect view view1"), 1);
  EXPECT_TRUE(said("no scene on display")) << output;
  EXPECT_EQ(run("expect flag hit12 1"), 1);
  EXPECT_TRUE(said("no scene on display")) << output;
  host.balance.reset();
  // A missing balance is not the same as a balance of 0, so even "expect coins 0" fails.
  EXPECT_EQ(run("expect coins 0"), 1);
  EXPECT_TRUE(said("no coin balance")) << output;
  EXPECT_EQ(run("tap shellonly"), 0) << output;  // the shell is still searched
}

// --- results ----------------------------------------------------------------------------------

TEST_F(ScriptDriver, AMalformedScriptRunsNothing) {
  EXPECT_EQ(run("tap box\ntapp box\ntaps box\n"), 2);
  EXPECT_TRUE(tapped.empty());
  EXPECT_TRUE(said("line 2: tapp box: unknown command \"tapp\"\n")) << output;
  EXPECT_TRUE(said("line 3: taps box: missing K (usage: taps NAME K)\n")) << output;
  EXPECT_FALSE(said("passed")) << output;
}

TEST_F(ScriptDriver, ScriptFilesAreReadOrNamedInTheError) {
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  auto dir = std::filesystem::temp_directory_path() / ("lockbox-driver-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "taps.lbs").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(path) << "# two taps\ntaps box 2\n";
  std::ostringstream out;
  EXPECT_EQ(runScript(path, player, host, out), 0) << out.str();
  EXPECT_EQ(tapped.size(), 2u);
  EXPECT_NE(out.str().find("1 passed, 0 failed"), std::string::npos) << out.str();

  // Only a regular file up to the bound is read: a FIFO would hold the run, /dev/zero never end.
  const std::string fifo = (dir / "fifo.lbs").string(), large = (dir / "large.lbs").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(large) << "tap box\n";
  // One byte over the limit is the smallest size that must be refused. The messages below spell
  // out both numbers, so they have to change together with the constant.
  std::filesystem::resize_file(large, kMaxScriptBytes + 1);  // sparse: nothing written
  struct Bad {
    std::string path;
    std::string why;
  };
  const Bad cases[] = {
      {(dir / "missing.lbs").string(), "No such file or directory"},
      {dir.string(), "it is a folder"},
      {"/dev/zero", "it is not a regular file"},
      {fifo, "it is not a regular file"},
      {large, "it holds 67108865 bytes, more than the 67108864 a script may hold"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.path);
    std::ostringstream err;
    EXPECT_EQ(runScript(bad.path, player, host, err), 2);
    // The whole output is compared, so an unreadable script prints this one line and no summary.
    EXPECT_EQ(err.str(), "cannot read script " + bad.path + ": " + bad.why + "\n");
  }
  // The count is still that of the first script. The oversized file begins with a valid tap, so
  // this also shows that its beginning was not run.
  EXPECT_EQ(tapped.size(), 2u);
  std::filesystem::remove_all(dir);
}

// A failing line of 10 MB is quoted by its first part and its length, as it runs and as it fails.
TEST_F(ScriptDriver, ALongLineIsShownByItsStartAndItsLength) {
  const std::string name(10 << 20, 'n');
  EXPECT_EQ(run("tap box\ntap " + name + "\n"), 1);
  // A quoted line keeps 120 bytes, here "tap " and 116 letters. The length counts the full line:
  // 10485760 + 4.
  const std::string shown = "tap " + std::string(116, 'n') + "... (10485764 bytes)";
  // The reason is cut separately and at a larger size: "no object named " is 16 bytes, and 1984
  // letters fill it up to 2000. Its full length is 10485760 + 16.
  EXPECT_TRUE(said("\n" + shown + "\nFAIL line 2: " + shown + ": no object named " + std::string(1984, 'n') +
                   "... (10485776 bytes)\n1 passed, 1 failed\n"))
      << output.substr(0, 3000);
  // The line is quoted twice at about 140 bytes and the reason takes a little over 2000, so the
  // report stays small however long the name is.
  EXPECT_LT(output.size(), 3000u);
}

TEST_F(ScriptDriver, AnEmptyScriptPasses) {
  EXPECT_EQ(run("# nothing to do\n"), 0);
  // No command means nothing failed, so the run passes, and the summary is still printed.
  EXPECT_EQ(output, "0 passed, 0 failed\n");
}

}  // namespace
}  // namespace lb
