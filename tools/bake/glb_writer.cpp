/*
 * Turns a Model into a tinygltf document and saves it as one binary file. Raw data is appended to
 * a single shared buffer: `view` places the bytes, an accessor describes them, and the returned
 * index is what meshes and skins refer to. Images, materials, meshes, skin and nodes are converted
 * in that order, and each list keeps the order of the Model's own, so the Model's indices stay
 * valid in the output without any mapping.
 */
#include "glb_writer.h"

#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace zub::bake {
namespace {

// Collects the document while it grows. The functions return the index of what they appended, and
// nothing is removed or reordered, so an index stays good until the file is written.
class Writer {
 public:
  tinygltf::Model gltf;

  Writer() {
    gltf.buffers.emplace_back();
    gltf.asset.version = "2.0";
    gltf.asset.generator = "zub-bake";
  }

  int view(const void* data, size_t bytes, int target) {
    // Floats and 32-bit indices have to start on a multiple of 4, but a PNG may have any length.
    // After a 10-byte picture two zeros are added and the next view starts at 12. The offset is
    // therefore read after the padding and before the insert.
    auto& buffer = gltf.buffers[0].data;
    while (buffer.size() % 4) buffer.push_back(0);
    tinygltf::BufferView v;
    v.buffer = 0;
    v.byteOffset = buffer.size();
    v.byteLength = bytes;
    // A target of 0 leaves the field unset, as for pictures and inverse bind matrices, which are
    // not vertex or index data.
    if (target) v.target = target;
    const auto* bytes_in = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), bytes_in, bytes_in + bytes);
    gltf.bufferViews.push_back(v);
    return static_cast<int>(gltf.bufferViews.size()) - 1;
  }

  // `bounds` is set for positions, for which glTF requires the minimum and maximum; normals go
  // without.
  int vec3s(const std::vector<glm::vec3>& values, bool bounds) {
    tinygltf::Accessor a;
    a.bufferView = view(values.data(), values.size() * sizeof(glm::vec3), TINYGLTF_TARGET_ARRAY_BUFFER);
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.type = TINYGLTF_TYPE_VEC3;
    a.count = values.size();
    if (bounds) {
      glm::vec3 low(1e30f), high(-1e30f);
      for (const auto& v : values) {
        low = glm::min(low, v);
        high = glm::max(high, v);
      }
      // With no values the start limits of 1e30 and -1e30 would otherwise end up in the file as
      // bounds.
      if (values.empty()) low = high = glm::vec3(0.0f);
      a.minValues = {low.x, low.y, low.z};
      a.maxValues = {high.x, high.y, high.z};
    }
    return add(a);
  }

  // The vector's memory is copied as it lies, so T must be tightly packed and match `component`
  // and `type`; nothing here checks that. An array of four uint16_t, for example, goes with
  // UNSIGNED_SHORT and VEC4.
  template <typename T>
  int plain(const std::vector<T>& values, int component, int type, int target) {
    tinygltf::Accessor a;
    a.bufferView = view(values.data(), values.size() * sizeof(T), target);
    a.componentType = component;
    a.type = type;
    a.count = values.size();
    return add(a);
  }

  int add(const tinygltf::Accessor& a) {
    gltf.accessors.push_back(a);
    return static_cast<int>(gltf.accessors.size()) - 1;
  }
};

tinygltf::Value text_list(const std::vector<std::string>& texts) {
  tinygltf::Value::Array out;
  for (const auto& t : texts) out.emplace_back(t);
  return tinygltf::Value(out);
}

}  // namespace

glm::vec3 rest_position(const Model& model, int node) {
  glm::vec3 p(0.0f);
  // Climbs until a parent of -1 and adds translations only, so rotations and scales along the
  // chain have no effect. A node at height 1.0 under a root at 0.5 gives 1.5.
  for (int at = node; at >= 0; at = model.nodes[static_cast<size_t>(at)].parent)
    p += model.nodes[static_cast<size_t>(at)].translation;
  return p;
}

void write_glb(const Model& model, const std::filesystem::path& file) {
  Writer w;
  for (const ModelImage& image : model.images) {
    tinygltf::Image out;
    out.name = image.name;
    out.mimeType = "image/png";
    // An image without a uri is embedded in the buffer; one with a uri is only referred to, and
    // its `png` is ignored.
    if (image.uri.empty())
      out.bufferView = w.view(image.png.data(), image.png.size(), 0);
    else
      out.uri = image.uri;
    w.gltf.images.push_back(out);
    // One texture is made per image, in step, so texture i shows image i. The materials below rely
    // on this when they use an image index as a texture index.
    tinygltf::Texture texture;
    texture.source = static_cast<int>(w.gltf.images.size()) - 1;
    w.gltf.textures.push_back(texture);
  }
  for (const ModelMaterial& m : model.materials) {
    tinygltf::Material out;
    out.name = m.name;
    out.pbrMetallicRoughness.baseColorFactor = {m.colour.r, m.colour.g, m.colour.b, m.colour.a};
    out.pbrMetallicRoughness.metallicFactor = 0.0;
    out.pbrMetallicRoughness.roughnessFactor = m.roughness;
    if (m.image >= 0) out.pbrMetallicRoughness.baseColorTexture.index = m.image;
    if (m.alpha_mask) out.alphaMode = "MASK";
    // Comes after the mask test, so blending wins when both flags are set.
    if (m.alpha_blend) out.alphaMode = "BLEND";
    if (m.normal_image >= 0) out.normalTexture.index = m.normal_image;
    tinygltf::Value::Object extras;
    if (!m.shading.empty()) extras["shading"] = tinygltf::Value(m.shading);
    tinygltf::Value::Object named;
    // These are plain numbers inside extras, which glTF itself does not interpret; the reader has
    // to look them up.
    for (const auto& [property, image] : m.named_images) named[property] = tinygltf::Value(image);
    if (!named.empty()) extras["textures"] = tinygltf::Value(named);
    if (!extras.empty()) out.extras = tinygltf::Value(extras);
    out.doubleSided = m.double_sided;
    w.gltf.materials.push_back(out);
  }
  for (const ModelMesh& entry : model.meshes) {
    const Mesh& mesh = entry.mesh;
    tinygltf::Mesh out;
    out.name = entry.name;
    // The vertex data is written once per mesh, and the primitives made from its slots share these
    // accessors. Only the indices differ from slot to slot.
    const int position = w.vec3s(mesh.positions, true);
    const int normal = w.vec3s(mesh.normals, false);
    const int tangent = mesh.tangents.empty() ? -1
                                              : w.plain(mesh.tangents, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                        TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    const int uv =
        w.plain(mesh.uvs, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, TINYGLTF_TARGET_ARRAY_BUFFER);
    // -1 marks an attribute the mesh lacks, and the primitives then leave it out.
    int joints = -1, weights = -1;
    if (!mesh.skin.empty()) {
      std::vector<std::array<uint16_t, 4>> j;
      std::vector<std::array<float, 4>> wt;
      // Joints and weights lie side by side in an Influence but need one accessor each, so they
      // are split into two arrays.
      for (const Influence& in : mesh.skin) {
        j.push_back(in.joints);
        wt.push_back(in.weights);
      }
      joints = w.plain(j, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4,
                       TINYGLTF_TARGET_ARRAY_BUFFER);
      weights = w.plain(wt, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    std::vector<std::map<std::string, int>> targets;
    std::vector<std::string> names;
    for (const MorphTarget& t : mesh.targets) {
      targets.push_back({{"POSITION", w.vec3s(t.positions, true)}, {"NORMAL", w.vec3s(t.normals, false)}});
      names.push_back(t.name);
      // One zero weight per target keeps the shape unmorphed by default.
      out.weights.push_back(0.0);
    }
    for (size_t s = 0; s < mesh.materials.size(); ++s) {
      // An empty slot gets no primitive, but `s` still counts it, so later slots keep their own
      // materials. With slots 0 and 2 filled, the second primitive takes slot_materials[2].
      if (mesh.materials[s].empty()) continue;
      tinygltf::Primitive p;
      p.attributes = {{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", uv}};
      if (tangent >= 0) p.attributes["TANGENT"] = tangent;
      if (joints >= 0) {
        p.attributes["JOINTS_0"] = joints;
        p.attributes["WEIGHTS_0"] = weights;
      }
      p.indices = w.plain(mesh.materials[s], TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                          TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      // `at` throws if a filled slot has no entry in slot_materials.
      p.material = entry.slot_materials.at(s);
      p.mode = TINYGLTF_MODE_TRIANGLES;
      p.targets = targets;
      out.primitives.push_back(p);
    }
    // The names go in the same order as the targets, since a target's position is all that links
    // it to its name.
    if (!names.empty())
      out.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", text_list(names)}});
    w.gltf.meshes.push_back(out);
  }
  int skin = -1;
  if (!model.joints.empty()) {
    std::vector<glm::mat4> inverse;
    for (int joint : model.joints) {
      glm::mat4 m(1.0f);
      // The inverse of a pure translation is the negated one. This holds only for joints whose
      // rest pose has no rotation or scale, matching rest_position.
      m[3] = glm::vec4(-rest_position(model, joint), 1.0f);
      inverse.push_back(m);
    }
    tinygltf::Skin s;
    // Vertex joint numbers index this list, not the nodes, so its order must match the one used in
    // the meshes' skins.
    s.joints = model.joints;
    s.skeleton = model.joints.front();
    s.inverseBindMatrices = w.plain(inverse, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
    w.gltf.skins.push_back(s);
    skin = 0;
  }
  for (const ModelNode& node : model.nodes) {
    tinygltf::Node out;
    out.name = node.name;
    // Values equal to glTF's defaults are left out. The quaternion constructor takes w first,
    // while glTF stores x, y, z, w.
    if (node.translation != glm::vec3(0.0f))
      out.translation = {node.translation.x, node.translation.y, node.translation.z};
    if (node.rotation != glm::quat(1, 0, 0, 0))
      out.rotation = {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    if (node.scale != glm::vec3(1.0f)) out.scale = {node.scale.x, node.scale.y, node.scale.z};
    out.mesh = node.mesh;
    if (node.skinned) out.skin = skin;
    if (node.hidden) out.extras = tinygltf::Value(tinygltf::Value::Object{{"hidden", tinygltf::Value(true)}});
    w.gltf.nodes.push_back(out);
  }
  // glTF links parents to children, the reverse of ModelNode. Node 0 is skipped as the root; each
  // later node needs a valid parent index.
  for (size_t n = 1; n < model.nodes.size(); ++n)
    w.gltf.nodes[static_cast<size_t>(model.nodes[n].parent)].children.push_back(static_cast<int>(n));
  tinygltf::Scene scene;
  scene.nodes = {0};
  w.gltf.scenes.push_back(scene);
  w.gltf.defaultScene = 0;
  tinygltf::TinyGLTF io;
  // The flags mean: no image embedding by the library, buffer embedded, no pretty printing, binary
  // form.
  if (!io.WriteGltfSceneToFile(&w.gltf, file.string(), false, true, false, true))
    throw std::runtime_error(fmt::format("{}: cannot write", file.string()));
}

}  // namespace zub::bake
