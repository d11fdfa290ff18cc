// The content archive from the server: whatever it holds, nothing is written outside the folder it is
// unpacked into, and a refused archive is reported rather than half trusted.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "online/content_archive.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path root = fs::temp_directory_path() / ("zub-fuzz-archive-" + std::to_string(getpid()));
  const fs::path archive = root / "content.zip", folder = root / "data" / "inside";
  fs::remove_all(root);
  fs::create_directories(folder);
  {
    std::ofstream out(archive, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  (void)zub::unpack_content_archive(archive, folder, 1u << 20);
  // Only the archive itself and the folder may be found beside each other.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (path == archive || path == folder.parent_path()) continue;
    const auto relative = path.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") std::abort();
  }
  return 0;
}
