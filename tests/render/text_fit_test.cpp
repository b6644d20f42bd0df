// Every text the placeholder art draws shows whole: the shell's screens and panels, and every view
// of every built level, drawn offscreen at the window's first size (800 x 480). A label wider than
// the room it was given, or lying under an opaque object drawn after it, is a fault.
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <filesystem>
#include <functional>

#include "platform/sdl/art.h"
#include "scene/clue_codes.h"
#include "scene/compile.h"
#include "scene/scene_clip.h"
#include "shell/constants.h"
#include "tests/render/pieces_too_small.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/built_levels.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;


scene::SceneClip* sceneIn(DisplayObject& o) {
  if (auto* s = dynamic_cast<scene::SceneClip*>(&o)) return s;
  for (const auto& c : o.children())
    if (auto* s = sceneIn(*c)) return s;
  return nullptr;
}

struct Offscreen : ShellTest {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<sdl::Art> art = std::make_unique<sdl::Art>(renderer, "");
  sdl::StageFit fit{800, 480};
  std::vector<std::string> problems;

  Offscreen() {
    fit.resize(800, 480);
    loader = makeModuleLoader((fs::path(LOCKBOX_BINARY_DIR) / "levels").string(), &sound);
    services.loader = loader.get();
    services.levelFolder = (fs::path(LOCKBOX_BINARY_DIR) / "levels").string();
  }
  ~Offscreen() override {
    shell.reset();
    art.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // Draws the stage as it stands and keeps what is cut off or covered, named by `where`.
  sdl::DrawLog draw(const std::string& where) {
    sdl::DrawLog log;
    art->record(&log);
    art->draw(player, fit);
    art->record(nullptr);
    for (const std::string& p : log.problems()) problems.push_back(where + ": " + p);
    // LOCKBOX_RENDER_DIR=DIR keeps every picture drawn, as DIR/<where>.png, to look at.
    if (const char* dir = std::getenv("LOCKBOX_RENDER_DIR")) {
      std::string file = where;
      for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      IMG_SavePNG(surface, (fs::path(dir) / (file + ".png")).c_str());
    }
    return log;
  }
  void expectNoProblems() {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts cut off or covered:\n" << all;
  }
  DisplayObject& shown(const std::string& path) {
    DisplayObject* o = find(path);
    if (!o) throw std::logic_error("no " + path);
    return *o;
  }
};

TEST_F(Offscreen, TheShellsScreensAndPanelsShowEveryTextWhole) {
  ASSERT_TRUE(art->hasFont()) << "the DejaVu fonts are not installed";
  start();
  draw("title");
  toStrip();
  draw("strip");
  // The panels of the strip, each alone over it, on each of their frames.
  tap("earn_bt");
  for (const char* tab : {"bt1", "bt2", "bt3"}) {
    tap(std::string("purchasepanel.") + tab);
    draw(std::string("earn panel, tab ") + tab);
  }
  for (const char* notice : {"giftnotget", "notsup"}) {
    DisplayObject& n = shown(std::string("purchasepanel.") + notice);
    n.visible = true;
    draw(std::string("earn panel, notice ") + notice);
    n.visible = false;
  }
  shown("purchasepanel").visible = false;
  DisplayObject& spin = shown("spinPanel");
  spin.visible = true;
  for (int frame : {1, 2}) {
    shown("spinPanel.t5V").asClip()->gotoAndStop(frame);
    draw("spin panel, state " + std::to_string(frame));
  }
  spin.visible = false;
  DisplayObject& award = shown("levelCompletedPlay");
  award.visible = true;
  award.asClip()->gotoAndStop(award.asClip()->totalFrames());
  draw("level completed");
  award.visible = false;

  // The game screen of level 1, with its panels and the back-key dialog.
  tap("S1");
  draw("level 1 cover");
  for (const char* panel : {"optionPanel", "walkpanel"}) {
    DisplayObject& p = shown(panel);
    p.visible = true;
    draw(panel);
    if (panel == std::string("walkpanel")) {
      shown("walkpanel.opt").asClip()->gotoAndStop(2);
      draw("walkpanel, not enough coins");
    }
    p.visible = false;
  }
  backKey();
  for (int frame : {1, 2}) {
    shown("gamesClose_mc").asClip()->gotoAndStop(frame);
    draw("back-key dialog " + std::to_string(frame));
  }
  expectNoProblems();
}

// Every view of every built level as it is entered (and with the code it writes once its needs
// hold shown), then with every inventory tile and counter
// shown, and then with the pause cover up.
TEST_F(Offscreen, EveryViewOfEveryBuiltLevelShowsEveryTextWhole) {
  ASSERT_TRUE(art->hasFont()) << "the DejaVu fonts are not installed";
  auto levels = builtLevels();
  if (levels.empty()) GTEST_SKIP() << "no level module is built";
  for (const auto& [number, module] : levels) {
    std::string level = "level " + std::to_string(number);
    std::size_t before = problems.size();
    start(number);
    ASSERT_TRUE(shell->hostedLevel()) << level;
    tap("startbtn");
    scene::SceneClip* s = sceneIn(*shell->hostedLevel());
    ASSERT_NE(s, nullptr) << level;
    // The labels first: a view whose set-up ends the level takes the level (and its tables) away;
    // the level is then started again for the views after it.
    std::vector<std::string> labels;
    for (const scene::ViewDef& v : s->level().content.views) labels.push_back(v.label);
    for (const std::string& label : labels) {
      s->go(label);
      settle();
      s = shell->hostedLevel() ? sceneIn(*shell->hostedLevel()) : nullptr;
      if (s) draw(level + ", " + label);
      // A code the view writes once its needs hold (a paper turned, a lock armed) is drawn too.
      if (DisplayObject* code = s ? s->find(scene::kClueText) : nullptr; code && !code->visible) {
        code->visible = true;
        draw(level + ", " + label + ", its code shown");
        code->visible = false;
      }
      if (!s) {
        start(number);
        tap("startbtn");
        s = sceneIn(*shell->hostedLevel());
        ASSERT_NE(s, nullptr) << level;
      }
    }
    // Each tile with what it holds shown too (the pieces of a holder tile, as once picked up).
    for (int k = 1; k <= s->level().content.slotCount; ++k)
      if (auto* tile = s->slot(scene::numbered(s->level().content.slotPrefix, k))) {
        tile->visible = true;
        for (const auto& piece : tile->children()) piece->visible = true;
      }
    // The counters too: a stack's count stands on its slot's tile, clear of the tile's name.
    for (int i = 0; i < s->level().content.counters; ++i)
      if (DisplayObject* count = s->find(scene::counterText(i))) count->visible = true;
    draw(level + ", tiles filled");
    // The shell's coin notice where it stops for a moment, over the level's top controls.
    DisplayObject& notice = shown("puzzleearnIns");
    double away = notice.y;
    notice.y = shell::kCoinNoticeShownY;
    draw(level + ", coin notice shown");
    notice.y = away;
    DisplayObject* cover = s->find("pausemc");
    if (cover) cover->visible = true;
    sdl::DrawLog last = draw(level + ", tiles filled, paused");
    if (cover) {
      EXPECT_TRUE(std::any_of(last.labels.begin(), last.labels.end(),
                              [](const auto& l) { return l.text == "Paused: tap to resume"; }))
          << level << ": the pause cover does not say how to go on";
    }
    shell.reset();
    // Each problem reads "level N, VIEW...: what"; only the listed boards' pieces' own are let pass.
    if (levelsWithPiecesTooSmall().count(number)) {
      auto known = [&](const std::string& p) {
        std::size_t view = level.size() + 2, colon = p.find(": ");
        std::size_t end = std::min(colon, p.find(',', view));
        return colon != std::string::npos && amongPiecesTooSmall(number, p.substr(view, end - view), p.substr(colon + 2));
      };
      auto from = problems.begin() + static_cast<std::ptrdiff_t>(before);
      EXPECT_TRUE(std::any_of(from, problems.end(), known))
          << level << " shows its board's pieces whole now: take it off kPiecesTooSmall";
      problems.erase(std::remove_if(from, problems.end(), known), problems.end());
    }
  }
  expectNoProblems();
}

// Places part way through what they take, drawn with the copies and the count they show then: each
// inside the place's frame. The flags are set as the drops before would set them.
TEST_F(Offscreen, APlacePartFilledShowsItsCopiesAndCountInsideItsFrame) {
  struct Case {
    int level;
    std::vector<std::string> flags;
    std::string view, place;
  };
  const std::vector<Case> cases = {
      {14, {"hit64", "hit65"}, "img49", "lamp"},  // opened, one battery in
      {29, {"hit8", "itmtaken13", "hit9", "hit10"}, "img10", "door1"},  // open, emptied, two of five in
  };
  for (const Case& c : cases) {
    std::string where = "level " + std::to_string(c.level) + ", " + c.view + " part filled";
    if (!builtLevels().count(c.level)) GTEST_SKIP() << "level " << c.level << " is not built";
    start(c.level);
    tap("startbtn");
    scene::SceneClip* s = sceneIn(*shell->hostedLevel());
    ASSERT_NE(s, nullptr) << where;
    for (const std::string& f : c.flags) s->put(f, 1);
    s->go(c.view);
    settle();
    DisplayObject* place = s->object(c.place);
    ASSERT_NE(place, nullptr) << where;
    EXPECT_FALSE(place->hint.filled.empty()) << where << ": no count shown";
    sdl::DrawLog log = draw(where);
    EXPECT_TRUE(std::any_of(log.boxes.begin(), log.boxes.end(), [](const auto& b) { return b.role == "fits"; }))
        << where << ": no copy drawn";
    shell.reset();
  }
  expectNoProblems();
}

// A clue view of a real level shows its code: level 1's img5, where the code of its lock is
// written (aol: 2 3 4 5), drawn in ink over the view.
TEST_F(Offscreen, AClueViewOfARealLevelShowsItsCode) {
  if (!builtLevels().count(1)) GTEST_SKIP() << "level 1 is not built";
  start(1);
  tap("startbtn");
  scene::SceneClip* s = sceneIn(*shell->hostedLevel());
  ASSERT_NE(s, nullptr);
  s->go("img5");
  settle();
  sdl::DrawLog log = draw("level 1, img5");
  auto it = std::find_if(log.labels.begin(), log.labels.end(), [](const auto& l) { return l.text == "aol: 2 3 4 5"; });
  ASSERT_NE(it, log.labels.end()) << "no code drawn";
  // Dark ink inside the label's place: the text is really there.
  int dark = 0;
  for (int y = static_cast<int>(it->at.y); y < static_cast<int>(it->at.y + it->at.h); ++y)
    for (int x = static_cast<int>(it->at.x); x < static_cast<int>(it->at.x + it->at.w); ++x) {
      Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
      if (((v >> 16) & 0xff) < 80 && ((v >> 8) & 0xff) < 80 && (v & 0xff) < 80) ++dark;
    }
  EXPECT_GT(dark, 40);
  expectNoProblems();
}

}  // namespace
}  // namespace lb::test
