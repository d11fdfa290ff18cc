#pragma once
// Each screen's row of looks options: a screen dresses its fighter with
// ChangeTextures(body, record, model, kVersusLooks).
//
// Every menu dresses the shorts from the record and hides them on a fighter who wears none, so that
// the shorts shown are always the fighter's own.
#include "fighter/looks.h"

namespace zub {

inline constexpr std::array<std::string_view, 2> kWoodBeard{"Beard Wood", ""};
inline constexpr std::array<std::string_view, 2> kShapedBeards{"Beard Wood", "BeardGar"};

// The menus that show a fighter in full: face shapes, the wood beard's fat at shape 2.
inline constexpr LooksOptions kVersusLooks{
    .beard_fat_shape = 2, .fat_beards = kWoodBeard, .shorts = ShortsMode::keep_if_empty};
inline constexpr LooksOptions kOnlinePanelLooks = kVersusLooks;
inline constexpr LooksOptions kOwnFighterPanelLooks = kVersusLooks;
inline constexpr LooksOptions kChallengeChoiceLooks = kVersusLooks;
inline constexpr LooksOptions kCareerLooks = kVersusLooks;
// The same with the wood beard's fat at shape 1.
inline constexpr LooksOptions kAttributeLooks{
    .beard_fat_shape = 1, .fat_beards = kWoodBeard, .shorts = ShortsMode::keep_if_empty};
inline constexpr LooksOptions kCareerVersusLooks = kAttributeLooks;
inline constexpr LooksOptions kMoveSetLooks{.shapes = BodyShapes::fat_and_muscle,
                                            .beard_fat_shape = 1,
                                            .fat_beards = kWoodBeard,
                                            .shorts = ShortsMode::keep_if_empty};
inline constexpr LooksOptions kEditorLooks{.tattoo = false,
                                           .shapes = BodyShapes::fat_and_muscle,
                                           .hair_on_skinned = false,
                                           .beard_fat_shape = 1,
                                           .fat_beards = kWoodBeard,
                                           .shorts = ShortsMode::keep_if_empty};
inline constexpr LooksOptions kStoreLooks{.tattoo = false, .shorts = ShortsMode::keep_if_empty};
inline constexpr LooksOptions kCarouselLooks{.shapes = BodyShapes::fat_and_muscle,
                                             .hair_on_skinned = false,
                                             .beard_fat_shape = 1,
                                             .fat_beards = kShapedBeards,
                                             .shorts = ShortsMode::keep_if_empty};
inline constexpr LooksOptions kGroundMovesLooks{.shapes = BodyShapes::fat_and_muscle,
                                                .hair_on_skinned = false,
                                                .beard_fat_shape = 1,
                                                .fat_beards = kShapedBeards,
                                                .shorts = ShortsMode::skinned};
inline constexpr LooksOptions kFixedDisplayLooks{.shapes = BodyShapes::fat_and_muscle,
                                                 .hair_on_skinned = false,
                                                 .beard_fat_shape = 1,
                                                 .fat_beards = kShapedBeards,
                                                 .shorts = ShortsMode::always};
// The challenge panel shows the fighter's own skin, by name, and no shapes or tattoo.
inline constexpr LooksOptions kChallengePanelLooks{.skin_by_name = true,
                                                   .tattoo = false,
                                                   .shapes = BodyShapes::none,
                                                   .hair_on_skinned = false,
                                                   .beard_on_skinned = false,
                                                   .shorts = ShortsMode::clothes};
// The fight keeps only the shown hair and beard on the head.
inline constexpr LooksOptions kFightLooks{
    .beard_fat_shape = 1, .fat_beards = kWoodBeard, .prune_head = true, .shorts = ShortsMode::always_skinned};

}  // namespace zub
