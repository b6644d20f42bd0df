// The display tree: every visible thing on the stage is a DisplayObject. Objects are owned by their
// parent (shared_ptr down, raw pointer up); callbacks that outlive an object hold a weak_ptr and are
// dropped once the object is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

class Clip;
class Player;

struct Point {
  double x = 0, y = 0;
};

// The band along the top of a holder where the placeholder art writes its name, clear of what it
// holds (the scene layout leaves it free where it lays out what a holder holds), in stage units.
inline constexpr double kHolderLabelBand = 14;

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return !empty() && p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  Rect united(const Rect& o) const;
  Point centre() const { return {x + w / 2, y + h / 2}; }
};

enum class EventType { Press, Move, Release, Tap, Added, EnterFrame };

class DisplayObject;

struct Event {
  EventType type;
  DisplayObject* target = nullptr;         // the object hit testing chose
  DisplayObject* currentTarget = nullptr;  // the object whose handler runs (bubbling)
  Point stage;                             // pointer position in stage co-ordinates
  bool stopped = false;                    // a handler may stop the bubbling
};

using Handler = std::function<void(Event&)>;

// What the placeholder art tells of a drop spot or an inventory tile beyond its box: the scene
// keeps it up to date as the state changes, since artwork would show it.
struct ArtHint {
  struct Fit {
    std::string name;       // the inventory tile's name ("itm4", "itm9-11")
    std::string className;  // the tile's class, which gives its colour
    std::string slot{};     // the tile's slot name ("side4")
    bool operator==(const Fit&) const = default;
  };
  std::vector<Fit> fits;  // a drop spot: the tiles whose items it takes now
  std::string filled;     // a drop spot for a set or a stack: what it holds of what it needs ("1/4")
  bool spent = false;     // a drop spot that takes nothing more: no longer marked
  int usesLeft = 0;       // a tile whose item stays carried after a use: its uses still to come
  // A lock's piece or a stepper's button: whether a tap would move it now; a button also names
  // the clip its tap steps, as a script names it ("" : the piece itself).
  enum class Motion { None, Movable, Still };
  Motion motion = Motion::None;
  std::string steps{};
  std::string leadsTo;    // an object of a view: the view a tap on it leads to now ("": none)
  bool operator==(const ArtHint&) const = default;

  // The slots whose copies a drop spot's mark shows now (none once it is spent).
  std::vector<std::string> copies() const {
    std::vector<std::string> out;
    if (!spent)
      for (const Fit& f : fits) out.push_back(f.slot);
    return out;
  }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // Identity. `role` tells the placeholder art and tools what the object is for
  // ("hotspot", "item", "slot", "dial", "prop", "target", "button", "background", "scene", "opened"
  // for a lid that lets taps through ...).
  std::string name;
  std::string className;
  std::string role;
  // What placeholder art writes on the object instead of its instance name (a filled inventory
  // tile names the item in it); "" : the name.
  std::string caption;
  std::vector<std::string> covers;  // siblings it lies over by design, to hide them (a lid)
  bool dropSpot = false;            // a place a carried thing may be dropped on, shown or hidden
  ArtHint hint;

  // Appearance. Position is relative to the parent; w/h is the object's own drawn area.
  bool visible = true;
  double alpha = 1.0;
  double x = 0, y = 0, w = 0, h = 0;
  bool glow = false;
  bool buttonMode = false;  // shows the hand cursor; drawn outlined

  // Input switches: whether the object takes pointer events itself, and whether its children do.
  bool mouseEnabled = true;
  bool mouseChildren = true;

  // Tree.
  DisplayObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  void addChild(std::shared_ptr<DisplayObject> child);  // on top of the others
  void removeChild(DisplayObject* child);                // destroys it
  void removeAllChildren();
  // The main clip this object belongs to: the ancestor that stands directly on the stage
  // (or the outermost ancestor when not on stage).
  DisplayObject* root();
  bool onStage() const;                                  // attached under the player's stage
  // Current child by instance name (the last, i.e. topmost, of that name), or nullptr.
  DisplayObject* child(std::string_view name) const;
  // Descends a dotted path of instance names ("door9.dol1"); nullptr if any step is missing.
  DisplayObject* find(std::string_view dottedPath) const;
  template <class T>
  T* childAs(std::string_view n) const { return dynamic_cast<T*>(child(n)); }
  Clip* asClip();

  // Geometry in stage co-ordinates. bounds() unites the object's own area with all of its
  // children's, shown or hidden: the overlap test counts hidden objects.
  Point stagePosition() const;
  Rect ownBounds() const;
  Rect bounds() const;
  bool hitTestObject(const DisplayObject& other) const { return bounds().overlaps(other.bounds()); }
  // Visible on screen: this object and every ancestor visible.
  bool shownOnScreen() const;

  // Events. Registration is keyed by a handler name: registering the same key for the same event
  // again has no further effect, so views can re-register on every entry.
  void on(EventType type, std::string key, Handler fn);
  void off(EventType type, std::string_view key);
  bool hasListener(EventType type, std::string_view key) const;
  bool hasAnyListener(EventType type) const;
  // Runs this object's handlers for the event (no bubbling); used by the player.
  void handle(Event& e);

  // Lifetime: a destroyed object has left the tree for good; nothing runs on it any more.
  bool destroyed() const { return destroyed_; }
  std::weak_ptr<DisplayObject> weak() { return weak_from_this(); }

  // Free-form description for traces and failure messages: "name (className)".
  std::string describe() const;

 protected:
  virtual void onDestroy() {}
  void insertChildAt(std::size_t index, std::shared_ptr<DisplayObject> child);
  void destroyTree();
  friend class Clip;
  friend class Player;

 private:
  struct Listener {
    EventType type;
    std::string key;
    std::shared_ptr<Handler> fn;
  };
  DisplayObject* parent_ = nullptr;
  std::vector<std::shared_ptr<DisplayObject>> children_;
  std::vector<Listener> listeners_;
  bool destroyed_ = false;
  void notifyAdded();
};

using ObjectPtr = std::shared_ptr<DisplayObject>;
using WeakObject = std::weak_ptr<DisplayObject>;

// A text field; `editable` is the one kind the player can type into.
class TextField : public DisplayObject {
 public:
  TextField() { mouseEnabled = false; }
  std::string text;
  bool editable = false;
  int maxChars = 0;  // 0: no limit
};

}  // namespace lb
