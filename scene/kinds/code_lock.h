// Typed code lock: an editable text field and a button beside it in one view. A tap on the button
// while the clue flag is 1 and the field holds exactly the answer word (same length, same case, no
// trimming) sends the target clip to its open frame, whose own step sets the solved flag. Anything
// else does nothing: no message, no sound, no count of tries, and the field keeps what was typed.
//
// Every entry of the view stores the answer word in a text value of the scene and only then arms
// the button, so no comparison runs against an empty word; a solved lock shows its target open at
// once. The level keeps no copy of what is typed: the field is read at the tap. The field is an
// object of the view, so it starts empty on every entry.
#pragma once

#include <string>

#include "scene/builder.h"

namespace lb::scene {

struct CodeLock {
  std::string view;
  std::string field = "txt";          // the editable text field, drawn by the lock unless the view has it
  std::string button = "bnt";         // the submit button, likewise
  std::string wordField = "namestr";  // the scene's text value that holds the answer word
  std::string answer;                 // the answer word
  std::string clue;                   // the flag that must be 1
  std::string target;                 // a clip of the view
  int openFrame = 2;
  std::string solved;  // set by the target's open frame; at 1 the view shows the target open

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
