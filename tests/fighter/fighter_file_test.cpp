// The fighter file: what each writer copy saves, what each reader copy restores, and damaged files.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "fighter/fighter_file_read.h"
#include "fighter/fighter_file_write.h"
#include "fighter/store_keys.h"
#include "log_capture.h"
#include "test_stores.h"

namespace zub {
namespace {

// A template whose every saved value differs from a new record's.
FighterStats sample_template() {
  FighterStats f;
  f.Name = "Sample";
  f.ShownName = "Sam";
  f.Skin_Name = "Skin4";
  f.Surname = "Ple";
  f.CountryName = "Chile";
  f.Prefab_MeshName = "Base";
  f.PantsBool = true;
  f.Shorts_Name = "Thai_Red";
  f.Gloves_Name = "Thai_Red";
  f.NormalMap_Name = "Normal2";
  f.SpecularMap_Name = "Spec1";
  f.Tattoo_Name = "Tattoo_Tiger";
  f.Hair_Name = "Afro";
  f.Beard_Name = "Goatee";
  f.Afrof = 40;
  f.Chinesef = 10;
  f.Height = 181;
  f.Fat = 12;
  f.Muscle = 55;
  // Five different values, so two swapped tags would show. They are ten times what the store and
  // unboxing copies save: 1200 becomes 120.
  f.Health = 1200;
  f.Power = 1300;
  f.Speed = 1400;
  f.Stamina = 1500;
  f.Defense = 1600;
  f.IdleFloat = 2;
  f.weightclass = WeightClass::Middleweight;
  f.fightingStyle = FightingStyle::Muay_Thai_Origins;
  f.haircolor = HairColor::Orange;
  return f;
}

class FighterFile : public testing::WithStores {
 protected:
  // Looks up one tag in the file "Sample"; an empty result means that the writer left the tag out.
  std::optional<StoredValue> tag(std::string_view name) const {
    return save_files().get(tag_path("Sample", name));
  }
  // Starts from a fresh template on each call, so nothing one writer does to the record reaches
  // the next.
  void write(const WriterOptions& options) {
    FighterStats f = sample_template();
    Save_Custom_SaveFile(f, "Sample", options);
  }
};

TEST_F(FighterFile, EachWriterCopySavesItsOwnValues) {
  struct Case {
    const char* copy;
    WriterOptions options;
    int colour;
    // An empty optional in this and the later fields means that the tag must be absent from the
    // file, not that it goes unchecked.
    std::optional<int> beard;
    float fat, health;
    std::optional<std::string> shown;
    std::optional<float> afro;
    std::optional<int> style_number;
    const char* style_text;
  };
  const int style = to_int(FightingStyle::Muay_Thai_Origins);
  // The first start ignores much of the template: fat becomes 0, health 100 and the style text
  // "Boxing", while the style number is still the template's. The editor keeps health at its full
  // 1200 and leaves out the shown name, the style number and the beard colour. Store and unboxing
  // save the same values.
  const Case cases[] = {
      {"first start", writers::CreateNewPlayer, 6, 6, 0, 100, "Sam", {}, style, "Boxing"},
      {"editor", writers::Create_CustomizeCharacter, 14, {}, 12, 1200, {}, {}, {}, "MUAY THAI ORIGINS"},
      {"store", writers::Store_Fighter, 10, 10, 12, 120, "Sam", 40.0f, style, "MUAY THAI ORIGINS"},
      {"unboxing", writers::Unboxing, 10, 10, 12, 120, "Sam", 40.0f, style, "MUAY THAI ORIGINS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copy);
    // Without this, tags saved by the copy before would still be in the file and the checks for
    // absent tags would fail.
    save_files().remove_all();
    write(c.options);
    EXPECT_EQ(tag(tags::ColorEnum), StoredValue{c.colour});
    EXPECT_EQ(tag(tags::ColorEnum_Beard), c.beard ? std::optional<StoredValue>(*c.beard) : std::nullopt);
    EXPECT_EQ(tag(tags::Fat), StoredValue{c.fat});
    EXPECT_EQ(tag(tags::Health), StoredValue{c.health});
    EXPECT_EQ(tag(tags::ShownName), c.shown ? std::optional<StoredValue>(*c.shown) : std::nullopt);
    EXPECT_EQ(tag(tags::Afro), c.afro ? std::optional<StoredValue>(*c.afro) : std::nullopt);
    EXPECT_EQ(tag(tags::fightingStyleInt),
              c.style_number ? std::optional<StoredValue>(*c.style_number) : std::nullopt);
    EXPECT_EQ(tag(tags::fightingStyle), StoredValue{std::string(c.style_text)});
    EXPECT_EQ(tag(tags::weightclass), StoredValue{std::string("Middleweight")});
  }
}

TEST_F(FighterFile, AReaderRestoresWhatTheWriterSaved) {
  write(writers::Store_Fighter);
  FighterStats shown;  // a template with nothing in common with the file
  ASSERT_TRUE(Load_Saved_PlayerStats_To_GO(shown, "Sample", readers::SpawnScript));
  FighterStats expected = sample_template();
  EXPECT_EQ(shown.Name, expected.Name);
  EXPECT_EQ(shown.ShownName, expected.ShownName);
  EXPECT_EQ(shown.Tattoo_Name, expected.Tattoo_Name);
  EXPECT_EQ(shown.Beard_Name, expected.Beard_Name);
  EXPECT_EQ(shown.Afrof, expected.Afrof);
  EXPECT_EQ(shown.Chinesef, expected.Chinesef);
  EXPECT_EQ(shown.Height, expected.Height);
  EXPECT_EQ(shown.Muscle, expected.Muscle);
  // The store copy saves a tenth of the attribute and the reader does not scale it back, so 1500
  // returns as 150.
  EXPECT_EQ(shown.Stamina, expected.Stamina / 10);
  EXPECT_EQ(shown.IdleFloat, expected.IdleFloat);
  EXPECT_EQ(shown.haircolor, expected.haircolor);
  EXPECT_EQ(shown.fightingStyle, expected.fightingStyle);
  EXPECT_EQ(shown.WeightClassString, "Middleweight");
  EXPECT_FALSE(shown.PantsBool);  // derived from the shorts, which exist
  EXPECT_TRUE(shown.YourFighter && shown.QuickFight);
}

TEST_F(FighterFile, AFirstStartFileKeepsTheTemplatesStyleUntilItIsDerived) {
  write(writers::CreateNewPlayer);
  FighterStats shown;
  // K1 differs from the saved style, so it can only survive if the reader leaves the style alone.
  shown.fightingStyle = FightingStyle::K1;
  ASSERT_TRUE(Load_Saved_PlayerStats_To_GO(shown, "Sample", readers::Career));  // reads no style number
  EXPECT_EQ(shown.FightinStyle_String, "Boxing");
  EXPECT_EQ(shown.haircolor, HairColor::Black);
  // The read leaves the record with two styles: the text "Boxing" from the file and the value K1
  // from the template. This call derives the text from the value, which turns it into "K1".
  shown.Fighting_Style();
  EXPECT_EQ(shown.FightinStyle_String, "K1");
}

// The editor's writer leaves out "ShownName" and "fightingStyleInt": every reader still reads the rest
// and keeps the template's name and style.
TEST_F(FighterFile, EveryReaderReadsTheEditorsFile) {
  write(writers::Create_CustomizeCharacter);
  const ReaderOptions copies[] = {readers::SelectionScene,
                                  readers::ShowMultiplayerFighter,
                                  readers::SpawnScript,
                                  readers::Load_Career_Fighters,
                                  readers::Career,
                                  readers::LoadCustomPlayers,
                                  readers::Moves_Custom,
                                  readers::LoadOpponentTest,
                                  readers::Load_Custom_Fighter};
  // One capture spans all the readers, so a single message from any of them fails the check after
  // the loop. Tags the editor leaves out are no damage and must not be logged.
  testing::LogCapture log;
  for (const auto& copy : copies) {
    FighterStats shown;
    // Both values differ from the sample's "Sam" and Muay Thai, so keeping them shows that the
    // reader did not fill the gaps from elsewhere.
    shown.ShownName = "Template";
    shown.fightingStyle = FightingStyle::K1;
    EXPECT_TRUE(Load_Saved_PlayerStats_To_GO(shown, "Sample", copy));
    EXPECT_EQ(shown.ShownName, "Template");
    EXPECT_EQ(shown.fightingStyle, FightingStyle::K1);
    EXPECT_EQ(shown.Defense, 1600);  // the last tag before the style was read
  }
  EXPECT_EQ(log.text(), "");
}

TEST_F(FighterFile, ShortsAndPantsFollowEachCopy) {
  struct Case {
    const char* copy;
    ReaderOptions options;
    bool pants;
    const char* shorts;
  };
  // The file says PantsBool false and Shorts_Name "NoShorts"; the template wears "Gloves_Red".
  const Case cases[] = {
      {"versus", readers::SelectionScene, false, "Gloves_Red"},
      {"online panel", readers::ShowMultiplayerFighter, true, "NoShorts"},
      {"fight", readers::SpawnScript, false, "NoShorts"},
      {"career versus", readers::Load_Career_Fighters, false, "NoShorts"},
      {"roster", readers::LoadCustomPlayers, true, "NoShorts"},
      {"move-set editor", readers::Moves_Custom, true, "NoShorts"},
      {"editor", readers::Load_Custom_Fighter, false, "NoShorts"},
  };
  FighterStats written = sample_template();
  written.PantsBool = false;
  written.Shorts_Name = "NoShorts";
  Save_Custom_SaveFile(written, "Sample", writers::Store_Fighter);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copy);
    FighterStats shown;
    // Shorts and pants are set opposite to the file, so the result tells a value that was kept
    // from one that was read.
    shown.Shorts_Name = "Gloves_Red";
    shown.PantsBool = true;
    ASSERT_TRUE(Load_Saved_PlayerStats_To_GO(shown, "Sample", c.options));
    EXPECT_EQ(shown.PantsBool, c.pants);
    EXPECT_EQ(shown.Shorts_Name, c.shorts);
  }
}

TEST_F(FighterFile, FlagsFollowEachCopyAndItsExcludedNames) {
  struct Case {
    const char* file;
    ReaderOptions options;
    bool your_fighter, quick_fight;
  };
  // The roster copy denies both flags to two names, the move-set editor to one of them, and the
  // match is exact: the lower-case spelling gets both flags. The online panel sets YourFighter
  // without QuickFight, and the editor sets neither.
  const Case cases[] = {
      {"MultiplayerOpponent", readers::LoadCustomPlayers, false, false},
      {"My_Multiplayer_Fighter", readers::LoadCustomPlayers, false, false},
      {"MultiplayerOpponent", readers::Moves_Custom, true, true},
      {"My_Multiplayer_Fighter", readers::Moves_Custom, false, false},
      {"my_multiplayer_fighter", readers::Moves_Custom, true, true},  // compared case-sensitively
      {"MultiplayerOpponent", readers::ShowMultiplayerFighter, true, false},
      {"MultiplayerOpponent", readers::Load_Custom_Fighter, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    FighterStats f = sample_template();
    // Saved under the name of the case, because the flags depend on the file name and not on the
    // fighter's own name, which is "Sample" throughout.
    Save_Custom_SaveFile(f, c.file, writers::Store_Fighter);
    FighterStats shown;
    ASSERT_TRUE(Load_Saved_PlayerStats_To_GO(shown, c.file, c.options));
    EXPECT_EQ(shown.YourFighter, c.your_fighter);
    EXPECT_EQ(shown.QuickFight, c.quick_fight);
  }
}

TEST_F(FighterFile, FaceShapesKeepTheTemplatesWhenTheFileHasNone) {
  write(writers::CreateNewPlayer);  // writes no face shapes
  FighterStats shown;
  // 7 and 8 differ from the sample's 40 and 10, so the check can tell the template's shapes from
  // the writer's.
  shown.Afrof = 7;
  shown.Chinesef = 8;
  ASSERT_TRUE(Load_Saved_PlayerStats_To_GO(shown, "Sample", readers::SpawnScript));
  EXPECT_EQ(shown.Afrof, 7);
  EXPECT_EQ(shown.Chinesef, 8);
}

TEST_F(FighterFile, ADamagedFileStopsTheReadAtTheBadTagAndIsLogged) {
  struct Case {
    const char* damage;
    std::function<void(SaveStore&)> apply;
  };
  // Each entry spoils Height alone. The last two hold floats that no int can represent; converting
  // them is undefined in C++, so the reader has to refuse them before the conversion.
  const Case cases[] = {
      {"missing", [](SaveStore& s) { s.remove(tag_path("Sample", tags::Height)); }},
      {"mistyped", [](SaveStore& s) { s.save(tag_path("Sample", tags::Height), "tall"); }},
      {"beyond a whole number", [](SaveStore& s) { s.save(tag_path("Sample", tags::Height), -3.4e38f); }},
      {"not a number", [](SaveStore& s) { s.save(tag_path("Sample", tags::Height), std::nanf("")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // Writing the whole file again repairs the Height spoiled by the case before, so the damages
    // do not add up.
    write(writers::Store_Fighter);
    c.apply(save_files());
    FighterStats shown;
    // The capture must exist before the read, since the message is logged during it. It has to
    // name both the file and the tag.
    testing::LogCapture log;
    EXPECT_FALSE(Load_Saved_PlayerStats_To_GO(shown, "Sample", readers::LoadCustomPlayers));
    std::string logged = log.text();
    EXPECT_NE(logged.find("Sample"), std::string::npos);
    EXPECT_NE(logged.find("Height"), std::string::npos);
    // The read is not undone: tags before Height keep what the file gave them, while Height and
    // Health, which comes after it, keep a new record's values. The flags are not set when the
    // read fails, so a caller must look at the result before using the record.
    EXPECT_EQ(shown.Beard_Name, "Goatee");  // read before the damage
    EXPECT_EQ(shown.Height, kNewFighterHeight);
    EXPECT_EQ(shown.Health, kNewFighterAttribute);
    EXPECT_FALSE(shown.YourFighter);
  }
}

TEST_F(FighterFile, NumbersReadAcrossIntAndFloat) {
  write(writers::Store_Fighter);
  // Both tags are overwritten with the other number type after a complete write, so the rest of
  // the file stays valid and the read can succeed.
  save_files().save(tag_path("Sample", tags::Health), 150);     // a whole number where a float is
  save_files().save(tag_path("Sample", tags::Height), 190.0f);  // and the other way round
  FighterStats shown;
  ASSERT_TRUE(Load_Saved_PlayerStats_To_GO(shown, "Sample", readers::SpawnScript));
  EXPECT_EQ(shown.Health, 150);
  EXPECT_EQ(shown.Height, 190);
}

}  // namespace
}  // namespace zub
