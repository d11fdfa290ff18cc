// The record's hair colour: one palette for hair and beard.
#include <array>

#include "fighter/fighter_stats.h"
#include "platform/log.h"

namespace zub {
namespace {

constexpr float kChannel = 255;
// Whole-number red, green, blue per palette index; the two lightest blonds share one colour.
constexpr std::array<std::array<int, 3>, 15> kHairPalette{{
    {255, 233, 169},
    {255, 233, 169},
    {154, 129, 88},
    {167, 133, 106},
    {129, 101, 79},
    {41, 28, 18},
    {13, 13, 13},
    {181, 82, 57},
    {141, 74, 67},
    {150, 25, 25},
    {165, 107, 70},
    {183, 166, 158},
    {161, 38, 178},
    {35, 35, 197},
    {69, 176, 69},
}};
constexpr std::int32_t kPaletteSize = static_cast<std::int32_t>(kHairPalette.size());

}  // namespace

void FighterStats::HairColorSwitch() {
  auto index = to_int(haircolor);
  if (index < 0 || index >= kPaletteSize) {
    log::warn("NOTHING");
    return;
  }
  ColorSwitchInt = index;
}

void FighterStats::BeardColorSwitch() {
  // Beard values are the hair colours shifted by one; Nothing has no palette entry.
  auto index = to_int(beardColor) - 1;
  if (index < 0 || index >= kPaletteSize) {
    log::warn("NOTHING");
    return;
  }
  ColorSwitchInt = index;
}

void FighterStats::ColorSwitchFunc() {
  if (ColorSwitchInt < 0 || ColorSwitchInt >= kPaletteSize) return;
  const auto& rgb = kHairPalette[ColorSwitchInt];
  HairColorSetup = {rgb[0] / kChannel, rgb[1] / kChannel, rgb[2] / kChannel, 1};
}

}  // namespace zub
