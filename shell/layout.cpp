/*
 * Builds the tree of symbols behind the four screens, where each symbol carries a class name, a
 * role, a size, a frame count and the children placed on it. Small builders make buttons, texts
 * and notices, panel builders combine them, and makeShellSymbols hangs the results on the symbol
 * "Main". Two kinds of name matter: class names are the keys of the returned table, while
 * placement names form the paths by which the shell finds parts at run time. A symbol in the table
 * is the same object that the tree holds, so a script attached through the table reaches the
 * placed one.
 */
#include "shell/layout.h"

#include <string>
#include <vector>

#include "shell/constants.h"

namespace lb::shell {

namespace {

using SymbolRef = std::shared_ptr<Symbol>;

SymbolRef clip(std::string className, std::string role, double w, double h, int frames = 1) {
  auto s = std::make_shared<Symbol>();
  s->className = std::move(className);
  s->role = std::move(role);
  s->w = w;
  s->h = h;
  s->frames = frames;
  return s;
}

SymbolRef text(std::string initial, double w, double h, std::string className = "Label") {
  auto s = clip(std::move(className), "text", w, h);
  s->kind = Symbol::Kind::Text;
  s->initialText = std::move(initial);
  return s;
}

// Puts a symbol on its parent under a path name, shown from frame `first` to frame `last`. A
// `last` of 0 means no end: the dialog and the banner on "Main" use the defaults 1 and 0 and so
// stay on all four frames.
Placement at(SymbolPtr s, std::string name, double x, double y, int first = 1, int last = 0, bool visible = true) {
  return {std::move(s), std::move(name), x, y, first, last, visible};
}

// A button: a box with its caption.
SymbolRef button(std::string className, std::string caption, double w, double h, int frames = 1) {
  auto s = clip(std::move(className), "button", w, h, frames);
  // The caption sits 5 in from each edge, hence the 10 taken off both width and height.
  s->children.push_back(at(text(std::move(caption), w - 10, h - 10), "label", 5, 5));
  return s;
}

// A two-frame switch whose caption follows its frame.
SymbolRef twoFrameButton(std::string className, std::string first, std::string second, double w, double h) {
  auto s = clip(std::move(className), "button", w, h, 2);
  s->children.push_back(at(text(std::move(first), w - 10, h - 10), "label", 5, 5, 1, 1));
  s->children.push_back(at(text(std::move(second), w - 10, h - 10), "label", 5, 5, 2, 2));
  return s;
}

// Frame 1 is a locked level with its price, frame 2 an open one. The strip code depends on this:
// readdfun moves open levels to frame 2, and continuefun charges on frame 1 but enters free on
// frame 2. The price starts empty because delayslow1 fills it in through the path "txt_mc.txt".
SymbolRef levelButton(int level) {
  auto s = clip("LevelButton", "button", 190, 150, 2);
  auto price = clip("txt_mc", "price", 150, 45);
  price->children.push_back(at(text("", 150, 45, "PriceText"), "txt", 0, 0));
  s->children = {
      at(text("Level " + std::to_string(level), 170, 40), "label", 10, 10),
      at(price, "txt_mc", 20, 80, 1, 1),
      at(text("open", 170, 40), "label", 10, 85, 2, 2),
  };
  return s;
}

SymbolRef levelStrip() {
  // The fixed frame and the strip moving inside it are both placed as "dragger", so movingStrip
  // finds the inner one as "dragger.dragger".
  auto frame = clip("dragger", "frame", 700, 375);
  auto strip = clip("LevelStrip", "strip", kStripContentWidth, MASK_HEIGHT);
  // Six buttons a page, in three columns and two rows; the pages lie 700 apart.
  for (int n = 1; n <= kLevels; ++n) {
    // Level 11 gives page 1 and i = 4, which is column 1, row 1: x is 700 + 40 + 215 = 955 and y
    // is 30 + 175 = 205. The name "S11" is read back into a level number by levelOfButton, so its
    // form must stay the same in both places.
    int page = (n - 1) / 6, i = (n - 1) % 6;
    strip->children.push_back(at(levelButton(n), "S" + std::to_string(n), kPageStep * page + 40 + (i % 3) * 215,
                                 30 + (i / 3) * 175));
  }
  frame->children.push_back(at(strip, "dragger", 0, 0));
  return frame;
}

SymbolRef closeButton(double w = 50, double h = 45, std::string caption = "X") {
  return button("close_bt", std::move(caption), w, h);
}

SymbolRef notice(std::string className, std::string message) {
  auto s = clip(std::move(className), "panel", 300, 180);
  // The OK button takes the same placement name, close_bt, as the X of the larger panels.
  s->children = {at(text(std::move(message), 280, 80), "label", 10, 10), at(closeButton(80, 50, "OK"), "close_bt", 110, 110)};
  return s;
}

// Entries of the earn panel, on three pages 616 and 614 apart (the tab positions of `coinoption`).
SymbolRef earnEntries(SymbolTable& table) {
  auto strip = clip("coinoption", "strip", 0, 0);
  auto entry = [](std::string caption) { return twoFrameButton("EarnEntry", caption, caption + " (used today)", 260, 140); };
  auto design = [&](std::string className) {
    auto s = clip(className, "panel", 260, 130);
    s->children = {at(text("Watch a video for 25 coins", 240, 40), "label", 10, 10),
                   at(button("VideoButton", "Watch", 220, 50), "mc2", 20, 70)};
    // Class name and placement name are the same here, so one string serves both the table and the
    // path.
    table[className] = s;
    return s;
  };
  // Each page holds two entries 290 apart, at -400 and -110, 216 and 506, then 830 and 1120.
  // Moving one entry alone would put it out of step with its tab position.
  strip->children = {
      at(entry("Daily spin"), "mc1", -400, 0),
      at(entry("Watch a video: 25 coins"), "mc2", -110, 0),
      at(entry("Share: 25 coins"), "mc3", 216, 0),
      at(entry("Share with friends: 25 coins"), "mc11", 506, 0),
      at(design("Symbol37_62"), "Symbol37_62", 216, 160),
      at(entry("Invite friends"), "mc4", 830, 0),
      at(entry("Second network"), "mc10", 1120, 0),
      at(design("Symbol5copy2_188"), "Symbol5copy2_188", 830, 160),
  };
  return strip;
}

SymbolRef earnPanel(SymbolTable& table) {
  auto s = clip("dsuyhftujyhik_73", "panel", 600, 400);
  s->children = {
      at(twoFrameButton("TabButton", "Daily", "Daily *", 120, 45), "bt1", 20, 15),
      at(twoFrameButton("TabButton", "Share", "Share *", 120, 45), "bt2", 150, 15),
      at(twoFrameButton("TabButton", "Friends", "Friends *", 120, 45), "bt3", 280, 15),
      at(text("", 100, 40, "CoinText"), "totalcoins", 420, 15),
      at(closeButton(), "close_bt", 540, 10),
      at(earnEntries(table), "coinoption", kEarnTabX[0], 80),
      at(notice("giftnotget", "Already used today. Come back tomorrow!"), "giftnotget", 150, 110, 1, 0, false),
      at(notice("notsup", "Sharing is not available on this device."), "notsup", 150, 110, 1, 0, false),
  };
  table[s->className] = s;
  return s;
}

SymbolRef spinPanel(SymbolTable& table) {
  auto wheel = clip("Symbol10_154", "animation", 200, 200, 46);
  // Each prize face lasts a single frame, so stopping the wheel on kSpinFirstFace + i shows
  // kSpinPrizes[i]. The array needs at least eight entries, and the last face must fall within the
  // wheel's 46 frames.
  for (int i = 0; i < 8; ++i)
    wheel->children.push_back(
        at(text(std::to_string(kSpinPrizes[i]) + " coins", 180, 40), "prize", 10, 80, kSpinFirstFace + i, kSpinFirstFace + i));
  // The dots stand where the prizes do, so the frames of the faces must not overlap 2 to 17.
  wheel->children.push_back(at(text("...", 180, 40), "prize", 10, 80, 2, 17));
  auto lock = clip("kghckjcghkgjkcopy_152", "animation", 110, 110, 24);
  auto spinButton = button("spinbt", "Spin", 150, 60, 8);
  auto state = twoFrameButton("t5V", "Spin the wheel!", "Come back tomorrow", 200, 40);
  // It is built like a button for its two captions, but it only reports, so the button role is
  // replaced.
  state->role = "state";
  auto s = clip("spinPanel", "panel", 500, 400);
  s->children = {
      at(state, "t5V", 20, 15),
      at(wheel, "num", 150, 60),
      at(lock, "lockk", 370, 70),
      at(spinButton, "spinbt", 175, 290),
      at(closeButton(), "close_bt", 440, 10),
  };
  // These are keyed by class name, which can differ from the path name: the wheel is
  // "Symbol10_154" in the table but "num" on the panel.
  for (auto& sym : {wheel, lock, spinButton}) table[sym->className] = sym;
  table[s->className] = s;
  return s;
}

SymbolRef optionPanel(SymbolTable& table) {
  auto s = clip("dszGDFYHYT_174", "panel", 400, 320);
  // Menu_btfun looks these buttons up by placement name each time the panel opens. Frame 1 of
  // mute_mc must mean music on, since mutefun2 decides from the frame which way to switch.
  s->children = {
      at(text("Options", 360, 40), "label", 20, 10),
      at(twoFrameButton("mute_mc", "Music on", "Music off", 150, 60), "mute_mc", 40, 60),
      at(button("levelSelect", "Levels", 150, 60), "levelSelect", 210, 60),
      at(button("menubt", "Title page", 150, 60), "menubt", 40, 150),
      at(button("earn_bt", "Earn coins", 150, 60), "earn_bt", 210, 150),
      at(button("closebt", "Close", 150, 60), "closebt", 125, 240),
  };
  table[s->className] = s;
  return s;
}

SymbolRef walkPanel() {
  // Frame 1 offers the video and frame 2 says the coins do not suffice; each has its own button,
  // so a press cannot be taken for the other's.
  auto opt = clip("walkopt", "page", 400, 250, 2);
  opt->children = {
      at(text("Watch the walkthrough video of this level for 25 coins?", 360, 60), "label", 20, 20, 1, 1),
      at(button("btnok", "Buy", 150, 60), "btnok", 125, 120, 1, 1),
      at(text("Not enough coins for the walkthrough (25).", 360, 60), "label", 20, 20, 2, 2),
      at(button("btnearn", "Earn coins", 150, 60), "btnearn", 125, 120, 2, 2),
  };
  auto s = clip("walkpanel", "panel", 400, 300);
  s->children = {
      at(opt, "opt", 0, 50),
      at(text("", 100, 36, "CoinText"), "totalcoins", 20, 8),
      at(closeButton(), "close_bt", 340, 8),
  };
  return s;
}

SymbolRef backKeyDialog() {
  auto s = clip("gamesClose_mc", "dialog", 0, 0, 2);
  // Children lie around the origin, the background running from -200 to 200 across and -110 to 90
  // down, so the dialog is positioned by a point inside it. handleKeys picks frame 2 on the game
  // screen and frame 1 elsewhere; the buttons serve both.
  s->children = {
      at(clip("DialogBackground", "panel", 400, 200), "bg", -200, -110),
      at(text("Quit the game?", 360, 50), "label", -180, -90, 1, 1),
      at(text("Leave this level?", 360, 50), "label", -180, -90, 2, 2),
      at(button("yes_btn", "Yes", 150, 60), "yes_btn", -170, 10),
      at(button("no_btn", "No", 150, 60), "no_btn", 20, 10),
  };
  return s;
}

}  // namespace

SymbolTable makeShellSymbols() {
  SymbolTable table;
  // Enters a symbol under its class name and hands it back for placing. A second symbol of the
  // same class would replace the first in the table, so shared classes such as close_bt are not
  // entered.
  auto keep = [&](SymbolRef s) {
    table[s->className] = s;
    return s;
  };

  auto splash = keep(clip("SplashAnim", "animation", 400, 200, kSplashFrames));
  splash->autoPlay = true;
  splash->children.push_back(at(text("Lockbox", 200, 60), "label", 100, 70));

  auto loader = keep(clip("LoaderAnim", "animation", 200, 100, 12));
  loader->autoPlay = true;  // loops until the level hides it
  loader->children.push_back(at(text("Loading...", 180, 40), "label", 10, 30));

  auto completed = keep(clip("syrtgrdfuijyho_132", "animation", 300, 200, 72));
  completed->children.push_back(at(text("Level completed! +20 coins", 280, 60), "label", 10, 70));

  auto overlay = clip("mc2", "overlay", 0, 0);
  overlay->children.push_back(at(keep(button("Symbol1copy_181", "Video", 95, 45)), "Symbol1copy_181", 5, 5));

  // Over the coin balance it adds to, clear of the level's top controls and the host's buttons.
  auto coinNotice = keep(clip("puzzleearnIns", "notice", kCoinNoticeW, kCoinNoticeH));
  coinNotice->children.push_back(at(text("+10 coins", kCoinNoticeW - 8, kCoinNoticeH - 6), "label", 4, 3));

  auto main = keep(clip("Main", "background", 800, 480, 4));
  main->labels = {{kTitleLabel, 2}, {kStripLabel, 3}, {kGameLabel, 4}};
  // Later children lie over earlier ones, so order here is depth. Panels start invisible and are
  // shown by name, while the banner, the coin notice and the dialog start at a parked position
  // instead; handleKeys brings the dialog in by changing its coordinates.
  main->children = {
      // Splash.
      at(splash, "splash", 200, 140, 1, 1),
      // Title page.
      at(text("Lockbox", 300, 60), "title", 250, 60, 2, 2),
      at(button("play_btnm", "Play", 200, 80), "play_btnm", 300, 200, 2, 2),
      at(button("more_btn", "More games", 200, 60), "more_btn", 300, 310, 2, 2),
      at(keep(button("Symbol40copy_15", "?", 60, 60)), "Symbol40copy_15", 30, 30, 2, 2),
      // Level strip.
      at(levelStrip(), "dragger", 50, 60, 3, 3),
      at(button("prevlevel", "<", 48, 90), "prevlevel", 0, 200, 3, 3),
      at(button("nextlevel", ">", 48, 90), "nextlevel", 752, 200, 3, 3),
      at(button("earn_bt", "Earn coins", 150, 45), "earn_bt", 20, 8, 3, 3),
      // Game screen: the level holder lowest, the shell's controls over the level.
      at(clip("mc", "holder", 0, 0), "mc", 0, 0, 4, 4),
      at(overlay, "mc2", 620, 0, 4, 4),
      at(loader, "LoaderAnim", 300, 190, 4, 4),
      at(button("Menu_bt", "Menu", 70, 45), "Menu_bt", 725, 5, 4, 4),
      at(coinNotice, "puzzleearnIns", kCoinNoticeX, kCoinNoticeHiddenY, 4, 4),
      // Strip and game screen.
      at(text("", 90, 40, "CoinText"), "totalcoins", 525, 8, 3, 4),
      // Game screen panels.
      at(optionPanel(table), "optionPanel", 200, 80, 4, 4, false),
      at(walkPanel(), "walkpanel", 200, 80, 4, 4, false),
      // Strip and game screen: the award animation, the earn panel and the spin over it.
      at(completed, "levelCompletedPlay", 250, 140, 3, 4, false),
      at(earnPanel(table), "purchasepanel", 100, 40, 3, 4, false),
      at(spinPanel(table), "spinPanel", 150, 40, 3, 4, false),
      // Every screen.
      at(clip("adblock", "banner", 320, 50), "adblock", 240, kAdblockAwayY),
      at(backKeyDialog(), "gamesClose_mc", kDialogX, kDialogAwayY),
  };
  return table;
}

}  // namespace lb::shell
