/*
 * Parses JSON models into flat arrays, and a binary table of 16-bit values into one offset per
 * vertex. The human and proxy readers share the helpers for JSON, UVs and faces, and compare the
 * lengths of per-vertex lists before returning. The morph table loads only its index when
 * constructed and opens the binary again for each row, which saves memory but needs the file to
 * stay in place and unchanged while the object is in use. A failed check throws
 * std::runtime_error.
 */
#include "source_model.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zub::bake {
namespace {

nlohmann::json read_json(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot read", file.string()));
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown with the path in front, since the parser's own message does not say which file it
    // was reading.
    throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
  }
}

std::vector<glm::vec3> read_vec3s(const nlohmann::json& flat) {
  // The division rounds down, so numbers left over after the last full triple are ignored.
  std::vector<glm::vec3> out(flat.size() / 3);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = {flat[3 * i].get<float>(), flat[3 * i + 1].get<float>(), flat[3 * i + 2].get<float>()};
  return out;
}

std::vector<glm::vec2> read_uvs(const nlohmann::json& model) {
  std::vector<glm::vec2> out;
  // Only the first UV set is read; an empty list of sets gives no UVs, which is not an error.
  if (model["uvs"].empty()) return out;
  const auto& flat = model["uvs"][0];
  out.resize(flat.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = {flat[2 * i].get<float>(), flat[2 * i + 1].get<float>()};
  return out;
}

// Faces are a run of records: a flag word, the corners, then the parts that the flag announces.
std::vector<SourceFace> read_faces(const nlohmann::json& model, const std::filesystem::path& file) {
  const std::vector<int64_t> flat = model["faces"].get<std::vector<int64_t>>();
  std::vector<SourceFace> faces;
  size_t i = 0;
  while (i < flat.size()) {
    const int64_t flag = flat[i++];
    // Bit 0 means four corners, bit 1 a material and bit 3 UV indices. Any other bit could
    // announce entries of unknown length, after which the next flag could not be found, so reading
    // stops. Flag 11 gives a record of 1 + 4 + 1 + 4 = 10 numbers; flag 4 throws.
    if (flag & ~int64_t{0b1011})
      throw std::runtime_error(fmt::format("{}: face flag {} not handled", file.string(), flag));
    SourceFace face;
    face.corners = (flag & 1) ? 4 : 3;
    if (i + static_cast<size_t>(face.corners) > flat.size()) break;
    for (int c = 0; c < face.corners; ++c) face.vertices[c] = static_cast<uint32_t>(flat[i++]);
    // The material comes before the UV indices in the record, so these two reads must keep their
    // order.
    if (flag & 2) face.material = static_cast<int>(flat[i++]);
    if (flag & 8)
      for (int c = 0; c < face.corners; ++c) face.uvs[c] = static_cast<uint32_t>(flat[i++]);
    faces.push_back(face);
  }
  return faces;
}

}  // namespace

HumanSource read_human(const std::filesystem::path& file) {
  const nlohmann::json model = read_json(file);
  HumanSource human;
  human.positions = read_vec3s(model["vertices"]);
  human.uvs = read_uvs(model);
  human.faces = read_faces(model, file);
  // A material without a name still adds an empty entry, so that the faces' material numbers keep
  // matching.
  for (const auto& material : model["materials"]) human.materials.push_back(material.value("DbgName", ""));
  for (const auto& bone : model["bones"])
    human.nodes.push_back({bone["name"].get<std::string>(), bone["parent"].get<int>()});
  const auto indices = model["skinIndices"].get<std::vector<int>>();
  const auto weights = model["skinWeights"].get<std::vector<float>>();
  // The copy below indexes both lists by 4 * v + k without further checks, so 1,000 vertices need
  // exactly 4,000 entries in each.
  if (indices.size() != human.positions.size() * 4 || weights.size() != indices.size())
    throw std::runtime_error(fmt::format("{}: expected 4 influences a vertex", file.string()));
  human.skin_nodes.resize(human.positions.size());
  human.skin_weights.resize(human.positions.size());
  for (size_t v = 0; v < human.positions.size(); ++v)
    for (size_t k = 0; k < 4; ++k) {
      human.skin_nodes[v][k] = static_cast<uint16_t>(indices[4 * v + k]);
      human.skin_weights[v][k] = weights[4 * v + k];
    }
  for (const auto& [node, vertices] : model["metadata"]["joint_pos_idxs"].items())
    human.joint_vertices[node] = vertices.get<std::vector<uint32_t>>();
  return human;
}

// The texture's path is taken as relative to the skin file's own folder. Without a mapDiffuse
// entry the result is just that folder.
std::filesystem::path skin_texture(const std::filesystem::path& skin_file) {
  return skin_file.parent_path() / read_json(skin_file).value("mapDiffuse", "");
}

ProxySource read_proxy(const std::filesystem::path& file) {
  const nlohmann::json model = read_json(file);
  ProxySource proxy;
  for (const auto& ref : model["ref_vIdxs"])
    proxy.refs.push_back({ref[0].get<uint32_t>(), ref[1].get<uint32_t>(), ref[2].get<uint32_t>()});
  for (const auto& w : model["weights"])
    proxy.weights.emplace_back(w[0].get<float>(), w[1].get<float>(), w[2].get<float>());
  for (const auto& o : model["offsets"])
    proxy.offsets.emplace_back(o[0].get<float>(), o[1].get<float>(), o[2].get<float>());
  // Entry i of all three lists describes the same proxy vertex, so a difference in length would
  // pair the wrong values.
  if (proxy.refs.size() != proxy.weights.size() || proxy.refs.size() != proxy.offsets.size())
    throw std::runtime_error(
        fmt::format("{}: references, weights and offsets differ in length", file.string()));
  proxy.uvs = read_uvs(model);
  proxy.faces = read_faces(model, file);
  // One path is added per material, even where no texture is named, so a face's material number
  // can index this list.
  for (const auto& material : model["materials"])
    proxy.textures.push_back(file.parent_path() / material.value("mapDiffuse", ""));
  return proxy;
}

MorphRows::MorphRows(const std::filesystem::path& bin, const std::filesystem::path& list, size_t vertex_count)
    : bin_(bin), vertex_count_(vertex_count) {
  const nlohmann::json targets = read_json(list);
  // Rows follow the sorted order of the keys; a key reads "data/targets/GROUP/NAME.target".
  std::vector<std::string> keys;
  for (const auto& [key, value] : targets["targets"].items()) keys.push_back(key);
  // Sorting must use the full keys, before the prefix and suffix are cut, because a key's place in
  // this order is its row number.
  std::sort(keys.begin(), keys.end());
  // A row holds three 16-bit values per vertex: 1,000 vertices take 6,000 bytes, so a file of
  // 60,000 bytes has 10 rows. A wrong vertex count usually shows up here as a mismatch with the
  // list.
  const size_t rows = std::filesystem::file_size(bin) / (vertex_count * 3 * sizeof(int16_t));
  if (rows != keys.size())
    throw std::runtime_error(fmt::format("{}: {} rows for {} targets", bin.string(), rows, keys.size()));
  for (size_t i = 0; i < keys.size(); ++i) {
    // "data/targets/macrodetails/caucasian-male-young.target" is stored as
    // "macrodetails/caucasian-male-young"; a key without these ends is stored as it is.
    std::string name = keys[i];
    const std::string prefix = "data/targets/", suffix = ".target";
    if (name.starts_with(prefix)) name = name.substr(prefix.size());
    if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    index_[name] = i;
  }
}

std::vector<glm::vec3> MorphRows::row(const std::string& name) const {
  const auto found = index_.find(name);
  if (found == index_.end()) throw std::runtime_error(fmt::format("no morph target \"{}\"", name));
  std::ifstream in(bin_, std::ios::binary);
  const size_t row_bytes = vertex_count_ * 3 * sizeof(int16_t);
  // Rows are of equal size, so row 3 of a 1,000-vertex table starts at byte 18,000.
  in.seekg(static_cast<std::streamoff>(found->second * row_bytes));
  std::vector<int16_t> raw(vertex_count_ * 3);
  in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(row_bytes));
  // This also catches a file that could not be opened, since the seek and the read then leave the
  // stream failed.
  if (!in) throw std::runtime_error(fmt::format("{}: short read", bin_.string()));
  std::vector<glm::vec3> out(vertex_count_);
  // The stored integers are thousandths: 250 becomes 0.25.
  for (size_t v = 0; v < vertex_count_; ++v)
    out[v] = glm::vec3(raw[3 * v], raw[3 * v + 1], raw[3 * v + 2]) * 0.001f;
  return out;
}

}  // namespace zub::bake
