// Templates from content: the game's own content folder, and the errors a designer can make.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "fighter/templates.h"
#include "platform/resources/content_file.h"

namespace zub {
namespace {

// The sum of the five attributes, used to compare fighters by overall strength.
float total(const FighterStats& f) { return f.Health + f.Power + f.Speed + f.Stamina + f.Defense; }

TEST(Templates, TheGamesContentHasTheFightersTheShellNeeds) {
  Templates t = load_templates(ZUB_CONTENT_DIR);
  EXPECT_EQ(t.fighters.names().front(), "My_LW_Fighter");  // content order
  // Two ways to reach one template: find takes the path with its folder, get takes the bare name.
  // A bare name given to find yields null, not a match.
  EXPECT_EQ(t.fighters.find("Fighters/Vusk"), t.fighters.get("Vusk"));
  EXPECT_EQ(t.fighters.find("Vusk"), nullptr);

  struct Editable {
    const char* name;
    // A pointer to member, so that each row names the flag its fighter must carry and one loop can
    // test them all.
    bool FighterStats::*slot;
    const char* weight;
  };
  const Editable editable[] = {
      {"My_LW_Fighter", &FighterStats::Your_Customize_Fighter_LW, "Lightweight"},
      {"My_MW_Fighter", &FighterStats::Your_Customize_Fighter_MW, "Middleweight"},
      {"My_HW_Fighter", &FighterStats::Your_Customize_Fighter_HW, "Heavyweight"},
      {"My_Multiplayer_Fighter", &FighterStats::Your_Customize_Fighter_Multiplayer, "Middleweight"},
  };
  for (const auto& e : editable) {
    SCOPED_TRACE(e.name);
    const FighterStats* f = t.fighters.find(std::string("Fighters/") + e.name);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->*e.slot);
    // The text is worked out from the class while loading; a content file can't set it, since
    // WeightClassString is refused as an unknown key.
    EXPECT_EQ(f->WeightClassString, e.weight);  // held from loading
    EXPECT_EQ(total(*f), 5 * kAttributeCap);
  }
  for (const char* online : {"My_Multiplayer_Fighter", "MultiplayerOpponent"}) {
    const FighterStats* f = t.fighters.get(online);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Not_In_Career);
    EXPECT_FALSE(f->QuickFight || f->Avaible_Store) << online;
  }
  const FighterStats* vusk = t.fighters.get("Vusk");
  const FighterStats* amrado = t.fighters.get("Amrado");
  ASSERT_TRUE(vusk && amrado);
  EXPECT_EQ(vusk->weightclass, WeightClass::Lightweight);
  EXPECT_EQ(amrado->weightclass, WeightClass::Lightweight);
  EXPECT_EQ(total(*vusk), total(*amrado));

  int thai = 0;
  // The flag counts as 0 or 1, so the sum is the number of gloves marked for Muay Thai.
  for (const auto& gloves : t.item_folder(kGlovesFolder).all()) thai += gloves.MuayThai;
  EXPECT_GE(thai, 1);
  for (auto folder : {kShortsFolder, kTattoosFolder, kHairsFolder})
    EXPECT_FALSE(t.item_folder(folder).all().empty());
}

// Every look a fighter template names is an item of its catalogue, so no fighter shows a missing texture.
TEST(Templates, FightersWearOnlyItemsOfTheCatalogues) {
  Templates t = load_templates(ZUB_CONTENT_DIR);
  for (const auto& f : t.fighters.all()) {
    SCOPED_TRACE(f.Name);
    EXPECT_NE(t.item_folder(kGlovesFolder).get(f.Gloves_Name), nullptr) << f.Gloves_Name;
    EXPECT_NE(t.item_folder(kShortsFolder).get(f.Shorts_Name), nullptr) << f.Shorts_Name;
    EXPECT_NE(t.item_folder(kHairsFolder).get(f.Hair_Name), nullptr) << f.Hair_Name;
    EXPECT_NE(t.item_folder(kBeardsFolder).get(f.Beard_Name), nullptr) << f.Beard_Name;
    // Only the tattoo may be empty. The looks above, the beard included, must each name an item,
    // so a fighter without a beard still needs a catalogue entry for that.
    EXPECT_TRUE(f.Tattoo_Name.empty() || t.item_folder(kTattoosFolder).get(f.Tattoo_Name)) << f.Tattoo_Name;
    // Takes the number after the four letters: "Skin10" gives 10. Another prefix, or no digits
    // after it, gives 0 and fails the range below.
    int skin = f.Skin_Name.starts_with("Skin") ? std::atoi(f.Skin_Name.c_str() + 4) : 0;
    EXPECT_TRUE(skin >= 1 && skin <= 10) << f.Skin_Name;
  }
}

// Gives each test a small content folder of its own to fill with mistakes, and turns the loader's
// exception into text that can be searched.
class TemplateErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("zub_template_errors_" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process id would bring stray files, and the
    // loader rejects files that the index does not list.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "fighters");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // The stream is a temporary, so the file is closed and complete when the statement ends. Writing
  // again replaces the old text, which lets the tests reuse one file name.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
  // An empty string means that loading succeeded. Only content::Error is caught; another exception
  // leaves the helper and fails the test.
  std::string load_error() {
    try {
      load_templates(root_);
    } catch (const content::Error& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path root_;
};

TEST_F(TemplateErrors, AMistakeStopsLoadingWithFileAndLine) {
  struct Case {
    const char* mistake;
    const char* text;
    const char* message;  // after the file's name
  };
  const Case cases[] = {
      {"wrong key", "Health: 100\nHealht: 100\n", "A.yaml:2: unknown key \"Healht\""},
      {"bad number", "Height: 1.80\n", "A.yaml:1: \"1.80\" is not a whole number"},
      {"bad float", "Power: lots\n", "A.yaml:1: \"lots\" is not a number"},
      {"bad flag", "QuickFight: maybe\n", "A.yaml:1: \"maybe\" is not true or false"},
      {"bad enumeration", "\n\nweightclass: Flyweight\n", "A.yaml:3: \"Flyweight\" is not one of"},
      {"move of another slot", "superpunches4: StepElbow\n",
       "A.yaml:1: \"StepElbow\" is not a move of this slot"},
      {"other name", "Name: B\n", "A.yaml:1: Name \"B\" differs"},
      {"derived field", "WeightClassString: Heavyweight\n", "A.yaml:1: unknown key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mistake);
    write("fighters/index.txt", "A\n");
    write("fighters/A.yaml", c.text);
    EXPECT_NE(load_error().find(c.message), std::string::npos) << load_error();
  }
}

TEST_F(TemplateErrors, TheOrderAndTheFilesMustAgree) {
  write("fighters/index.txt", "A\n");
  write("fighters/A.yaml", "Height: 180\n");
  write("fighters/B.yaml", "Height: 180\n");
  EXPECT_NE(load_error().find("B.yaml: not listed in index.txt"), std::string::npos);
  write("fighters/index.txt", "A\nB\nC\n");
  EXPECT_NE(load_error().find("index.txt: lists \"C\""), std::string::npos);
  write("fighters/index.txt", "A\nB\nA\n");
  EXPECT_NE(load_error().find("index.txt:3: \"A\" is listed twice"), std::string::npos);
}

TEST_F(TemplateErrors, ItemCataloguesReportTheirItemsLine) {
  // An empty index with no fighter files is valid, so loading gets as far as the item catalogues.
  write("fighters/index.txt", "");
  std::filesystem::create_directories(root_ / "items");
  write("items/gloves.yaml",
        "folder: GlovesPrefab\nitems:\n  - {NameString: A}\n  - {NameString: B, Gold: 3}\n");
  EXPECT_NE(load_error().find("gloves.yaml:4: unknown key \"Gold\""), std::string::npos) << load_error();
  write("items/gloves.yaml", "folder: GlovesPrefab\nitems:\n  - {NameString: A}\n  - {Gold_PriceInt: 3}\n");
  EXPECT_NE(load_error().find("gloves.yaml:4: an item needs its NameString"), std::string::npos);
}

}  // namespace
}  // namespace zub
