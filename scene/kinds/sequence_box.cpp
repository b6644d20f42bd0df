/*
 * Builds the box as a clip with a row of buttons, a row of prize items and one custom step on
 * frame 1. That step calls setUp(), which attaches press handlers that share one Run and pass a
 * finished run to complete(). The handlers outlive the SequenceBox they came from, so they read a
 * shared const copy of it.
 */
#include "scene/kinds/sequence_box.h"

#include <memory>

#include "scene/compile.h"
#include "scene/kinds/board_grid.h"
#include "scene/scene_clip.h"
#include "scene/steps.h"

namespace lb::scene {

namespace {

constexpr double kButton = 30, kPitch = 36;
// The handlers are attached and taken off under this one key, so setUp() and complete() must agree
// on it.
constexpr const char *kPressKey = "clickFun7";
constexpr const char *kSolvedMarker = "puzzlesolved1";  // on the box clip itself

std::string buttonName(int k) { return "N" + std::to_string(k); }

std::vector<std::string> problems(const SequenceBox &b) {
  std::vector<std::string> out;
  std::string me = kindEntry("sequence box", b.name);
  if (b.buttons < 2) out.push_back(me + ": needs two buttons or more");
  if (b.last < 3) out.push_back(me + ": the opening plays from frame 2 to a later last frame");
  return out;
}

// The run of one box instance: the number of the button expected next (cont).
struct Run {
  int expected = 1;
};

void complete(const std::shared_ptr<const SequenceBox> &def, SceneClip &scene, Clip &box) {
  for (int k = 1; k <= def->buttons; ++k)
    if (DisplayObject *b = box.find(buttonName(k))) {
      b->off(EventType::Press, kPressKey);
      b->buttonMode = false;
    }
  // This test must stay after the loop: the buttons fall silent even when the needs do not hold.
  if (!scene.holds(def->needs)) return;
  box.setBool(kSolvedMarker, true);
  if (def->coin) scene.payCoins();
  box.gotoAndPlay(2);
  if (!def->solved.empty()) scene.put(def->solved, 1);
}

void setUp(const std::shared_ptr<const SequenceBox> &def, SceneClip &scene, Clip &box) {
  // An instance that has already opened goes straight to its last frame and gets no handlers.
  if (box.flag(kSolvedMarker)) {
    box.gotoAndStop(def->last);
    return;
  }
  auto run = std::make_shared<Run>();
  // A weak pointer keeps the handlers from holding the box alive; a press looks up the box and its
  // scene again and does nothing when either is gone.
  std::weak_ptr<DisplayObject> w = box.weak();
  for (int k = 1; k <= def->buttons; ++k)
    if (DisplayObject *b = box.find(buttonName(k)))
      scene.onPress(*b, kPressKey, [def, run, w](DisplayObject &pressed) {
        auto o = w.lock();
        Clip *box = o && !o->destroyed() ? o->asClip() : nullptr;
        SceneClip *scene = box ? SceneClip::of(*box) : nullptr;
        if (!scene) return;
        int k = trailingNumber(pressed.name);
        // Pressing N1, N2, N1 takes expected from 1 to 2 to 3 and back to 1, so N1 must be pressed
        // once more.
        run->expected = k == run->expected ? run->expected + 1 : 1;
        if (run->expected == def->buttons + 1) complete(def, *scene, *box);
      });
}

}  // namespace

Obj SequenceBox::obj() const {
  if (auto p = problems(*this); !p.empty()) throw LevelError(std::move(p));
  auto def = std::make_shared<const SequenceBox>(*this);

  Obj box = smallClip(name, className.empty() ? name : className, last, form);
  // One column per button and two rows, buttons above and prize below: six buttons at pitch 36
  // give a box 216 wide and 72 high.
  double w = buttons * kPitch;
  box.w = w, box.h = 2 * kPitch;
  for (int k = 1; k <= buttons; ++k) {
    Obj b;
    b.name = buttonName(k);
    b.role = "button";
    b.w = b.h = kButton;
    b.last = 1;
    b.place = gridPlace(k - 1, 0, kPitch, kButton);
    box.add(std::move(b));
  }
  // The prize lies in the opened box, below where the buttons stood.
  int col = 0;
  for (Obj &item : itemsInside(prize, last)) {
    item.place = gridPlace(col++, 1, kPitch, kButton);
    box.add(std::move(item));
  }

  Names names;
  for (int k = 1; k <= buttons; ++k) names.objects.push_back({own(buttonName(k))});
  for (const Need &n : needs) names.fields.push_back(n.field);
  if (!solved.empty()) names.fields.push_back(solved);
  Step setUpStep = custom(
      "set up the sequence box " + name, [def](StepContext &ctx) { setUp(def, ctx.scene, ctx.self); }, names);
  Step::Code order{.lock = "N"};  // its buttons read N1 .. NK
  for (int k = 1; k <= buttons; ++k) order.targets.push_back(k);
  for (const Need &n : needs) order.needs.push_back(n.field);
  setUpStep.codes = {order};
  box.at(1, {std::move(setUpStep)});
  return armsInside(box, prize, last);
}

}  // namespace lb::scene
