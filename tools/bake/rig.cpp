/*
 * Folds the detailed source skeleton and its skin onto the game's smaller set of bones. fold_rig
 * first places each kept bone from the source joints listed in kept_bones, then maps every source
 * node to a kept bone, and last rewrites each vertex's weights through that map. The order
 * matters, because the map needs the bone indices that the first step hands out.
 */
#include "rig.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace zub::bake {
namespace {

struct KeptBone {
  std::string name;
  std::string parent;
  std::vector<std::string> sources;  // source bones whose joints average to this one, and that fold into it
};

// Parents must come before their children, since fold_rig looks a parent up among the bones
// already added. The pelvis must stay first: after the root it gets index 1, which fold_rig and
// merge_skin use as their fallback.
std::vector<KeptBone> kept_bones() {
  std::vector<KeptBone> bones = {
      {"Bip001 Pelvis", "Bip001", {"spine05"}},       {"Bip001 Spine", "Bip001 Pelvis", {"spine03"}},
      {"Bip001 Spine1", "Bip001 Spine", {"spine02"}}, {"Bip001 Spine2", "Bip001 Spine1", {"spine01"}},
      {"Bip001 Neck", "Bip001 Spine2", {"neck01"}},   {"Bip001 Head", "Bip001 Neck", {"head"}},
  };
  for (const char* side : {"L", "R"}) {
    const std::string tag = std::string(".") + side, bip = std::string("Bip001 ") + side + " ";
    auto add = [&](const std::string& name, const std::string& parent, std::vector<std::string> sources) {
      bones.push_back({name, parent, std::move(sources)});
    };
    add(bip + "Clavicle", "Bip001 Spine2", {"clavicle" + tag});
    add(bip + "UpperArm", bip + "Clavicle", {"upperarm01" + tag});
    add(bip + "Forearm", bip + "UpperArm", {"lowerarm01" + tag});
    add(bip + "Hand", bip + "Forearm", {"wrist" + tag});
    add(bip + "Thigh", "Bip001 Pelvis", {"upperleg01" + tag});
    add(bip + "Calf", bip + "Thigh", {"lowerleg01" + tag});
    add(bip + "Foot", bip + "Calf", {"foot" + tag});
    std::vector<std::string> toes;
    for (int t = 1; t <= 5; ++t) toes.push_back(fmt::format("toe{}-1{}", t, tag));
    add(bip + "Toe0", bip + "Foot", toes);
  }
  return bones;
}

// Turns a node name such as "spine05____head" into "spine05"; a name without the suffix comes back
// unchanged.
std::string bone_of(const std::string& node) {
  const std::string suffix = "____head";
  return node.ends_with(suffix) ? node.substr(0, node.size() - suffix.size()) : node;
}

}  // namespace

int Rig::find(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

Rig fold_rig(const HumanSource& human, const std::vector<glm::vec3>& positions) {
  Rig rig;
  rig.bones.push_back({"Bip001", -1, glm::vec3(0.0f)});
  std::map<std::string, int> kept;  // source bone -> kept bone
  for (const KeptBone& k : kept_bones()) {
    glm::vec3 joint(0.0f);
    for (const std::string& source : k.sources) {
      const auto found = human.joint_vertices.find(source + "____head");
      if (found == human.joint_vertices.end() || found->second.empty())
        throw std::runtime_error(fmt::format("the source rig has no joint \"{}\"", source));
      glm::vec3 mean(0.0f);
      for (uint32_t v : found->second) mean += positions[v];
      // Adds the mean of each source joint, not its raw vertices, so the five toes count equally
      // in Toe0 however many vertices mark each one.
      joint += mean / static_cast<float>(found->second.size());
    }
    joint /= static_cast<float>(k.sources.size());
    const int parent = rig.find(k.parent);
    rig.bones.push_back({k.name, parent, joint});
    for (const std::string& source : k.sources) kept[source] = static_cast<int>(rig.bones.size()) - 1;
  }
  // Each source node gives its weight to its nearest kept ancestor; what has none goes to the pelvis.
  std::vector<int> target(human.nodes.size(), 1);
  for (size_t n = 0; n < human.nodes.size(); ++n) {
    // Starts at the node itself, so a kept bone's node maps to its own bone. A node under
    // "wrist.L" that is not kept itself climbs one step and lands on "Bip001 L Hand".
    for (int at = static_cast<int>(n); at >= 0; at = human.nodes[static_cast<size_t>(at)].parent) {
      const auto found = kept.find(bone_of(human.nodes[static_cast<size_t>(at)].name));
      if (found != kept.end()) {
        target[n] = found->second;
        break;
      }
    }
  }
  rig.skin.resize(human.skin_nodes.size());
  for (size_t v = 0; v < human.skin_nodes.size(); ++v) {
    // Several source nodes may fold into one bone, so weights are added per bone before the best
    // four are chosen. Weights 0.5 and 0.3 that both reach the thigh and 0.2 that reaches the calf
    // become 0.8 and 0.2; the two remaining places carry zero weight.
    std::vector<float> sum(rig.bones.size(), 0.0f);
    for (size_t k = 0; k < 4; ++k)
      sum[static_cast<size_t>(target[human.skin_nodes[v][k]])] += human.skin_weights[v][k];
    std::vector<int> order(rig.bones.size());
    for (size_t b = 0; b < order.size(); ++b) order[b] = static_cast<int>(b);
    std::partial_sort(order.begin(), order.begin() + 4, order.end(),
                      [&](int a, int b) { return sum[a] > sum[b]; });
    float total = 0.0f;
    for (size_t k = 0; k < 4; ++k) total += sum[static_cast<size_t>(order[k])];
    Influence& out = rig.skin[v];
    for (size_t k = 0; k < 4; ++k) {
      out.joints[k] = static_cast<uint16_t>(order[k]);
      // Dividing by the total makes the four weights sum to 1 again after smaller ones are
      // dropped. A vertex with no weight at all is bound fully to the pelvis, which also avoids
      // dividing by zero.
      out.weights[k] = total > 0.0f ? sum[static_cast<size_t>(order[k])] / total : (k == 0 ? 1.0f : 0.0f);
      if (total <= 0.0f && k == 0) out.joints[k] = 1;
    }
  }
  return rig;
}

}  // namespace zub::bake
