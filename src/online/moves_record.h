#pragma once
// The moves record: for each owned fighter, each move level it keeps, as the key "File.txt?tag=Move"
// and the level, the moves in the order of the move catalogue.
//   My_LW_Fighter.txt?tag=Jab/3/
#include <span>
#include <string>
#include <string_view>

#include "fighter/templates.h"

namespace zub::record {

inline constexpr int kMoveLevelMax = 10;

// `moves` are the names of the stand-up and clinch moves in catalogue order; a level kept for a name
// that is not among them does not travel.
std::string moves_record(const Templates& templates, std::span<const std::string> moves);
// Stores each pair whose fighter is a known fighter and whose move name is plain; returns how many.
int read_moves(std::string_view text, const Templates& templates);

}  // namespace zub::record
