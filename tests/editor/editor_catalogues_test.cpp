// What the editor's pages offer: starter items, owned items from the owned-items files, and the
// shorts that were bought.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "editor/editor_catalogues.h"
#include "fighter/store_keys.h"

namespace zub::editor {
namespace {

using Strings = std::vector<std::string>;

// The expected lists rest on two sources that every test sets up itself: a folder built in memory,
// and ownership written as saved files. Call own() before the list function under test, or the
// item counts as not owned.
class Catalogues : public testing::WithStores {
 protected:
  static TemplateFolder<SkinScript> folder(std::initializer_list<SkinScript> items) {
    TemplateFolder<SkinScript> f("Items");
    for (const SkinScript& item : items) f.add(item.NameString, item);
    return f;
  }
  // The item's name serves both as the tag in the path and as the saved value.
  void own(std::string_view file, const std::string& name) { save_files().save(tag_path(file, name), name); }
};

TEST_F(Catalogues, GlovesGoToTheBodyOfTheirStyleAndAStarterThatIsOwnedComesTwice) {
  const auto gloves = folder({{.AvaibleByStart = true, .NameString = "Red"},
                              {.NameString = "Gold"},
                              {.MuayThai = true, .NameString = "ThaiBlue"},
                              {.AvaibleByStart = true, .MuayThai = true, .NameString = "ThaiRed"},
                              {.NameString = "Camo"}});
  own(files::ALL_MY_GLOVES, "Gold");
  own(files::ALL_MY_GLOVES, "ThaiBlue");
  own(files::ALL_MY_GLOVES, "Red");
  // A starter goes into both lists, whatever its style, while an owned item goes into the list of
  // its own style. Red is both, so kickboxing has it twice; Camo is neither and is left out. The
  // order is the folder's, not that of the own() calls.
  const GloveLists lists = glove_lists(gloves);
  EXPECT_EQ(lists.kickboxing, (Strings{"Red", "Red", "Gold", "ThaiRed"}));
  EXPECT_EQ(lists.thai, (Strings{"Red", "ThaiBlue", "ThaiRed"}));
}

TEST_F(Catalogues, TheShortsGoOnPastTheGlovesThroughStarterAndBoughtShorts) {
  const auto shorts = folder({{.AvaibleByStart = true, .NameString = "Red"},
                              {.NameString = "Tiger"},
                              {.NameString = "Navy"},
                              {.AvaibleByStart = true, .NameString = "Plain"},
                              {.AvaibleByStart = true, .NotInStore = true, .NameString = "NoShorts"}});
  own(files::ALL_MY_SHORTS, "Tiger");
  // The glove names come first and a short already among them is not repeated, so Red appears
  // once. Navy was not bought, and NoShorts is dropped for NotInStore although it is a starter.
  EXPECT_EQ(shorts_cycle({"Red", "ThaiRed"}, shorts), (Strings{"Red", "ThaiRed", "Tiger", "Plain"}));
}

TEST_F(Catalogues, TattoosStartBareAndHairsComeOnce) {
  const auto tattoos = folder(
      {{.AvaibleByStart = true, .NameString = "Star"}, {.NameString = "Tiger"}, {.NameString = "Wings"}});
  own(files::ALL_MY_TATTOO, "Star");
  own(files::ALL_MY_TATTOO, "Wings");
  // Star is a starter and owned, so it comes twice here, whereas Short in the same situation comes
  // once among the hairs.
  EXPECT_EQ(tattoo_names(tattoos), (Strings{"", "Star", "Star", "Wings"}));
  const auto hairs = folder(
      {{.AvaibleByStart = true, .NameString = "Short"}, {.NameString = "Afro"}, {.NameString = "Bob"}});
  own(files::ALL_MY_HAIRS, "Short");
  own(files::ALL_MY_HAIRS, "Bob");
  EXPECT_EQ(hair_names(hairs), (Strings{"Short", "Bob"}));
}

TEST(Positions, APageOpensAtTheFightersLastMatchingItemOrKeepsItsPlace) {
  // The third argument is the present place, returned when nothing matches. With two matches at 0
  // and 2, the later one wins.
  EXPECT_EQ(position_of({"A", "B", "A"}, "A", 1), 2);
  EXPECT_EQ(position_of({"A", "B"}, "C", 1), 1);
  EXPECT_EQ(position_of({}, "A", 0), 0);
}

}  // namespace
}  // namespace zub::editor
