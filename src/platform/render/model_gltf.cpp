// Reading glTF into a model, and the change of handedness: x is mirrored, so positions and normals
// negate x, rotations negate y and z, matrices become S M S, and triangles swap two corners to keep
// their front. glTF's v runs down the picture and ours up. Tangents are derived again from the
// converted uvs, so that a normal map's green always points up its picture.
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cstring>
#include <map>

#include "platform/log.h"
#include "platform/render/image_io.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

// Its own inverse, so mirror * m * mirror expresses a matrix in the mirrored space without adding
// a reflection to it.
const glm::mat4 mirror = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));

glm::vec3 flip(glm::vec3 v) { return {-v.x, v.y, v.z}; }

// Called by tinygltf for each image. The result is declared as four 8-bit channels whatever the
// source had, which texture() relies on when it checks the size. A width of 0 marks a failed
// decode, reported through err.
bool decode_into(tinygltf::Image* image, const int, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  Bitmap decoded = decode_image({bytes, std::size_t(size)});
  if (decoded.width == 0) {
    if (err) *err += "an image cannot be decoded; ";
    return false;
  }
  image->width = decoded.width;
  image->height = decoded.height;
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image = std::move(decoded.rgba);
  return true;
}

// An accessor's elements as up to four floats each, normalised integers scaled to 0..1.
std::vector<glm::vec4> read(const tinygltf::Model& m, int index) {
  // An index out of range, such as the -1 of attribute(), gives an empty list, which mesh() takes
  // as an absent attribute.
  std::vector<glm::vec4> out;
  if (index < 0 || index >= int(m.accessors.size())) return out;
  const auto& a = m.accessors[std::size_t(index)];
  // glTF defines an accessor without a buffer view as all zeros.
  if (a.bufferView < 0) return std::vector<glm::vec4>(a.count, glm::vec4(0));
  const auto& view = m.bufferViews[std::size_t(a.bufferView)];
  const auto& buffer = m.buffers[std::size_t(view.buffer)];
  const int components = tinygltf::GetNumComponentsInType(std::uint32_t(a.type));
  const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
  // A byteStride of 0 means tightly packed: three floats lie 3 * 4 = 12 bytes apart. Interleaved
  // data gives its own stride.
  const std::size_t stride = view.byteStride ? view.byteStride : std::size_t(components * size);
  const std::uint8_t* base = buffer.data.data() + view.byteOffset + a.byteOffset;
  out.resize(a.count, glm::vec4(0));
  for (std::size_t i = 0; i < a.count; ++i) {
    const std::uint8_t* e = base + i * stride;
    for (int c = 0; c < components && c < 4; ++c) {
      const std::uint8_t* p = e + c * size;
      float v = 0;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          std::memcpy(&v, p, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          v = a.normalized ? *p / 255.0f : *p;
          break;
        case TINYGLTF_COMPONENT_TYPE_BYTE:
          // The signed range has one more value below zero: -128 / 127 is about -1.008 and is held
          // at -1.
          v = a.normalized ? std::max(std::int8_t(*p) / 127.0f, -1.0f) : std::int8_t(*p);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, p, 2);
          v = a.normalized ? s / 65535.0f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          std::int16_t s;
          std::memcpy(&s, p, 2);
          v = a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t s;
          std::memcpy(&s, p, 4);
          v = float(s);
          break;
        }
        default:
          break;
      }
      out[i][c] = v;
    }
  }
  return out;
}

// Indices have their own reader because a float holds whole numbers exactly only up to 16777216;
// in read() index 16777217 would become 16777216. A primitive without indices gives an empty list,
// and mesh() then numbers the vertices itself.
std::vector<std::uint32_t> read_indices(const tinygltf::Model& m, int index) {
  std::vector<std::uint32_t> out;
  if (index < 0) return out;
  const auto& a = m.accessors[std::size_t(index)];
  const auto& view = m.bufferViews[std::size_t(a.bufferView)];
  const std::uint8_t* base = m.buffers[std::size_t(view.buffer)].data.data() + view.byteOffset + a.byteOffset;
  const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
  const std::size_t stride = view.byteStride ? view.byteStride : std::size_t(size);
  out.resize(a.count);
  for (std::size_t i = 0; i < a.count; ++i) {
    const std::uint8_t* p = base + i * stride;
    if (size == 1) out[i] = *p;
    if (size == 2) {
      std::uint16_t s;
      std::memcpy(&s, p, 2);
      out[i] = s;
    }
    if (size == 4) std::memcpy(&out[i], p, 4);
  }
  return out;
}

int attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

}  // namespace

// Converts one parsed file into one Model. It only borrows both, so they must outlive it.
// read_all() is the entry; texture() is reached through material(), and material() through mesh().
struct GltfReader {
  const tinygltf::Model& gltf;
  Model& model;
  std::map<int, std::shared_ptr<Texture>> textures;

  std::shared_ptr<Texture> texture(int index) {
    if (index < 0 || index >= int(gltf.textures.size())) return nullptr;
    if (auto it = textures.find(index); it != textures.end()) return it->second;
    const int source = gltf.textures[std::size_t(index)].source;
    std::shared_ptr<Texture> t;
    if (source >= 0 && source < int(gltf.images.size())) {
      const auto& image = gltf.images[std::size_t(source)];
      if (image.width > 0 && image.image.size() == std::size_t(image.width) * std::size_t(image.height) * 4)
        t = Texture::from_rgba(image.width, image.height, image.image);
    }
    // Failures are remembered as null too, so a bad image is not tried again for every material
    // that names it.
    textures[index] = t;
    return t;
  }

  std::shared_ptr<Material> material(int index) {
    // A primitive without a material has index -1 and gets a default one, so every submesh has its
    // material.
    if (index < 0 || index >= int(gltf.materials.size())) return std::make_shared<Material>();
    const auto& g = gltf.materials[std::size_t(index)];
    Shading shading = Shading::lit;
    if (g.extensions.count("KHR_materials_unlit")) shading = Shading::unlit;
    // The extras are read after the extension and so win over it; an unknown name leaves the
    // shading as it was.
    if (g.extras.Has("shading")) {
      const std::string s = g.extras.Get("shading").Get<std::string>();
      if (s == "skin") shading = Shading::skin;
      if (s == "cloth") shading = Shading::cloth;
      if (s == "unlit") shading = Shading::unlit;
    }
    auto m = std::make_shared<Material>(shading, g.name);
    const auto& pbr = g.pbrMetallicRoughness;
    const auto& f = pbr.baseColorFactor;
    m->set_color("_Color", glm::vec4(f[0], f[1], f[2], f[3]));
    // Roughness runs the other way: 0.25 becomes a shininess of 0.75.
    m->set_float("_Shininess", float(1.0 - pbr.roughnessFactor));
    if (auto t = texture(pbr.baseColorTexture.index))
      m->set_texture(shading == Shading::skin ? "_DiffuseBase" : "_MainTex", t);
    if (auto t = texture(g.normalTexture.index)) m->set_texture("_NormalMap", t);
    if (g.extras.Has("textures")) {
      const auto& named = g.extras.Get("textures");
      for (const auto& key : named.Keys())
        if (auto t = texture(named.Get(key).GetNumberAsInt())) m->set_texture(key, t);
    }
    if (g.alphaMode == "BLEND") m->blending = Blending::transparent;
    if (g.alphaMode == "MASK") {
      m->blending = Blending::cutout;
      m->set_float("_Cutoff", float(g.alphaCutoff));
    }
    m->double_sided = g.doubleSided;
    return m;
  }

  // Joins the primitives of one glTF mesh into a single Mesh with shared vertex arrays. Each
  // triangle primitive adds its vertices, one submesh and one material, so submesh i is drawn with
  // material i.
  Model::MeshEntry mesh(const tinygltf::Mesh& g) {
    Model::MeshEntry entry;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = g.name;
    std::vector<std::string> target_names;
    if (g.extras.Has("targetNames")) {
      const auto& names = g.extras.Get("targetNames");
      for (std::size_t i = 0; i < names.ArrayLen(); ++i)
        target_names.push_back(names.Get(int(i)).Get<std::string>());
    }
    for (const auto& p : g.primitives) {
      // Points, lines, strips and fans are left out whole, with neither submesh nor material, so
      // the two lists stay in step.
      if (p.mode != TINYGLTF_MODE_TRIANGLES) continue;
      const auto base = std::uint32_t(mesh->positions.size());
      const auto positions = read(gltf, attribute(p, "POSITION"));
      const auto normals = read(gltf, attribute(p, "NORMAL"));
      const auto uvs = read(gltf, attribute(p, "TEXCOORD_0"));
      const auto joints = read(gltf, attribute(p, "JOINTS_0"));
      const auto weights = read(gltf, attribute(p, "WEIGHTS_0"));
      const std::size_t n = positions.size();
      for (std::size_t i = 0; i < n; ++i) {
        mesh->positions.push_back(flip(glm::vec3(positions[i])));
        mesh->normals.push_back(i < normals.size() ? flip(glm::vec3(normals[i])) : glm::vec3(0, 1, 0));
        const glm::vec2 uv = i < uvs.size() ? glm::vec2(uvs[i]) : glm::vec2(0);
        mesh->uvs.push_back({uv.x, 1 - uv.y});
        if (!joints.empty()) {
          mesh->joints.push_back(i < joints.size() ? glm::u8vec4(joints[i]) : glm::u8vec4(0));
          glm::vec4 w = i < weights.size() ? weights[i] : glm::vec4(1, 0, 0, 0);
          const float sum = w.x + w.y + w.z + w.w;
          // Weights are scaled to sum to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A zero sum
          // cannot be scaled, so the vertex follows its first joint alone.
          mesh->weights.push_back(sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0));
        }
      }
      // Shapes: one per target, the same in every primitive of the mesh.
      if (mesh->blend_shapes.size() < p.targets.size()) mesh->blend_shapes.resize(p.targets.size());
      for (std::size_t t = 0; t < mesh->blend_shapes.size(); ++t) {
        BlendShape& shape = mesh->blend_shapes[t];
        if (shape.name.empty())
          shape.name = t < target_names.size() ? target_names[t] : "shape" + std::to_string(t);
        // A shape that first appears in this primitive gets zero offsets for all earlier vertices.
        // If 100 vertices came before, its own offsets start at 100, where base points.
        shape.positions.resize(base, glm::vec3(0));
        shape.normals.resize(base, glm::vec3(0));
        std::vector<glm::vec4> dp, dn;
        if (t < p.targets.size()) {
          auto it = p.targets[t].find("POSITION");
          if (it != p.targets[t].end()) dp = read(gltf, it->second);
          it = p.targets[t].find("NORMAL");
          if (it != p.targets[t].end()) dn = read(gltf, it->second);
        }
        // Stored as offsets at weight 100.
        for (std::size_t i = 0; i < n; ++i) {
          shape.positions.push_back(i < dp.size() ? flip(glm::vec3(dp[i])) : glm::vec3(0));
          shape.normals.push_back(i < dn.size() ? flip(glm::vec3(dn[i])) : glm::vec3(0));
        }
      }
      auto indices = read_indices(gltf, p.indices);
      if (indices.empty())
        for (std::uint32_t i = 0; i < n; ++i) indices.push_back(i);
      // The count is cut to whole triangles, as in the loop below: 8 indices give 6.
      SubMesh sub{std::uint32_t(mesh->indices.size()), std::uint32_t(indices.size() / 3 * 3)};
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        mesh->indices.insert(mesh->indices.end(),
                             {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
      mesh->submeshes.push_back(sub);
      entry.materials.push_back(material(p.material));
    }
    for (auto& shape : mesh->blend_shapes) {
      shape.positions.resize(mesh->positions.size(), glm::vec3(0));
      shape.normals.resize(mesh->positions.size(), glm::vec3(0));
    }
    bool any_normal_offset = false;
    for (auto& shape : mesh->blend_shapes)
      for (auto& d : shape.normals) any_normal_offset |= d != glm::vec3(0);
    // When no shape bends a normal, the lists are emptied, which shape_buffer() treats as no
    // change and which saves adding zeros for each vertex.
    if (!any_normal_offset)
      for (auto& shape : mesh->blend_shapes) shape.normals.clear();
    // Last, because the tangents, shadow triangles and bounds are derived from the complete
    // arrays, blend shapes included.
    mesh->finish();
    entry.mesh = std::move(mesh);
    return entry;
  }

  // Appends the node before it visits the children, depth first, so parents always precede
  // children in nodes_, as instantiate() needs. This order may differ from the file's, and remap
  // records for each glTF index where the node went.
  void node(int index, int parent, std::vector<int>& remap) {
    const auto& g = gltf.nodes[std::size_t(index)];
    Model::Node n;
    n.name = g.name.empty() ? "Node" + std::to_string(index) : g.name;
    n.parent = parent;
    if (g.matrix.size() == 16) {
      glm::mat4 m;
      // Both glTF and glm store columns one after another: value 13 goes to m[3][1], the y of the
      // translation.
      for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = float(g.matrix[std::size_t(i)]);
      m = mirror * m * mirror;
      n.position = glm::vec3(m[3]);
      // Each column's length is its axis scale, and the columns divided by it form the rotation.
      // This assumes a matrix made of translation, rotation and positive scales.
      n.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
      n.rotation = glm::quat_cast(
          glm::mat3(glm::vec3(m[0]) / n.scale.x, glm::vec3(m[1]) / n.scale.y, glm::vec3(m[2]) / n.scale.z));
    } else {
      if (g.translation.size() == 3)
        n.position = flip(glm::vec3(g.translation[0], g.translation[1], g.translation[2]));
      // A quarter turn about y, (0, 0.707, 0, 0.707) in the file, becomes (0, -0.707, 0, 0.707) in
      // the same order.
      if (g.rotation.size() == 4)  // glTF stores x, y, z, w
        n.rotation = glm::quat(float(g.rotation[3]), float(g.rotation[0]), -float(g.rotation[1]),
                               -float(g.rotation[2]));
      // Mirroring an axis leaves the scale along it unchanged, so the scale needs no conversion.
      if (g.scale.size() == 3) n.scale = glm::vec3(g.scale[0], g.scale[1], g.scale[2]);
    }
    n.mesh = g.mesh;
    n.skin = g.skin;
    n.hidden =
        g.extras.Has("hidden") && g.extras.Get("hidden").IsBool() && g.extras.Get("hidden").Get<bool>();
    const int at = int(model.nodes_.size());
    remap[std::size_t(index)] = at;
    model.nodes_.push_back(n);
    for (int child : g.children) node(child, at, remap);
  }

  // The order matters. Meshes keep their glTF order, so a node's mesh index stays valid as it is.
  // Nodes must come before skins, whose joints go through remap, and the inverse bind matrices
  // need both the nodes and the finished meshes.
  void read_all() {
    for (const auto& m : gltf.meshes) model.meshes_.push_back(mesh(m));
    // Nodes outside the chosen scene keep -1; a joint that names one becomes -1 too, and
    // instantiate() gives it a null bone.
    std::vector<int> remap(gltf.nodes.size(), -1);
    const int scene = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
    if (scene < int(gltf.scenes.size()))
      for (int root : gltf.scenes[std::size_t(scene)].nodes) node(root, -1, remap);
    for (const auto& s : gltf.skins) {
      Model::Skin skin;
      for (int j : s.joints)
        skin.joints.push_back(j >= 0 && j < int(remap.size()) ? remap[std::size_t(j)] : -1);
      model.skins_.push_back(skin);
    }
    // The inverse bind matrices belong to the meshes drawn with the skin.
    for (std::size_t n = 0; n < model.nodes_.size(); ++n) {
      const auto& node = model.nodes_[n];
      if (node.mesh < 0 || node.skin < 0 || node.skin >= int(gltf.skins.size())) continue;
      Mesh& mesh = *model.meshes_[std::size_t(node.mesh)].mesh;
      // Nodes that share a mesh share its matrices, so the first skin found sets them.
      if (!mesh.inverse_bind.empty()) continue;
      const auto& s = gltf.skins[std::size_t(node.skin)];
      mesh.inverse_bind = inverse_binds(s.inverseBindMatrices, s.joints.size());
    }
  }

  std::vector<glm::mat4> inverse_binds(int accessor, std::size_t count) {
    // Identity is glTF's default when a skin brings no matrices. There is one for each joint, so
    // the list matches the bones even if the accessor is shorter.
    std::vector<glm::mat4> out(count, glm::mat4(1));
    if (accessor < 0) return out;
    const auto& a = gltf.accessors[std::size_t(accessor)];
    const auto& view = gltf.bufferViews[std::size_t(a.bufferView)];
    const std::uint8_t* base =
        gltf.buffers[std::size_t(view.buffer)].data.data() + view.byteOffset + a.byteOffset;
    for (std::size_t i = 0; i < count && i < a.count; ++i) {
      glm::mat4 m;
      // Sixteen floats in column order, 64 bytes, are just what glm::mat4 holds; the matrices are
      // read as tightly packed.
      std::memcpy(&m, base + i * 64, 64);
      out[i] = mirror * m * mirror;
    }
    return out;
  }
};

std::shared_ptr<Model> Model::parse(std::span<const std::uint8_t> bytes,
                                    const std::filesystem::path& base_dir, std::string name) {
  tinygltf::TinyGLTF loader;
  // Must be set before loading, as images are decoded during the parse.
  loader.SetImageLoader(decode_into, nullptr);
  tinygltf::Model gltf;
  std::string err, warn;
  // A binary file starts with the four letters glTF; everything else is read as JSON text.
  const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
  const bool ok =
      binary ? loader.LoadBinaryFromMemory(&gltf, &err, &warn, bytes.data(), unsigned(bytes.size()),
                                           base_dir.string())
             : loader.LoadASCIIFromString(&gltf, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                          unsigned(bytes.size()), base_dir.string());
  if (!ok) {
    log::error("the model \"{}\" cannot be read: {}", name, err);
    return nullptr;
  }
  auto model = std::make_shared<Model>();
  model->name_ = std::move(name);
  GltfReader{gltf, *model, {}}.read_all();
  return model;
}

std::shared_ptr<Model> Model::load_file(const std::filesystem::path& file) {
  const std::string bytes = resources::read_text(file);
  if (bytes.empty()) {
    log::error("the model file {} is missing or empty", file.string());
    return nullptr;
  }
  // The folder lets the parser find buffers and images beside the file; the stem names the model,
  // so Base.glb becomes "Base".
  return parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, file.parent_path(),
               file.stem().string());
}

std::shared_ptr<const Model> Model::load(std::string_view resource_name) {
  // Templates stay loaded, so that instantiating one again costs no reading.
  static std::map<std::string, std::shared_ptr<const Model>, std::less<>> cache;
  if (auto it = cache.find(resource_name); it != cache.end()) return it->second;
  static constexpr std::array<std::string_view, 2> extensions = {".glb", ".gltf"};
  const auto file = resources::find(resource_name, extensions);
  if (!file) return nullptr;
  std::shared_ptr<const Model> model = load_file(*file);
  // Failures are not cached, so a later call looks for the file again.
  if (model) cache[std::string(resource_name)] = model;
  return model;
}

}  // namespace zub
