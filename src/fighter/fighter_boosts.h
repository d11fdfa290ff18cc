#pragma once
// The percentage a fighter's attributes are shown raised by: his permanent boost plus the boosts put on
// him for his next fight (the fighter file's "Boosts" tag, 0 when he has none).
#include <string_view>

namespace zub {

int fighter_boosts(std::string_view fighter);
float shown_boost_percent(std::string_view fighter);

}  // namespace zub
