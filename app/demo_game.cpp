// The demo screen: one clip "screen" with the frames "mainpage" and "level".
//  mainpage: tapButton counts taps into tapCount; box can be dragged; spinner plays its eight
//            frames once per tap; entry takes typed text; toLevel shows the level frame.
//  level:    dial1 steps through six frames per tap (cycling); toMain goes back.
// The back key goes from level to mainpage, and from mainpage ends the app.
#include "app/demo_game.h"

#include "platform/services/sound.h"
#include "platform/services/web_opener.h"

namespace lb::app {

namespace {

std::shared_ptr<Symbol> shape(const char* className, const char* role, double w, double h, int frames = 1) {
  auto s = std::make_shared<Symbol>();
  s->className = className;
  s->role = role;
  s->w = w;
  s->h = h;
  s->frames = frames;
  return s;
}

SymbolPtr textField(const char* text, double w, double h, bool editable = false) {
  auto s = std::make_shared<Symbol>();
  s->className = editable ? "DemoEntry" : "DemoText";
  s->kind = editable ? Symbol::Kind::EditableText : Symbol::Kind::Text;
  s->w = w;
  s->h = h;
  s->initialText = text;
  return s;
}

// onNotice appends the result to a string, so it must not be null: a value outside the five cases
// gives "?".
const char* noticeName(Notice n) {
  switch (n) {
    case Notice::Idle: return "idle";
    case Notice::Present: return "present";
    case Notice::Activate: return "activate";
    case Notice::Deactivate: return "deactivate";
    case Notice::Back: return "back";
  }
  return "?";
}

// start() builds the screen clip once; after that the scripts on its two frames hook up the
// handlers of the children shown there. Handlers and scripts hold a raw `this`, so the game has to
// outlive the screen's time on the stage, which is why the destructor takes the screen off.
class DemoGame : public Game {
 public:
  DemoGame(Player& player, Services& services, const AppOptions& options)
      : player_(player), services_(services), startLevel_(options.level) {}

  ~DemoGame() override {
    // start() may not have run, and the screen may already be destroyed or off the stage; in each
    // case there is no parent to remove it from.
    if (screen_ && !screen_->destroyed() && screen_->parent()) screen_->parent()->removeChild(screen_.get());
  }

  void start() override {
    player_.run([this] {
      screen_ = Clip::create(screenSymbol());
      screen_->name = "screen";
      screen_->deferGotos = true;
      player_.onNotice(screen_->weak(), [this](Notice n) { onNotice(n); });
      player_.stage().addChild(screen_);
      // Only the presence of a level matters here. Its number shows up later: --level 12 opens the
      // level frame, and enterLevel titles it "level 12".
      if (startLevel_) screen_->gotoAndStop("level");
    });
  }

  // Before start() there is no screen, and the label is empty.
  std::string screenLabel() const override { return screen_ ? screen_->currentLabel() : ""; }
  Clip* hostedLevel() const override { return nullptr; }
  std::string stageLabel() const override { return ""; }
  std::optional<double> coins() const override { return std::nullopt; }
  const Record* storeRecord() const override { return nullptr; }
  // Gives null when the opener is of another kind, or when there is none.
  const RecordingOpener* webOpener() const override { return dynamic_cast<const RecordingOpener*>(services_.web); }
  std::vector<DisplayObject*> shellRoots() const override { return {screen_.get()}; }
  bool loadingLevel() const override { return false; }

 private:
  Player& player_;
  Services& services_;
  std::optional<int> startLevel_;
  ClipPtr screen_;
  // Kept in the game and not read back from the text field, so the count carries on after a visit
  // to the level frame.
  int taps_ = 0;

  // In each child row the two numbers after the name are its position and the last two the frames
  // it is present on: 1, 1 for mainpage and 2, 2 for level. "bg" and "title" are used once on each
  // frame, so the same name stands for a different object depending on the frame.
  SymbolPtr screenSymbol() {
    auto s = std::make_shared<Symbol>();
    s->className = "DemoScreen";
    s->frames = 2;
    s->labels = {{"mainpage", 1}, {"level", 2}};
    auto spinner = shape("DemoSpinner", "prop", 100, 100, 8);
    // Stopping on the last of the eight frames ends the pass there; the tap handler's
    // gotoAndPlay(1) starts the next one.
    spinner->scripts[8] = [](Clip& c) { c.stop(); };
    s->children = {
        {shape("DemoBackground", "background", 800, 480), "bg", 0, 0, 1, 1},
        {textField("Lockbox demo", 400, 36), "title", 20, 10, 1, 1},
        {shape("DemoButton", "button", 160, 60), "tapButton", 40, 80, 1, 1},
        {textField("taps: 0", 200, 30), "tapCount", 220, 95, 1, 1},
        {shape("DemoBox", "item", 80, 80), "box", 440, 80, 1, 1},
        {spinner, "spinner", 600, 70, 1, 1},
        {textField("", 300, 36, true), "entry", 40, 200, 1, 1},
        {shape("DemoHotspot", "hotspot", 220, 120), "hotspot", 420, 240, 1, 1},
        {shape("DemoSlot", "slot", 70, 70), "slot1", 700, 380, 1, 1},
        {shape("DemoButton", "button", 160, 60), "toLevel", 40, 380, 1, 1},
        {shape("DemoLevelBackground", "background", 800, 480), "bg", 0, 0, 2, 2},
        {textField("level", 400, 36), "title", 20, 10, 2, 2},
        {shape("DemoDial", "dial", 120, 120, 6), "dial1", 340, 160, 2, 2},
        {shape("DemoButton", "button", 160, 60), "toMain", 40, 380, 2, 2},
    };
    s->scripts[1] = [this](Clip& c) { enterMainPage(c); };
    s->scripts[2] = [this](Clip& c) { enterLevel(c); };
    return s;
  }

  // A null object is accepted and skipped, so callers can pass the result of child() straight in.
  void onTap(DisplayObject* o, std::function<void()> fn) {
    if (!o) return;
    o->buttonMode = true;
    o->on(EventType::Tap, "demo", [fn = std::move(fn)](Event&) { fn(); });
  }

  void enterMainPage(Clip& screen) {
    auto* count = dynamic_cast<TextField*>(screen.child("tapCount"));
    DisplayObject* button = screen.child("tapButton");
    // The tap handler keeps a copy of this lambda after enterMainPage has returned, so the
    // pointers are captured by value; a reference to these locals would dangle.
    auto show = [this, count, button] {
      if (count) count->text = "taps: " + std::to_string(taps_);
      if (button) button->glow = taps_ % 2 == 1;  // the glow shows whether the count is odd
    };
    // Run once before any tap, so that a count from an earlier visit replaces the symbol's initial
    // "taps: 0".
    show();
    onTap(button, [this, show] {
      // Counted before anything is shown or traced: the first tap shows "taps: 1", lights the glow
      // and writes "demo: tap 1".
      ++taps_;
      show();
      if (services_.sound) services_.sound->play("click", 1, screen_->weak());
      player_.trace().write("demo: tap " + std::to_string(taps_));
    });
    if (DisplayObject* box = screen.child("box")) {
      box->on(EventType::Press, "demo", [this, box](Event&) { player_.startDrag(*box); });
      // The position is read after the drag has stopped. The casts drop the fraction, so a box at
      // 440.7, 80.2 is traced as "440 80".
      box->on(EventType::Release, "demo", [this, box](Event&) {
        player_.stopDrag();
        player_.trace().write("demo: box at " + std::to_string(static_cast<int>(box->x)) + " " +
                              std::to_string(static_cast<int>(box->y)));
      });
    }
    // A tap in the middle of a pass starts it again from frame 1.
    if (Clip* spinner = screen.childAs<Clip>("spinner"))
      onTap(spinner, [spinner] { spinner->gotoAndPlay(1); });
    // Hooked up without onTap, so the hotspot does not get buttonMode as the buttons do.
    if (DisplayObject* hotspot = screen.child("hotspot"))
      hotspot->on(EventType::Tap, "demo", [this](Event&) { player_.trace().write("demo: hotspot"); });
    onTap(screen.child("toLevel"), [this] { screen_->gotoAndStop("level"); });
    player_.trace().write("demo: screen mainpage");
  }

  void enterLevel(Clip& screen) {
    // Without --level the title keeps its initial text, "level".
    if (auto* title = dynamic_cast<TextField*>(screen.child("title")); title && startLevel_)
      title->text = "level " + std::to_string(*startLevel_);
    if (Clip* dial = screen.childAs<Clip>("dial1"))
      onTap(dial, [dial] {
        // The last frame wraps to the first: the dial goes 1, 2, up to 6, then 1 again, so six
        // taps bring it back to where it was.
        if (dial->currentFrame() == dial->totalFrames())
          dial->gotoAndStop(1);
        else
          dial->nextFrame();
      });
    onTap(screen.child("toMain"), [this] { screen_->gotoAndStop("mainpage"); });
    player_.trace().write("demo: screen level");
  }

  void onNotice(Notice n) {
    player_.trace().write(std::string("demo: notice ") + noticeName(n));
    // The other notices are only traced. Back looks at the current label, and any label other than
    // "level" leads to the exit request.
    if (n != Notice::Back) return;
    if (screen_->currentLabel() == "level")
      screen_->gotoAndStop("mainpage");
    else
      player_.requestExit();
  }
};

}  // namespace

// The game keeps references to the player and the services, so both must outlive it; of the
// options it copies only the level.
std::unique_ptr<Game> makeDemoGame(Player& player, Services& services, const AppOptions& options) {
  return std::make_unique<DemoGame>(player, services, options);
}

}  // namespace lb::app
