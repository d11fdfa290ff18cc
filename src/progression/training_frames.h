#pragma once
// The training pictures: folders of numbered JPEG frames ("Seq0.jpg", "Seq1.jpg", ...) under the data
// folder, fetched from the content server folder by folder. A folder ends at its first missing frame,
// and after the most frames at the latest.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "progression/training_rules.h"

namespace zub {

class Image;
class Object;
class Text;

// The folder of the assets that holds the game's own pictures, one folder each as on the server.
inline constexpr std::string_view kPackagedTrainingFolder = "Training";

// Frame n of a folder, below `root`.
std::filesystem::path training_frame_file(const std::filesystem::path& root, std::string_view folder, int n);
// Its address on the content server: base (ending in "/") + project + "/" + folder + "/Seq" + n + ".jpg".
std::string training_frame_address(std::string_view base, std::string_view project, std::string_view folder,
                                   int n);

// The places where the game keeps downloaded files. On this platform that is the data folder alone.
namespace persistent {
// True when the folder exists and a file can be made in it and removed again.
bool IsDirectoryWritable(const std::filesystem::path& path);
// The folder made of the components below the root, created when its parent exists; none when it is
// not writable or cannot be made.
std::optional<std::filesystem::path> GetPersistentDataPath(std::span<const std::string> components);
// True when the folder exists and holds the relative path as a file. A relative path that is absolute
// or climbs out with ".." is never in the folder.
bool FileExists(const std::filesystem::path& path, std::string_view relativePath);
// The folders to keep files in, in order of preference.
std::vector<std::filesystem::path> persistentDataPaths();
// The first of them; none when there is none.
std::optional<std::filesystem::path> persistentDataPath();
// The first kept copy of a file; none for an empty path or where no folder has it.
std::optional<std::filesystem::path> GetPersistentFile(std::string_view relativePath);
// Writes the bytes whole, or leaves what was there: into the folder that holds the file already,
// else into the first folder (from `pathIndex`) that takes it. False, logged, when none does, and for
// a relative path that would leave the folder.
bool SaveData(std::string_view relativePath, std::span<const std::uint8_t> data, std::size_t pathIndex = 0);
}  // namespace persistent

// Fetches every training folder when it starts, frame by frame, with a bar over each folder's
// expected frame count. The bar ends on "DONE" when the server answered, and says so when it did not;
// the strip that holds it is shown only while the download runs.
class My_Download : public Component {
 public:
  std::string ProjectFolderString;             // the project folder on the server
  std::vector<std::string> SubFolderOnServer;  // the folders, in download order
  std::vector<int> SubfolderFileCount;         // the frames expected per folder, for the bar
  Image* ProgressDownloadBar = nullptr;        // a fill whose right edge shows the folder's progress
  Text* ProgressText = nullptr;
  Object* ShownWhileDownloading = nullptr;  // the bar's strip: shown from the start until the end
  std::string GeneratedURL;                 // the address of the last frame asked for
  int DownloadingInt = 0;                   // the next frame of the current folder
  int FolderCounter = 0;                    // the current folder
  int most_frames = kMostTrainingFrames;    // a folder ends after this many frames at the latest
  int fetched = 0;                          // frames written since the start
  bool answered = false;                    // the server answered at least one request

  void Start() override;
  void StartDownload();
  bool finished() const { return finished_; }

 private:
  Routine Test();
  void set_bar(float fraction);
  bool finished_ = false;
};

}  // namespace zub
