// The catalogue of steps that views, frames, drops and taps are made of. Each returns a Step that
// also names what it touches, so that the level's tables can be checked when it loads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

// Clips.
Step pose(Path target, int frame);      // go to the frame and rest there (its steps run)
Step play(Path target, int frame = 2);  // play from the frame (a clip of the scene: "start clip")
Step rest();                            // the clip whose frame runs stops there
Step halt(Path target);                 // the clip stops where it stands (a looping decoration)
Step show(Path target);
Step hide(Path target);
// The clip whose frame runs takes no more taps: an opened lid lets them through to what it lay over.
// It takes the role "opened", which the placeholder art draws as an outline over what it covered.
Step letTapsThrough();

// Fields.
Step set(std::string field, double value = 1);
Step when(Needs needs, Steps then, Steps otherwise = {});
// A drop set's joint test: when every flag is 1.
Step joint(std::vector<std::string> flags, Steps then);
// Shows the object when the need holds, else hides it (placed parts, pieces, marks).
Step showIf(Path target, Need need);
Step hideIf(Path target, Need need);
Step poseIf(Path target, Need need, int frame);

// Slots, items, counters.
Step hideSlot();  // the released slot
Step hideSlots(std::vector<std::string> names);
// Their texts, by which a drop's steps are seen to use up the slot they take.
inline constexpr const char* kHideSlotText = "hide the slot";
inline constexpr const char* kHideSlotsText = "hide slots";
Step showSlot(std::string name);
// Arm item: hand cursor, pick-up or hidden; `sound` false: the pick-up plays no pick-up sound.
Step armItems(std::vector<Path> items, bool sound = true);
// Shows items of the scene that stood hidden and arms them (a prize that comes out).
Step offer(std::vector<std::string> items);
Step countUp(int counter);
Step countDown(int counter);
Step hideCounter(int counter);

// Scene.
Step lockInput();
Step unlockInput();
Step goView(std::string label);
// A hotspot inside a clip (a gate's): hand cursor and a tap that sends the scene to a view.
Step armHotspot(Path hotspot, std::string view);
// Hand cursor and a tap on the object that runs `then` (as the clip whose steps registered it).
Step tapRuns(Path target, Steps then);
Step clickSound();
Step payCoins();                           // `coin_fun` of `theParent`, when set
Step finishLevel(bool stopSounds = true);  // timeline to "gover"; all sounds stop

// A rule that only one level has, with what it names for the check.
struct Names {
  std::vector<std::string> fields{};
  std::vector<ObjectRef> objects{};
  std::vector<std::string> views{};
  std::vector<std::string> slots{};
};
Step custom(std::string text, std::function<void(StepContext&)> fn, Names names = {});

// Helpers for tables.
Needs all(const std::vector<std::string>& flags, double value = 1);
std::vector<std::string> family(const std::string& prefix, int from, int to);  // side6 .. side9

}  // namespace lb::scene
