// Every catalogue item names a texture or model that the bake makes, and every item can be had.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include <yaml-cpp/yaml.h>

namespace {

namespace fs = std::filesystem;
// Compares the item catalogues with the content lists behind them, without baking anything.
// names() collects the asset names of a list, the map files them under the folder that a catalogue
// declares, and one loop checks each item for an asset and for a way to get it.
const fs::path kContent = fs::path(ZUB_SOURCE_ROOT) / "content";

// Repeated names fold into one. An entry that passes keep but lacks the key makes as() throw,
// which fails the test.
std::set<std::string> names(const YAML::Node& list, const char* key, bool (*keep)(const YAML::Node&)) {
  std::set<std::string> out;
  for (const auto& entry : list)
    if (keep(entry)) out.insert(entry[key].as<std::string>());
  return out;
}
bool any(const YAML::Node&) { return true; }
// A kit without shorts_only counts as having gloves. Its presence is tested first because
// as<bool>() throws on a missing value.
bool has_gloves(const YAML::Node& kit) { return !kit["shorts_only"] || !kit["shorts_only"].as<bool>(); }

TEST(ItemAssets, EveryItemIsBakedAndCanBeHad) {
  const fs::path bodies = kContent / "bodies";
  const YAML::Node kits = YAML::LoadFile((bodies / "kits.yaml").string());
  const YAML::Node body = YAML::LoadFile((bodies / "bodies.yaml").string());
  // What the bake makes for each catalogue, and the item that stands for "none".
  const std::map<std::string, std::pair<std::set<std::string>, std::string>> baked = {
      {"GlovesPrefab", {names(kits, "name", has_gloves), ""}},
      {"ShortsPrefab", {names(kits, "name", any), "NoShorts"}},
      {"HairsPrefab", {names(YAML::LoadFile((bodies / "hair.yaml").string()), "name", any), "NoHair"}},
      {"BeardsPrefab", {names(YAML::LoadFile((bodies / "beards.yaml").string()), "name", any), "NoBeard"}},
      {"SkinsPrefab", {names(YAML::LoadFile((bodies / "skins.yaml").string()), "name", any), ""}},
      {"NormalMapPrefab", {names(body["normal_maps"], "name", any), ""}},
      {"TattoosPrefab",
       {names(YAML::LoadFile((kContent / "tattoos/tattoos.yaml").string()), "name", any), ""}},
  };
  std::set<std::string> seen;
  for (const auto& file : fs::directory_iterator(kContent / "items")) {
    const YAML::Node catalogue = YAML::LoadFile(file.path().string());
    const auto folder = catalogue["folder"].as<std::string>();
    SCOPED_TRACE(folder);
    // Asserted rather than expected, because at() below throws on an unknown folder.
    ASSERT_TRUE(baked.count(folder));
    seen.insert(folder);
    const auto& [assets, none] = baked.at(folder);
    for (const auto& item : catalogue["items"]) {
      const auto name = item["NameString"].as<std::string>();
      EXPECT_TRUE(name == none || assets.count(name)) << name << " is not baked";
      const bool free = item["AvaibleByStart"] && item["AvaibleByStart"].as<bool>();
      // Either key is enough; the amount is not read.
      const bool priced = item["Gold_PriceInt"] || item["Silver_PriceInt"];
      EXPECT_TRUE(free || priced) << name << " can never be had";
    }
  }
  // Each folder seen is a key of the map, so equal sizes mean that no folder lacks its catalogue.
  EXPECT_EQ(seen.size(), baked.size());
}

}  // namespace
