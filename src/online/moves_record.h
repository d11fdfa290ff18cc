#pragma once
// The moves record: for each owned fighter, each move level it keeps, as the key "File.txt?tag=Move"
// and the level.
//   My_LW_Fighter.txt?tag=Jab/3/
#include <string>
#include <string_view>

#include "fighter/templates.h"

namespace zub::record {

inline constexpr int kMoveLevelMax = 10;

std::string moves_record(const Templates& templates);
// Stores each pair whose fighter is a known fighter and whose move name is plain; returns how many.
int read_moves(std::string_view text, const Templates& templates);

}  // namespace zub::record
