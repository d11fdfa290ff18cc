#pragma once
// The daily reward on a menu: its button (with a gold mark while a day waits), the week of day tiles
// with their claim buttons, the banner that says a reward waits, and the reward box of the last day.
#include "scenes/theme/screen_frame.h"

namespace zub {

class RewardSystem;

RewardSystem* add_daily_reward(theme::ScreenFrame& frame, glm::vec2 button_at);

}  // namespace zub
