#pragma once
// The game's templates: fighter records in the resource folder "Fighters" and catalogue items
// ("GlovesPrefab", "ShortsPrefab", ...), each folder in content order. The game asks for one by path,
// "Fighters/" + name; an instance is a copy of the record.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/fighter_stats.h"
#include "fighter/skin_script.h"

namespace zub {

inline constexpr std::string_view kFightersFolder = "Fighters";
inline constexpr std::string_view kShortsFolder = "ShortsPrefab";
inline constexpr std::string_view kGlovesFolder = "GlovesPrefab";
inline constexpr std::string_view kTattoosFolder = "TattoosPrefab";
inline constexpr std::string_view kHairsFolder = "HairsPrefab";
inline constexpr std::string_view kBeardsFolder = "BeardsPrefab";

template <class Record>
class TemplateFolder {
 public:
  explicit TemplateFolder(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  void add(std::string name, Record record) {
    names_.push_back(std::move(name));
    records_.push_back(std::move(record));
  }
  // By name within the folder; null when missing.
  const Record* get(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return &records_[i];
    return nullptr;
  }
  // By path, "Folder/Name"; null when the folder or the name is another.
  const Record* find(std::string_view path) const {
    if (path.size() <= folder_.size() || path.substr(0, folder_.size()) != folder_ ||
        path[folder_.size()] != '/')
      return nullptr;
    return get(path.substr(folder_.size() + 1));
  }
  std::span<const Record> all() const { return records_; }
  std::span<const std::string> names() const { return names_; }

 private:
  std::string folder_;
  std::vector<std::string> names_;
  std::vector<Record> records_;
};

struct Templates {
  TemplateFolder<FighterStats> fighters{std::string(kFightersFolder)};
  std::vector<TemplateFolder<SkinScript>> items;

  // An item folder; an empty one when the content has none of that name.
  const TemplateFolder<SkinScript>& item_folder(std::string_view folder) const;
};

// Reads content_root/fighters and content_root/items. A wrong key, a bad value or a template missing
// from the order stops loading with one content::Error naming the file and line.
Templates load_templates(const std::filesystem::path& content_root);

// The templates of the running game, set once at start.
const Templates& templates();
void set_templates(Templates loaded);

}  // namespace zub
