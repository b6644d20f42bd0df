// The close button's rules over a compiled level, in one place for the running scene and for
// whatever plans routes through a level ahead (the headless interruption test): where it shows,
// the flags that entering a view sets, and the view it returns to.
//
// What the close button goes by is kept in the main-view flags or in the close-up marks; read
// from those flags it is one view label, the "remembered" view ("" when there is none, and always
// with label lists, which remember nothing).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scene/compile.h"

namespace lb::scene {

using FieldReader = std::function<double(const std::string& field)>;

// Whether the close button shows on a view: on every close-up and on the main views named so.
bool showsCloseButton(const Level& level, const ViewDef& view);

// The fields that entering a view sets, in order: a main view its main-view flags (its own at 1),
// a close-up that belongs to a close-up mark every mark (those it belongs to at 1).
std::vector<std::pair<std::string, int>> entryFlags(const CompiledLevel& level, const ViewInfo& view);

// The view the close button goes by, read from the fields.
std::string rememberedView(const CompiledLevel& level, const FieldReader& get);

// The remembered view after entering `view`, from the remembered view before.
std::string rememberedAfter(const CompiledLevel& level, const std::string& remembered, const ViewInfo& view);

// The view the close button leads to from `label`: the first label list holding it, or else the
// remembered view; "" for none.
std::string closeTarget(const Level& level, const std::string& label, const std::string& remembered);

}  // namespace lb::scene
