// The records that travel to the server read back to what was written, and what comes back is not
// trusted: a record cut short, a number out of range, an unknown look or a path in a name.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/create_new_player.h"
#include "fighter/store_keys.h"
#include "online/fighter_record.h"
#include "online/moves_record.h"
#include "online/progress_record.h"
#include "online/record_tokens.h"
#include "test_stores.h"

namespace zub::record {
namespace {

// Fills the stores, turns them into slash-separated records and reads those back, or feeds the
// readers spoiled records, then checks the stores. Round trips call reset() between writing and
// reading, so that what is found afterwards comes from the record. The base class sets up the
// stores before the templates are loaded, and the readers check names and looks against those
// templates.
class Records : public testing::WithStores {
 protected:
  void SetUp() override {
    WithStores::SetUp();
    set_templates(load_templates(ZUB_CONTENT_DIR));
  }
  std::string text(const std::string& path) { return save_files().load_string(path); }
  // The member shares its name with the namespace keys. Before "::" only namespaces and types are
  // looked up, so keys::permanent_boost still finds the namespace inside a test.
  const std::vector<std::string> keys{"Gold", "Silver"};
};

TEST_F(Records, TokensSurviveSlashesMarkersAndFloatsWithoutTheLocale) {
  TokenWriter out;
  // A slash ends a token and a leading underscore opens a marker, so each becomes "-" when text is
  // written. This cannot be undone: "Ro/cky" comes back as "Ro-cky".
  out.text("Ro/cky");
  out.text("_FIGHTER");
  out.number(1234.5f);
  out.number(NAN);
  out.integer(-7);
  out.boolean(true);
  EXPECT_EQ(out.str(), "Ro-cky/-FIGHTER/1234.5/0/-7/true/");
  // Whatever follows the last slash is dropped as unfinished, so "rest" is no token, while the
  // empty one between two slashes is kept.
  EXPECT_EQ(split("a//b/rest"), (std::vector<std::string_view>{"a", "", "b"}));
  for (const char* bad : {"nan", "inf", "-inf", "1,5", "", "12x", "1e999"})
    EXPECT_EQ(read_float(bad), 0) << bad;
  EXPECT_EQ(read_float("0.25"), 0.25f);
  // A number too large for an int becomes 0 and is not cut to the largest int.
  EXPECT_EQ(read_int("99999999999"), 0);
}

TEST_F(Records, ProgressReadsBackOnlyItsKeysAndKnownItems) {
  prefs().set_int("Gold", 500);
  prefs().set_int("Silver", 80);
  const std::string& glove = templates().item_folder(kGlovesFolder).all().back().NameString;
  save_files().save(tag_path(files::ALL_MY_GLOVES, glove), glove);
  EXPECT_EQ(progress_pairs(keys), "Gold/500/Silver/80/");
  std::string record = progress_pairs(keys);
  // The order matters: the expected text below has the sections in this order. A section without
  // items still writes its marker, which is why three markers stand side by side.
  for (ItemSection section :
       {ItemSection::gloves, ItemSection::shorts, ItemSection::hairs, ItemSection::tattoos})
    record += item_section(templates(), section);
  EXPECT_NE(record.find("/_SHORTS/_HAIRS/_TATTOOS/"), std::string::npos) << "no other item is owned";
  EXPECT_NE(record.find("_CLOTHES/"), std::string::npos);

  reset();
  prefs().set_string(keys::Current_Career_Fighter, "My_HW_Fighter");
  ASSERT_TRUE(read_progress(record + "Diamonds/9/", keys, templates()));
  // This second record is read over the result of the first. It has no Silver, so the 80 checked
  // below is left from the first: a key that is absent keeps its stored value.
  ASSERT_TRUE(
      read_progress("Diamonds/9/Gold/500/_CLOTHES/" + glove + "/NoSuchGlove/../zub/", keys, templates()));
  EXPECT_EQ(prefs().get_int("Gold"), 500);
  EXPECT_EQ(prefs().get_int("Silver"), 80);
  EXPECT_FALSE(prefs().has("Diamonds"));
  // The record holds no career fighter, yet reading it moves the choice from My_HW_Fighter to
  // My_LW_Fighter.
  EXPECT_EQ(prefs().get_string(keys::Current_Career_Fighter), "My_LW_Fighter");
  EXPECT_TRUE(save_files().exists(tag_path(files::ALL_MY_GLOVES, glove)));
  EXPECT_FALSE(save_files().exists(tag_path(files::ALL_MY_GLOVES, "NoSuchGlove")));
  for (const auto& file : save_files().files()) EXPECT_EQ(file.find(".."), std::string::npos) << file;
}

TEST_F(Records, AnAnswerThatIsNotAProgressRecordStoresNothing) {
  // Each answer but the first starts with a known key, so the value or the ending must give it
  // away: "Gold/5" lacks the closing slash and "Gold/5/\n" has a stray line break after it.
  for (const char* answer : {"<html>Bad gateway</html>", "Gold/lots/", "Gold/", "Gold/5", "Gold/5/\n"}) {
    EXPECT_FALSE(read_progress(answer, keys, templates())) << answer;
    EXPECT_TRUE(contents(prefs()).empty()) << answer;
  }
}

TEST_F(Records, AFighterWithASlashOrTheMarkerInItsNameRestoresWhole) {
  create_slot_fighters(find_slot_templates(templates().fighters));
  const std::string lw(files::My_LW_Fighter);
  save_files().save(tag_path(lw, tags::ShownName), "Ro/cky");
  save_files().save(tag_path(lw, tags::Surname), "_FIGHTER");
  save_files().save(tag_path(lw, tags::Power), 1234.5f);
  save_files().save(tag_path(files::career(lw), tags::CareerStage), 17);
  // The boost lives in the preferences and not in the fighter's file, so the record has to carry
  // values from both stores.
  prefs().set_int(keys::permanent_boost(lw), 6);
  // Kept from before the reset, since the skin comes from the template and has no literal here to
  // compare with.
  const auto before = contents(save_files());
  auto record = backup_fighters(templates());
  ASSERT_TRUE(record);

  reset();
  EXPECT_EQ(read_backup_fighters(*record, templates()), 3);
  EXPECT_EQ(text(tag_path(lw, tags::ShownName)), "Ro-cky");
  EXPECT_EQ(text(tag_path(lw, tags::Surname)), "-FIGHTER");
  EXPECT_EQ(save_files().load_float(tag_path(lw, tags::Power)), 1234.5f);
  EXPECT_EQ(text(tag_path(lw, tags::Skin_Name)),
            std::get<std::string>(before.at(tag_path(lw, tags::Skin_Name))));
  EXPECT_EQ(save_files().load_int(tag_path(files::career(lw), tags::CareerStage)), 17);
  EXPECT_TRUE(save_files().exists(tag_path(files::ALL_MY_FIGHTERS, lw)));
  EXPECT_EQ(prefs().get_int(keys::permanent_boost(lw)), 6);
}

TEST_F(Records, TheStandInStageCountNeverReplacesAStoredLadder) {
  create_slot_fighters(find_slot_templates(templates().fighters));
  auto record = backup_fighters(templates());
  ASSERT_TRUE(record);
  EXPECT_NE(record->find("/26/"), std::string::npos);
  const std::string ladder = tag_path(files::career(files::My_LW_Fighter), tags::Career_Max_Stages);
  // Stored after the record was made, so the record still carries 26 while the store has 130.
  // There is no reset() here, because the reader must meet the stored ladder and leave it alone.
  save_files().save(ladder, 130);
  read_backup_fighters(*record, templates());
  EXPECT_EQ(save_files().load_int(ladder), 130);
}

TEST_F(Records, AFileMissingATagWithoutDefaultSendsNothing) {
  create_slot_fighters(find_slot_templates(templates().fighters));
  // One tag gone from one fighter voids the backup of them all; the fighters that are still whole
  // are not sent by themselves.
  save_files().remove(tag_path(files::My_MW_Fighter, tags::Height));
  EXPECT_FALSE(backup_fighters(templates()));
}

// A hostile opponent: every number out of range, unknown looks, a bad country and a path as avatar.
TEST_F(Records, AnOpponentIsClampedToWhatAFighterCanHave) {
  // Values are told apart by position alone, so adding or dropping one shifts all that follow. The
  // numbers at the row ends give the positions.
  const std::vector<std::string> slot{"zub.db", "Shown",     "NoSkin",  "Sur",        "Land",
                                      "NoBody", "NoShorts2", "NoGlove", "NoMap",      "NoSpec",  // 0-9
                                      "NoTat",  "NoHair",    "NoBeard", "Superheavy", "NINJA",
                                      "nan",    "inf",       "-5",      "500",        "1e30",  // 10-19
                                      "nan",    "-3",        "2000.5",  "99",         "7",
                                      "77",     "999",       "42",      "true",       "-4",  // 20-29
                                      "26",     "x",         "NINJA",   "-1",         "99999",
                                      "de",     "Foe",       "..",      "etc"};  // 30-38
  std::string slots = "_FIGHTER/";
  for (const auto& s : slot) slots += s + "/";
  ASSERT_TRUE(read_online_opponent(slots, templates()));
  const std::string f(files::MultiplayerOpponent);
  // Unknown looks fall back to those of this template, so the opponent can still be shown.
  const FighterStats* online = find_slot_templates(templates().fighters).Multiplayer;
  // The name in the record, "zub.db", is ignored: the opponent is stored under its own fixed name.
  EXPECT_EQ(text(tag_path(f, tags::Name)), f);
  EXPECT_EQ(text(tag_path(f, tags::Prefab_MeshName)), online->Prefab_MeshName);
  EXPECT_EQ(text(tag_path(f, tags::Gloves_Name)), online->Gloves_Name);
  EXPECT_EQ(text(tag_path(f, tags::Skin_Name)), online->Skin_Name);
  EXPECT_EQ(save_files().load_float(tag_path(f, tags::Afro)), 0);
  EXPECT_EQ(save_files().load_float(tag_path(f, tags::Fat)), 0);
  // Numbers beyond a range stop at its nearest end, such as 100 here and 210 for the height, while
  // "nan" is read as 0.
  EXPECT_EQ(save_files().load_float(tag_path(f, tags::Muscle)), 100);
  EXPECT_EQ(save_files().load_float(tag_path(f, tags::Health)), kAttributeCap);
  EXPECT_EQ(save_files().load_float(tag_path(f, tags::Power)), 0);
  EXPECT_EQ(save_files().load_float(tag_path(f, tags::Speed)), 0);
  EXPECT_EQ(save_files().load_int(tag_path(f, tags::Height)), 210);
  EXPECT_LE(save_files().load_int(tag_path(f, tags::fightingStyleInt)), 7);
  EXPECT_EQ(text(tag_path(f, tags::CountryCode)), "XX");
  EXPECT_FALSE(save_files().exists(tag_path(f, tags::AvatarURL)));
  // An opponent must not be listed among the owned fighters.
  EXPECT_FALSE(save_files().exists(tag_path(files::ALL_MY_FIGHTERS, f)));
  EXPECT_EQ(save_files().files().size(), 3u) << "the opponent, its career and its styles, nothing else";
}

TEST_F(Records, ARecordCutShortOrNamedForNoFighterStoresNothing) {
  EXPECT_FALSE(read_online_opponent("_FIGHTER/A/B/C/", templates()));
  EXPECT_FALSE(read_online_opponent("Bad gateway", templates()));
  // The forty slashes add forty empty values, so this record does not simply stop after its name
  // as the first one does. The name ".." must not become a file.
  EXPECT_EQ(read_backup_fighters("_FIGHTER/../outside/" + std::string(40, '/'), templates()), 0);
  EXPECT_TRUE(save_files().files().empty());
}

TEST_F(Records, TheOnlineFighterTravelsWithItsNameCountryAndAvatar) {
  create_online_fighter(find_slot_templates(templates().fighters), templates());
  const std::string me(files::My_Multiplayer_Fighter);
  save_files().save(tag_path(me, tags::CountryCode), "DE");
  save_files().save(tag_path(me, tags::GooglePlayName), "Kay");
  // The address has slashes of its own, though the slash parts the tokens, and it must still come
  // back whole.
  save_files().save(tag_path(me, tags::AvatarURL), "http://127.0.0.1:8080/avatar.png");
  auto record = online_fighter(templates());
  ASSERT_TRUE(record);
  ASSERT_TRUE(read_online_opponent(*record, templates()));
  const std::string f(files::MultiplayerOpponent);
  EXPECT_EQ(text(tag_path(f, tags::CountryCode)), "DE");
  EXPECT_EQ(text(tag_path(f, tags::GooglePlayName)), "Kay");
  // The one name sent fills two tags of the opponent, GooglePlayName and Surname.
  EXPECT_EQ(text(tag_path(f, tags::Surname)), "Kay");
  EXPECT_EQ(text(tag_path(f, tags::AvatarURL)), "http://127.0.0.1:8080/avatar.png");
}

TEST_F(Records, MoveLevelsReadBackForKnownFightersOnly) {
  create_slot_fighters(find_slot_templates(templates().fighters));
  const std::string levels = files::move_levels(files::My_LW_Fighter);
  // Uppercut is saved before Jab to show that the catalogue, not the store, sets the order. Hook
  // has no stored level and is left out of the record.
  save_files().save(tag_path(levels, "Uppercut"), 2);
  save_files().save(tag_path(levels, "Jab"), 3);
  save_files().save(tag_path(levels, "Retired"), 5);
  const std::vector<std::string> catalogue{"Jab", "Hook", "Uppercut"};
  const std::string record = moves_record(templates(), catalogue);
  EXPECT_EQ(record, "My_LW_Fighter.txt?tag=Jab/3/My_LW_Fighter.txt?tag=Uppercut/2/")
      << "in catalogue order, and only moves the catalogue has";
  reset();
  // Five pairs go in and three count: Jab, Uppercut and Hook. Nobody is not a known fighter, and
  // "a?b" is refused as a move's name. Hook's 99 is not refused but lowered to kMoveLevelMax.
  EXPECT_EQ(
      read_moves(record + "Nobody.txt?tag=Jab/4/My_LW_Fighter.txt?tag=a?b/2/My_LW_Fighter.txt?tag=Hook/99/",
                 templates()),
      3);
  EXPECT_EQ(save_files().load_int(tag_path(files::move_levels(files::My_LW_Fighter), "Jab")), 3);
  EXPECT_EQ(save_files().load_int(tag_path(files::move_levels(files::My_LW_Fighter), "Hook")), kMoveLevelMax);
}

}  // namespace
}  // namespace zub::record
