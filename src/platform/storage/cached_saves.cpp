/*
 * Maps save paths onto table rows ordered by file and then tag. Each call first splits its path; a
 * path with a tag reaches one row, and one without a tag stands for all rows of the file.
 * Whole-file work relies on the ordering, which keeps the rows of a file next to each other.
 */
#include "platform/storage/cached_saves.h"

#include "platform/log.h"

namespace zub {

// "A.txt?tag=Gold" gives "A.txt" and "Gold". "A.txt?tag=" gives an empty tag, which still names
// one row and not the whole file.
SavePath parse_save_path(std::string_view path) {
  constexpr std::string_view kTag = "?tag=";
  auto at = path.find(kTag);
  if (at == std::string_view::npos) return {std::string(path), std::nullopt};
  return {std::string(path.substr(0, at)), std::string(path.substr(at + kTag.size()))};
}

std::vector<SaveKey> CachedSaves::keys_of(const std::string& file) const {
  // The empty tag sorts before every other, so the scan starts at the file's first row and stops
  // at the next file.
  return table_.keys_from({file, ""}, [&](const SaveKey& key) { return key.file == file; });
}

bool CachedSaves::exists(std::string_view path) const {
  SavePath at = parse_save_path(path);
  if (at.tag) return table_.find(SaveKey{at.file, *at.tag}) != nullptr;
  return !keys_of(at.file).empty();
}

std::optional<StoredValue> CachedSaves::get(std::string_view path) const {
  SavePath at = parse_save_path(path);
  if (!at.tag) return std::nullopt;
  const StoredValue* value = table_.find(SaveKey{at.file, *at.tag});
  return value ? std::optional(*value) : std::nullopt;
}

void CachedSaves::set(std::string_view path, StoredValue value) {
  SavePath at = parse_save_path(path);
  if (!at.tag) {
    log::error("a value can only be saved at a tag, not at the whole file \"{}\"", path);
    return;
  }
  table_.set({std::move(at.file), std::move(*at.tag)}, std::move(value));
}

void CachedSaves::remove(std::string_view path) {
  SavePath at = parse_save_path(path);
  if (at.tag) {
    table_.remove({std::move(at.file), std::move(*at.tag)});
    return;
  }
  for (auto& key : keys_of(at.file)) table_.remove(std::move(key));
}

void CachedSaves::remove_all() {
  for (auto& key : table_.keys_from({}, [](const SaveKey&) { return true; })) table_.remove(std::move(key));
}

std::vector<std::string> CachedSaves::tags(std::string_view file) const {
  std::vector<std::string> tags;
  // A tag in the given path is ignored; only its file part counts.
  for (auto& key : keys_of(parse_save_path(file).file)) tags.push_back(std::move(key.tag));
  return tags;
}

std::vector<std::string> CachedSaves::files() const {
  std::vector<std::string> files;
  for (auto& key : table_.keys_from({}, [](const SaveKey&) { return true; })) {
    // Rows of one file are adjacent, so comparing with the last name added is enough to list each
    // file once.
    if (files.empty() || files.back() != key.file) files.push_back(std::move(key.file));
  }
  return files;
}

}  // namespace zub
