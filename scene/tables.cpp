#include "scene/tables.h"

#include <algorithm>
#include <set>

#include "scene/builder.h"
#include "scene/layout.h"

namespace lb::scene {

namespace {

Obj placed(std::string name, std::string role, const Rect& r, int frames = 1) {
  Obj o;
  o.name = std::move(name);
  o.role = std::move(role);
  o.frames = frames;
  o.place = r;
  return o;
}

// A tile's drawing is fitted below the band its name takes and inside its frame, each axis
// shrunk only as far as it must, so that the name and the pieces do not lie over each other.
void fitBelowName(std::vector<Obj>& pieces, const Rect& tile) {
  constexpr double kFrame = 4;
  const Rect room{kFrame, kHolderLabelBand, tile.w - 2 * kFrame, tile.h - kHolderLabelBand - kFrame};
  Rect all;
  bool any = false;
  for (const Obj& p : pieces)
    if (p.place) {
      all = any ? all.united(*p.place) : *p.place;
      any = true;
    }
  if (!any || all.empty()) return;
  double sx = std::min(1.0, room.w / all.w), sy = std::min(1.0, room.h / all.h);
  for (Obj& p : pieces)
    if (p.place)
      p.place = Rect{room.x + (p.place->x - all.x) * sx, room.y + (p.place->y - all.y) * sy, p.place->w * sx,
                     p.place->h * sy};
}

void collectItems(const Steps& steps, std::vector<std::string>& out) {
  for (const Step& s : steps) {
    out.insert(out.end(), s.items.begin(), s.items.end());
    collectItems(s.inner, out);
  }
}

void collectItems(const std::vector<Obj>& objects, std::vector<std::string>& out) {
  forEachObject(objects, [&](const Obj& o, const std::string&) {
    if (o.role == "item") out.push_back(o.name);
    for (auto& [frame, steps] : o.steps) collectItems(steps, out);
  });
}

}  // namespace

void forEachObject(const std::vector<Obj>& objects, const std::function<void(const Obj&, const std::string&)>& fn,
                   const std::string& prefix) {
  for (const Obj& o : objects) {
    std::string path = prefix.empty() ? o.name : prefix + "." + o.name;
    fn(o, path);
    forEachObject(o.children, fn, path);
  }
}

namespace {

// The item each slot is filled by, to name on its tile: the item of the slot's own number where
// several fill it, else the first by name.
std::map<std::string, std::string> slotItems(const std::map<std::string, ItemDef>& items) {
  std::map<std::string, std::string> out;
  for (const auto& [name, def] : items) {
    auto it = out.find(def.slot);
    if (it == out.end() || trailingNumber(name) == trailingNumber(def.slot)) out[def.slot] = name;
  }
  return out;
}

// A stack: a slot that two or more items counted by one counter share, and those items in name
// order. A set counter, whose pieces keep slots of their own, has none.
struct Stack {
  std::string slot;
  std::vector<std::string> members;
};

std::map<int, Stack> stacksByCounter(const std::map<std::string, ItemDef>& items) {
  std::map<int, Stack> out;
  std::set<int> spread;  // counters whose items lie in more than one slot
  for (const auto& [name, def] : items) {
    if (def.counter < 0) continue;
    Stack& st = out[def.counter];
    if (!st.slot.empty() && st.slot != def.slot) spread.insert(def.counter);
    st.slot = def.slot;
    st.members.push_back(name);
  }
  std::erase_if(out, [&spread](const auto& c) { return c.second.members.size() < 2 || spread.count(c.first) > 0; });
  return out;
}

// A stack's name on its tile: its members by their common stem and numbers, runs joined
// ("itm3,7-9"); members of different stems by their names.
std::string stackName(const std::vector<std::string>& members) {
  auto stem = [](const std::string& n) { return n.substr(0, n.find_last_not_of("0123456789") + 1); };
  std::vector<int> numbers;
  for (const std::string& m : members) {
    if (stem(m) != stem(members.front()) || trailingNumber(m) == 0) {
      std::string all;
      for (const std::string& n : members) all += (all.empty() ? "" : " ") + n;
      return all;
    }
    numbers.push_back(trailingNumber(m));
  }
  std::sort(numbers.begin(), numbers.end());
  std::string out = stem(members.front());
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    out += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    if (j > i) out += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace

std::vector<Obj> persistentObjects(const Level& level) { return persistentObjects(level, itemDefs(level)); }

std::vector<Obj> persistentObjects(const Level& level, const std::map<std::string, ItemDef>& items) {
  ScreenGeometry g = screenGeometry(level);
  std::vector<Obj> out;
  for (const std::string& b : level.navButtons) out.push_back(placed(b, "button", g.button(b)));
  if (!level.closeButton.empty()) out.push_back(placed(level.closeButton, "button", g.button(level.closeButton)));

  std::map<std::string, std::string> held = slotItems(items);
  std::map<int, Stack> stacks = stacksByCounter(items);
  std::map<std::string, std::string> stackNames;  // a stack slot -> the name on its tile
  for (const auto& [counter, st] : stacks) stackNames[st.slot] = stackName(st.members);
  std::vector<Obj> slots;
  for (int k = 1; k <= level.slotCount; ++k) {
    Obj s = placed(numbered(level.slotPrefix, k), "slot", g.slots[static_cast<std::size_t>(k - 1)]);
    s.visible = false;  // until its item is taken
    if (auto h = held.find(s.name); h != held.end()) s.caption = h->second;
    if (auto st = stackNames.find(s.name); st != stackNames.end()) s.caption = st->second;
    if (auto d = level.slotDrawings.find(s.name); d != level.slotDrawings.end()) {
      // A drawing gathers the items that fill its slot: the tile is named by all of them.
      std::vector<std::string> parts;
      for (const auto& [name, def] : items)
        if (def.slot == s.name) parts.push_back(name);
      if (!parts.empty()) s.caption = stackName(parts);
      s.className = d->second.className.empty() ? s.name : d->second.className;
      s.frames = d->second.frames;
      s.steps = d->second.steps;
      s.children = d->second.children;
      fitBelowName(s.children, *s.place);
    }
    slots.push_back(std::move(s));
  }
  if (level.slotHolder.empty()) {
    for (auto& s : slots) out.push_back(std::move(s));
  } else {
    // A holder of the slots has no area of its own: the tiles are all it shows.
    Obj holder = placed(level.slotHolder, "holder", {0, 0, 0, 0});
    holder.children = std::move(slots);
    out.push_back(std::move(holder));
  }

  // A stack's count stands on its slot's home tile: the tile's number, or 0 for a set's count.
  auto stackTile = [&](int counter) {
    auto st = stacks.find(counter);
    std::string slot = st == stacks.end() ? "" : st->second.slot;
    int k = trailingNumber(slot);
    return !slot.empty() && k >= 1 && k <= level.slotCount && slot == numbered(level.slotPrefix, k) ? k : 0;
  };
  int sets = 0;
  for (int i = 0; i < level.counters; ++i) sets += stackTile(i) == 0;
  int setsPlaced = 0;
  for (int i = 0; i < level.counters; ++i) {
    Obj t = placed(counterText(i), "", g.counters[static_cast<std::size_t>(i)]);
    // In the band the tile's name leaves free.
    if (int k = stackTile(i)) {
      const Rect& tile = g.slots[static_cast<std::size_t>(k - 1)];
      t.role = "stack";
      t.place = Rect{tile.x + tile.w - kStackCountWidth - kStackCountInset,
                     tile.y + tile.h - kStackCountHeight - kStackCountInset + 1, kStackCountWidth, kStackCountHeight};
    } else {
      // A set's count stands under the tiles, the art naming what it counts beside it: one a
      // line, across the columns of tiles, in the order of the counters.
      std::vector<std::string> counted;
      for (const auto& [name, def] : items)
        if (def.counter == i) counted.push_back(name);
      if (!counted.empty()) t.caption = stackName(counted);
      // Two a line where there are more than the lines under the tiles.
      const Rect& first = g.counters.front();
      double width = g.viewLeft - kSetCountGap - first.x;
      int lines = static_cast<int>((kStageHeight - first.y - first.h) / kSetCountPitch) + 1;
      int perLine = sets > lines ? 2 : 1, at = setsPlaced++;
      double w = (width - (perLine - 1) * kSetCountApart) / perLine;
      t.place = Rect{first.x + (at % perLine) * (w + kSetCountApart), first.y + (at / perLine) * kSetCountPitch, w, first.h};
    }
    t.text = true;
    t.initialText = "0";
    t.visible = false;
    out.push_back(std::move(t));
  }
  bool music = level.sounds == SoundSet::Full || level.sounds == SoundSet::LoopOnly;
  if (music) {
    out.push_back(placed("mute", "button", g.button("mute"), 2));
    out.push_back(placed("pausebtn", "button", g.button("pausebtn")));
  }
  for (std::size_t i = 0; i < level.persistent.size(); ++i) {
    Obj o = level.persistent[i];
    if (!o.place) o.place = Rect{g.viewLeft + static_cast<double>(i) * 72, 6, 0, 0};
    out.push_back(std::move(o));
  }
  if (music) {
    Obj cover = placed("pausemc", "background", {0, 0, 800, 480});
    cover.caption = "Paused: tap to resume";
    cover.visible = false;
    out.push_back(std::move(cover));
  }
  return out;
}

std::map<std::string, ItemDef> itemDefs(const Level& level) {
  std::map<std::string, ItemDef> out;
  for (const ItemDef& d : level.items) out[d.name] = d;
  std::vector<std::string> names;
  for (const ViewDef& v : level.views) {
    collectItems(v.objects, names);
    collectItems(v.enter, names);
  }
  collectItems(level.persistent, names);
  for (const std::string& n : names) {
    if (out.count(n)) continue;
    int k = trailingNumber(n);
    if (k == 0) continue;
    out[n] = ItemDef{n, numbered(level.slotPrefix, k), numbered("itmtaken", k)};
  }
  return out;
}

}  // namespace lb::scene
