#pragma once
// The fighters a new server holds, so that the first player to search already finds an opponent.

#include <string>
#include <vector>

namespace zub::server {

// Twenty online fighter records in the game's token text, with attribute totals from 500 to about 1,200, the
// first ten under 700. The same on every server.
std::vector<std::string> house_fighter_records();

}  // namespace zub::server
