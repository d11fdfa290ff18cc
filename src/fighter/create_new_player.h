#pragma once
// The player's fighters at first start: once per installation the default fight names, the back-button
// scene, the career fighter, the legacy-coin conversion and the files of the three editable fighters;
// on every start the online fighter's file when it is missing.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fighter/templates.h"
#include "platform/scene/component.h"

namespace zub {

inline constexpr int kLegacyCoinsConverted = 110;  // fewer legacy coins convert to nothing
inline constexpr int kLegacyCoinsPerSilver = 10;
inline constexpr std::string_view kFirstPlayer1 = "Vusk";
inline constexpr std::string_view kFirstPlayer2 = "Amrado";
inline constexpr std::string_view kFirstMenuScene = "Career";

// The silver that replaces the balance for legacy coins, or none.
constexpr std::optional<int> legacy_silver(int coins) {
  if (coins < kLegacyCoinsConverted) return std::nullopt;
  return coins / kLegacyCoinsPerSilver;
}

// The templates of the player's editable fighters and of the online fighter; null where the content
// has none. Of several marked alike, the last in folder order.
struct SlotTemplates {
  const FighterStats* Light_Weight = nullptr;
  const FighterStats* Middle_Weight = nullptr;
  const FighterStats* Heavy_Weight = nullptr;
  const FighterStats* Multiplayer = nullptr;
};
SlotTemplates find_slot_templates(const TemplateFolder<FighterStats>& fighters);

// The once-per-installation part; returns the converted silver when legacy coins were converted.
// Demo fighters lose their own tag (File D, tag D) where it exists.
std::optional<int> write_first_start(const Templates& templates, std::span<const std::string> demo_fighters);
// Writes each missing editable fighter's file and its owned tag; marks the fighters created.
void create_slot_fighters(const SlotTemplates& slots);
// Writes the online fighter's file with random looks unless its "Name" tag exists, and its owned tag.
void create_online_fighter(const SlotTemplates& slots, const Templates& catalogues);

// The scene component: acts when its scene loads.
class CreateNewPlayer : public Component {
 public:
  std::vector<std::string> DemoFighters;  // scene data
  Object* DemoThankYouBanner = nullptr;   // shown when legacy coins were converted
  std::optional<int> ConvertedSilver;     // what the banner's label shows

  void Awake() override;
  void CreateMultiplayerFighter();
  // Recreates missing editable fighters' files (a button of the scenes).
  void CreateNewFighters();
};

}  // namespace zub
