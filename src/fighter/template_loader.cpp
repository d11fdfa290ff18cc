// Loads the templates from the content folders: fighters/ holds one file per fighter template and
// index.txt, their order; items/ holds one file per catalogue folder, its items in order.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "fighter/template_fields.h"
#include "fighter/templates.h"

namespace zub {
namespace {

// Stringizes the member name into the content key, so a key is spelled exactly as the field, and
// renaming a field also renames its key in every YAML file that sets it.
#define F(name) ZUB_TEMPLATE_FIELD(FighterStats, name)
// Every field that a template sets; derived fields and reader flags are not content.
const TemplateField<FighterStats> kFighterFields[] = {
    F(Not_In_Career),
    F(Female),
    F(Avaible_Store),
    F(Age),
    F(Price),
    F(FinalPrice),
    F(ChallengeUnlock),
    F(Level),
    F(QuickFight),
    F(Lightweight_Challange),
    F(Middleweight_Challange),
    F(Heavyweight_Challange),
    F(Your_Customize_Fighter_LW),
    F(Your_Customize_Fighter_MW),
    F(Your_Customize_Fighter_HW),
    F(Your_Customize_Fighter_Multiplayer),
    F(Rumble_Challange),
    F(Name),
    F(Skin_Name),
    F(ShownName),
    F(Surname),
    F(CountryName),
    F(Prefab_MeshName),
    F(PantsBool),
    F(Shorts_Name),
    F(Gloves_Name),
    F(NormalMap_Name),
    F(AnimationName),
    F(Chinesef),
    F(Afrof),
    F(Intensity),
    F(SpecularMap_Name),
    F(Tattoo_Name),
    F(Hair_Name),
    F(Beard_Name),
    F(Height),
    F(Fat),
    F(Muscle),
    F(Health),
    F(Power),
    F(Speed),
    F(Stamina),
    F(Defense),
    F(IdleFloat),
    F(TrainingBoost),
    F(weightclass),
    F(fightingStyle),
    F(superpunches1),
    F(superpunches2),
    F(superpunches3),
    F(superpunches4),
    F(superpunches5),
    F(superpunches6),
    F(superpunches7),
    F(superkicks1),
    F(superkicks2),
    F(superkicks3),
    F(superkicks4),
    F(superkicks5),
    F(superkicks6),
    F(superkicks7),
    F(haircolor),
    F(beardColor),
    F(CheckErrorInt),
    F(Unlock_In_Career),
    F(Stage_OF_Unlocking),
    F(WeightClass_To_Unlock),
};
#undef F

// Each entry pairs the key with a reader instantiated for the member's type, so a field of a type
// that read_value does not handle stops at compile time. The macro is undefined right after the
// table.
#define I(name) ZUB_TEMPLATE_FIELD(SkinScript, name)
const TemplateField<SkinScript> kItemFields[] = {
    I(Gold_PriceInt), I(Silver_PriceInt), I(AvaibleByStart), I(NotInStore),
    I(MuayThai),      I(NameString),      I(Afrof),          I(Chinesef),
};
#undef I

constexpr std::string_view kOrderFile = "index.txt";

// Returns one name per line in file order, each line taken whole. A file that cannot be opened
// throws, while an empty one gives an empty order.
std::vector<std::string> read_order(const std::filesystem::path& folder) {
  std::ifstream in(folder / kOrderFile);
  if (!in) throw content::Error(fmt::format("{}: cannot be read", (folder / kOrderFile).string()));
  std::vector<std::string> names;
  int line_number = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    if (line.empty()) continue;
    // TemplateFolder::add does not check for duplicates, so a repeated name has to be caught here
    // or the fighter would be stored twice.
    if (std::find(names.begin(), names.end(), line) != names.end())
      throw content::Error(
          fmt::format("{}:{}: \"{}\" is listed twice", (folder / kOrderFile).string(), line_number, line));
    names.push_back(line);
  }
  return names;
}

// Directory iteration has no specified order; the set sorts the stems, so item folders load in the
// same sequence on every machine.
std::set<std::string> yaml_stems(const std::filesystem::path& folder) {
  std::set<std::string> stems;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".yaml") stems.insert(entry.path().stem().string());
  return stems;
}

// Builds one record from its file, starting from the defaults of FighterStats; a key absent from
// the file leaves its field at that default.
FighterStats read_fighter(const std::filesystem::path& file, const std::string& name) {
  content::Node document = content::read(file);
  FighterStats fighter;
  // Set before reading, so a file that leaves out Name passes the check below, while one that
  // gives a different Name fails.
  fighter.Name = name;
  read_fields(fighter, document, kFighterFields);
  if (fighter.Name != name)
    document.fail(fmt::format("Name \"{}\" differs from the file's name", fighter.Name));
  fighter.Weight_Classes();  // templates hold their weight text from the start
  return fighter;
}

// Requires the order and the files to name the same fighters, checked in both directions. With A
// and B listed, a folder of A, B and C fails on C.yaml, and a folder of A alone fails on B.
// Records are added in the order's sequence, which is what all() and names() later return.
void load_fighters(const std::filesystem::path& folder, TemplateFolder<FighterStats>& fighters) {
  auto order = read_order(folder);
  auto stems = yaml_stems(folder);
  // Loading walks the order only, so without this pass an unlisted file would be left out
  // silently.
  for (const auto& stem : stems)
    if (std::find(order.begin(), order.end(), stem) == order.end())
      throw content::Error(
          fmt::format("{}: not listed in {}", (folder / (stem + ".yaml")).string(), kOrderFile));
  for (const auto& name : order) {
    if (!stems.count(name))
      throw content::Error(
          fmt::format("{}: lists \"{}\", which has no {}.yaml", (folder / kOrderFile).string(), name, name));
    fighters.add(name, read_fighter(folder / (name + ".yaml"), name));
  }
}

// The catalogue's name comes from the "folder" key inside the document, not from the file's name;
// the file names decide only the sequence of the folders.
void load_items(const std::filesystem::path& folder, std::vector<TemplateFolder<SkinScript>>& folders) {
  for (const auto& stem : yaml_stems(folder)) {
    content::Node document = content::read(folder / (stem + ".yaml"));
    const content::Node* name = document.find("folder");
    const content::Node* items = document.find("items");
    // Must come before the pointers are used below; the loop relies on fail not returning.
    if (!name || !items) document.fail("needs the keys \"folder\" and \"items\"");
    // Both keys are known to be present by now, so a larger count means there is something else in
    // the document.
    if (document.entries().size() != 2) document.fail("has keys besides \"folder\" and \"items\"");
    TemplateFolder<SkinScript> catalogue(name->text());
    for (const auto& item : items->items()) {
      SkinScript record;
      read_fields(record, item, kItemFields);
      // The name is the item's lookup key. An item that is null or leaves NameString out sets
      // nothing, and ends here if the field is still empty.
      if (record.NameString.empty()) item.fail("an item needs its NameString");
      // Looks only through the items added so far in this catalogue, so the error lands on the
      // second occurrence. The same name may appear in another folder.
      if (catalogue.get(record.NameString))
        item.fail(fmt::format("\"{}\" is listed twice", record.NameString));
      catalogue.add(record.NameString, record);
    }
    folders.push_back(std::move(catalogue));
  }
}

}  // namespace

// Fighters are required, but a missing items folder just leaves the list empty, and item_folder
// then answers with its empty folder. Nothing is installed here: the caller passes the result to
// set_templates, so a load that throws leaves the current templates as they were.
Templates load_templates(const std::filesystem::path& content_root) {
  Templates loaded;
  load_fighters(content_root / "fighters", loaded.fighters);
  if (std::filesystem::is_directory(content_root / "items")) load_items(content_root / "items", loaded.items);
  return loaded;
}

}  // namespace zub
