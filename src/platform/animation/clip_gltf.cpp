// glTF animations to clips, mirrored from glTF's right-handed space into ours.
#include <tiny_gltf.h>

#include <cstring>
#include <map>

#include "platform/animation/clip_json.h"

namespace zub {
namespace {

// The floats of an accessor, components packed; empty when it is not plain floats.
std::vector<float> read_floats(const tinygltf::Model& model, int index) {
  std::vector<float> out;
  // A missing accessor, another component type or data past the buffer's end all give an empty
  // list, which convert reports as an unusable sampler.
  if (index < 0 || index >= static_cast<int>(model.accessors.size())) return out;
  const auto& accessor = model.accessors[index];
  if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.bufferView < 0) return out;
  const auto& view = model.bufferViews[accessor.bufferView];
  const auto& buffer = model.buffers[view.buffer];
  const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
  // A stride of 0 means that the elements are packed: 12 bytes apart for three floats.
  const std::size_t stride = view.byteStride ? view.byteStride : sizeof(float) * components;
  const std::size_t start = view.byteOffset + accessor.byteOffset;
  // The last element needs only its own bytes, not a full stride: ten elements of three floats at
  // stride 16 need 16 * 9 + 12 = 156 bytes after the start.
  if (start + stride * (accessor.count ? accessor.count - 1 : 0) + sizeof(float) * components >
      buffer.data.size())
    return out;
  out.resize(accessor.count * components);
  for (std::size_t i = 0; i < accessor.count; ++i)
    std::memcpy(&out[i * components], buffer.data.data() + start + i * stride, sizeof(float) * components);
  return out;
}

// Cubic splines store in-tangent, value, out-tangent per key; only the value is kept.
std::vector<float> key_values(const std::vector<float>& raw, std::size_t keys, std::size_t width,
                              bool cubic) {
  if (!cubic) return raw;
  // Each key takes 3 * width floats with the value in the middle third: for a rotation of width 4,
  // key 1 has its value in floats 16 to 19.
  std::vector<float> out;
  for (std::size_t k = 0; k < keys; ++k)
    out.insert(out.end(), raw.begin() + (3 * k + 1) * width, raw.begin() + (3 * k + 2) * width);
  return out;
}

// Gives the names in the order of the mesh's targets. Without a mesh or a name list it gives none,
// and convert falls back on the target's number.
std::vector<std::string> target_names(const tinygltf::Model& model, const tinygltf::Node& node) {
  std::vector<std::string> names;
  if (node.mesh < 0) return names;
  const tinygltf::Value& extras = model.meshes[node.mesh].extras;
  if (!extras.IsObject() || !extras.Has("targetNames")) return names;
  const tinygltf::Value& list = extras.Get("targetNames");
  for (std::size_t i = 0; i < list.ArrayLen(); ++i)
    names.push_back(list.Get(static_cast<int>(i)).Get<std::string>());
  return names;
}

Clip convert(const tinygltf::Model& model, const tinygltf::Animation& animation, std::string& error) {
  Clip clip;
  clip.name = animation.name;
  // glTF has a channel for each of a node's translation, rotation and scale, and this gathers them
  // into one bone track. It holds indices because the track list may move as it grows.
  std::map<int, std::size_t> track_of_node;
  for (const auto& channel : animation.channels) {
    if (channel.target_node < 0 || channel.sampler < 0) continue;
    const auto& sampler = animation.samplers[channel.sampler];
    const auto& node = model.nodes[channel.target_node];
    const std::vector<float> times = read_floats(model, sampler.input);
    const std::vector<float> raw = read_floats(model, sampler.output);
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    const std::size_t n = times.size();
    // The channel is dropped but the others still convert, so a clip can come back along with an
    // error. A later error may replace this text.
    if (n == 0 || raw.empty()) {
      error = "animation " + animation.name + ": a sampler is not of floats";
      continue;
    }
    if (channel.target_path == "weights") {
      // The weights of all targets lie together for each key: 5 keys and 10 floats mean 2 targets,
      // as do 30 floats when cubic.
      const std::size_t targets = raw.size() / (n * (cubic ? 3 : 1));
      const std::vector<float> values = key_values(raw, n, targets, cubic);
      const std::vector<std::string> names = target_names(model, node);
      for (std::size_t t = 0; t < targets; ++t) {
        PropertyTrack track;
        track.path = node.name;
        track.property = "blend_shape." + (t < names.size() ? names[t] : std::to_string(t));
        track.keys.times = times;
        // Picks one target out of the interleaved keys: with 2 targets, target 1 takes floats 1,
        // 3, 5 and so on.
        for (std::size_t k = 0; k < n; ++k) track.keys.values.push_back(values[k * targets + t]);
        clip.properties.push_back(std::move(track));
      }
      continue;
    }
    auto [it, added] = track_of_node.try_emplace(channel.target_node, clip.bones.size());
    if (added) clip.bones.push_back(BoneTrack{node.name});
    BoneTrack& track = clip.bones[it->second];
    if (channel.target_path == "rotation") {
      const std::vector<float> v = key_values(raw, n, 4, cubic);
      track.rotation.times = times;
      // glTF stores x, y, z, w, while this constructor takes w first, hence the index 4 * k + 3 in
      // front.
      for (std::size_t k = 0; k < n; ++k)
        track.rotation.values.push_back(
            glm::normalize(glm::quat(v[4 * k + 3], v[4 * k], -v[4 * k + 1], -v[4 * k + 2])));
    } else {
      const std::vector<float> v = key_values(raw, n, 3, cubic);
      // Any path other than weights, rotation or translation lands in the scale track. Scale keeps
      // its signs, since factors along the axes do not change when x is mirrored.
      const bool translation = channel.target_path == "translation";
      Keys<glm::vec3>& keys = translation ? track.translation : track.scale;
      keys.times = times;
      for (std::size_t k = 0; k < n; ++k)
        keys.values.push_back({translation ? -v[3 * k] : v[3 * k], v[3 * k + 1], v[3 * k + 2]});
    }
  }
  // The events must be in the clip before finish_clip, which sorts them.
  clip.events = parse_clip_events(animation.extras_json_string, error);
  finish_clip(clip);
  return clip;
}

}  // namespace

std::vector<Clip> load_gltf_clips(const std::filesystem::path& file, std::string& error) {
  tinygltf::TinyGLTF loader;
  // Makes the loader keep each extras object as JSON text as well; convert parses the animation's
  // events from that text.
  loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model model;
  std::string warning;
  const bool binary = file.extension() == ".glb";
  const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                         : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
  std::vector<Clip> clips;
  if (!ok) return clips;
  // The animations share one error string, so a problem in one does not stop the rest, and callers
  // may get both clips and an error.
  for (const auto& animation : model.animations) clips.push_back(convert(model, animation, error));
  return clips;
}

}  // namespace zub
