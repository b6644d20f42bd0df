// Timeline clips: numbered frames with optional labels, a script per frame, and children that exist
// on a range of frames. A Symbol is the immutable definition (what the artists drew); a Clip is one
// live instance of it.
//
// Go-to rules:
//  - gotoAndStop/gotoAndPlay on a clip run the landing frame's script at once, inside the call.
//  - Two kinds of go-to wait instead until the running handler or frame script returns:
//    a go-to on a clip marked `deferGotos` (the scene clip's view changes, the shell's screens),
//    and a go-to that a clip's own frame script makes on that same clip. Of several waiting
//    go-tos on one clip the last wins.
//  - A go-to to the frame the clip already rests on does not run that frame again.
//  - A go-to past the last frame lands on the last frame; an unknown label is ignored with a trace.
//  - Children placed on a frame range are created fresh (on their frame 1) each time the parent
//    enters the range, and destroyed when it leaves it. A new child's own frame-1 script runs
//    before the parent's frame script, so the parent's script finds its children at rest.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/display_object.h"

namespace lb {

class Clip;
struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;
using FrameScript = std::function<void(Clip&)>;

// One child of a symbol, present on frames [first, last] (last 0: to the end).
struct Placement {
  SymbolPtr symbol;
  std::string name;
  double x = 0, y = 0;
  int first = 1, last = 0;
  bool visible = true;
};

struct Symbol {
  enum class Kind { Clip, Text, EditableText };
  std::string className;
  Kind kind = Kind::Clip;
  int frames = 1;
  double w = 0, h = 0;                          // the drawn area of the clip itself
  std::string role;
  std::string caption;                          // what placeholder art writes on it ("": its name)
  std::vector<std::string> covers;              // the siblings it hides by design (a lid's items)
  bool dropSpot = false;                        // a drop target (DisplayObject::dropSpot)
  bool stillPiece = false;                      // drawn as a piece no tap moves (a picture of a lock's piece)
  bool undoneByLeaving = false;                 // its view left while it plays, the step that started it is undone
  bool autoPlay = false;                        // plays from frame 1 as soon as it is created
  std::vector<std::pair<std::string, int>> labels;
  std::map<int, FrameScript> scripts;           // frame number -> script
  std::vector<Placement> children;              // in drawing order, back to front
  std::string initialText;                      // text fields
  // Optional: build a subclass instance (the scene clip, say); must return a fresh Clip.
  std::function<std::shared_ptr<Clip>()> make;

  int frameOf(std::string_view label) const;    // 0 if unknown
};

// Dynamic numeric/Boolean fields of a clip (state flags, counters, home positions ...).
using Value = std::variant<double, bool>;

class Clip : public DisplayObject {
 public:
  Clip();
  ~Clip() override;

  // Creates a live instance of a symbol: frame 1, its children, its frame-1 script.
  static std::shared_ptr<DisplayObject> instantiate(const SymbolPtr& symbol);
  static std::shared_ptr<Clip> create(const SymbolPtr& symbol);

  const Symbol& symbol() const { return *symbol_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  // Label of the current frame, or of the nearest labelled frame before it; "" if none.
  std::string currentLabel() const;
  // Label standing exactly on the current frame, or "".
  std::string frameLabel() const;
  bool isPlaying() const { return playing_; }
  // True once a playing clip has wrapped from its last frame to its first, or has played on from
  // an earlier frame while playing: it loops for ever.
  bool looping() const { return playing_ && looped_; }

  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void play();
  void stop();
  void nextFrame();  // one frame on and stop (stays on the last frame)
  void prevFrame();

  // The placement a child came from, or nullptr for children added by code. A child whose
  // placement spans every frame is persistent (it keeps its state across frames).
  const Placement* placementOf(const DisplayObject* child) const;
  bool isPersistentChild(const DisplayObject* child) const;

  // Go-tos on this clip wait for the running handler to return (see the header comment).
  bool deferGotos = false;
  bool hasPendingGoto() const { return pending_.has_value(); }

  // Dynamic fields.
  void set(const std::string& field, double v) { vars_[field] = v; }
  void setBool(const std::string& field, bool v) { vars_[field] = v; }
  double num(const std::string& field, double fallback = 0) const;
  bool flag(const std::string& field) const { return num(field) != 0; }
  bool has(const std::string& field) const { return vars_.count(field) != 0; }
  const std::map<std::string, Value>& vars() const { return vars_; }

  // Named methods other packages may call without knowing this clip's type (the shell's
  // `coin_fun`, say). call() returns false when the clip has no such method.
  void defineMethod(const std::string& methodName, std::function<void()> fn) { methods_[methodName] = std::move(fn); }
  bool call(const std::string& methodName);

  // Player internals.
  void tickAdvance();        // one frame of playing
  void applyPendingGoto();   // the waiting go-to takes effect

 private:
  struct Target {
    int frame;
    bool play;
  };
  SymbolPtr symbol_;
  int frame_ = 1;
  bool playing_ = false;
  bool looped_ = false;
  int inOwnScript_ = 0;
  std::optional<Target> pending_;
  bool queued_ = false;  // the player holds this clip in its go-to queue
  bool listed_ = false;  // the player holds this clip in its list of playing clips
  std::vector<std::pair<std::size_t, DisplayObject*>> placed_;  // placement index -> live child
  std::map<std::string, Value> vars_;
  std::map<std::string, std::function<void()>> methods_;

  void requestGoto(int frame, bool play);
  void applyGoto(Target t);
  void settlePending();
  int resolve(std::string_view label) const;
  void enterFrame(int frame);  // reconcile children, run the frame's script
  void reconcileChildren(int from, int to);
  void runScript(int frame);
  void initialise();
  friend class Player;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace lb
