/*
 * Builds the ordered lists of names that the editor's pages cycle through, joining catalogue flags
 * with the player's owned-item files. Each list follows catalogue order and is a snapshot, so a
 * later purchase appears only once the list is built again. position_of maps a saved name back to
 * an index in such a list.
 */
#include "editor/editor_catalogues.h"

#include <algorithm>

#include "fighter/fighter_file_read.h"
#include "fighter/store_keys.h"
#include "platform/storage/stores.h"

namespace zub::editor {
namespace {

// An item is owned if its name exists as a tag in the file; the stored value is not read.
bool owned_item(std::string_view owned_file, std::string_view name) {
  return saves().exists(tag_path(owned_file, name));
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<std::string> starter_names(const TemplateFolder<SkinScript>& folder) {
  std::vector<std::string> names;
  for (const SkinScript& item : folder.all())
    if (item.AvaibleByStart) names.push_back(item.NameString);
  return names;
}

std::vector<std::string> tattoo_names(const TemplateFolder<SkinScript>& folder) {
  std::vector<std::string> names{""};
  for (const SkinScript& item : folder.all()) {
    if (item.AvaibleByStart) names.push_back(item.NameString);
    if (owned_item(files::ALL_MY_TATTOO, item.NameString)) names.push_back(item.NameString);
  }
  return names;
}

std::vector<std::string> hair_names(const TemplateFolder<SkinScript>& folder) {
  std::vector<std::string> names;
  for (const SkinScript& item : folder.all())
    if (item.AvaibleByStart || owned_item(files::ALL_MY_HAIRS, item.NameString))
      names.push_back(item.NameString);
  return names;
}

GloveLists glove_lists(const TemplateFolder<SkinScript>& gloves) {
  GloveLists lists;
  // A starter goes to both lists whatever its style, an owned pair only to its own. A starter that
  // is also owned and has MuayThai set therefore appears once in kickboxing and twice in thai.
  for (const SkinScript& item : gloves.all()) {
    if (item.AvaibleByStart) {
      lists.kickboxing.push_back(item.NameString);
      lists.thai.push_back(item.NameString);
    }
    if (owned_item(files::ALL_MY_GLOVES, item.NameString))
      (item.MuayThai ? lists.thai : lists.kickboxing).push_back(item.NameString);
  }
  return lists;
}

std::vector<std::string> shorts_cycle(const std::vector<std::string>& thai_gloves,
                                      const TemplateFolder<SkinScript>& shorts) {
  // The glove list must stay an unchanged prefix, repeats included, because Custom_Clothes uses
  // one index for both lists. Gloves A, B with shorts B, C give A, B, C.
  std::vector<std::string> cycle = thai_gloves;
  for (const SkinScript& item : shorts.all())
    if ((item.AvaibleByStart || owned_item(files::ALL_MY_SHORTS, item.NameString)) &&
        item.NameString != kNoShortsMarker && !contains(cycle, item.NameString))
      cycle.push_back(item.NameString);
  return cycle;
}

int position_of(const std::vector<std::string>& names, const std::string& name, int kept) {
  // Searches from the back so that a doubled item opens at its last copy and the next press shows
  // something new. In A, B, B, C the name B gives 3 - 1 = 2, and the next step reaches C.
  const auto it = std::find(names.rbegin(), names.rend(), name);
  return it == names.rend() ? kept : int(names.rend() - it) - 1;
}

}  // namespace zub::editor
