/*
 * Reads the two intro cuts and checks that their times fit together before anything is drawn.
 * `read_cut` takes the length first, because it bounds the times read after it: blows fall within
 * the cut, the logo drops, lands and then sweeps, and the freeze comes no earlier than the
 * landing. A broken rule goes to `ContentFile::fail` with the node at fault.
 */
#include "intro_content.h"

#include <algorithm>

#include "content_file.h"

namespace zub::bake::pictures {
namespace {

constexpr float kShortest = 3, kLongest = 5;  // seconds of a cut
constexpr float kSweepSeconds = 0.5f;         // the light band on the logo, as the video draws it
constexpr float kStillSeconds = 0.5f;         // at least this long, the last picture does not move

// Two plain numbers with no range check, and the first may be the larger: the camera can drift
// either way.
glm::vec2 pair(const ContentFile& file, const YAML::Node& map, const char* key) {
  const YAML::Node n = file.need(map, key);
  if (!n.IsSequence() || n.size() != 2) file.fail(n, std::string("\"") + key + "\" must be [from, to]");
  return {file.number(n[0]), file.number(n[1])};
}

IntroCut read_cut(const ContentFile& file, const YAML::Node& c) {
  file.only_keys(c, {"fighters", "blows", "camera", "seconds", "logo", "freeze"});
  IntroCut cut;
  const YAML::Node fighters = file.need(c, "fighters");
  if (!fighters.IsSequence() || fighters.size() != 2) file.fail(fighters, "\"fighters\" names two fighters");
  cut.left = fighters[0].as<std::string>();
  cut.right = fighters[1].as<std::string>();
  cut.timing.seconds = file.number(c, "seconds", kShortest, kLongest);
  const YAML::Node blows = file.need(c, "blows");
  if (!blows.IsSequence()) file.fail(blows, "\"blows\" must be a list");
  for (const YAML::Node& b : blows) {
    file.only_keys(b, {"by", "strike", "reaction", "at"});
    IntroBlow blow;
    const std::string by = file.text(b, "by");
    if (by != "left" && by != "right") file.fail(b, "\"by\" must be left or right");
    blow.by_left = by == "left";
    blow.strike = file.text(b, "strike");
    blow.reaction = file.text(b, "reaction");
    blow.at = file.number(b, "at", 0, cut.timing.seconds);
    cut.blows.push_back(blow);
  }
  const YAML::Node camera = file.need(c, "camera");
  file.only_keys(camera, {"yaw", "distance", "height"});
  cut.yaw = pair(file, camera, "yaw");
  cut.distance = pair(file, camera, "distance");
  cut.height = file.number(camera, "height", 0.3f, 4);
  const YAML::Node logo = file.need(c, "logo");
  file.only_keys(logo, {"drop", "land", "sweep"});
  cut.timing.logo_drop = file.number(logo, "drop", 0, cut.timing.seconds);
  // At least 0.05 s after the drop, so the fall always takes some time.
  cut.timing.logo_land = file.number(logo, "land", cut.timing.logo_drop + 0.05f, cut.timing.seconds);
  cut.timing.sweep = file.number(logo, "sweep", cut.timing.logo_land, cut.timing.seconds);
  cut.freeze = file.number(c, "freeze", cut.timing.logo_land, cut.timing.seconds);
  // The game keeps the last picture up while its first screen loads: it must be calm and whole.
  const float settled = std::max(cut.timing.sweep + kSweepSeconds, cut.freeze);
  // In a cut of 4 s with the sweep at 3.1 and the freeze at 3.2, the sweep ends at 3.6 and leaves
  // 0.4 s, which fails. A sweep at 2.9 ends at 3.4 and leaves 0.6 s, which passes.
  if (cut.timing.seconds - settled < kStillSeconds)
    file.fail(c, "the logo's sweep and the freeze must end 0.5 s before the cut does");
  return cut;
}

}  // namespace

IntroCuts read_intro_cuts(const std::filesystem::path& content) {
  const ContentFile file(content / "pictures" / "intro.yaml");
  file.only_keys(file.root(), {"packaged", "server"});
  // Both cuts are read whichever one the caller wants, so a mistake in either stops both intros.
  return {read_cut(file, file.need(file.root(), "packaged")),
          read_cut(file, file.need(file.root(), "server"))};
}

}  // namespace zub::bake::pictures
