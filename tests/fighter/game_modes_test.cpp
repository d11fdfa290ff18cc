// The saved game mode and the ladder files of each mode.
#include <gtest/gtest.h>

#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "test_stores.h"

namespace zub {
namespace {

class GameModes : public testing::WithStores {};

// With nothing saved the answer is nullopt, the same as for a name that cannot be parsed, so a
// caller can't tell the two apart.
TEST_F(GameModes, TheModeIsSavedByNameAndAnUnknownNameIsNoMode) {
  EXPECT_EQ(current_game_mode(), std::nullopt);
  save_game_mode(GameMode::Rumble_Tournament);
  EXPECT_EQ(save_files().get("Current_GameMode.txt?tag=Name"), StoredValue{std::string("Rumble_Tournament")});
  EXPECT_EQ(current_game_mode(), GameMode::Rumble_Tournament);
  // Writes past save_game_mode, which takes only the enum and so could not store this text.
  save_files().save("Current_GameMode.txt?tag=Name", "Quickfight");
  EXPECT_EQ(current_game_mode(), std::nullopt);
}

TEST_F(GameModes, EveryModeRoundTripsAndLaddersHaveTheirFiles) {
  ASSERT_EQ(game_modes().size(), 12u);
  for (const auto& info : game_modes()) {
    EXPECT_EQ(parse_game_mode(info.name), info.mode);
    bool ladder = info.kind == GameModeKind::challenge || info.kind == GameModeKind::tournament;
    // Checked in both directions: a challenge or tournament without a ladder file fails, and so
    // does any other kind that has one.
    EXPECT_EQ(!info.ladder_file.empty(), ladder) << info.name;
  }
  // File names are compared letter for letter, so changing the spelling in the mode table alone
  // fails here.
  EXPECT_EQ(game_mode_info(GameMode::MW_Challenge).ladder_file, "MY_Challange_Middleweight");
  EXPECT_EQ(game_mode_info(GameMode::HW_Tournament).stage_file, "Tournament_Stage_HW");
  EXPECT_EQ(game_mode_info(GameMode::LW_Challenge).complete_stage, 7);
  EXPECT_EQ(game_mode_info(GameMode::LW_Tournament).complete_stage, 3);
  EXPECT_EQ(to_int(GameMode::Multiplayer), 11);
}

}  // namespace
}  // namespace zub
