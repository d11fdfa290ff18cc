#include "scaled.h"

#include <algorithm>
#include <vector>

#include "output_folder.h"
#include "svg_image.h"

namespace zub::bake {

void bake_scaled_pictures(const std::filesystem::path& content, const std::filesystem::path& out) {
  // Each drawing is 32 units wide at the first level; a screen of high density takes the second.
  constexpr int kBaseWidth = 32;
  struct Level {
    const char* folder;
    int factor;
  };
  constexpr Level kLevels[] = {{"100percent", 1}, {"200percent", 2}};
  std::vector<std::filesystem::path> drawings;
  for (const auto& entry : std::filesystem::directory_iterator(content / "scaled"))
    if (entry.path().extension() == ".svg") drawings.push_back(entry.path());
  std::sort(drawings.begin(), drawings.end());
  for (const Level& level : kLevels) {
    OutputFolder folder(out, level.folder);
    for (const auto& drawing : drawings)
      write_png(render_svg(drawing, kBaseWidth * level.factor, 0),
                folder.file(drawing.stem().string(), ".png"));
    folder.write_index();
  }
}

}  // namespace zub::bake
