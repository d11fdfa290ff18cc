#include "logo.h"

#include <algorithm>
#include <vector>

#include "output_folder.h"
#include "svg_image.h"

namespace zub::bake {

void bake_logos(const std::filesystem::path& content, const std::filesystem::path& out) {
  constexpr int kWidth = 1024;  // sharp on a 1080p title screen and on the canvas print
  std::vector<std::filesystem::path> drawings;
  for (const auto& entry : std::filesystem::directory_iterator(content / "logo"))
    if (entry.path().extension() == ".svg") drawings.push_back(entry.path());
  std::sort(drawings.begin(), drawings.end());
  OutputFolder logos(out, "Logo");
  // A height of 0 keeps the drawing's own aspect.
  for (const auto& drawing : drawings)
    write_png(render_svg(drawing, kWidth, 0), logos.file(drawing.stem().string(), ".png"));
  logos.write_index();
}

}  // namespace zub::bake
