#pragma once
// The daily reward on a menu: its button (with a gold mark while a day waits), the week of day tiles
// with their claim buttons, the banner that says a reward waits, and the reward box of the last day.
#include "scenes/theme/screen_frame.h"

namespace zub {

class RewardSystem;

// The banner stands right of the button (at button_at, 64 units square), reaching this far right of it.
inline constexpr float kDailyBannerGap = 10, kDailyBannerWidth = 250;
inline constexpr float kDailyRowReach = 64 + kDailyBannerGap + kDailyBannerWidth;

RewardSystem* add_daily_reward(theme::ScreenFrame& frame, glm::vec2 button_at);

}  // namespace zub
