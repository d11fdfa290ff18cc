// The pictures drawn from the fighters: the cut-out arithmetic, the move icons' content and the archive
// the server hands out.
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <set>

#include "content_file.h"
#include "cutout.h"
#include "icon_content.h"
#include "server_content.h"

namespace zub::bake::pictures {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(ZUB_SOURCE_ROOT) / "content";

// A 4 x 4 capture, first row at the bottom: key everywhere but a red 2 x 2 block at the top left and
// one pixel half mixed with the key beside it.
TEST(PicturesTest, CutOutClearsTheKeyAndFitsTheFigureInTheMiddle) {
  std::vector<unsigned char> capture;
  for (int row = 0; row < 4; ++row)
    for (int x = 0; x < 4; ++x) {
      const bool red = row >= 2 && x < 2, edge = row == 3 && x == 2;
      const unsigned char pixel[4] = {static_cast<unsigned char>(red    ? 200
                                                                 : edge ? 100
                                                                        : 0),
                                      static_cast<unsigned char>(red    ? 20
                                                                 : edge ? 128
                                                                        : 255),
                                      0, 255};
      capture.insert(capture.end(), pixel, pixel + 4);
    }
  const Image layer = cut_out(4, 4, capture.data());
  EXPECT_EQ(layer.at(3, 3).w, 0);                     // the key is clear
  EXPECT_NEAR(layer.at(0, 0).x, 200 / 255.0f, 0.01);  // upright: the block is at the top
  EXPECT_EQ(layer.at(0, 0).w, 1);
  EXPECT_GT(layer.at(2, 0).w, 0);  // the edge keeps part of its coverage
  EXPECT_LT(layer.at(2, 0).w, 1);
  EXPECT_LE(layer.at(2, 0).y, layer.at(2, 0).x);  // and loses the key's green
  const Box box = coverage(layer);
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.y, 0);
  EXPECT_EQ(box.width, 3);
  EXPECT_EQ(box.height, 2);

  // Fitted into 8 pixels without a margin, the three columns fill the width and sit in the middle.
  const Image fitted = fit_square(layer, box, 8, 0);
  EXPECT_EQ(fitted.at(0, 3).w, 1);
  EXPECT_NEAR(fitted.at(0, 3).x, 200 / 255.0f, 0.02);
  EXPECT_EQ(fitted.at(0, 0).w, 0);  // above the figure stays clear
  EXPECT_EQ(fitted.at(4, 7).w, 0);
  EXPECT_EQ(fit_square(layer, Box{}, 8, 0).at(4, 4).w, 0);  // nothing drawn: a clear picture
}

TEST(PicturesTest, OverLaysTheFigureOnTheShapeBehindIt) {
  Image top(1, 2, glm::vec4(0)), bottom(1, 2, glm::vec4(0, 0, 1, 1));
  top.set(0, 0, glm::vec4(1, 0, 0, 1));
  const Image both = over(top, silhouette(bottom, glm::vec3(0, 1, 0)));
  EXPECT_EQ(both.at(0, 0), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(both.at(0, 1), glm::vec4(0, 1, 0, 1));
}

// Every move of the catalogue gets an icon, drawn from a clip that the content has.
TEST(PicturesTest, EveryMoveHasAClipToBeDrawnFrom) {
  std::set<std::string> clips;
  for (const auto& f : fs::directory_iterator(kContent / "clips")) {
    const YAML::Node clip = YAML::LoadFile(f.path().string());
    if (clip["name"]) clips.insert(clip["name"].as<std::string>());
    if (clip["partner"] && clip["partner"]["name"]) clips.insert(clip["partner"]["name"].as<std::string>());
  }
  const MoveIcons icons = read_move_icons(kContent);
  ASSERT_EQ(icons.sets.size(), 2u);
  EXPECT_EQ(icons.sets[0].folder, "MoveSprites");
  EXPECT_EQ(icons.sets[1].folder, "GroundSprites");
  for (const IconSet& set : icons.sets) {
    EXPECT_FALSE(set.moves.empty());
    for (const IconMove& m : set.moves) {
      EXPECT_TRUE(clips.count(m.clip)) << m.name << " is drawn from a missing clip " << m.clip;
      if (!m.partner.empty()) {
        EXPECT_TRUE(clips.count(m.partner)) << m.name << ": " << m.partner;
      }
    }
  }
}

TEST(PicturesTest, AMisspeltMoveStopsTheBakeAtItsLine) {
  const fs::path root = fs::temp_directory_path() / ("zub_icons_" + std::to_string(::getpid()));
  fs::create_directories(root / "pictures");
  fs::create_directories(root / "moves");
  std::ofstream(root / "moves/standup.yaml") << "folder: MovesPrefab\nmoves:\n  - {template: Jab}\n";
  std::ofstream(root / "moves/ground.yaml") << "folder: GroundPrefabs\nmoves: []\n";
  std::ofstream(root / "pictures/move_icons.yaml")
      << "size: 64\nfighter: A\npartner: B\nview: [1, 0, 0]\nmoves:\n  Jab: {clip: LeftJab}\n  Jba: {clip: "
         "X}\n";
  try {
    read_move_icons(root);
    ADD_FAILURE() << "a move the catalogue lacks was taken";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("move_icons.yaml:7: no move \"Jba\""), std::string::npos)
        << e.what();
  }
  fs::remove_all(root);
}

TEST(PicturesTest, TheArchiveHoldsEveryFileByItsPathUnderTheFolder) {
  const fs::path root = fs::temp_directory_path() / ("zub_archive_" + std::to_string(::getpid()));
  fs::create_directories(root / "in/TrainingBag");
  fs::create_directories(root / "in/TrainingRope");
  std::ofstream(root / "in/TrainingBag/Seq0.jpg") << "bag0";
  std::ofstream(root / "in/TrainingBag/Seq1.jpg") << "bag1";
  std::ofstream(root / "in/TrainingRope/Seq0.jpg") << "rope";
  const std::vector<std::string> expected = {"TrainingBag/Seq0.jpg", "TrainingBag/Seq1.jpg",
                                             "TrainingRope/Seq0.jpg"};
  EXPECT_EQ(archive_entries(root / "in"), expected);
  EXPECT_TRUE(archive_entries(root / "missing").empty());

  write_archive(root / "in", root / "out.zip");
  int error = 0;
  zip_t* zip = zip_open((root / "out.zip").string().c_str(), ZIP_RDONLY, &error);
  ASSERT_NE(zip, nullptr);
  ASSERT_EQ(zip_get_num_entries(zip, 0), 3);
  for (zip_int64_t i = 0; i < 3; ++i) EXPECT_EQ(zip_get_name(zip, i, 0), expected[static_cast<size_t>(i)]);
  char text[8] = {};
  zip_file_t* rope = zip_fopen(zip, "TrainingRope/Seq0.jpg", 0);
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(zip_fread(rope, text, sizeof text - 1), 4);
  EXPECT_STREQ(text, "rope");
  zip_fclose(rope);
  zip_close(zip);
  fs::remove_all(root);
}

}  // namespace
}  // namespace zub::bake::pictures
