/*
 * Builds the symbol of a level's outermost clip and runs the clip made from it. Each stage's own
 * objects stand on a single frame, and the clip stops on every stage frame, so it moves on only by
 * a go-to. Frame 1 registers the hand-over to the host and defers the move to "start"; a tap on
 * the start button then goes to "game". The hand-over keeps the host weakly, and payCoins()
 * reaches it through theParent().
 */
#include "scene/timeline.h"

#include "platform/core/player.h"
#include "scene/compile.h"

namespace lb::scene {

namespace {

SymbolPtr box(std::string className, std::string role, double w, double h) {
  auto s = std::make_shared<Symbol>();
  s->className = std::move(className);
  s->role = std::move(role);
  s->w = w;
  s->h = h;
  return s;
}

SymbolPtr text(std::string initial, double w, double h) {
  auto s = std::make_shared<Symbol>();
  s->className = "TextField";
  s->kind = Symbol::Kind::Text;
  s->initialText = std::move(initial);
  s->w = w;
  s->h = h;
  return s;
}

// First and last frame are the same, so the object stands on that one frame and is gone on the
// next stage.
Placement at(SymbolPtr s, std::string name, double x, double y, int frame) {
  Placement p;
  p.symbol = std::move(s);
  p.name = std::move(name);
  p.x = x;
  p.y = y;
  p.first = frame;
  p.last = frame;
  return p;
}

// The start clip `playbtn_5`: rests on its only frame; its button `startbtn` starts the game.
SymbolPtr startClip() {
  auto button = box("startbtn", "button", 160, 70);
  auto s = std::make_shared<Symbol>();
  s->className = "playbtn_5";
  s->role = "clip";
  s->w = 200;
  s->h = 110;
  Placement b;
  b.symbol = button;
  b.name = "startbtn";
  b.x = 20;
  b.y = 20;
  s->children.push_back(b);
  s->scripts[1] = [](Clip& clip) {
    clip.stop();
    DisplayObject* start = clip.child("startbtn");
    if (!start) return;
    start->buttonMode = true;
    // The button is the clip's own child, so a strong pointer in its handler would be a cycle that
    // keeps both alive.
    std::weak_ptr<DisplayObject> self = clip.weak();
    start->on(EventType::Tap, "startbtnfun", [self](Event&) {
      auto c = self.lock();
      if (!c || c->destroyed() || !c->parent()) return;
      if (Clip* timeline = c->parent()->asClip()) timeline->gotoAndStop("game");
    });
  };
  return s;
}

}  // namespace

LevelTimeline::LevelTimeline(std::shared_ptr<const CompiledLevel> level) : level_(std::move(level)) {
  deferGotos = true;
}

// Also nullptr when the host has been destroyed since the hand-over, or is no clip.
Clip* LevelTimeline::theParent() const {
  auto p = theParent_.lock();
  return p && !p->destroyed() ? p->asClip() : nullptr;
}

void LevelTimeline::payCoins() {
  if (Clip* host = theParent()) host->call("coin_fun");
}

void LevelTimeline::onAdded() {
  DisplayObject* host = root();
  // Returns before the listener is taken off, so a later adding under a host still hands over.
  if (!host || host == this) return;  // running alone: no hand-over, nothing of a host is touched
  theParent_ = host->weak();
  Player::current().trace().write("parrr-----------" + host->describe());
  if (DisplayObject* loader = host->child("LoaderAnim")) loader->visible = false;
  // One hand-over is enough: being added again does not replace the host.
  off(EventType::Added, "onAdded");
}

SymbolPtr LevelTimeline::buildSymbol(const std::shared_ptr<const CompiledLevel>& level, const SymbolPtr& scene) {
  const Level& c = level->content;
  auto s = std::make_shared<Symbol>();
  s->className = c.timelineClass;
  s->role = "timeline";
  s->frames = c.goverFrame;
  s->labels = {{"start", c.startFrame}, {"game", c.gameFrame}, {"gover", c.goverFrame}};

  s->children.push_back(at(box("cover", "background", 800, 480), "cover", 0, 0, c.startFrame));
  s->children.push_back(at(text("Level " + std::to_string(c.number), 300, 60), "title", 250, 120, c.startFrame));
  s->children.push_back(at(startClip(), "playbtn_5", 300, 220, c.startFrame));
  s->children.push_back(at(scene, c.sceneName, 0, 0, c.gameFrame));
  s->children.push_back(at(box("gover", "background", 800, 480), "gover", 0, 0, c.goverFrame));
  for (const Placement& p : level->timelinePictures) s->children.push_back(p);

  s->scripts[1] = [](Clip& clip) {
    clip.stop();
    std::weak_ptr<DisplayObject> self = clip.weak();
    clip.on(EventType::Added, "onAdded", [self](Event&) {
      if (auto t = std::dynamic_pointer_cast<LevelTimeline>(self.lock())) t->onAdded();
    });
    // delay: once control is back in the event loop, the cover.
    Player::current().defer(self, [self] {
      if (auto t = self.lock(); t && !t->destroyed()) t->asClip()->gotoAndStop("start");
    });
  };
  // These assignments replace a script already set, so no stage may lie on frame 1, or the
  // hand-over and the move to "start" would be lost.
  for (int f : {c.startFrame, c.gameFrame, c.goverFrame}) s->scripts[f] = [](Clip& clip) { clip.stop(); };

  // The symbol does not keep the level alive: its owner must hold it while clips can still be
  // made, else they get a null level. Each clip made then shares ownership.
  std::weak_ptr<const CompiledLevel> weak = level;
  s->make = [weak]() -> std::shared_ptr<Clip> { return std::make_shared<LevelTimeline>(weak.lock()); };
  return s;
}

}  // namespace lb::scene
