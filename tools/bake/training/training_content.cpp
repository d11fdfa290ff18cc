/*
 * Reads a YAML file of shared render settings and a list of exercises into plain structs. Values
 * are fetched through ContentFile, which is given the allowed keys and most of the ranges; the
 * rules for prop and view are checked here.
 */
#include "training_content.h"

#include "content_file.h"

namespace zub::bake::training {

Exercises read_exercises(const std::filesystem::path& file) {
  const ContentFile content(file);
  const YAML::Node& root = content.root();
  // A new field must be added to this list as well as read below.
  content.only_keys(root, {"size", "quality", "frames", "fighter", "coach", "exercises"});
  Exercises out;
  out.size = static_cast<int>(content.number(root, "size", 64, 1024));
  out.quality = static_cast<int>(content.number(root, "quality", 1, 100));
  out.frames = static_cast<int>(content.number(root, "frames", 2, 999));
  out.fighter = content.text(root, "fighter");
  out.coach = content.text(root, "coach");
  for (const YAML::Node& e : content.need(root, "exercises")) {
    content.only_keys(e, {"folder", "clip", "prop", "partner", "distance", "view"});
    Exercise x;
    x.folder = content.text(e, "folder");
    x.clip = content.text(e, "clip");
    // For "none" or a missing key, x.prop is left as Exercise initialises it.
    const std::string prop = content.text_or(e, "prop", "none");
    if (prop == "bag")
      x.prop = Prop::bag;
    else if (prop == "rope")
      x.prop = Prop::rope;
    else if (prop != "none")
      content.fail(e["prop"], "prop is one of bag, rope, none");
    x.partner = content.text_or(e, "partner", "");
    x.distance = content.number_or(e, "distance", 0.9f, 0.3f, 3);
    const YAML::Node view = content.need(e, "view");
    // The length is checked before the loop indexes three entries.
    if (!view.IsSequence() || view.size() != 3) content.fail(view, "view is [x, y, z] in metres");
    for (size_t i = 0; i < 3; ++i) x.view[static_cast<int>(i)] = content.number(view[i]);
    // A view of [0.3, 0, 0.3] is about 0.42 long and is refused.
    if (glm::length(x.view) < 0.5f) content.fail(view, "the camera stands at least 0.5 m away");
    out.list.push_back(std::move(x));
  }
  return out;
}

}  // namespace zub::bake::training
