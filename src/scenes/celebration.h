#pragma once
// The reward flipbooks the bake draws of our fighter (a celebration over a gold burst), played over a
// screen when it pays out: hidden until then, and again when the book ends.
#include <string_view>

#include <glm/glm.hpp>

namespace zub {

class Object;

inline constexpr std::string_view kCelebrationFlipbook = "Flipbooks/RewardCelebration";
inline constexpr std::string_view kVictoryFlipbook = "Flipbooks/RewardVictory";
inline constexpr std::string_view kBurstFlipbook = "Flipbooks/RewardBurst";  // round a screen's own fighter

// A square flipbook of `size` reference units under `parent`, placed at `position` from `anchor`. Its
// object carries the UI_Sequence that the screens' components play; `with_sound` gives it the
// lightning, for a screen whose component does not sound it already.
Object* celebration(Object& parent, std::string_view flipbook, glm::vec2 anchor, glm::vec2 position,
                    float size, bool with_sound = true);

}  // namespace zub
