// First start: exactly the defaults of a new installation, once; the online fighter on every start.
#include <gtest/gtest.h>

#include "fighter/create_new_player.h"
#include "fighter/online_fighter_looks.h"
#include "fighter/store_keys.h"
#include "platform/scene/scene.h"
#include "test_stores.h"

namespace zub {
namespace {

// Each test gets its stores from WithStores and the templates of the real content folder, so the
// expected names and defaults below depend on that content.
class FirstStart : public testing::WithStores {
 protected:
  void SetUp() override {
    WithStores::SetUp();
    set_templates(load_templates(ZUB_CONTENT_DIR));
  }
  // Both steps of a start, in order. The second runs on each call, also when the first start is
  // long past, and must then leave an existing online fighter as it is.
  void start() {
    write_first_start(templates(), demo_);
    create_online_fighter(find_slot_templates(templates().fighters), templates());
  }
  std::vector<std::string> demo_{"DemoFighter"};
};

using testing::Values;

// A missing tag gives an empty string, but std::get throws if the tag holds a value of another
// type.
std::string text(const SaveStore& saves, const std::string& path) {
  auto value = saves.get(path);
  return value ? std::get<std::string>(*value) : "";
}

TEST_F(FirstStart, ANewInstallationEndsWithExactlyTheDefaultsAndASecondStartChangesNone) {
  start();
  // The whole store is compared with this map, so an extra key fails the test just as a missing
  // one does.
  const Values defaults{
      {"VeryFirstTime", 1},
      {"VeryFirstTime2", 1},
      {"Created_Fighter", 1},
      {"Player1", std::string("Vusk")},
      {"Player2", std::string("Amrado")},
      {"AbillityPoints", 0},
      {"Current_Career_Fighter", std::string("My_LW_Fighter")},
  };
  EXPECT_EQ(contents(prefs()), defaults);
  EXPECT_EQ(contents(plain()), (Values{{"MenuScene", std::string("Career")}}));
  const std::vector<std::string> files{"ALL_MY_FIGHTERS", "My_HW_Fighter", "My_LW_Fighter", "My_MW_Fighter",
                                       "My_Multiplayer_Fighter"};
  std::vector<std::string> stored_files;
  // Cutting four characters drops the ending, which leaves names that can be compared with the
  // list above. That list must stand in the order in which files() returns them.
  for (const auto& f : save_files().files()) stored_files.push_back(f.substr(0, f.size() - 4));  // ".txt"
  EXPECT_EQ(stored_files, files);
  for (const auto& fighter : {"My_LW_Fighter", "My_MW_Fighter", "My_HW_Fighter", "My_Multiplayer_Fighter"}) {
    EXPECT_EQ(save_files().get(tag_path(files::ALL_MY_FIGHTERS, fighter)), StoredValue{std::string(fighter)});
    EXPECT_EQ(save_files().get(tag_path(fighter, tags::Health)), StoredValue{kNewFighterAttribute})
        << fighter;
  }
  // Four tags and no more: one for each fighter checked in the loop.
  EXPECT_EQ(save_files().tags(file_path(files::ALL_MY_FIGHTERS)).size(), 4u);
  EXPECT_EQ(save_files().get(tag_path(files::My_MW_Fighter, tags::fightingStyle)),
            StoredValue{std::string("Boxing")});
  EXPECT_EQ(save_files().get(tag_path(files::My_Multiplayer_Fighter, tags::fightingStyleInt)),
            StoredValue{4});

  // Taken before the second start, so a redrawn online fighter or a rewritten attribute would show
  // as a difference.
  const Values saved = contents(save_files());
  start();
  EXPECT_EQ(contents(prefs()), defaults);
  EXPECT_EQ(contents(save_files()), saved);
}

TEST_F(FirstStart, LegacyCoinsConvertFrom110) {
  // 109 is below the limit: nothing is converted and the silver stays at 500. 115 gives 115 / 10 =
  // 11, the fraction cut off, and this replaces the 500 instead of adding to it. The coins
  // themselves are kept in both cases.
  for (auto [coins, silver] :
       {std::pair{109, std::optional<int>{}}, std::pair{115, std::optional<int>{11}}}) {
    // Empties the stores, so that the second pair counts as a first start too.
    reset();
    prefs().set_int(keys::Coins, coins);
    prefs().set_int(keys::Silver, 500);
    EXPECT_EQ(write_first_start(templates(), demo_), silver);
    EXPECT_EQ(prefs().get_int(keys::Silver, 0), silver.value_or(500));
    EXPECT_EQ(prefs().get_int(keys::Coins, 0), coins);
  }
}

TEST_F(FirstStart, TheComponentShowsItsBannerForConvertedCoins) {
  prefs().set_int(keys::Coins, 250);
  Scene scene("FirstStart");
  Object* banner = scene.create("DemoThankYou");
  // Hidden beforehand, so an active banner proves that Awake() showed it.
  banner->set_active(false);
  auto* creator = scene.create("Logic")->add<CreateNewPlayer>();
  creator->DemoThankYouBanner = banner;
  creator->Awake();
  EXPECT_TRUE(banner->active_self());
  EXPECT_EQ(creator->ConvertedSilver, 25);
  EXPECT_TRUE(save_files().exists(tag_path(files::My_Multiplayer_Fighter, tags::Name)));
}

TEST_F(FirstStart, OnlyTheFirstStartTouchesDemoFightersAndExistingFilesStay) {
  // The demo fighter has two tags, and the start removes the one that carries its own name while
  // Height stays. The middleweight file exists with a single tag; it must be neither filled up
  // with defaults nor entered in the list of fighters.
  save_files().save("DemoFighter.txt?tag=DemoFighter", "DemoFighter");
  save_files().save("DemoFighter.txt?tag=Height", 180);
  save_files().save(tag_path(files::My_MW_Fighter, tags::Height), 199);
  start();
  EXPECT_FALSE(save_files().exists("DemoFighter.txt?tag=DemoFighter"));
  EXPECT_TRUE(save_files().exists("DemoFighter.txt?tag=Height"));
  EXPECT_EQ(save_files().tags(file_path(files::My_MW_Fighter)), std::vector<std::string>{"Height"});
  EXPECT_FALSE(save_files().exists(tag_path(files::ALL_MY_FIGHTERS, files::My_MW_Fighter)));
}

TEST_F(FirstStart, AnInstallationWithoutTheDefaultNamesGetsThemOnItsNextStart) {
  // VeryFirstTime is set but VeryFirstTime2 is not. Such an installation gets the default names,
  // even over a stored "Kelvas", but no career fighter and no files.
  prefs().set_int(keys::VeryFirstTime, 1);
  prefs().set_string(keys::Player1, "Kelvas");
  write_first_start(templates(), demo_);
  EXPECT_EQ(prefs().get_string(keys::Player1, ""), "Vusk");
  EXPECT_FALSE(prefs().has(keys::Current_Career_Fighter));
  EXPECT_TRUE(save_files().files().empty());
}

TEST_F(FirstStart, TheOnlineFighterIsRemadeWithNewLooksWhenItsNameIsGone) {
  start();
  std::vector<std::string> looks;
  for (int i = 0; i < 8; ++i) {
    // The missing name is what makes the next start create the fighter again; without this line
    // all eight looks would be the same.
    save_files().remove(tag_path(files::My_Multiplayer_Fighter, tags::Name));
    start();
    ASSERT_TRUE(save_files().exists(tag_path(files::My_Multiplayer_Fighter, tags::Name)));
    looks.push_back(text(save_files(), tag_path(files::My_Multiplayer_Fighter, tags::Skin_Name)) +
                    text(save_files(), tag_path(files::My_Multiplayer_Fighter, tags::Hair_Name)));
  }
  // unique drops only neighbouring duplicates, so the looks are sorted first. More than one must
  // remain of the eight.
  std::sort(looks.begin(), looks.end());
  EXPECT_GT(std::unique(looks.begin(), looks.end()) - looks.begin(), 1);
}

// Holds a shorts folder and nothing else, so a draw from it must also cope with the other folders
// being absent.
Templates catalogue(std::initializer_list<const char*> shorts) {
  Templates t;
  TemplateFolder<SkinScript> folder{std::string(kShortsFolder)};
  for (const char* name : shorts) folder.add(name, SkinScript{.NameString = name});
  t.items.push_back(folder);
  return t;
}

TEST(OnlineLooks, TheLastItemIsNeverDrawnUnlessItIsTheOnlyOne) {
  // The fixed seed repeats the same draws in each run.
  Random random(7);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(draw_online_looks(catalogue({"Only"}), random).shorts, "Only");
    EXPECT_EQ(draw_online_looks(catalogue({"First", "Second"}), random).shorts, "First");
  }
  Templates content = load_templates(ZUB_CONTENT_DIR);
  for (int i = 0; i < 200; ++i) {
    OnlineLooks looks = draw_online_looks(content, random);
    // Skips the four letters of "Skin", so "Skin4" gives 4.
    int skin = std::stoi(looks.skin.substr(4));
    EXPECT_TRUE(skin >= 1 && skin <= 10) << looks.skin;
    EXPECT_TRUE(looks.hair_colour >= 0 && looks.hair_colour <= 13);
    EXPECT_TRUE(content.item_folder(kGlovesFolder).get(looks.gloves)->MuayThai);
    // With the real content the last name of the folder must stay undrawn, as "Second" does above.
    EXPECT_NE(looks.shorts, content.item_folder(kShortsFolder).names().back());
    EXPECT_NE(looks.tattoo, content.item_folder(kTattoosFolder).names().back());
  }
}

}  // namespace
}  // namespace zub
