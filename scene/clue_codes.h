// What a clue view shows. With no artwork a clue view would be a plain box, and the code it stands
// for could not be learned; so every view that sets a seen flag on showing gets a text that
// spells out the targets of each lock needing that flag, as the digits its pieces show, in the
// pieces' order. The codes come from the locks' own steps (Step::codes), so they cannot drift
// from what opens the locks.
#pragma once

#include <string>
#include <vector>

#include "scene/content.h"

namespace lb::scene {

// The instance name of the text added to a clue view. A level may write a code itself under this
// name (where its art shows one elsewhere too, addCodes in rows.h); the view then gets no second
// one, and the table check holds what it writes to the locks' own codes.
inline constexpr const char* kClueText = "code";

// A lock's targets as a clue spells them: the digits its pieces show, in their order ("3 1 4 1").
std::string spelledCode(const std::vector<int>& targets);
// A lock's code as written: named the way its pieces are labelled, then its digits ("aol: 4 6 5").
std::string namedCode(const Step::Code& code);

// The instance name of the text that writes a board's goal beside the board or on its clue: the
// pictures its tiles must show, which the placeholder tiles cannot picture.
inline constexpr const char* kGoalText = "goal";

// A board's goal as written: the first picture each tile accepts, in the tiles' order ("1 2 3"),
// or, given rows of them, row by row ("1 2 / 3 4").
std::string spelledGoal(const std::vector<std::vector<int>>& accepted);
std::string spelledRows(const std::vector<std::vector<int>>& rows);

// The text kGoalText writing `goal`, `width` stage pixels wide, shown from the start.
Obj goalText(std::string goal, double width);

// Every lock code of the level as the clue views write it ("aol: 3 1 4 1").
std::vector<std::string> lockCodes(const Level& level);

// The codes the view's seen flags stand for, as one line ("aol: 3 1 4 1", several joined by " / ");
// "" when no lock needs them.
std::string clueText(const Level& level, const ViewDef& view);

// The width of a written code's text: room for every character at the code's own size.
double codeTextWidth(const std::string& code);

// Where two locks of a level share a name (level 20's two "aol" boxes), tells them apart by the
// view that holds each one's pieces: its code is written "aol (img9): 3 4 6 3 2 5", and its pieces
// are labelled the same way ("aol1 (img9)"), there and in pictures of their holder elsewhere.
void nameSharedLocks(Level& level);

// Names the lock of every code a level writes itself (addCodes in rows.h) as bare digits: the one
// lock whose code they are; among several, the one whose pieces stand in the view, else the one
// needing a flag the view shows the code under. A code left unnamed fails the table check.
void nameWrittenCodes(Level& level);

// Adds the text to every clue view whose flags some lock needs (on top of its objects).
void addClueTexts(Level& level);

}  // namespace lb::scene
