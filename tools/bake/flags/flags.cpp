/*
 * Bakes the flag pictures into two folders, one keyed by country code and one by catalogue name. A
 * neutral flag is drawn first, then each country row is resolved to one picture that goes to both
 * folders. Aliases follow and add files to the code folder alone. The two indexes are written
 * last, after the pictures.
 */
#include "flags.h"

#include <fmt/format.h>

#include <cctype>
#include <string>

#include "content_file.h"
#include "image.h"
#include "output_folder.h"

namespace zub::bake {
namespace {

constexpr int kWidth = 320, kHeight = 240;  // the packaged pictures' size

// No country's colours: slate over grey, split by a white band, with a white ring in the middle.
Image neutral_flag() {
  const glm::vec4 slate(0.27f, 0.31f, 0.36f, 1.0f), grey(0.62f, 0.65f, 0.68f, 1.0f),
      white(0.95f, 0.95f, 0.95f, 1.0f);
  Image flag(kWidth, kHeight, slate);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Rows count from the top, so `band` is negative in the upper half; with a height of 240 the
      // white stripe covers rows 112 to 128.
      const float band = static_cast<float>(y) - kHeight / 2.0f;
      const float ring = glm::length(glm::vec2(x - kWidth / 2.0f, band));
      if (band > 0) flag.set(x, y, grey);
      if (std::abs(band) < 9.0f || (ring > 46.0f && ring < 62.0f)) flag.set(x, y, white);
      // Runs last so that the disc inside the ring paints over the stripe; its middle row, where
      // `band` is 0, takes slate.
      if (ring <= 46.0f) flag.set(x, y, band > 0 ? grey : slate);
    }
  return flag;
}

std::string lower(std::string code) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

void bake_flags(const std::filesystem::path& content, const std::filesystem::path& flag_pictures,
                const std::filesystem::path& out) {
  const ContentFile file(content / "countries" / "countries.yaml");
  file.only_keys(file.root(), {"countries", "shown_only", "aliases"});
  OutputFolder real(out, "RealFlags"), named(out, "Flags");
  const Image neutral = neutral_flag();
  auto picture = [&](const YAML::Node& at, const std::string& code) {
    if (code == "XX") return neutral;
    const auto path = flag_pictures / (lower(code) + ".png");
    if (!std::filesystem::exists(path))
      file.fail(at, fmt::format("no flag picture for \"{}\": give its `flag`", code));
    return read_png(path);
  };
  for (const YAML::Node& row : file.need(file.root(), "countries")) {
    file.only_keys(row, {"code", "name", "shown", "continent", "point", "languages", "flag"});
    const std::string code = file.text(row, "code");
    // `flag` may borrow another code's picture, yet the files keep the row's own code and name.
    const Image flag = picture(row, file.text_or(row, "flag", code));
    write_png(flag, real.file(code, ".png"));
    write_png(flag, named.file(file.text(row, "name"), ".png"));
    if (code == "XX") write_png(flag, named.file(code, ".png"));  // the editable fighters' CountryName
  }
  if (const YAML::Node aliases = file.root()["aliases"])
    for (const auto& alias : aliases) {
      const std::string code = alias.second.as<std::string>();
      write_png(picture(alias.second, code), real.file(alias.first.as<std::string>(), ".png"));
    }
  real.write_index();
  named.write_index();
}

}  // namespace zub::bake
