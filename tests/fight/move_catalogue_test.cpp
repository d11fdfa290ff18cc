// The move catalogue's content: every move the fight asks for exists, and the ids fit the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "fight/move_catalogue.h"
#include "fighter/fighter_stats.h"
#include "fighter/special_moves.h"
#include "platform/resources/content_file.h"

namespace zub {
namespace {

// Loaded on the first call and shared by the tests after it, so the content is parsed once per
// process. If the load throws, the static stays uninitialised and the next caller tries again.
const MoveCatalogue& real() {
  static MoveCatalogue catalogue = load_move_catalogue(std::filesystem::path(ZUB_CONTENT_DIR) / "moves");
  return catalogue;
}

TEST(MoveCatalogue, HoldsEveryKindOfMove) {
  const MoveCatalogue& c = real();
  int basic = 0, specials = 0, kicks = 0, clinches = 0;
  // Each condition adds 0 or 1. The id band decides the kind: up to 12 basic, 13 to 99 a kick, 100
  // to 149 a special. A clinch needs both its flag and an id of at least 200.
  for (const Moves& m : c.MovesPrefab) {
    basic += m.Attack_Int <= 12;
    kicks += m.Attack_Int >= 13 && m.Attack_Int < 100;
    specials += m.Attack_Int >= 100 && m.Attack_Int < 150;
    clinches += m.ClinchBool && m.Attack_Int >= 200;
  }
  EXPECT_EQ(basic, 12);
  EXPECT_EQ(specials, 15);
  EXPECT_EQ(kicks, 24);
  EXPECT_EQ(clinches, 2);
  int takedowns = 0, strikes = 0, submissions = 0;
  for (const Moves& m : c.GroundPrefabs) {
    takedowns += m.TakeDownBool;
    strikes += m.GroundPunchesBool;
    submissions += m.SubmissionBool;
  }
  EXPECT_EQ(takedowns, 3);
  EXPECT_EQ(strikes, 4);
  EXPECT_EQ(submissions, 3);
}

template <class Slot>
void expect_moves_for(const MoveCatalogue& c) {
  // Entries with id 0 are skipped because the catalogue answers 0 with null, which the assertion
  // below would reject.
  for (const SpecialMove& move : slot_moves<Slot>())
    if (move.attack_id != 0) {
      const Moves* m = c.move_for_attack(move.attack_id);
      ASSERT_TRUE(m) << move.name;
      // A non-null pointer is not enough, since an id without a move gets its neighbour's: 110
      // would return move 109.
      EXPECT_EQ(m->Attack_Int, move.attack_id) << move.name;
    }
}

TEST(MoveCatalogue, EverySpecialMoveOfARecordHasItsOwnMove) {
  expect_moves_for<SuperPunches1>(real());
  expect_moves_for<SuperPunches7>(real());
  expect_moves_for<SuperKicks1>(real());
  expect_moves_for<SuperKicks7>(real());
}

TEST(MoveCatalogue, EveryStyleOfARecordExistsWithItsOwnList) {
  std::set<std::vector<std::string>> lists;
  for (int s = 0; s < 8; ++s) {
    FighterStats f;
    f.fightingStyle = static_cast<FightingStyle>(s);
    // Turns the enum into the string that serves as lookup key, so it has to run after the enum is
    // set.
    f.Fighting_Style();
    const Fighting_Styles* style = real().style(f.FightinStyle_String);
    ASSERT_TRUE(style) << f.FightinStyle_String;
    EXPECT_FALSE(style->Standup_List.empty());
    std::vector<std::string> names;
    for (const Moves& m : style->Standup_List) {
      EXPECT_TRUE(m.Attack_Int >= 13 && m.Attack_Int < 150) << m.Name;
      names.push_back(m.template_name);
    }
    // Two styles with the same template names in the same order collapse into one set entry and
    // leave fewer than 8.
    lists.insert(names);
  }
  EXPECT_EQ(lists.size(), 8u);
}

TEST(MoveCatalogue, AnIdWithoutAMovePlaysItsNearestNeighbour) {
  struct Case {
    // The closest id wins: 27 is 2 from 25 and 3 from 30. On a tie the lower one plays, as 111
    // lies 2 from both 109 and 113. Kicks and specials do not mix: 99 falls back to 60, not up to
    // the specials.
    int id, plays;
  } cases[] = {{1, 1},   {26, 25}, {27, 25}, {28, 30},   {29, 30},   {32, 31},   {35, 34},
               {42, 41}, {70, 60}, {99, 60}, {110, 109}, {111, 109}, {112, 113}, {149, 117}};
  for (const auto& c : cases) {
    const Moves* m = real().move_for_attack(c.id);
    ASSERT_TRUE(m) << c.id;
    EXPECT_EQ(m->Attack_Int, c.plays) << c.id;
  }
  EXPECT_EQ(real().move_for_attack(0), nullptr);
}

class BadCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zub_moves_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A valid ground list for all the cases, so the error must come from the other two files. Its
    // Armbar also shows that a style's Standup_List does not accept ground moves.
    write("ground.yaml",
          "folder: GroundPrefabs\nmoves:\n  - {template: Armbar, Name: Armbar, SubmissionBool: true}\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::string error() {
    try {
      load_move_catalogue(dir);
    } catch (const content::Error& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path dir;
};

TEST_F(BadCatalogue, NamesTheFileAndLine) {
  struct Case {
    std::string standup, styles, message;
  } cases[] = {
      {"folder: MovesPrefab\nmoves:\n  - {template: A, Name: A, Attack_Int: 150}\n", "styles: []\n",
       "standup.yaml:3: attack id 150 lies outside the damage table"},
      {"folder: MovesPrefab\nmoves:\n  - {template: A, Name: A, Attack_Int: 13}\n  - {template: A, Name: B, "
       "Attack_Int: 14}\n",
       "styles: []\n", "standup.yaml:4: \"B\" is listed twice"},
      {"folder: MovesPrefab\nmoves:\n  - {template: A, Name: A, Attack_Int: 13}\n",
       "styles:\n  - FightingStyle: X\n    Standup_List: [A, Armbar]\n", "styles.yaml:3: no move \"Armbar\""},
      {"folder: MovesPrefab\nmoves:\n  - {template: A, Name: A, Attack_Int: 13, Power: 3}\n", "styles: []\n",
       "standup.yaml:3: unknown key \"Power\""},
  };
  for (const auto& c : cases) {
    write("standup.yaml", c.standup);
    write("styles.yaml", c.styles);
    std::string e = error();
    EXPECT_NE(e.find(c.message), std::string::npos) << e;
  }
}

}  // namespace
}  // namespace zub
