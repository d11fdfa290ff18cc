#pragma once
// The ways out of the game on a menu: the cross-promotion panel, and the like, rate and support
// buttons in the header (each hidden while its address is not set).
#include "scenes/theme/screen_frame.h"

namespace zub {

class My_Reward_Server_System;

My_Reward_Server_System* add_promotion(theme::ScreenFrame& frame);
// The buttons stand in a row ending `right_gap` units from the header's right edge.
void add_link_buttons(theme::ScreenFrame& frame, float right_gap);

}  // namespace zub
