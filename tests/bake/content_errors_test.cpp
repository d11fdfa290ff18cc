// A designer's mistake stops the bake with the file and line that hold it.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "bodies_content.h"
#include "content_file.h"

namespace zub::bake {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, so callers can name nested paths, and replaces what the file
// held before.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A content folder that reads cleanly, a two-row morph source of one vertex, and the eye texture it names.
class BodiesContentTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. It must
  // be declared before content, which is built from it.
  fs::path root = fs::temp_directory_path() / ("zub_bake_content_" + std::to_string(::getpid()));
  fs::path content = root / "bodies";

  std::map<std::string, std::string> files = {
      {"athlete.yaml",
       "height: 1.8\n"
       "athlete:\n  macrodetails/a: 1\n"
       "shapes:\n  - name: Fat\n    targets:\n      macrodetails/b: 1\n"
       "  - name: Muscle\n    targets:\n      macrodetails/a: 0.5\n"},
      {"bodies.yaml",
       "eyes: Low-Poly\neye_colour: brown\neyebrows: eyebrow001\n"
       "painted_shorts:\n  colour: [10, 10, 10]\n  waist: 0.05\n  leg: 0.2\n"
       "part_shapes:\n  shorts: [Fat, Muscle]\n  hair: [Fat]\n  beard: [Muscle, Fat]\n"
       "bodies:\n  - name: Base\n    triangles: 9000\n    shorts:\n      waist: 0.07\n      leg: 0.4\n"
       "normal_maps:\n  - {name: Normal1, relief: 0.5}\n"
       "specular_maps:\n  - {name: Spec1, skin: 0.4, shorts: 0.1}\n"},
      {"skins.yaml", "- name: Skin1\n  source: young_caucasian_male\n"},
      {"hair.yaml", "- name: Short01\n  source: short01\n"},
      {"beards.yaml",
       "- name: Beard\n  top: 0.02\n  bottom: -0.07\n  back: 0\n  moustache: true\n  thickness: 0.004\n"},
      {"kits.yaml", "- name: Red\n  colour: [200, 20, 20]\n  trim: [255, 255, 255]\n"},
  };

  void SetUp() override {
    write(
        root / "list.json",
        R"({"targets": {"data/targets/macrodetails/a.target": [], "data/targets/macrodetails/b.target": []}})");
    // Twelve bytes for the two targets listed above at one vertex, six for each row.
    std::ofstream(root / "rows.bin", std::ios::binary).write(std::string(12, '\0').data(), 12);
    // The path follows from "eyes: Low-Poly" and "eye_colour: brown" in bodies.yaml; no texture is
    // written for violet, which a case below asks for.
    write(root / "data/proxies/eyes/Low-Poly/textures/brown_eye.png", "");
  }
  void TearDown() override { fs::remove_all(root); }

  // Writes all files anew on each call, so a mistake written by an earlier call does not linger on
  // disk.
  BodiesContent read() {
    for (const auto& [name, text] : files) write(content / name, text);
    const MorphRows rows(root / "rows.bin", root / "list.json", 1);
    return read_bodies_content(content, rows, root / "data");
  }
};

TEST_F(BodiesContentTest, ReadsTheShapesInIndexOrderAndTheBodies) {
  const BodiesContent c = read();
  // Stops the test here when the count is wrong, since the next lines index the list.
  ASSERT_EQ(c.recipe.shapes.size(), 2u);
  EXPECT_EQ(c.recipe.shapes[1].name, "Muscle");
  EXPECT_EQ(c.recipe.shapes[1].targets[0].first, "macrodetails/a");
  EXPECT_FLOAT_EQ(c.recipe.shapes[1].targets[0].second, 0.5f);
  // The beard's shapes keep the order written in bodies.yaml, Muscle first, and not that of the
  // recipe, where Fat comes first.
  EXPECT_EQ(c.beard_shapes, (std::vector<std::string>{"Muscle", "Fat"}));
  ASSERT_EQ(c.bodies.size(), 1u);
  // The body's own leg of 0.4, not the 0.2 of painted_shorts.
  EXPECT_FLOAT_EQ(c.bodies[0].shorts.leg, 0.4f);
  EXPECT_FLOAT_EQ(c.kits[0].colour.r, 200.0f / 255.0f);
}

TEST_F(BodiesContentTest, AMistakeNamesItsFileAndLine) {
  struct Case {
    const char* file;
    std::string from, to;  // a replacement in that file's good text
    std::string expected;  // the start of the message after the folder
  };
  const std::vector<Case> cases = {
      {"athlete.yaml", "macrodetails/b: 1", "macrodetails/c: 1",
       "athlete.yaml:7: no morph row \"macrodetails/c\""},
      {"athlete.yaml", "height: 1.8", "height: tall", "athlete.yaml:1: \"tall\" is not a number"},
      {"athlete.yaml", "height: 1.8", "height: 3", "athlete.yaml:1: \"height\" must lie between"},
      {"athlete.yaml", "  - name: Muscle", "  - name: Fat", "athlete.yaml:8: \"Fat\" is listed twice"},
      {"bodies.yaml", "eyebrows: eyebrow001", "eyebrows: eyebrow013",
       "bodies.yaml:3: \"eyebrow013\" are not allowed"},
      {"bodies.yaml", "beard: [Muscle, Fat]", "beard: [Muscle, Fit]",
       "bodies.yaml:11: no blend shape \"Fit\""},
      {"bodies.yaml", "    triangles: 9000", "    triangle: 9000",
       "bodies.yaml:14: unknown key \"triangle\""},
      {"bodies.yaml", "eye_colour: brown", "eye_colour: violet", "bodies.yaml:2: no eye colour \"violet\""},
      {"skins.yaml", "young_caucasian_male", "old_caucasian_male",
       "skins.yaml:2: \"old_caucasian_male\" is not an allowed skin"},
      {"hair.yaml", "source: short01", "source: Moustache",
       "hair.yaml:2: \"Moustache\" is not an allowed hair"},
      {"beards.yaml", "  thickness: 0.004", "", "beards.yaml:1: missing \"thickness\""},
      {"kits.yaml", "[200, 20, 20]", "[300, 20, 20]", "kits.yaml:2: a colour channel lies between 0 and 255"},
      {"bodies.yaml", "relief: 0.5", "relief: 9", "bodies.yaml:19: \"relief\" must lie between"},
  };
  const auto good = files;
  for (const Case& c : cases) {
    // Starts again from the good text, so that each case holds just its own mistake.
    files = good;
    std::string& text = files[c.file];
    const size_t at = text.find(c.from);
    // Catches a case whose text no longer occurs in the file; replace would otherwise throw on
    // npos. Only the first occurrence is changed.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    try {
      read();
      // Reached only when read() accepted the mistake; the loop still goes on to the remaining
      // cases.
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const ContentError& e) {
      // rfind from position 0 can match only at the very start, so this tests a prefix: the
      // folder, file, line and opening words must agree, while the rest of the message is free.
      EXPECT_EQ(std::string(e.what()).rfind((content / c.expected).string(), 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace zub::bake
