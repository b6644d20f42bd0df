// What the headless script driver needs to know about the running app beyond the display tree.
// The app (the shell) implements it; the driver stays independent of both.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clip.h"

namespace lb {

class Record;
class RecordingOpener;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // The shell's current screen label ("mainpage", "level", "game", ...).
  virtual std::string screenLabel() const = 0;
  // The hosted level's timeline, or nullptr when no level is on display.
  virtual Clip* hostedLevel() const = 0;
  // The hosted level's stage label; once the level is unloaded, the last label it showed.
  virtual std::string stageLabel() const = 0;
  virtual std::optional<double> coins() const = 0;
  // The record "room1" as the game holds it; nullptr if there is none.
  virtual const Record* storeRecord() const = 0;
  // The record "room1" as its last save left it on the disk (Store::saved); nullopt with the
  // reason in `why` when nothing was saved or it cannot be read.
  virtual std::optional<std::map<std::string, Value>> savedRecord(std::string& why) const = 0;
  // Web addresses opened (headless runs use a recording opener).
  virtual const RecordingOpener* webOpener() const = 0;
  // Roots to search for a bare name after the hosted level, in order (the shell's screen, panels).
  virtual std::vector<DisplayObject*> shellRoots() const = 0;
  // How many levels have been put on display so far (tells one hosted level from the next).
  virtual int levelsHosted() const = 0;
  // True while a level load is under way.
  virtual bool loadingLevel() const = 0;
  // The number of the level on display or being loaded (1..35); 0 when there is none.
  virtual int levelNumber() const { return 0; }
};

}  // namespace lb
