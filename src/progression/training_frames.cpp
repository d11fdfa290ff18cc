/*
 * Downloads numbered training pictures one request at a time and keeps them under the data folder.
 * The download routine builds an address from the current folder and frame counters, awaits the
 * answer and hands the bytes to SaveData, whose result decides between the next frame and the next
 * folder. SaveData checks the relative path, prefers a copy already kept, and otherwise tries the
 * folders that passed a write probe. Progress lives in the component's fields, which StartDownload
 * resets before it starts the routine.
 */
#include "progression/training_frames.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/device/data_folder.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/random.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/training_rules.h"

namespace zub {

std::filesystem::path training_frame_file(const std::filesystem::path& root, std::string_view folder, int n) {
  return root / std::string(folder) / fmt::format("Seq{}.jpg", n);
}

std::string training_frame_address(std::string_view base, std::string_view project, std::string_view folder,
                                   int n) {
  return fmt::format("{}{}/{}/Seq{}.jpg", base, project, folder, n);
}

namespace persistent {

// Tests by really creating and deleting a file instead of reading permission bits. The random name
// keeps the probe from landing on a file that is already there.
bool IsDirectoryWritable(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return false;
  const auto probe = path / fmt::format(".probe-{:016x}", random().next());
  {
    // The inner block closes the stream before the probe is removed, because some platforms refuse
    // to delete an open file.
    std::ofstream out(probe);
    if (!out) return false;
  }
  // Gives false when the deletion fails, so a folder that takes files but won't release them
  // counts as not writable.
  return std::filesystem::remove(probe, ec);
}

std::optional<std::filesystem::path> GetPersistentDataPath(std::span<const std::string> components) {
  std::filesystem::path path = std::filesystem::path("/");
  for (const std::string& c : components) path /= c;
  std::error_code ec;
  // Only the last component may be missing: for {"a", "b", "c"}, /a/b must exist and /a/b/c is
  // created if needed. An empty list would mean the root itself and is refused.
  if (components.empty() || !std::filesystem::is_directory(path.parent_path(), ec)) return std::nullopt;
  if (!std::filesystem::exists(path, ec)) {
    log::info("creating directory: {}", path.string());
    std::filesystem::create_directory(path, ec);
    if (ec) return std::nullopt;
  }
  if (IsDirectoryWritable(path)) return path;
  log::warn("persistent data path not writable: {}", path.string());
  return std::nullopt;
}

namespace {
// A relative path stays below its folder: not absolute, no root name, no "..".
bool stays_inside(std::string_view relativePath) {
  const std::filesystem::path p{std::string(relativePath)};
  if (relativePath.empty() || p.is_absolute() || p.has_root_path()) return false;
  // Compares whole components, so "a..b/x" passes, while "a/../b" is refused even though it would
  // end up inside the folder.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// The data folder as its components, so that the same routine checks it that checks any other.
std::vector<std::string> components_of(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  // relative_path drops the root, which GetPersistentDataPath puts back. A trailing slash leaves
  // an empty last part, hence the check: "/data/app/" becomes "data" and "app".
  for (const auto& part : std::filesystem::absolute(folder).lexically_normal().relative_path())
    if (!part.empty()) out.push_back(part.string());
  return out;
}
}  // namespace

bool FileExists(const std::filesystem::path& path, std::string_view relativePath) {
  std::error_code ec;
  // The path check comes first, so a refused path never reaches the disk.
  return stays_inside(relativePath) && std::filesystem::is_directory(path, ec) &&
         std::filesystem::is_regular_file(path / std::string(relativePath), ec);
}

// Not a plain getter: each call with a data folder set repeats the write probe and may create the
// folder. The list is empty when no folder is set or the probe fails.
std::vector<std::filesystem::path> persistentDataPaths() {
  std::vector<std::filesystem::path> paths;
  if (data_folder().empty()) return paths;
  if (auto internal = GetPersistentDataPath(components_of(data_folder()))) paths.push_back(*internal);
  return paths;
}

std::optional<std::filesystem::path> persistentDataPath() {
  auto paths = persistentDataPaths();
  if (paths.empty()) return std::nullopt;
  return paths.front();
}

std::optional<std::filesystem::path> GetPersistentFile(std::string_view relativePath) {
  if (relativePath.empty()) return std::nullopt;
  for (const auto& folder : persistentDataPaths())
    if (FileExists(folder, relativePath)) return folder / std::string(relativePath);
  return std::nullopt;
}

namespace {
// Into a file beside the target, renamed over it once complete: a reader never meets half a file.
bool write_whole(const std::filesystem::path& file, std::span<const std::uint8_t> data) {
  std::error_code ec;
  // An error here is not checked on its own; if the folder is missing, opening the partial file
  // fails and the stream check below reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  // Kept in the target's own folder so that the rename stays within one file system.
  const auto partial = std::filesystem::path(file.string() + ".part");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closed before the check because buffered bytes may only be written now, and a full disk
    // would show up here.
    out.close();
    if (!out) {
      log::warn("couldn't save data to: {}", file.string());
      std::filesystem::remove(partial, ec);
      return false;
    }
  }
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    log::warn("couldn't save data to: {}: {}", file.string(), ec.message());
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}
}  // namespace

bool SaveData(std::string_view relativePath, std::span<const std::uint8_t> data, std::size_t pathIndex) {
  if (!stays_inside(relativePath)) {
    log::warn("couldn't save data to: {}: not a path inside the data folder", relativePath);
    return false;
  }
  // A failed write to the existing copy falls through to the folder loop. A nonzero pathIndex
  // skips this lookup, and one past the last folder makes the save fail.
  if (pathIndex == 0)
    if (auto existing = GetPersistentFile(relativePath))
      if (write_whole(*existing, data)) return true;
  const auto folders = persistentDataPaths();
  for (std::size_t i = pathIndex; i < folders.size(); ++i)
    if (write_whole(folders[i] / std::string(relativePath), data)) return true;
  log::warn("couldn't save data to any persistent data path");
  return false;
}

}  // namespace persistent

void My_Download::Start() { StartDownload(); }

void My_Download::StartDownload() {
  FolderCounter = 0;
  DownloadingInt = 0;
  fetched = 0;
  answered = false;
  finished_ = false;
  set_bar(0);
  if (ProgressText != nullptr) ProgressText->text = "DOWNLOADING";
  if (ShownWhileDownloading != nullptr) ShownWhileDownloading->set_active(true);
  // Ends an earlier run first; two routines would advance the same counters and skip frames.
  stop_routines();
  start_routine(Test());
}

void My_Download::set_bar(float fraction) {
  if (ProgressDownloadBar == nullptr) return;
  // Clamped because a folder may hold more frames than expected: 12 of 10 would give 1.2 and push
  // the fill past its strip.
  if (auto* rect = ProgressDownloadBar->object().get<RectTransform>())
    rect->anchor_max.x = std::clamp(fraction, 0.0f, 1.0f);
}

Routine My_Download::Test() {
  const std::string base = settings().content_base;
  while (FolderCounter < static_cast<int>(SubFolderOnServer.size())) {
    // This reference is held across the await below, so SubFolderOnServer must not be changed
    // while a download runs.
    const std::string& folder = SubFolderOnServer[static_cast<std::size_t>(FolderCounter)];
    GeneratedURL = training_frame_address(base, ProjectFolderString, folder, DownloadingInt);
    log::debug("DL: {}", GeneratedURL);
    const net::HttpAnswer answer = co_await net::get(GeneratedURL);
    // A 404 is the server's answer that the folder has no more frames.
    if (answer.status > 0) answered = true;
    // SaveData runs only for a successful answer. A failed save has the same effect as a missing
    // frame: the folder ends there.
    const bool saved =
        answer.ok() &&
        persistent::SaveData(fmt::format("{}/Seq{}.jpg", folder, DownloadingInt), answer.bytes());
    if (saved) {
      ++fetched;
      const std::size_t f = static_cast<std::size_t>(FolderCounter);
      // A folder without a count, or with a count below 1, is taken as 1, which avoids dividing by
      // zero. With 10 expected, saving frame 4 sets the bar to 5/10.
      const int expected = f < SubfolderFileCount.size() ? std::max(SubfolderFileCount[f], 1) : 1;
      set_bar(static_cast<float>(DownloadingInt + 1) / static_cast<float>(expected));
      ++DownloadingInt;
    }
    // With most_frames at 3, Seq0 to Seq2 are saved and the counter reaching 3 moves on without
    // asking for Seq3. Without a connection, each folder still costs one failed request.
    if (!saved || DownloadingInt >= most_frames) {
      log::debug("Next Folder");
      DownloadingInt = 0;
      ++FolderCounter;
      set_bar(0);
    }
  }
  finished_ = true;
  // Depends on whether the server answered, not on frames saved: a run that met only 404s still
  // ends on "DONE" with fetched at 0.
  set_bar(answered ? 1 : 0);
  if (ProgressText != nullptr) ProgressText->text = answered ? "DONE" : "OFFLINE";
  // Finished or failed, the strip would only be clutter.
  if (ShownWhileDownloading != nullptr) ShownWhileDownloading->set_active(false);
}

}  // namespace zub
