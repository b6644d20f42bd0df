/*
 * Works out the close button's behaviour from the level's tables and from field values handed in,
 * and writes no field itself. Label lists, where a level has them, outrank everything else; then
 * come the close-up marks, and the main-view flags last. entryFlags() gives the values that
 * entering a view sets, and rememberedView() turns such values back into a label.
 * rememberedAfter() runs the two over a scratch map to tell the outcome ahead.
 */
#include "scene/navigation.h"

#include <algorithm>
#include <map>

namespace lb::scene {

namespace {

bool holds(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

}  // namespace

bool showsCloseButton(const Level& level, const ViewDef& view) {
  return !view.main || holds(level.closeButtonAlso, view.label);
}

// With three main flags and a mainIndex of 1, the result is 0, 1, 0. Zeros are listed too, so that
// the flag of the view before is cleared.
std::vector<std::pair<std::string, int>> entryFlags(const CompiledLevel& level, const ViewInfo& view) {
  const Level& L = level.content;
  std::vector<std::pair<std::string, int>> out;
  if (view.def->main)
    for (std::size_t k = 0; k < L.mainFlags.size(); ++k)
      out.emplace_back(L.mainFlags[k], static_cast<int>(k) == view.mainIndex ? 1 : 0);
  // A close-up marks the main view it belongs to; one that belongs to none keeps the marks.
  auto belongs = [&](const CloseUpMark& m) { return holds(m.closeUps, view.def->label); };
  if (!view.def->main && std::any_of(L.marks.begin(), L.marks.end(), belongs))
    for (const CloseUpMark& m : L.marks) out.emplace_back(m.flag, belongs(m) ? 1 : 0);
  return out;
}

std::string rememberedView(const CompiledLevel& level, const FieldReader& get) {
  const Level& L = level.content;
  if (!L.returnLists.empty()) return "";
  if (!L.marks.empty()) {
    // The first mark at 1 wins. With none at 1 the answer is empty, and the main-view flags are
    // not asked.
    for (const CloseUpMark& m : L.marks)
      if (get(m.flag) == 1) return m.view;
    return "";
  }
  for (std::size_t k = 0; k < L.mainFlags.size(); ++k) {
    if (get(L.mainFlags[k]) != 1) continue;
    // A flag at 1 that matches no view is passed over, and the search goes on with the next flag.
    for (const ViewInfo& v : level.views)
      if (v.mainIndex == static_cast<int>(k)) return v.def->label;
  }
  return "";
}

std::string rememberedAfter(const CompiledLevel& level, const std::string& remembered, const ViewInfo& view) {
  const Level& L = level.content;
  // The flags as they stand for `remembered`, then as entering the view sets them.
  std::map<std::string, double> fields;
  if (!L.marks.empty()) {
    auto m = std::find_if(L.marks.begin(), L.marks.end(), [&](const CloseUpMark& m) { return m.view == remembered; });
    if (m != L.marks.end()) fields[m->flag] = 1;
  } else if (const ViewInfo* v = level.view(remembered);
             v && v->mainIndex >= 0 && v->mainIndex < static_cast<int>(L.mainFlags.size())) {
    fields[L.mainFlags[v->mainIndex]] = 1;
  }
  // Entry values must go in last to overwrite the starting flag. Going from main view 0 to 2 of
  // three, flag 0 starts at 1, then 0, 0, 1 is written and view 2 is read back.
  for (const auto& [field, value] : entryFlags(level, view)) fields[field] = value;
  return rememberedView(level, [&](const std::string& f) {
    auto it = fields.find(f);
    return it == fields.end() ? 0.0 : it->second;
  });
}

std::string closeTarget(const Level& level, const std::string& label, const std::string& remembered) {
  // Once a level has any list, a label found in none of them leads nowhere, whatever is
  // remembered.
  if (level.returnLists.empty()) return remembered;
  for (const ReturnList& r : level.returnLists)
    if (holds(r.labels, label)) return r.to;
  return "";
}

}  // namespace lb::scene
