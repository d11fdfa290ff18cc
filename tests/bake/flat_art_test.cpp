// The flat art of the bake: flags for every country and fighter, overlays laid on the body, the logos.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include <yaml-cpp/yaml.h>

#include "content_file.h"
#include "flags.h"
#include "image.h"
#include "logo.h"
#include "overlays.h"

namespace zub::bake {
namespace {

namespace fs = std::filesystem;
// Runs the bakes of flags, overlays and logos and reads their PNG files back from disk. Tests of
// the shipped content bake into a temporary root and compare the results with the catalogues that
// name them, while tests of single rules write a small content tree under that root. Two tests
// feed in a mistake and expect a ContentError whose text names the file and line. The fixture
// removes the root after each test, so none sees another's output.
const fs::path kContent = fs::path(ZUB_SOURCE_ROOT) / "content";
const fs::path kFlagPictures = "/usr/share/iso-flags-png-320x240";

class FlatArt : public ::testing::Test {
 protected:
  // The process id keeps test runs that overlap in time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("zub_flat_art_" + std::to_string(::getpid()));
  void TearDown() override { fs::remove_all(root); }
  // Replaces an existing file. The stream is a temporary, closed at the end of its statement, so
  // the text is written out before a bake reads it.
  static void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(FlatArt, EveryCountryAndEveryFightersCountryHasAFlag) {
  if (!fs::exists(kFlagPictures)) GTEST_SKIP() << "the flag pictures are not installed";
  bake_flags(kContent, kFlagPictures, root);
  const YAML::Node catalogue = YAML::LoadFile((kContent / "countries/countries.yaml").string());
  // A set folds repeated codes, so a duplicate row cannot make up the count of 251 below.
  std::set<std::string> codes;
  for (const auto& row : catalogue["countries"]) {
    const auto code = row["code"].as<std::string>();
    codes.insert(code);
    EXPECT_TRUE(fs::exists(root / "RealFlags" / (code + ".png"))) << code;
  }
  EXPECT_EQ(codes.size(), 251u);
  EXPECT_TRUE(codes.count("XX") && codes.count("XK") && codes.count("AN") && !codes.count("BL"));
  EXPECT_TRUE(fs::exists(root / "RealFlags/UK.png"));
  const Image neutral = read_png(root / "RealFlags/XX.png");
  EXPECT_EQ(neutral.width, 320);
  EXPECT_NE(read_png(root / "RealFlags/GB.png").rgba, read_png(root / "RealFlags/FR.png").rgba);
  // RealFlags is looked up by country code, but Flags by the fighter's CountryName. Fighters
  // without that key are passed over.
  for (const auto& entry : fs::directory_iterator(kContent / "fighters")) {
    if (entry.path().extension() != ".yaml") continue;
    const YAML::Node fighter = YAML::LoadFile(entry.path().string());
    if (!fighter["CountryName"]) continue;
    const auto country = fighter["CountryName"].as<std::string>();
    EXPECT_TRUE(fs::exists(root / "Flags" / (country + ".png")))
        << entry.path().filename() << ": " << country;
  }
}

TEST_F(FlatArt, ACountryWithoutAFlagPictureStopsTheBakeAtItsLine) {
  write(root / "content/countries/countries.yaml",
        "countries:\n  - {code: \"XX\", name: Unknown}\n  - {code: \"QQ\", name: Nowhere}\n");
  fs::create_directories(root / "pictures");
  try {
    bake_flags(root / "content", root / "pictures", root / "out");
    FAIL() << "baked";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("countries.yaml:3:"), std::string::npos) << e.what();
  }
}

// One quad facing +z that fills the whole texture: a front drawing inks it, a back drawing never does.
TEST_F(FlatArt, OverlaysInkOnlySkinThatFacesTheirView) {
  Mesh quad;
  // With the UVs below, u = (x + 1) / 2 and v = 1 - y / 2, so the top edge at y 2 is the first row
  // of the texture. The corners wind counter-clockwise seen from +z, which makes both triangles
  // face that way.
  quad.positions = {{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {-1, 2, 0}};
  quad.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  quad.materials = {{0, 1, 2, 0, 2, 3}};
  const std::string square =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
      "<rect width=\"10\" height=\"10\" fill=\"#102030\"/></svg>";
  write(root / "content/tattoos/square.svg", square);
  write(root / "content/cuts/square.svg", square);
  write(root / "content/tattoos/tattoos.yaml",
        "- {name: Front, drawing: square.svg, view: front, centre: [0.5, 1.0], size: [0.5, 0.5]}\n");
  write(root / "content/cuts/cuts.yaml",
        "- {name: Back, drawing: square.svg, view: back, centre: [0.0, 1.0], size: [1.0, 1.0]}\n");
  bake_overlays(root / "content", quad, root / "out");
  const Image front = read_png(root / "out/Tattoos/Front.png");
  const Image back = read_png(root / "out/Cuts/Back.png");
  // The square covers x 0.25 to 0.75 m and y 0.75 to 1.25 m: texels (640, 512) and (384, 512).
  EXPECT_GT(front.at(front.width * 5 / 8, front.height / 2).a, 0.8f);
  // Column 3/8 is u 0.375, so x = 2 * 0.375 - 1 = -0.25, outside the square; column 5/8 above is x
  // 0.25, its left edge.
  EXPECT_EQ(front.at(front.width * 3 / 8, front.height / 2).a, 0.0f);
  // Alpha is the fourth value of each pixel. The back square is centred on the quad, so its
  // position cannot explain an empty picture.
  for (size_t i = 3; i < back.rgba.size(); i += 4) ASSERT_EQ(back.rgba[i], 0) << "ink on skin facing away";

  write(root / "content/cuts/cuts.yaml",
        "- {name: Back, drawing: square.svg, view: back, centre: [0.0, 1.0], size: [1.0, 1.0]}\n"
        "- {name: Side, drawing: square.svg, view: above, centre: [0.0, 1.0], size: [1.0, 1.0]}\n");
  try {
    bake_overlays(root / "content", quad, root / "out");
    FAIL() << "baked";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("cuts.yaml:2:"), std::string::npos) << e.what();
  }
}

// Every tattoo item has its overlay, and the logos draw at the width of the title screen.
TEST_F(FlatArt, TheGamesTattoosAndLogosBake) {
  std::set<std::string> overlays;
  for (const auto& entry : YAML::LoadFile((kContent / "tattoos/tattoos.yaml").string()))
    overlays.insert(entry["name"].as<std::string>());
  for (const auto& item : YAML::LoadFile((kContent / "items/tattoos.yaml").string())["items"])
    EXPECT_TRUE(overlays.count(item["NameString"].as<std::string>())) << item["NameString"];
  bake_logos(kContent, root);
  for (const char* logo : {"zub", "promotion"}) {
    const Image image = read_png(root / "Logo" / (std::string(logo) + ".png"));
    EXPECT_EQ(image.width, 1024) << logo;
    // A fully clear picture of the right width would pass the check above but not this one.
    EXPECT_GT(image.at(image.width / 2, image.height / 2).a, 0.5f) << logo;
  }
}

}  // namespace
}  // namespace zub::bake
