#pragma once
// The protected integers that the cloud backup carries: the wallet, the online league and the
// finished ladders.
#include <string>
#include <vector>

namespace zub {

std::vector<std::string> backup_keys();

}  // namespace zub
