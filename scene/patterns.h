// The small-clip skeleton and the named clip patterns. A small clip rests on frame 1; a clip that
// blocks input locks the scene's input on its first animation frame and unlocks it on its last
// (late stop: on the frame before); the last frame rests and performs the clip's end action.
// Each pattern returns an Obj whose frame steps say so; more steps can be added with Obj::at.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

enum class Form {
  Standard,        // 1 rest; 2 lock; L rest, unlock, end action
  LateStop,        // 1 rest; 2 lock; L-1 unlock; L rest, end action
  TwoStage,        // 1 rest; 2 rest; 3 lock; L rest, unlock, end action
  TwoStageNoLock,  // 1 rest; 2 rest; L rest, end action
  LockFree,        // 1 rest; L rest, end action
  UnlockOnly,      // 1 rest; L rest, unlock, end action
  LockNoUnlock,    // 1 rest; 2 lock; L rest, end action (a later clip unlocks)
};

// The skeleton alone: a clip of `last` frames in the given form, no end action. `playsAtOnce`:
// frame 1 does not rest, the clip runs as soon as its view shows it. `restsAtEnd` false: the last
// frame does not stop the clip (it plays on to frame 1, which rests).
Obj smallClip(std::string name, std::string className, int last, Form form = Form::Standard, bool playsAtOnce = false,
              bool restsAtEnd = true);

// A clip played in two stages by two starts of the scene: frame `frame` ends the first stage (it
// rests and gives input back) and the next frame, where the second stage starts, takes input again.
Obj& stageBreak(Obj& o, int frame);

// Items inside a clip, shown from frame `from` on (as a rule its last frame: the item comes out).
std::vector<Obj> itemsInside(const std::vector<std::string>& names, int from);
// The clip's frame `frame` arms the items inside it (none: no step).
Obj& armsInside(Obj& o, const std::vector<std::string>& items, int frame);
// The items drawn inside the clip from frame `from` on (itemsInside), armed there.
Obj& holdsItems(Obj& o, const std::vector<std::string>& items, int from);

// Patterns.
Obj oneShot(std::string name, std::string className, int last, Form form = Form::Standard);
Obj reveal(std::string name, std::string className, int last, std::vector<std::string> items,
           Form form = Form::Standard);
Obj itemHolder(std::string name, std::string className, std::vector<std::string> items, int last = 2);
// A hotspot drawn as a small copy of a close-up object, with pictures of its items; only posed.
Obj miniature(std::string name, std::string className, int last, std::vector<std::string> itemCopies);
Obj flagClip(std::string name, std::string className, int last, std::string flag, Form form = Form::Standard);
Obj chainClip(std::string name, std::string className, int last, std::string next, int nextFrom = 2,
              Form form = Form::Standard);
Obj exitClip(std::string name, std::string className, int last, Form form = Form::UnlockOnly, bool stopSounds = true);

}  // namespace lb::scene
