// The small clips of level 26 by instance name: the item holders (a flag of their own set where
// they open), the doors that open a way on, the animations the drops start (chain, frame-set and
// flag clips), the two-frame flag clips of the laptop and the three locks, the exit animation,
// the drop areas, and the pictures the room views show of their close-ups.
//
// Every animation whose drop has used up its slot without a flag keeps the input locked until its
// end action has run (the standard form: unlock and end action on the last frame), so that leaving
// its view mid-way cannot lose the step: movie1 to movie11 and holeuse. door1, which movie3 starts,
// holds the input too while it opens, for the same reason (hit4 stands on its last frame). Only
// the keys' animations in img30 keep the late stop: their drop has set the locks' flags already,
// and img30 re-poses the locks from them.
#include "level26.h"
#include "scene/kinds/frame_set_clip.h"
#include "scene/kinds/gate_clip.h"
#include "scene/objects.h"
#include "scene/patterns.h"
#include "scene/rows.h"
#include "scene/steps.h"

namespace level26 {

using namespace lb::scene;

namespace {

// Flags that a holder's frame 2 sets before it arms its item.
struct HolderFlag {
  const char* clip;
  const char* flag;
};
constexpr HolderFlag kHolderFlags[] = {{"tail", "hit1"},     {"redbox", "hit2"},   {"lightuse", "hit3"},
                                       {"scaleuse", "hit5"}, {"drow1op", "hit15"}, {"drow2op", "hit18"},
                                       {"drow3op", "hit20"}};

// The opened book shows the laptop's answer word.
Obj book() {
  Obj o = flagClip("movie11", "bookfankjhkfs_151", 21, "hit19");
  o.role = "target";
  Obj word;
  word.name = "bookword";
  word.text = true;
  word.initialText = std::string(kAnswerWord);
  word.w = 72;
  word.first = 21;
  o.add(std::move(word));
  return o;
}

// Plays as soon as img31 shows it: input off at once, back at frame 64, the level's end at 65.
Obj exitAnimation() {
  Obj o = smallClip("fhfhfg_168", "fhfhfg_168", 65, Form::LockFree, true);
  o.at(1, {lockInput()});
  o.at(64, {unlockInput()});
  o.at(65, {finishLevel()});
  return o;
}

Obj frameSet(const char* name, const char* className, int last, const char* target,
             FrameSetClip::Lock lock = FrameSetClip::Lock::Full) {
  return FrameSetClip{.name = name, .className = className, .last = last, .lock = lock,
                      .sets = {{.at = last, .target = target, .to = 2}}}
      .obj();
}

const ClipTable& clips() {
  static const ClipTable table = [] {
    ClipTable t(26);
    t.holders({{"tail", "jjcasca_32", {"rod"}, "prop"},
               {"redbox", "bocacas_34", {"hamer"}, "target"},
               {"lightuse", "tubligdha_38", {"key1"}, "target"},
               {"scaleuse", "surca_85", {"spaner"}, "target"},
               {"basetake", "lightwavea_96", {"key2"}, "prop"},
               {"drow1op", "drow1oppfjgdmd_154", {"key3"}, "clip"},
               {"drow2op", "drow2opfghv_157", {"key4"}, "clip"},
               {"drow3op", "drow3oplkjsbgd_160", {"key5"}, "clip"}});
    t.add("movie1", [] { return chainClip("movie1", "dvdvd_36", 29, "redbox"); });
    t.add("movie3", [] { return chainClip("movie3", "ngnfhdf_43", 21, "door1"); });
    t.add("movie2", [] { return frameSet("movie2", "bbfbfbdf_40", 32, "lightuse"); });
    t.add("movie4", [] { return frameSet("movie4", "vdvdvdssd_87", 52, "scaleuse"); });
    t.add("movie5", [] { return frameSet("movie5", "ktadaca_102", 31, "door2"); });
    using L = FrameSetClip::Lock;
    t.add("movie12", [] { return frameSet("movie12", "lockapopcafa3_164", 30, "lockright", L::LateStop); });
    t.add("movie13", [] { return frameSet("movie13", "keyacaoppa2_163", 30, "lockleft", L::LateStop); });
    t.add("movie14", [] { return frameSet("movie14", "keyycaopnada_162", 29, "lockcenter", L::LateStop); });
    struct Flagged {
      const char* name;
      const char* className;
      int last;
      const char* flag;
      Form form;
    };
    constexpr Flagged flagged[] = {
        {"movie9", "kbnidasdhacacacas_89", 45, "hit16", Form::Standard},
        {"movie10", "padtadasdcascnasjcaoi_90", 50, "hit17", Form::Standard},
        {"movie6", "symoo1_118", 26, "hit12", Form::Standard},
        {"movie7", "symoo2_119", 30, "hit13", Form::Standard},
        {"movie8", "symoo3_120", 26, "hit14", Form::Standard},
        {"lapin", "lapinkjdgjfgre_149", 2, "hit24", Form::LockFree},
        {"lockright", "lock3_125", 2, "hit21", Form::LockFree},
        {"lockleft", "lock2_124", 2, "hit22", Form::LockFree},
        {"lockcenter", "lock1_123", 2, "hit23", Form::LockFree},
    };
    for (const Flagged& f : flagged)
      t.add(f.name, [f] { return flagClip(f.name, f.className, f.last, f.flag, f.form); });
    t.add("holeuse", [] { return withRole(flagClip("holeuse", "vdvdbvdfs_95", 70, "hit6"), "target"); });
    t.add("movie11", book);
    t.add("door1", [] {
      return GateClip{.name = "door1", .className = "dooropennaffa_41", .last = 4, .flag = "hit4",
                      .hotspot = "door1hit", .to = "img6"}
          .obj();
    });
    t.add("holesmall", [] {
      return GateClip{.name = "holesmall", .className = "window2_57", .last = 2, .locks = false,
                      .hotspot = "basehit", .to = "img16"}
          .obj();
    });
    t.add("door2", [] {
      return GateClip{.name = "door2", .className = "doorroom3_98", .last = 2, .locks = false, .flag = "hit7",
                      .hotspot = "door2hit", .to = "img18"}
          .obj();
    });
    t.add("door2op", [] {
      return GateClip{.name = "door2op", .className = "door2opbjndfsd_127", .last = 2, .locks = false,
                      .flag = "hit11", .hotspot = "door3hit", .to = "img22"}
          .obj();
    });
    t.add("fhfhfg_168", exitAnimation);
    // The drop areas, and the glasses as they stand on the candle holder.
    t.stills({{"key1use", "target", 1}, {"key2use", "target", 1}, {"cguse", "target", 1},
              {"bladeuse", "target", 1}, {"twouse", "target", 1}, {"bookuse", "target", 1},
              {"key3use", "target", 1}, {"key4use", "target", 1}, {"key5use", "target", 1}});
    for (const char* glass : {"cg1", "cg2", "cg3"}) t.add(glass, [glass] { return parts({glass})[0]; });
    return t;
  }();
  return table;
}

// The room views' pictures: those of two frames show a close-up's object opened; cgs1 .. cgs3
// and bookopsmall are hidden until their flag shows them.
struct Picture {
  const char* name;
  int frames = 1;
  bool hidden = false;
};
constexpr Picture kPictures[] = {
    {"glasssmall1"},      {"glasssmall2"},     {"glasssmall3"},        {"smallscale"},   {"blead1small"},
    {"blead2small"},      {"blead3small"},     {"scaleusesmall", 2},   {"glasszoom1"},   {"glasszoom2"},
    {"cgs1", 1, true},    {"cgs2", 1, true},   {"cgs3", 1, true},      {"knifesmall"},   {"booksmall"},
    {"pastesmall"},       {"bookopsmall", 1, true}, {"lockrightsmall", 2}, {"lockleftsmall", 2},
    {"lockcentersmall", 2},
};

}  // namespace

Obj clip(const std::string& name) {
  Obj o = clips()(name);
  for (const HolderFlag& h : kHolderFlags)
    if (name == h.clip) {
      Steps& open = o.steps[o.frames];
      open.insert(open.begin() + 1, set(h.flag));  // after the rest, before the item is armed
    }
  return o;
}

Obj picture(const std::string& name) {
  for (const Picture& p : kPictures)
    if (name == p.name) return p.hidden ? parts({name}, p.frames)[0] : still(name, "part", p.frames);
  throw std::out_of_range("level 26 has no picture " + name);
}

}  // namespace level26
