#pragma once
// The editor's arithmetic: what the weight and height sliders make of their values, and how long a
// name may be.
#include <optional>
#include <string>
#include <string_view>

namespace zub::editor {

// The open weight class, as the body page's three flags hold it (only one is set by the tabs).
struct WeightFlags {
  bool light = false;
  bool middle = false;
  bool heavy = false;
};

// The weight slider, 0 to 1: the lower half adds fat, the upper half muscle, the middle is the plain
// body. Each runs 0 to 100, and to 50 for the middleweight.
inline constexpr float kPlainBody = 0.5f;
inline constexpr float kShapeRange = 200;           // shape weight per slider unit from the middle
inline constexpr float kMiddleweightLimit = 0.25f;  // how far from the middle a middleweight goes
// Beyond this much fat the body shows the heavy normal map (it is not written).
inline constexpr float kHeavyNormalFrom = -0.25f;
inline constexpr std::string_view kHeavyNormalMap = "Body normal 3";

struct BodyWeight {
  float fat = 0;
  float muscle = 0;
  bool heavy_normal = false;  // show kHeavyNormalMap instead of the fighter's normal map
};
BodyWeight body_weight(float value, bool middleweight);

// The height slider, 0 to 1, from the tallest down, in centimetres; `last` when no flag is set. The
// lightweight loses 15 cm over the slider's length, the middleweight 20 and the heavyweight 10, whether
// the slider is dragged or its bar stepped: with a shorter range for the steps the lightweight's
// "less" arrow would make a short fighter taller.
inline constexpr float kTallest = 195;
float body_height(float value, const WeightFlags& flags, float last);
// What is written: the centimetres with their fraction cut off.
inline int stored_height(float centimetres) { return static_cast<int>(centimetres); }
// The body's scale for a height, the reference height's being 1.
inline constexpr float kReferenceHeight = 182.5f;
inline float height_scale(float centimetres) { return centimetres / kReferenceHeight; }

// A first name or surname holds at most this many characters (not bytes).
inline constexpr std::size_t kNameLimit = 10;
std::size_t character_count(std::string_view utf8);
// The text a name field keeps after a change: the typed text when it fits, else the last accepted.
std::string accept_name(std::string_view typed, std::string_view last_accepted);

// The hair colours run 0 to 14, and a press moves to the next, after 14 back to 0.
inline constexpr int kHairColours = 15;

}  // namespace zub::editor
