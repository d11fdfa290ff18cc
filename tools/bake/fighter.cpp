/*
 * Makes the meshes and pictures that the fighters share, then assembles a model for one body from
 * them. body_piece() comes first, as its result is the skin that scalps, beards and the reduced
 * body are made from. build_shared_parts() finishes the worn parts before the body, because their
 * triangle counts decide how many the body may keep. build_fighter() then links nodes, meshes,
 * materials and images by their position in the model's vectors, so the order of the pushes
 * matters.
 */
#include "fighter.h"

#include <algorithm>

#include <fmt/format.h>

#include "beards.h"
#include "gloves.h"
#include "shorts.h"
#include "simplify.h"
#include "textures.h"

namespace zub::bake {
namespace {

// Budgets of the worn parts in a fighter's triangles; the body gets the rest.
constexpr size_t kHairTriangles = 1100, kScalpTriangles = 300, kBeardTriangles = 500, kShortsTriangles = 520;

// Adds up the share of a vertex that the given bones hold among its four influences. With 0.5 on
// the pelvis, 0.3 on a thigh and 0.2 on another bone, pelvis and thigh together give 0.8.
float bone_weight(const Influence& in, const std::vector<int>& bones) {
  float sum = 0.0f;
  for (size_t k = 0; k < 4; ++k)
    if (std::find(bones.begin(), bones.end(), in.joints[k]) != bones.end()) sum += in.weights[k];
  return sum;
}

// Ties each proxy vertex to three body vertices by weights, plus an offset scaled with the athlete
// so that the part keeps its distance in proportion. All faces go into slot 0.
Piece proxy_piece(const Athlete& athlete, const ProxySource& proxy) {
  return piece_from_faces(
      proxy.faces, proxy.uvs, [](const SourceFace&) { return 0; },
      [&](uint32_t v) {
        return Bound{proxy.refs[v], proxy.weights[v], proxy.offsets[v] * athlete.scale};
      });
}

// For kind "hair" and name "afro01" this is proxies/hair/afro01/afro01.json under the data folder.
std::filesystem::path proxy_file(const std::filesystem::path& data, const std::string& kind,
                                 const std::string& name) {
  return data / "proxies" / kind / name / (name + ".json");
}

// Stores the picture in the model as PNG and returns its index, which materials refer to. Images
// are only appended, so earlier indices stay valid.
int add_image(Model& model, const std::string& name, const Image& image) {
  model.images.push_back({name, encode_png(image)});
  return static_cast<int>(model.images.size()) - 1;
}

// A picture baked into another folder, which the model names instead of holding a copy.
int add_baked_image(Model& model, const std::string& folder, const std::string& name) {
  // The bytes stay empty and the path is relative, such as "../Skins/<name>.png", so the model's
  // folder must lie beside the folder named.
  model.images.push_back({name, {}, "../" + folder + "/" + name + ".png"});
  return static_cast<int>(model.images.size()) - 1;
}

int add_material(Model& model, ModelMaterial material) {
  model.materials.push_back(std::move(material));
  return static_cast<int>(model.materials.size()) - 1;
}

}  // namespace

Piece body_piece(const Athlete& athlete, const HumanSource& human) {
  const std::vector<int> hands = {athlete.rig.find("Bip001 L Hand"), athlete.rig.find("Bip001 R Hand")};
  return piece_from_faces(
      human.faces, human.uvs,
      [&](const SourceFace& f) {
        // One corner is enough to drop a face: a vertex index past the body's own, or more than
        // half its weight on a hand. No face that is kept therefore touches a hand vertex.
        if (f.material != 0) return -1;
        for (int c = 0; c < f.corners; ++c)
          if (f.vertices[c] >= kBodyVertices || bone_weight(athlete.rig.skin[f.vertices[c]], hands) > 0.5f)
            return -1;
        return 0;
      },
      [](uint32_t v) {
        // Each vertex is bound to itself with full weight and no offset, so the piece follows the
        // body exactly.
        return Bound{{v, v, v}, {1.0f, 0.0f, 0.0f}, glm::vec3(0.0f)};
      });
}

std::vector<bool> shorts_cover(const Athlete& athlete, const Piece& body) {
  const Rig& rig = athlete.rig;
  const std::vector<int> trunk = {rig.find("Bip001 Pelvis"), rig.find("Bip001 Spine"),
                                  rig.find("Bip001 Spine1"), rig.find("Bip001 L Thigh"),
                                  rig.find("Bip001 R Thigh")};
  std::vector<bool> out(body.vertices.size());
  // weld leads from a vertex of the piece to the source vertex whose weights the rig holds, so
  // copies of one source vertex get the same answer. A vertex with exactly half its weight on
  // these bones is not covered.
  for (size_t v = 0; v < out.size(); ++v) out[v] = bone_weight(rig.skin[body.weld[v]], trunk) > 0.5f;
  return out;
}

SharedParts build_shared_parts(const Athlete& athlete, const HumanSource& human, const Piece& body,
                               const BodiesContent& content, const std::filesystem::path& data) {
  SharedParts parts;
  parts.gloves = build_gloves(athlete, human);
  const ProxySource eyes = read_proxy(proxy_file(data, "eyes", content.eyes));
  parts.eyes = evaluate(athlete, proxy_piece(athlete, eyes), true);
  parts.eye_texture =
      read_png(data / "proxies/eyes" / content.eyes / "textures" / (content.eye_colour + "_eye.png"));
  const ProxySource brows = read_proxy(proxy_file(data, "eyebrows", content.eyebrows));
  parts.brows = evaluate(athlete, proxy_piece(athlete, brows), true);
  parts.brow_texture = read_png(brows.textures.at(0));

  // The head joint's position in the model's space, which the hair is made relative to below.
  const glm::vec3 head = athlete.rig.bones[static_cast<size_t>(athlete.rig.find("Bip001 Head"))].position;
  for (const NamedSource& entry : content.hair) {
    const ProxySource proxy = read_proxy(proxy_file(data, "hair", entry.source));
    Mesh mesh = evaluate(athlete, proxy_piece(athlete, proxy), false);
    // The strands are reduced before the scalp is grown, so the scalp is fitted to the vertices
    // that are left. grow_scalp() needs them in the model's space, so the shift by `head` has to
    // wait until after it.
    simplify_slot(mesh, 0, kHairTriangles, {}, false);
    mesh.compact();
    // A scalp of matted hair under the strands, on the skull, which the head bone carries rigidly.
    SkinShell scalp = grow_scalp(athlete, body, mesh.positions);
    simplify_slot(scalp.mesh, 0, kScalpTriangles, {}, false);
    scalp.mesh.compact();
    // The shell comes skinned, but the joined hair mesh is rigid, so its weights go before the
    // append.
    scalp.mesh.skin.clear();
    // Slot 1 matches the material order, strands then scalp, that build_fighter() gives the hair
    // mesh.
    mesh.append(scalp.mesh, 1);
    // Shifts strands and scalp together, once, so that the mesh fits under the head node without
    // an offset.
    for (auto& p : mesh.positions) p -= head;
    select_shapes(mesh, content.hair_shapes);
    parts.hair.push_back({entry.name, std::move(mesh),
                          grey_hair(read_png(proxy.textures.at(0))).resized(256, 256),
                          scalp.texture.resized(512, 512)});
  }
  // Filled in content order: parts.shorts[b] belongs to content.bodies[b], both in the budget
  // below and in build_fighter().
  for (const BodyEntry& entry : content.bodies)
    parts.shorts.push_back(
        build_shorts(athlete, human, entry.shorts, content.shorts_shapes, kShortsTriangles));
  for (const BeardEntry& entry : content.beards) {
    // Unlike the hair, a beard keeps its skin weights and stays in the model's space.
    SkinShell beard = grow_beard(athlete, human, body, entry);
    simplify_slot(beard.mesh, 0, kBeardTriangles, {}, false);
    beard.mesh.compact();
    select_shapes(beard.mesh, content.beard_shapes);
    parts.beards.push_back({entry.name, std::move(beard.mesh), std::move(beard.texture)});
  }

  // One reduced body for every model, so the normal maps fit them all: what is left of the smallest budget
  // once the largest shorts, hair and beard are worn.
  size_t worn = 0, budget = SIZE_MAX;
  // Takes the worst case of each: bodies of 9000 and 12000 triangles with shorts of 500 and 520
  // give a budget of 9000 and 520 worn.
  for (size_t b = 0; b < content.bodies.size(); ++b) {
    worn = std::max(worn, parts.shorts[b].triangle_count());
    budget = std::min(budget, static_cast<size_t>(content.bodies[b].triangles));
  }
  size_t largest_hair = 0, largest_beard = 0;
  for (const auto& h : parts.hair) largest_hair = std::max(largest_hair, h.mesh.triangle_count());
  for (const auto& b : parts.beards) largest_beard = std::max(largest_beard, b.mesh.triangle_count());
  worn += parts.gloves.triangle_count() + parts.eyes.triangle_count() + parts.brows.triangle_count() +
          largest_hair + largest_beard;
  // Compared as a sum because the sizes are unsigned: budget - worn would wrap to a huge number if
  // the parts exceeded the budget. Passing this test leaves at least 3000 triangles for the
  // reduction below. With 3400 worn of 9000 the body gets 5600.
  if (worn + 3000 > budget)
    throw std::runtime_error(
        fmt::format("the worn parts take {} of {} triangles, too few are left for the body", worn, budget));
  Mesh mesh = evaluate(athlete, body, true);
  // The face keeps more of its triangles than the broad parts of the body.
  std::vector<float> detail(mesh.positions.size(), 1.0f);
  const int head_bone = athlete.rig.find("Bip001 Head");
  // A vertex wholly on the head bone gets 2.2, one with half its weight there 1.6, and one without
  // any stays at 1.
  for (size_t v = 0; v < detail.size(); ++v)
    for (size_t k = 0; k < 4; ++k)
      if (mesh.skin[v].joints[k] == head_bone) detail[v] += 1.2f * mesh.skin[v].weights[k];
  // Runs before the appends, while the mesh holds the body alone: `detail` has one value per body
  // vertex, and the budget already counts the gloves, eyes and brows in full.
  simplify_slot(mesh, 0, budget - worn, detail, false);
  mesh.append(parts.gloves, 1);
  mesh.append(parts.eyes, 2);
  mesh.append(parts.brows, 3);
  mesh.compact();
  // Comes after the last compact(), so the tangents belong to the final vertices.
  mesh.tangents = uv_tangents(mesh);
  parts.body = std::move(mesh);
  return parts;
}

// `body` picks both the entry and its shorts; an index out of range throws from at(). The content
// also needs at least one skin, normal map, specular map and kit, as the first of each is taken
// with at(0).
Model build_fighter(const Athlete& athlete, const SharedParts& parts, const BodiesContent& content,
                    size_t body) {
  const BodyEntry& entry = content.bodies.at(body);
  Model model;
  // The root is node 0 and the bones follow directly, so bone b is node b + 1. Nothing may be
  // pushed between them, since parents, joints and head_node all count on that step of one.
  model.nodes.push_back({entry.name, -1});
  for (size_t b = 0; b < athlete.rig.bones.size(); ++b) {
    const Bone& bone = athlete.rig.bones[b];
    // Bones hold positions in the model's space while nodes want offsets from their parent: a bone
    // at height 1.6 under one at 1.5 gets 0.1. A bone without a parent hangs under the root and
    // keeps its full position.
    const glm::vec3 parent =
        bone.parent >= 0 ? athlete.rig.bones[static_cast<size_t>(bone.parent)].position : glm::vec3(0.0f);
    model.nodes.push_back({bone.name, bone.parent >= 0 ? bone.parent + 1 : 0, bone.position - parent});
    model.joints.push_back(static_cast<int>(b) + 1);
  }
  const int head_node = athlete.rig.find("Bip001 Head") + 1;

  // Materials: the body's first two slots are the skin and the gloves, whose textures the game sets;
  // the first skin, maps and kit dress a model that the game has not.
  ModelMaterial skin_material{
      "Body", glm::vec4(1.0f), add_baked_image(model, "Skins", content.skins.at(0).name), false, false,
      0.6f,   "skin"};
  skin_material.normal_image = add_baked_image(model, "Normalmap", content.normal_maps.at(0).name);
  skin_material.named_images["_Spec"] =
      add_baked_image(model, "SpecularMap", content.specular_maps.at(0).name);
  const int skin = add_material(model, std::move(skin_material));
  // The same kit name is looked up in both the Gloves and the Shorts folder, so the first kit must
  // be one that bakes both.
  const std::string& kit = content.kits.at(0).name;
  const int gloves = add_material(model, {"Gloves", glm::vec4(1.0f), add_baked_image(model, "Gloves", kit),
                                          false, false, 0.45f, "cloth"});
  const int eyes = add_material(
      model, {"Eyes", glm::vec4(1.0f), add_image(model, "Eyes", parts.eye_texture), false, false, 0.2f});
  const int brows = add_material(model, {"Eyebrows", glm::vec4(1.0f),
                                         add_image(model, "Eyebrows", parts.brow_texture), true, true, 0.9f});
  const int shorts_material = add_material(
      model, {"Shorts", glm::vec4(1.0f), add_baked_image(model, "Shorts", kit), false, false, 0.7f, "cloth"});

  // The materials stand in slot order, as the parts were appended: body 0, gloves 1, eyes 2, brows
  // 3.
  model.meshes.push_back({"Mesh", parts.body, {skin, gloves, eyes, brows}});
  // This node and the one for the shorts name their meshes by the fixed indices 0 and 1, so these
  // two must stay the first meshes pushed.
  model.nodes.push_back({"Mesh", 0, glm::vec3(0.0f), 0, true});
  model.meshes.push_back({"Shorts", parts.shorts.at(body), {shorts_material}});
  model.nodes.push_back({"Shorts", 0, glm::vec3(0.0f), 1, true});

  for (const auto& hair : parts.hair) {
    const int strands = add_material(model, {"Hair " + hair.name, glm::vec4(1.0f),
                                             add_image(model, hair.name, hair.texture), true, true, 0.7f});
    const int scalp =
        add_material(model, {"Hair " + hair.name + " scalp", glm::vec4(1.0f),
                             add_image(model, hair.name + " scalp", hair.scalp), true, false, 0.9f});
    model.meshes.push_back({hair.name, hair.mesh, {strands, scalp}});
    // The mesh was pushed just above, so its index is the last one. The node has no offset because
    // the vertices are already relative to the head joint.
    model.nodes.push_back(
        {hair.name, head_node, glm::vec3(0.0f), static_cast<int>(model.meshes.size()) - 1, false, true});
  }
  for (const auto& beard : parts.beards) {
    const int material =
        add_material(model, {"Beard " + beard.name, glm::vec4(1.0f),
                             add_image(model, beard.name, beard.texture), true, false, 0.8f});
    model.meshes.push_back({beard.name, beard.mesh, {material}});
    // The vertices were never made relative to the head: a skinned mesh in glTF is placed by its
    // joints and ignores the transform of its own node.
    model.nodes.push_back(
        {beard.name, head_node, glm::vec3(0.0f), static_cast<int>(model.meshes.size()) - 1, true, true});
  }
  return model;
}

}  // namespace zub::bake
