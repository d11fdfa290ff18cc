// The roster handed to the fighter-choice screens: lightweights and middleweights apart, everyone for
// the challenges, no heavyweight and no online fighter.
#include <gtest/gtest.h>

#include "fighter/fighter_file_write.h"
#include "fighter/load_custom_players.h"
#include "fighter/roster.h"
#include "fighter/templates.h"
#include "platform/scene/engine.h"
#include "test_stores.h"

namespace zub {
namespace {

class Handover : public testing::WithStores {
 protected:
  // Adds a template and, unless told otherwise, a saved file and an owned tag. The "Own " name is
  // set between adding the template and saving the file, so meeting it later shows that the file
  // was read.
  void add(const char* name, WeightClass weight, bool owned_with_file = true, bool online = false) {
    FighterStats f;
    f.Name = name;
    f.weightclass = weight;
    f.Your_Customize_Fighter_Multiplayer = online;
    f.Weight_Classes();
    loaded_.fighters.add(name, f);
    if (!owned_with_file) return;
    f.ShownName = std::string("Own ") + name;
    Save_Custom_SaveFile(f, name, writers::Store_Fighter);
    add_owned(name);
  }
  Templates loaded_;
};

std::vector<std::string> names(const std::vector<FighterStats*>& list) {
  std::vector<std::string> out;
  for (const FighterStats* f : list) out.push_back(f->Name);
  return out;
}

// Six fighters go in and three come out: Heavy drops out by class, Stranger is not owned and has
// no file, and the last is flagged online.
TEST_F(Handover, SortsTheOwnedFightersForTheScreenItSitsWith) {
  add("Lina", WeightClass::Lightweight);
  add("Heavy", WeightClass::Heavyweight);
  add("Mira", WeightClass::Middleweight);
  add("Stranger", WeightClass::Lightweight, false);
  add("My_Multiplayer_Fighter", WeightClass::Lightweight, true, true);
  add("Leo", WeightClass::Lightweight);
  // Moves the fixture's templates away, so it must follow the last add and come before Start,
  // which needs them.
  set_templates(std::move(loaded_));

  Engine engine;
  Engine::register_scene("Choice", [](Scene&) {});
  engine.load_scene_now("Choice");
  RosterLists got;
  auto* roster = engine.active_scene()->create("Roster")->add<LoadCustomPlayers>();
  // The callback must be set before Start, because the checks follow at once. It copies the lists,
  // but their entries are still pointers, so the checks run while the engine and its scene exist.
  roster->on_loaded = [&](RosterLists& lists) { got = lists; };
  roster->Start();
  EXPECT_EQ(names(got.Light_Weight_list), (std::vector<std::string>{"Lina", "Leo"}));
  EXPECT_EQ(names(got.Middle_Weight_list), (std::vector<std::string>{"Mira"}));
  EXPECT_EQ(names(got.YourFighters), (std::vector<std::string>{"Lina", "Mira", "Leo"}));
  // This list counts all the templates, those kept out of the handed-over lists included.
  EXPECT_EQ(roster->All_MY_Fighters.size(), 6u);
  EXPECT_EQ(got.YourFighters.front()->ShownName, "Own Lina") << "filled from its file";
}

}  // namespace
}  // namespace zub
