#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>

#include "platform/sdl/art.h"
#include "tests/platform/temp_dir.h"

namespace lb::sdl {
namespace {

// Draws into a software renderer on a plain surface: no display needed.
// A filled tile's colour: its class colour lightened.
Rgb mix55(Rgb c) {
  auto m = [](std::uint8_t x) { return static_cast<std::uint8_t>(x + (255 - x) * 0.55); };
  return {m(c.r), m(c.g), m(c.b)};
}

struct ArtTest : ::testing::Test {
  Player player;
  test::TempDir content;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  StageFit fit{800, 480};

  void target(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    fit.resize(w, h);
  }
  ~ArtTest() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Rgb pixel(int x, int y) const {
    Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  }
  DisplayObject& add(const char* className, const char* role, double x, double y, double w, double h,
                     DisplayObject* parent = nullptr) {
    auto o = std::make_shared<DisplayObject>();
    o->className = className;
    o->name = className;
    o->role = role;
    o->x = x, o->y = y, o->w = w, o->h = h;
    DisplayObject& ref = *o;
    (parent ? *parent : player.stage()).addChild(o);
    return ref;
  }
  void draw() {
    Art art(renderer, content.path.string());
    art.draw(player, fit);
  }
  // Draws with `art`, recording what it laid down.
  DrawLog recorded(Art& art) {
    DrawLog log;
    art.record(&log);
    art.draw(player, fit);
    art.record(nullptr);
    return log;
  }
};

TEST_F(ArtTest, BackgroundFillsItsStretchedAreaInItsClassColour) {
  target(400, 480);  // half as wide: exact fit squeezes x only
  add("RoomBg", "background", 400, 0, 400, 480);
  draw();
  EXPECT_EQ(pixel(300, 240), classColour("RoomBg"));  // stage x 600
  EXPECT_NE(pixel(100, 240), classColour("RoomBg"));  // stage x 200: outside it
}

TEST_F(ArtTest, AnOpenedLidShowsWhatLiesUnderIt) {
  target(800, 480);
  add("Token", "background", 100, 100, 100, 100);  // a plain fill: its colour is exact
  DisplayObject& lid = add("Lid", "prop", 80, 80, 140, 140);
  draw();
  EXPECT_EQ(pixel(150, 125), classColour("Lid"));  // closed: the lid hides the item
  lid.role = "opened";
  draw();
  EXPECT_EQ(pixel(150, 125), classColour("Token"));  // open: only its outline is drawn
}

TEST_F(ArtTest, HiddenObjectsAndTheirChildrenAreNotDrawn) {
  target(800, 480);
  DisplayObject& hidden = add("Lid", "background", 0, 0, 400, 480);
  add("UnderLid", "background", 0, 0, 100, 100, &hidden);
  hidden.visible = false;
  draw();
  EXPECT_NE(pixel(50, 50), classColour("Lid"));
  EXPECT_NE(pixel(50, 50), classColour("UnderLid"));
}

// A hidden drop target shows where a carried thing goes: a dashed outline along its edge, nothing
// inside it and nothing of what it holds. Another hidden object leaves no mark.
TEST_F(ArtTest, AHiddenDropSpotIsADashedOutlineAndOtherHiddenObjectsLeaveNoMark) {
  target(800, 480);
  add("RoomBg", "background", 0, 0, 800, 480);
  DisplayObject& spot = add("Socket", "prop", 100, 100, 100, 80);
  add("InSocket", "background", 10, 10, 40, 40, &spot);
  DisplayObject& other = add("Shelf", "prop", 400, 100, 100, 80);
  spot.visible = other.visible = false;
  spot.dropSpot = true;
  draw();
  EXPECT_NE(pixel(102, 100), classColour("RoomBg"));  // the first dash of the top edge
  EXPECT_EQ(pixel(150, 140), classColour("RoomBg"));  // its inside
  EXPECT_NE(pixel(125, 125), classColour("InSocket"));
  for (int x = 400; x < 500; ++x) EXPECT_EQ(pixel(x, 100), classColour("RoomBg")) << x;
  spot.visible = true;  // shown, it is drawn as itself
  draw();
  EXPECT_EQ(pixel(150, 140), classColour("Socket"));
}

TEST_F(ArtTest, AlphaMultipliesDownTheTree) {
  target(800, 480);
  add("White", "background", 0, 0, 800, 480);
  DisplayObject& parent = add("Parent", "", 0, 0, 0, 0);  // no area of its own
  parent.alpha = 0.5;
  add("Child", "background", 0, 0, 100, 100, &parent);
  draw();
  // The child is drawn half transparent over the background, as its parent is.
  Rgb under = classColour("White"), over = classColour("Child"), seen = pixel(50, 50);
  EXPECT_NEAR(seen.r, (under.r + over.r) / 2.0, 3);
  EXPECT_NEAR(seen.g, (under.g + over.g) / 2.0, 3);
  EXPECT_NEAR(seen.b, (under.b + over.b) / 2.0, 3);
}

TEST_F(ArtTest, ArtworkReplacesTheBoxAndAFrameFileWinsForThatFrame) {
  target(800, 480);
  auto png = [&](const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    ASSERT_EQ(IMG_SavePNG(s, (content / name).c_str()), 0);
    SDL_FreeSurface(s);
  };
  png("Door.png", 10, 200, 30);
  png("Door_2.png", 200, 10, 30);
  auto door = std::make_shared<Symbol>();
  door->className = "Door";
  door->frames = 3;
  door->w = 100;
  door->h = 100;
  auto a = Clip::create(door);
  auto b = Clip::create(door);
  b->x = 200;
  b->gotoAndStop(2);
  player.stage().addChild(a);
  player.stage().addChild(b);
  draw();
  EXPECT_EQ(pixel(50, 50), (Rgb{10, 200, 30}));
  EXPECT_EQ(pixel(250, 50), (Rgb{200, 10, 30}));
  // A picture of a place that takes something still carries the mark and what fits there.
  a->dropSpot = true;
  a->hint.fits = {{"itm4", "side4"}};
  draw();
  EXPECT_EQ(pixel(5, 2), (Rgb{255, 255, 255}));
  EXPECT_EQ(pixel(50, 50), (Rgb{10, 200, 30}));
}


// The record of a draw names every label that is wider than its room or lies under an opaque
// object drawn after it, and none that is fine: a holder's label is drawn after what it holds, a
// panel or a lid may hide what lies under it by design.
TEST_F(ArtTest, TheDrawRecordNamesTextsCutOffOrCoveredAndNoOthers) {
  target(800, 480);
  Art art(renderer, "");
  if (!art.hasFont()) GTEST_SKIP() << "no font on this machine";
  struct Case {
    const char* what;
    std::function<void(ArtTest&)> build;
    const char* problem;  // "": none
  };
  // A box, and an object of `role` drawn after it over its name.
  auto laterOverABox = [](const char* role) {
    return [role](ArtTest& t) {
      t.add("Box", "prop", 100, 100, 120, 80);
      t.add("Over", role, 90, 90, 80, 60);
    };
  };
  const std::vector<Case> cases = {
      {"a name that shrinks to fit", [](ArtTest& t) { t.add("Menu", "prop", 100, 100, 40, 30); }, ""},
      {"a word too long for any size",
       [](ArtTest& t) { t.add("averyveryverylongname", "prop", 100, 100, 30, 30); },
       "averyveryverylongname \"averyveryverylongname\" is wider than its room"},
      {"a later sibling over a name", laterOverABox("prop"), "Box \"Box\" lies under Over"},
      {"a holder's name over what it holds",
       [](ArtTest& t) {
         DisplayObject& holder = t.add("Holder", "prop", 100, 100, 120, 80);
         t.add("Part", "prop", 0, 16, 120, 64, &holder);  // under the band the layout leaves
       },
       ""},
      {"a holder's name drawn over a part in its band",
       [](ArtTest& t) {
         DisplayObject& holder = t.add("Holder", "prop", 100, 100, 120, 80);
         t.add("Part", "background", 10, 2, 100, 78, &holder);  // a fill with no name of its own
       },
       "Holder \"Holder\" lies over Holder.Part, which it holds"},
      {"a drop spot's name clear of what fits it",
       [](ArtTest& t) {
         DisplayObject& spot = t.add("socket", "target", 100, 100, 96, 72);
         spot.dropSpot = true;
         spot.hint.fits = {{"itm4", "side4"}, {"itm12", "side12"}};
         spot.hint.filled = "0/2";
       },
       ""},
      {"a holder's copies inside its frame, where its piece covers its lower edge",
       [](ArtTest& t) {
         DisplayObject& lamp = t.add("lamp", "prop", 100, 100, 174, 86);
         lamp.dropSpot = true;
         lamp.hint.fits = {{"itm38", "side38", "side38"}};
         lamp.hint.filled = "1/2";
         t.add("batt1", "part", 4, 20, 80, 60, &lamp);
       },
       ""},
      {"a panel over the screen",
       [](ArtTest& t) {
         t.add("Box", "prop", 100, 100, 120, 80);
         t.add("Panel", "panel", 50, 50, 400, 300);
       },
       ""},
      {"a lid over its item",
       [](ArtTest& t) {
         t.add("itm1", "item", 100, 100, 44, 44);
         DisplayObject& lid = t.add("Lid", "prop", 90, 90, 64, 64);
         lid.covers = {"itm1"};
       },
       ""},
      {"a drop target's name, clear of its brackets",
       [](ArtTest& t) { t.add("birds", "target", 100, 100, 96, 72).dropSpot = true; }, ""},
      {"a token on a view of its own colour, shaded",
       [](ArtTest& t) {
         DisplayObject& view = t.add("same", "background", 50, 50, 400, 300);
         t.add("same", "item", 100, 100, 44, 44, &view).name = "itm1";
       },
       ""},
      {"a hotspot shown over a name", laterOverABox("hotspot"), "Box \"Box\" lies under Over"},
      {"a fill drawn later over a drop target's bracket",
       [](ArtTest& t) {
         t.add("birds", "target", 100, 100, 96, 72).dropSpot = true;
         t.add("Part", "prop", 180, 160, 60, 40).name = "";  // a fill with no name to meet the bracket
       },
       "a bracket of birds at "},
      {"a way out too narrow for its view's whole name, named by its number",
       [](ArtTest& t) { t.add("click4", "hotspot", 100, 100, 40, 30).hint.leadsTo = "img26"; }, ""},
      {"a way out whose view's name finds no room",
       [](ArtTest& t) { t.add("click4", "hotspot", 100, 100, 40, 30).hint.leadsTo = "cellar"; },
       "click4 leads to cellar but its badge does not name it"},
      {"a notice over a button",
       [](ArtTest& t) {
         t.add("Go", "button", 100, 100, 64, 44).buttonMode = true;
         t.add("Note", "notice", 120, 120, 100, 30);
       },
       "the notice Note lies over the button Go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (!player.stage().children().empty()) player.stage().removeChild(player.stage().children().back().get());
    c.build(*this);
    std::vector<std::string> found = recorded(art).problems();
    if (*c.problem) {
      ASSERT_EQ(found.size(), 1u) << (found.empty() ? "none" : found.front());
      EXPECT_NE(found.front().find(c.problem), std::string::npos) << found.front();
    } else {
      EXPECT_TRUE(found.empty()) << found.front();
    }
  }
}

// A copy of what fits a place, drawn outside the place's box, is named with both places.
TEST(DrawLogTest, ACopyOutsideItsPlaceIsAProblem) {
  auto box = [](std::string path, Rect at, std::string role) {
    DrawLog::Box b;
    b.path = std::move(path);
    b.at = at;
    b.role = std::move(role);
    return b;
  };
  DrawLog log;
  log.boxes.push_back(box("scene.lamp", {100, 100, 174, 86}, "prop"));
  log.boxes.push_back(box("scene.lamp (what fits)", {110, 172, 27, 12}, "fits"));
  EXPECT_TRUE(log.problems().empty());
  log.boxes.push_back(box("scene.lamp (what fits)", {110, 187, 27, 12}, "fits"));
  ASSERT_EQ(log.problems().size(), 1u);
  EXPECT_EQ(log.problems().front(), "scene.lamp (what fits) at 110,187 27x12 lies outside scene.lamp at 100,100 174x86");
}

// A filled inventory tile names what it holds, whole, on one line.
TEST_F(ArtTest, AFilledTileNamesItsItemOnOneLine) {
  target(800, 480);
  Art art(renderer, "");
  if (!art.hasFont()) GTEST_SKIP() << "no font on this machine";
  DisplayObject& tile = add("side12", "slot", 6, 8, 36, 36);
  tile.caption = "itm12";
  DrawLog log = recorded(art);
  ASSERT_EQ(log.labels.size(), 1u);
  EXPECT_EQ(log.labels[0].text, "itm12");
  EXPECT_LE(log.labels[0].at.w, 36);
  EXPECT_LT(log.labels[0].at.h, 18) << "on one line";
  EXPECT_TRUE(log.problems().empty());
}

// A place that takes something is told from a picture by white brackets at its corners; a button
// by a raised edge (light above and left, dark below and right), where a plain box has a flat
// edge of one colour all round.
TEST_F(ArtTest, ADropTargetHasCornerBracketsAndAButtonARaisedEdge) {
  target(800, 480);
  add("RoomBg", "background", 0, 0, 800, 480);
  DisplayObject& spot = add("Socket", "prop", 100, 100, 100, 80);
  spot.dropSpot = true;
  add("Picture", "prop", 300, 100, 100, 80);
  DisplayObject& button = add("Lever", "prop", 500, 100, 100, 80);
  button.buttonMode = true;
  draw();
  const Rgb white{255, 255, 255};
  EXPECT_EQ(pixel(105, 102), white);            // along the top at its left corner
  EXPECT_EQ(pixel(102, 105), white);            // down the left side
  EXPECT_EQ(pixel(195, 177), white);            // the bottom right corner
  EXPECT_EQ(pixel(150, 140), classColour("Socket"));  // nothing inside: not what it takes
  EXPECT_NE(pixel(150, 102), white);            // the brackets leave the middle of the edge
  EXPECT_NE(pixel(305, 102), white);            // a picture has none
  EXPECT_NE(pixel(405, 102), white);
  EXPECT_EQ(pixel(305, 100), pixel(305, 179));  // its edge is flat: the same colour all round
  Rgb top = pixel(550, 102), bottom = pixel(550, 177);
  EXPECT_GT(top.r + top.g + top.b, 600) << "light above";
  EXPECT_LT(bottom.r + bottom.g + bottom.b, 200) << "dark below";
  EXPECT_EQ(pixel(550, 140), classColour("Lever"));
}

// A drop spot shows what fits it: a small copy of each tile it takes (its colour, its name) and
// what a set holds of what it needs; once it takes nothing more it is drawn as a plain box again,
// shown or hidden.
TEST_F(ArtTest, ADropSpotShowsTheTilesThatFitItUntilItTakesNothingMore) {
  target(800, 480);
  add("RoomBg", "background", 0, 0, 800, 480);
  DisplayObject& spot = add("Socket", "prop", 100, 100, 160, 80);
  spot.dropSpot = true;
  spot.hint.fits = {{"itm4", "side4"}, {"itm9", "side9"}};
  spot.hint.filled = "1/3";
  Art art(renderer, "");
  DrawLog log = recorded(art);
  std::vector<std::string> texts;
  for (const auto& l : log.labels) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"itm4", "itm9", "1/3", "Socket"}));
  // Besides the brackets' bars, the two copies and the badge.
  std::vector<Rect> chips;
  for (const auto& m : log.marks)
    if (m.at.w >= 10 && m.at.h >= 10) chips.push_back(m.at);
  ASSERT_EQ(chips.size(), 3u);
  Rgb tile = mix55(classColour("side4"));
  const Rect& chip = chips[0];
  EXPECT_EQ(pixel(static_cast<int>(chip.x) + 1, static_cast<int>(chip.y) + 1), tile) << "the tile's colour";
  EXPECT_GE(chip.y, 100 + 80 - 30) << "along its lower edge";
  EXPECT_EQ(pixel(105, 102), (Rgb{255, 255, 255})) << "still bracketed";
  spot.hint = ArtHint{};
  spot.hint.spent = true;
  draw();
  EXPECT_EQ(pixel(105, 102), pixel(150, 102)) << "no brackets once spent";
  EXPECT_EQ(pixel(static_cast<int>(chip.x) + 1, static_cast<int>(chip.y) + 1), classColour("Socket"));
  spot.visible = false;
  draw();
  EXPECT_EQ(pixel(102, 100), classColour("RoomBg")) << "no dashed outline once spent";
}

// A tile that opens a view when tapped carries a lens; a tool's tile counts its uses left.
TEST_F(ArtTest, ATileTellsThatATapOpensItAndHowManyUsesAToolHasLeft) {
  target(800, 480);
  add("RoomBg", "background", 0, 0, 800, 480);
  DisplayObject& pipe = add("side20", "slot", 10, 10, 54, 34);
  pipe.on(EventType::Tap, "open", [](Event&) {});
  DisplayObject& tool = add("side8", "slot", 10, 60, 54, 34);
  tool.hint.usesLeft = 2;
  DisplayObject& plain = add("side3", "slot", 10, 110, 54, 34);
  Art art(renderer, "");
  DrawLog log = recorded(art);
  auto marksIn = [&](const DisplayObject& o) {
    return std::count_if(log.marks.begin(), log.marks.end(),
                         [&](const DrawLog::Mark& m) { return o.ownBounds().overlaps(m.at); });
  };
  EXPECT_EQ(marksIn(pipe), 1);
  EXPECT_EQ(marksIn(tool), 1);
  EXPECT_EQ(marksIn(plain), 0);
  EXPECT_TRUE(std::any_of(log.labels.begin(), log.labels.end(), [](const auto& l) { return l.text == "2 uses"; }));
}

// An empty inventory slot leaves a faint tile at its home, unlike another hidden object; a view's
// background is framed, and one of the backdrop's own colour is lightened so that its edge shows.
TEST_F(ArtTest, AnEmptySlotLeavesAFaintTileAndAViewShowsItsEdgeOnTheBackdrop) {
  target(800, 480);
  add("Room", "scene", 0, 0, 800, 480);
  DisplayObject& view = add("Room", "background", 200, 50, 500, 350);
  view.name = "img21";
  DisplayObject& slot = add("side1", "slot", 6, 8, 54, 36);
  DisplayObject& other = add("Shelf", "prop", 6, 100, 54, 36);
  slot.visible = other.visible = false;
  draw();
  Rgb backdrop = classColour("Room");
  EXPECT_NE(pixel(30, 26), backdrop);  // the tile's faint fill
  EXPECT_NE(pixel(6, 20), backdrop);   // and its edge
  EXPECT_NE(pixel(6, 20), pixel(30, 26));
  EXPECT_EQ(pixel(30, 118), backdrop);  // the hidden shelf leaves nothing
  EXPECT_NE(pixel(450, 200), backdrop);  // the view's inside, lightened
  EXPECT_NE(pixel(200, 200), pixel(450, 200));  // its frame
  slot.visible = true;  // filled: its own tile
  draw();
  EXPECT_EQ(pixel(40, 26), mix55(classColour("side1")));
}

// A stack's count stands on its slot's tile as "x" and the number, on a white badge in the tile's
// lower right corner, below the stack's name and clear of it.
TEST_F(ArtTest, AStacksCountIsDrawnOnItsTileBelowItsName) {
  target(800, 480);
  Art art(renderer, "");
  if (!art.hasFont()) GTEST_SKIP() << "no font on this machine";
  DisplayObject& tile = add("side3", "slot", 6, 8, 54, 36);
  tile.caption = "itm12-15";
  auto count = std::make_shared<TextField>();
  count->name = "txt";
  count->role = "stack";
  count->text = "3";
  count->x = 6 + 54 - 30, count->y = 8 + 36 - 17, count->w = 26, count->h = 14;
  player.stage().addChild(count);
  DrawLog log = recorded(art);
  ASSERT_EQ(log.labels.size(), 2u);
  EXPECT_EQ(log.labels[0].text, "itm12-15");
  EXPECT_EQ(log.labels[1].text, "x3");
  EXPECT_LE(log.labels[1].at.x + log.labels[1].at.w, 60);
  EXPECT_LE(log.labels[1].at.y + log.labels[1].at.h, 44);
  EXPECT_LE(log.labels[0].at.y + log.labels[0].at.h, log.labels[1].at.y + 1) << "the name keeps above the count";
  EXPECT_TRUE(log.problems().empty()) << log.problems().front();
  EXPECT_EQ(pixel(33, 30), (Rgb{255, 255, 255})) << "the badge";
  // A drag raises the tile over the scene's texts; the count still shows on it.
  player.stage().removeChild(&tile);
  add("side3", "slot", 6, 8, 54, 36).caption = "itm12-15";
  draw();
  EXPECT_EQ(pixel(33, 30), (Rgb{255, 255, 255})) << "the badge over a raised tile";
}
}  // namespace
}  // namespace lb::sdl
