// How scripts find objects by name: a bare name is the topmost visible object of that name on
// display, searched in the hosted level (its current view, then the scene's persistent children,
// then the whole level timeline) and then in the shell's roots, in order. A dotted path finds its
// first name the same way and descends from there by name.
#pragma once

#include <string_view>

namespace lb {

class Clip;
class DisplayObject;
class ScriptHost;

struct Lookup {
  DisplayObject* shown = nullptr;   // the match shown on screen, if any
  DisplayObject* hidden = nullptr;  // otherwise the first hidden match, if any
  DisplayObject* best() const { return shown ? shown : hidden; }
};

Lookup lookupName(const ScriptHost& host, std::string_view path);

// The hosted level's scene clip: the first object with role "scene" in the level timeline
// (the timeline itself included); nullptr when no level is on display or it has none.
Clip* sceneClip(const ScriptHost& host);

}  // namespace lb
