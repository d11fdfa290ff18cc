// The roster: owned fighters only, never a heavyweight or the online fighter, each from its file.
#include <gtest/gtest.h>

#include "fighter/fighter_file_write.h"
#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "test_stores.h"

namespace zub {
namespace {

class Roster : public testing::WithStores {
 protected:
  // Adds a template only. Without own_with_file the fighter is neither owned nor saved, which is
  // how FileOnly can be set up differently.
  void add(const char* name, WeightClass weight, bool online = false) {
    FighterStats f;
    f.Name = name;
    f.weightclass = weight;
    f.Your_Customize_Fighter_Multiplayer = online;
    f.Weight_Classes();
    fighters_.add(name, f);
  }
  // Changes the height on a copy, so 199 is in the file and not in the template. The name must
  // have been added before, as the result of get is dereferenced unchecked.
  void own_with_file(const char* name) {
    FighterStats f = *fighters_.get(name);
    f.Height = 199;
    Save_Custom_SaveFile(f, name, writers::Store_Fighter);
    add_owned(name);
  }
  TemplateFolder<FighterStats> fighters_{"Fighters"};
};

TEST_F(Roster, OnlyOwnedFightersBelowHeavyweightAndNotOnlineInFolderOrder) {
  add("Middle", WeightClass::Middleweight);
  add("Heavy", WeightClass::Heavyweight);
  add("Online", WeightClass::Lightweight, true);
  add("FileOnly", WeightClass::Lightweight);
  add("Light", WeightClass::Lightweight);
  // Ownership is given in another order than the templates were added. The roster must still list
  // Middle before Light, following the folder and not the order of owning.
  for (const char* name : {"Light", "Heavy", "Online", "Middle"}) own_with_file(name);
  FighterStats stray = *fighters_.get("FileOnly");
  Save_Custom_SaveFile(stray, "FileOnly", writers::Store_Fighter);  // a file, but not owned

  std::vector<FighterStats> roster = load_roster(fighters_);
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_EQ(roster[0].Name, "Middle");
  EXPECT_EQ(roster[1].Name, "Light");
  EXPECT_EQ(roster[0].Height, 199);  // read from its file
  EXPECT_TRUE(roster[0].YourFighter && roster[0].QuickFight);
  EXPECT_EQ(roster[0].WeightClassString, "Middleweight");
}

TEST_F(Roster, AnOwnedTagIsAddedOnceAndKeepsItsValue) {
  add_owned("Light");
  // Replaces the tag's value, so that a second add_owned that wrote again would be seen to
  // overwrite it.
  save_files().save(tag_path(files::ALL_MY_FIGHTERS, "Light"), "kept");
  add_owned("Light");
  EXPECT_EQ(save_files().get(tag_path(files::ALL_MY_FIGHTERS, "Light")), StoredValue{std::string("kept")});
  EXPECT_TRUE(owned("Light"));
  // Names are matched with their case.
  EXPECT_FALSE(owned("light"));
}

}  // namespace
}  // namespace zub
