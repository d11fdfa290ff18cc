/*
 * Bakes the key-pose clips into sampled JSON clips and then the animator controllers. Each clip is
 * checked alone and, where it names one, against a neighbouring or partner clip, with the solved
 * stance as the common target. The names of the written clips are collected on the way and handed
 * to the controllers, so the clips must come first.
 */
#include "bake_motion.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "body_pose.h"
#include "clip_writer.h"
#include "content_file.h"
#include "controller_writer.h"
#include "key_pose.h"
#include "motion_checks.h"
#include "output_folder.h"

namespace zub::bake {
namespace {

constexpr float kSampleRate = 60;  // frames per second of the baked clips

void write_json(const nlohmann::json& json, const std::filesystem::path& file) {
  std::ofstream(file) << json.dump();
}

}  // namespace

void bake_motion(const Rig& rig, const std::filesystem::path& content, const std::filesystem::path& out) {
  const BodySolver solver(rig);
  OutputFolder clip_folder(out, "Clips");
  std::set<std::string> names;
  const auto poses = read_poses(content / "clips" / "poses.yaml");
  const auto stance = poses.find("stance");
  if (stance == poses.end())
    throw ContentError("the poses file lacks the pose \"stance\" that strikes aim at");
  const BodyFrame target = solver.solve(stance->second);
  const std::vector<KeyClip> clips = read_key_clips(content / "clips");
  // Every clip is checked, and all that are refused are named at once.
  std::vector<std::string> refused;
  for (const KeyClip& clip : clips) {
    try {
      // The other clip is searched for in the full list, not among those already baked, so a clip
      // may name one that comes later.
      if (!clip.near.empty()) {
        const auto near =
            std::find_if(clips.begin(), clips.end(), [&](const KeyClip& c) { return c.name == clip.near; });
        if (near == clips.end())
          throw ContentError(
              fmt::format("{}:{}: no clip \"{}\"", clip.file.string(), clip.near_line, clip.near));
        check_reach(*near, clip, solver, target);
      }
      // The pair is checked from the side that leads; the other clip needs no mention of it.
      if (clip.leads) {
        const auto partner = std::find_if(clips.begin(), clips.end(),
                                          [&](const KeyClip& c) { return c.name == clip.partner; });
        if (partner == clips.end())
          throw ContentError(fmt::format("{}: no partner clip \"{}\"", clip.file.string(), clip.partner));
        check_pair(clip, *partner, solver);
      }
      const SampledClip samples = sample_clip(clip, solver, kSampleRate);
      check_clip(clip, solver, target, samples);
      // A clip is written as soon as it passes, so files can appear even in a bake that is refused
      // later; the index is not written then.
      write_json(clip_json(clip, solver, samples), clip_folder.file(clip.name, ".json"));
      // The name carries its folder: a clip called "a" is listed as "Clips/a".
      names.insert("Clips/" + clip.name);
    } catch (const ContentError& e) {
      // Only content errors are gathered; any other exception ends the loop at once.
      refused.push_back(e.what());
    }
  }
  if (!refused.empty()) {
    std::string all;
    for (const std::string& r : refused) all += (all.empty() ? "" : "\n") + r;
    throw ContentError(all);
  }
  clip_folder.write_index();
  OutputFolder controllers(out, "Controllers");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(content / "animators"))
    if (entry.path().extension() == ".yaml") files.push_back(entry.path());
  // A directory is listed in no particular order, so sorting keeps the order of work, and which
  // controller is refused first, the same on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const nlohmann::json json = controller_json(file, names);
    // The output is named by the "name" inside the JSON, not by the YAML file's name. Unlike the
    // clips, the first controller refused ends the bake.
    write_json(json, controllers.file(json.at("name").get<std::string>(), ".json"));
  }
  controllers.write_index();
}

}  // namespace zub::bake
