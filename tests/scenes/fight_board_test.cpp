// The results board as a card at three shapes of window: every text fits, the winner is named, and the
// ways out are there. The pictures go to $ZUB_GALLERY_DIR (or zub-gallery in the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../platform/ui/support/soft_canvas.h"
#include "../platform/ui/support/ui_fixture.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "platform/storage/stores.h"
#include "platform/ui/query.h"
#include "scenes/fight_board.h"

namespace zub::testing {
namespace {

// Fills in a finished fight, lets the results board play out and reads back what a player would
// see, once for each window shape. Each test saves the game mode, builds the board, sets the
// tallies, names and outcome flags, and only then activates it and turns 240 frames. The visible
// texts and buttons are compared with the expected ones, and a drawing is saved as a picture.
// Shape supplies the window size and the name used in the picture file and the test's suffix.
struct Shape {
  const char* name;
  glm::ivec2 size;
};

// The stores live in memory and are handed over as a raw pointer, so the destructor detaches them
// before stores_ is freed.
class BoardCard : public UiFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  BoardCard() : UiFixture(GetParam().size) {
    stores_ = memory_stores();
    set_stores(stores_.get());
  }
  ~BoardCard() override { set_stores(nullptr); }
  std::unique_ptr<Stores> stores_;
};

TEST_P(BoardCard, NamesTheWinnerFitsEveryFigureAndOffersTheWaysOut) {
  // The last fight of a challenge: the card pays its gold in a gold frame.
  save_game_mode(GameMode::LW_Challenge);
  const GameModeInfo& ladder = game_mode_info(GameMode::LW_Challenge);
  // Stage 6 goes into both the ladder's save and the selected opponent, so the fight just won is
  // the ladder's last and "LADDER COMPLETE" is due.
  stores_->saves().save(tag_path(ladder.stage_file, tags::Stage), 6);
  stores_->protected_prefs().set_int(keys::My_Slected_Opponent_Stage, 6);
  ResultsBoardUi ui = results_board(*root);
  // The board keeps pointers to these locals, so they have to outlive every frame turned below.
  // The expected figures can be followed from the player's row: 6 + 41 is 47, and 41 of 88 is
  // 46.6%, rounded to 47%.
  HitTally player{0, 0, 6, 41, 88, 14}, opponent{0, 0, 3, 29, 95, 9};
  WinBoard& b = *ui.board;
  b.Player1Tally = &player;
  b.Player2Tally = &opponent;
  b.Player1Shown = "VUSK MARANDI";
  b.Player2Shown = "AMRADO KELTZ";
  ui.player_corner->text = b.Player1Shown;
  ui.opponent_corner->text = b.Player2Shown;
  b.TotalStrengthP1 = 3200;
  b.TotalStrengthP2 = 3450;
  b.Player1WinsBool = b.YouWonByKOBool = true;
  ui.root->set_active(true);
  frames(4 * 60);

  const char* dir = std::getenv("ZUB_GALLERY_DIR");
  const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path() / "zub-gallery";
  std::filesystem::create_directories(folder);
  SoftCanvas target(GetParam().size.x, GetParam().size.y);
  // Both draw calls go to the same canvas, so the saved picture holds the two results together.
  ui::draw(target, true);
  ui::draw(target, false);
  EXPECT_TRUE(target.save_png((folder / (std::string("board_") + GetParam().name + ".png")).string()));

  std::vector<std::string> shown;
  for (auto& t : ui::visible_texts()) {
    EXPECT_FALSE(t.clipped) << t.text;
    shown.push_back(t.text);
  }
  // Each text only has to be present somewhere; the order and any other texts on the card do not
  // matter.
  for (const char* expected :
       {"WINNER", "VUSK MARANDI WINS BY KNOCKOUT", "47", "47%", "503", "LADDER COMPLETE", "300"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
  std::vector<std::string> labels;
  for (auto& button : ui::visible_buttons()) labels.push_back(button.label);
  // The whole list is compared, so an extra button fails the test: a completed ladder offers no
  // rematch.
  EXPECT_EQ(labels, (std::vector<std::string>{"CONTINUE"}));
}

// A lost quick fight: the opponent is named, the silver is a fifth, and there is a rematch.
TEST_P(BoardCard, ALossNamesTheOpponentAndOffersTheRematch) {
  save_game_mode(GameMode::QuickFight);
  ResultsBoardUi ui = results_board(*root);
  HitTally player{0, 0, 0, 12, 60, 0}, opponent{0, 0, 4, 33, 70, 10};
  WinBoard& b = *ui.board;
  b.Player1Tally = &player;
  b.Player2Tally = &opponent;
  b.Player1Shown = "VUSK MARANDI";
  b.Player2Shown = "AMRADO KELTZ";
  b.TotalStrengthP1 = b.TotalStrengthP2 = 3000;
  // This flag tells how the fight ended, not who won. Player1WinsBool is left alone here, and the
  // knockout is credited to the opponent.
  b.YouWonByKOBool = true;
  ui.root->set_active(true);
  frames(4 * 60);
  SoftCanvas target(GetParam().size.x, GetParam().size.y);
  ui::draw(target, true);
  ui::draw(target, false);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zub-gallery";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(target.save_png((folder / (std::string("board_loss_") + GetParam().name + ".png")).string()));
  std::vector<std::string> shown;
  for (auto& t : ui::visible_texts()) shown.push_back(t.text);
  for (const char* expected : {"LOSER", "AMRADO KELTZ WINS BY KNOCKOUT"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
  // (350 + 200 + 120) / 2, a fifth of it, half again: 33.5, stored as 33 and shown rounded.
  EXPECT_EQ(b.TotalPointsText->text, "34");
  // The stored silver drops the half from 33.5 while the label rounds it up, so the two differ by
  // one.
  EXPECT_EQ(stores_->protected_prefs().get_int(keys::Silver), 33);
  std::vector<std::string> labels;
  for (auto& button : ui::visible_buttons()) labels.push_back(button.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"REMATCH", "CONTINUE"}));
}

// The last argument names each case, giving suffixes such as w4x3 and w21x9; gtest needs them to
// be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, BoardCard,
                         ::testing::Values(Shape{"4x3", {1024, 768}}, Shape{"16x9", {1280, 720}},
                                           Shape{"21x9", {1680, 720}}),
                         [](const auto& info) { return std::string("w") + info.param.name; });

}  // namespace
}  // namespace zub::testing
