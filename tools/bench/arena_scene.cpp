/*
 * Builds a ring, its hall, lights and two skinned fighters from numbers alone, then animates the
 * fighters. One joint table ties it together: the figure's mesh takes its shapes and bone indices
 * from it, and the bone objects are created in the same order. The bones and roots go into the
 * Arena, which pose_arena moves by those same indices, so build_arena has to run first. Static
 * parts that share a material are mostly merged into one mesh before they are placed.
 */
#include "arena_scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_combine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"

namespace zub::bench {
namespace {

std::shared_ptr<Material> material(Shading shading, glm::vec4 color, float gloss = 0.3f,
                                   float shininess = 0.4f) {
  auto m = std::make_shared<Material>(shading);
  m->set_color("_Color", color);
  m->set_float("_Glossiness", gloss);
  m->set_float("_Shininess", shininess);
  return m;
}

// Returns the renderer so that a caller can go on to change it, as the canvas does to switch off
// its shadow.
MeshRenderer* place(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                    glm::vec3 at, Object* parent = nullptr) {
  Object* o = scene.create(name, parent);
  o->set_position(at);
  return o->add<MeshRenderer>(std::move(mesh), std::vector{std::move(m)});
}

glm::mat4 between(glm::vec3 a, glm::vec3 b, float width) {
  // A unit sphere stretched from a to b.
  const glm::vec3 d = b - a;
  // The ends must differ, since the length is divided by below. For the torso, from y 1.08 to
  // 1.52, it is 0.44: the sphere is centred at 1.3 and scaled by 0.22 along y, so its tips touch
  // both ends. The width is a radius, not a diameter.
  const float len = glm::length(d);
  const glm::vec3 y = d / len;
  // Any axis across y will do, but the cross product shrinks to zero when the two vectors are
  // parallel. An upright part such as the torso therefore uses the x axis as its helper instead of
  // the y axis.
  const glm::vec3 x = glm::normalize(std::abs(y.y) < 0.9f ? glm::cross(glm::vec3(0, 1, 0), y)
                                                          : glm::cross(glm::vec3(1, 0, 0), y));
  // Taken in the order x, y, the axes stay right-handed, so the matrix doesn't mirror the sphere
  // and turn its triangles inside out.
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 m(glm::vec4(x * width, 0), glm::vec4(y * len * 0.5f, 0), glm::vec4(z * width, 0),
              glm::vec4((a + b) * 0.5f, 1));
  return m;
}

struct Joint {
  const char* name;
  // Index into the joints table, -1 for a bone directly under the root. A parent must stand before
  // its children, because fighter() looks it up among the bones made so far.
  int parent;
  glm::vec3 at;  // rest position in the figure's space, metres above the soles
};

// Left is -x: the figure faces +z.
const Joint joints[] = {
    {"Hips", -1, {0, 1.0f, 0}},
    {"Chest", 0, {0, 1.35f, 0}},
    {"Head", 1, {0, 1.62f, 0}},
    {"L UpperArm", 1, {-0.2f, 1.45f, 0}},
    {"L Forearm", 3, {-0.24f, 1.18f, 0.12f}},
    {"L Hand", 4, {-0.16f, 1.42f, 0.28f}},
    {"R UpperArm", 1, {0.2f, 1.45f, 0}},
    {"R Forearm", 6, {0.24f, 1.18f, 0.12f}},
    {"R Hand", 7, {0.16f, 1.42f, 0.28f}},
    {"L Thigh", 0, {-0.1f, 0.95f, 0}},
    {"L Shin", 9, {-0.14f, 0.5f, 0.05f}},
    {"L Foot", 10, {-0.15f, 0.06f, 0}},
    {"R Thigh", 0, {0.1f, 0.95f, 0}},
    {"R Shin", 12, {0.14f, 0.5f, -0.05f}},
    {"R Foot", 13, {0.15f, 0.06f, 0}},
};

// The skinned figure: ellipsoids along the limbs, each on its bone; about 9,000 triangles.
std::shared_ptr<Mesh> figure_mesh() {
  auto limb = shapes::sphere(1, 22, 11);   // 484 triangles
  auto round = shapes::sphere(1, 28, 14);  // 784
  // Five round parts and ten limbs make 5 * 784 + 10 * 484 = 8,760 triangles. The entries point at
  // the two spheres, which must live until the parts are combined.
  std::vector<CombineEntry> parts;
  auto seg = [&](const Mesh& m, int joint, glm::vec3 a, glm::vec3 b, float w) {
    parts.push_back({&m, between(a, b, w), joint});
  };
  seg(*round, 0, {0, 0.88f, 0}, {0, 1.12f, 0}, 0.17f);        // pelvis
  seg(*round, 1, {0, 1.08f, 0}, {0, 1.52f, 0}, 0.2f);         // torso
  seg(*round, 2, {0, 1.56f, 0.01f}, {0, 1.8f, 0.02f}, 0.1f);  // head
  for (int side = 0; side < 2; ++side) {
    // Relies on the table's order: upper arm, forearm and hand follow one another, as do thigh,
    // shin and foot. Side 1 uses joints 6 to 8 and 12 to 14.
    const int arm = side ? 6 : 3, leg = side ? 12 : 9;
    seg(*limb, arm, joints[arm].at, joints[arm + 1].at, 0.055f);
    seg(*limb, arm + 1, joints[arm + 1].at, joints[arm + 2].at, 0.045f);
    // A hand has no further joint to stretch to, so it is a scaled sphere around its own joint, 13
    // cm wide, 15 high and 16 deep.
    parts.push_back(
        {round.get(),
         glm::scale(glm::translate(glm::mat4(1), joints[arm + 2].at), glm::vec3(0.065f, 0.075f, 0.08f)),
         arm + 2});
    seg(*limb, leg, joints[leg].at, joints[leg + 1].at, 0.08f);
    seg(*limb, leg + 1, joints[leg + 1].at, joints[leg + 2].at, 0.06f);
    // The foot lies along +z, the way the figure faces: from 5 cm behind its joint to 16 cm in
    // front.
    seg(*limb, leg + 2, joints[leg + 2].at + glm::vec3(0, -0.02f, -0.05f),
        joints[leg + 2].at + glm::vec3(0, -0.03f, 0.16f), 0.045f);
  }
  return combine_meshes(parts);
}

// A fighter: bones as objects under a root, and the mesh skinned on them. Its shorts are a second
// material on the pelvis part, kept simple: the body is one material.
Object* fighter(Scene& scene, const char* name, glm::vec3 at, float yaw, const std::shared_ptr<Mesh>& mesh,
                glm::vec4 skin, std::vector<Object*>& bones) {
  Object* root = scene.create(name);
  root->set_position(at);
  root->set_euler_angles({0, yaw, 0});
  std::vector<glm::mat4> inverse_bind;
  for (const Joint& j : joints) {
    // The list must come in empty: parents are found by their index in the joints table, so
    // anything already in it would shift them.
    Object* parent = j.parent >= 0 ? bones[std::size_t(j.parent)] : root;
    Object* bone = scene.create(j.name, parent);
    const glm::vec3 parent_at = j.parent >= 0 ? joints[j.parent].at : glm::vec3(0);
    // The table holds positions in the figure's space, a bone wants its offset from the parent.
    // The left forearm gets (-0.04, -0.27, 0.12). Plain subtraction is enough because no bone is
    // rotated at rest.
    bone->set_local_position(j.at - parent_at);
    bones.push_back(bone);
    // For the same reason the inverse of the rest pose is just a move back by the joint's
    // position.
    inverse_bind.push_back(glm::translate(glm::mat4(1), -j.at));
  }
  // Filled once per mesh. The matrices come from the joints table and not from this fighter's
  // place or yaw, so they would suit a second fighter on the same mesh too.
  if (mesh->inverse_bind.empty()) mesh->inverse_bind = inverse_bind;
  Object* body = scene.create("Body", root);
  auto* r = body->add<SkinnedMeshRenderer>(mesh, std::vector{material(Shading::skin, skin, 0.5f, 0.45f)});
  // Same order as the joint indices that figure_mesh() gave its parts; a different order would
  // hang limbs on the wrong bones.
  r->bones = bones;
  for (auto* b : bones) r->bone_names.push_back(b->name());
  return root;
}

}  // namespace

// Fills the given scene and returns plain pointers to objects in it, so the Arena is of use only
// while those objects exist.
Arena build_arena(Scene& scene) {
  Arena arena;
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.16f, 0.17f, 0.21f};
  settings.ambient_ground = {0.07f, 0.06f, 0.06f};
  settings.fog = FogMode::exponential;
  settings.fog_color = {0.035f, 0.04f, 0.055f};
  settings.fog_density = 0.018f;

  Object* cam = scene.create("Main Camera");
  cam->set_position({0, 3.1f, -5.6f});
  cam->look_at({0, 1.35f, 0.3f});
  auto* camera = cam->add<Camera>();
  camera->field_of_view = 58;
  camera->clear_color = {0.012f, 0.013f, 0.02f, 1};
  auto* grade = cam->add<ColorCorrection>();
  grade->contrast = 1.08f;
  grade->saturation = 1.1f;

  Object* key = scene.create("Key Light");
  key->set_euler_angles({62, 25, 0});
  auto* k = key->add<Light>();
  k->color = {1, 0.96f, 0.9f};
  k->intensity = 1.45f;
  k->shadows = true;
  k->shadow_center = {0, 1, 0};
  // The shadowed volume is centred at canvas height and reaches past the platform's sides, which
  // lie 4.3 m out.
  k->shadow_radius = 5.5f;
  Object* rim = scene.create("Rim Light");
  rim->set_euler_angles({20, 180, 0});
  auto* r = rim->add<Light>();
  r->color = {0.6f, 0.75f, 1};
  r->intensity = 1.3f;
  // A light hung over the ring: the canvas is brightest in the middle and falls off to the ropes.
  Object* over = scene.create("Ring Light");
  over->set_position({0, 6.5f, 0});
  auto* o = over->add<Light>();
  o->kind = LightKind::point;
  o->color = {1, 0.97f, 0.92f};
  o->intensity = 1.2f;
  o->range = 9.5f;
  const glm::vec3 corner_colors[2] = {{1, 0.25f, 0.2f}, {0.25f, 0.45f, 1}};
  for (int i = 0; i < 2; ++i) {
    Object* p = scene.create("Corner Light");
    // Opposite corners, matching the coloured posts below: red at (-, -), blue at (+, +).
    p->set_position({i ? 4.5f : -4.5f, 3.2f, i ? 4.5f : -4.5f});
    auto* l = p->add<Light>();
    l->kind = LightKind::point;
    l->color = corner_colors[i];
    l->intensity = 1.4f;
    l->range = 9;
  }

  // The ring: a printed canvas at y = 1 on a skirted platform, four posts, three ropes a side.
  place(scene, "Platform", shapes::box({8.6f, 0.98f, 8.6f}),
        material(Shading::cloth, {0.08f, 0.08f, 0.1f, 1}), {0, 0.49f, 0});
  // The platform's top is at 0.49 + 0.98 / 2 = 0.98, so the canvas lies 2 cm above it and the two
  // surfaces don't flicker through each other.
  place(scene, "Canvas", shapes::plane({8.2f, 8.2f}, 8),
        material(Shading::cloth, {0.4f, 0.43f, 0.48f, 1}, 0.1f), {0, 1.0f, 0})
      ->casts_shadows = false;
  place(scene, "Logo", shapes::cylinder(1.3f, 0.004f, 48),
        material(Shading::cloth, {0.42f, 0.06f, 0.06f, 1}, 0.1f), {0, 1.0f, 0})
      ->casts_shadows = false;
  const glm::vec4 post_colors[4] = {
      {0.75f, 0.08f, 0.07f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.1f, 0.2f, 0.75f, 1}, {0.85f, 0.85f, 0.85f, 1}};
  auto post = shapes::cylinder(0.09f, 1.45f, 20);
  // As long as the distance between two posts: from -3.9 to 3.9.
  auto rope = shapes::cylinder(0.025f, 7.8f, 10);
  for (int i = 0; i < 4; ++i) {
    // Goes round the ring as (-, -), (+, -), (+, +), (-, +), which puts the red and the blue post
    // on one diagonal with the white ones between.
    const float sx = (i == 0 || i == 3) ? -1.f : 1.f, sz = i < 2 ? -1.f : 1.f;
    place(scene, "Post", post, material(Shading::lit, post_colors[i], 0.6f, 0.6f),
          {sx * 3.9f, 1.0f, sz * 3.9f});
    place(scene, "Pad", shapes::box({0.26f, 1.1f, 0.26f}), material(Shading::cloth, post_colors[i]),
          {sx * 3.82f, 1.85f, sz * 3.82f});
  }
  // The twelve ropes are one mesh: one draw.
  std::vector<CombineEntry> ropes;
  for (int side = 0; side < 4; ++side)
    for (int level = 0; level < 3; ++level) {
      // Ropes at 1.45, 1.83 and 2.21 m above the floor, below the posts' tops at 2.45.
      const float h = 1.45f + 0.38f * float(level);
      const glm::vec3 from[4] = {{-3.9f, h, -3.9f}, {3.9f, h, -3.9f}, {3.9f, h, 3.9f}, {-3.9f, h, 3.9f}};
      // The remainder closes the square: side 3 runs from the last corner back to corner 0. The
      // direction is normalised because glm::rotation expects unit vectors.
      const glm::vec3 along = glm::normalize(from[(side + 1) % 4] - from[side]);
      // The cylinder runs along +y; turn +y onto the rope's direction.
      const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), along);
      // The turn applies first, about the cylinder's lower end, and then that end moves to the
      // corner.
      ropes.push_back({rope.get(), glm::translate(glm::mat4(1), from[side]) * glm::mat4_cast(turn)});
    }
  place(scene, "Ropes", combine_meshes(ropes), material(Shading::lit, {0.92f, 0.92f, 0.92f, 1}, 0.5f, 0.5f),
        {0, 0, 0});

  // The hall: a dark floor, tiers of seats and a crowd of cards, each tier one mesh.
  place(scene, "Floor", shapes::plane({60, 60}), material(Shading::lit, {0.05f, 0.05f, 0.06f, 1}, 0.3f),
        {0, 0, 0});
  // A fixed seed repeats the same sequence in each build, so timings from separate runs are taken
  // on the same crowd.
  Random rng(7);
  // Spectators wear one of a few colours: each card variant's uvs point at one texel of a palette.
  const std::uint8_t palette[] = {70, 62, 58, 255, 40, 48, 70, 255, 88, 36, 34, 255, 36,  58,  44, 255,
                                  96, 86, 70, 255, 54, 42, 64, 255, 28, 28, 32, 255, 110, 104, 98, 255};
  std::vector<std::shared_ptr<Mesh>> cards;
  for (int i = 0; i < 8; ++i) {
    auto c = shapes::plane({0.42f, 0.62f});
    // The plane is made lying flat; its z becomes height so that the card stands up. The normal
    // points to -z, towards the ring, as the rows are laid out on the +z side before they are
    // turned.
    for (auto& p : c->positions) p = {p.x, p.z, 0};
    for (auto& n : c->normals) n = {0, 0, -1};
    // The half aims at a texel's middle, so filtering doesn't mix in a neighbour's colour: card 2
    // reads at 2.5 / 8 = 0.3125, inside its texel from 0.25 to 0.375.
    for (auto& uv : c->uvs) uv = {(float(i) + 0.5f) / 8, 0.5f};
    c->finish();
    cards.push_back(c);
  }
  auto crowd_material = material(Shading::cloth, {1, 1, 1, 1});
  crowd_material->set_main_texture(Texture::from_rgba(8, 1, palette, false));
  std::vector<CombineEntry> crowd;
  std::vector<CombineEntry> seats;
  auto tier = shapes::box({1, 0.45f, 0.9f});
  for (int row = 0; row < 7; ++row) {
    // Each row stands 0.95 m further out and 0.45 m higher: the first at 8 m on the floor, the
    // seventh at 13.7 m and 2.7 m up.
    const float d = 8.0f + float(row) * 0.95f, y = 0.45f * float(row);
    for (int side = 0; side < 4; ++side) {
      const float yaw = float(side) * 90.0f;
      const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0));
      // Read from the right: the one-metre box is stretched to 2 * d, moved out to d, then turned
      // about the ring's centre. That length lets the four sides meet at the corners, 16 m each
      // for the first row.
      seats.push_back({tier.get(), turn * glm::translate(glm::mat4(1), {0, y + 0.22f, d}) *
                                       glm::scale(glm::mat4(1), {2 * d, 1, 1})});
      // Keeps 0.4 m free of the corners, where the next side begins. The first row gets 28 cards a
      // side, from -7.6 to 7.25.
      for (float x = -d + 0.4f; x < d - 0.4f; x += 0.55f) {
        // The height is the tier's top plus half a card, 0.31, so the lower edge rests on the
        // tier. The random lift goes only upwards, or cards would sink into it.
        const glm::mat4 at =
            turn *
            glm::translate(glm::mat4(1), {x + rng.range(-0.08f, 0.08f),
                                          y + 0.45f + 0.31f + rng.range(0.0f, 0.1f), d - 0.1f}) *
            glm::rotate(glm::mat4(1), glm::radians(rng.range(-15.0f, 15.0f)), glm::vec3(0, 1, 0));
        crowd.push_back({cards[std::size_t(rng.range(0, 8))].get(), at});
      }
    }
  }
  place(scene, "Seats", combine_meshes(seats), material(Shading::lit, {0.09f, 0.09f, 0.11f, 1}, 0.1f),
        {0, 0, 0});
  place(scene, "Crowd", combine_meshes(crowd), crowd_material, {0, 0, 0})->casts_shadows = false;

  // A lighting truss over the ring: a dark frame with glowing lamps.
  auto beam = material(Shading::lit, {0.12f, 0.12f, 0.13f, 1}, 0.6f, 0.7f);
  auto lamp = material(Shading::unlit, {1, 0.95f, 0.85f, 1});
  auto bar = shapes::box({9.4f, 0.3f, 0.3f});
  std::vector<CombineEntry> truss;
  // One beam turned in quarter steps makes the square. It reaches 4.7 m each way from its middle,
  // just past the neighbours' centre lines at 4.6, so the corners close.
  for (int i = 0; i < 4; ++i)
    truss.push_back(
        {bar.get(), glm::rotate(glm::mat4(1), glm::radians(90.0f * float(i)), glm::vec3(0, 1, 0)) *
                        glm::translate(glm::mat4(1), {0, 7.2f, 4.6f})});
  place(scene, "Truss", combine_meshes(truss), beam, {0, 0, 0})->casts_shadows = false;
  auto bulb = shapes::sphere(0.16f, 12, 6);
  std::vector<CombineEntry> bulbs;
  // Six lamps from x = -3.5 to 3.5 on the two beams at z = 4.6 and -4.6; the side beams have none.
  // Their centres lie 10 cm under the beam's lower face.
  for (int i = 0; i < 6; ++i)
    for (int side = 0; side < 2; ++side)
      bulbs.push_back(
          {bulb.get(), glm::translate(glm::mat4(1), {-3.5f + 1.4f * float(i), 6.95f, side ? 4.6f : -4.6f})});
  place(scene, "Lamps", combine_meshes(bulbs), lamp, {0, 0, 0})->casts_shadows = false;

  // Two fighters facing each other across the centre.
  auto figure = figure_mesh();
  // Both figures are counted here, so the sum over the scene's objects at the end passes over the
  // ones named Body.
  arena.triangles = int(figure->indices.size() / 3) * 2;
  const glm::vec4 skins[2] = {{0.85f, 0.62f, 0.5f, 1}, {0.42f, 0.27f, 0.2f, 1}};
  for (int i = 0; i < 2; ++i) {
    std::vector<Object*> bones;
    // From the first fighter to the second is 1.1 m in x and 0.6 in z, a yaw of about 61 degrees,
    // hence 60 and its opposite, -120. Each gets a mesh of its own.
    arena.fighters.push_back(fighter(scene, i ? "Player2" : "Player1",
                                     {i ? 0.55f : -0.55f, 1.0f, i ? 0.3f : -0.3f}, i ? -120.0f : 60.0f,
                                     i ? figure : figure_mesh(), skins[i], bones));
    arena.bones.push_back(bones);
  }
  // Bone 2 is the head. As its child, the emitter follows the second fighter when the chest turns.
  Object* sweat = scene.create("Sweat", arena.bones[1][2]);
  auto* ps = sweat->add<ParticleSystem>();
  ps->start_color = {0.9f, 0.95f, 1, 0.8f};
  ps->end_color = {0.9f, 0.95f, 1, 0};
  ps->size = 0.025f;
  ps->end_size = 0.015f;
  ps->stretch = 0.02f;
  ps->speed = 2.5f;
  ps->cone = 50;
  ps->direction = {0, 0.5f, -1};
  for (const auto& item : scene.objects())
    if (auto* mr = item->get<MeshRenderer>())
      arena.triangles += item->name() == "Body" ? 0 : int(mr->mesh->indices.size() / 3);
  return arena;
}

// Sets each pose from t alone and adds nothing to the last one, so times may come in any order.
// The bone numbers are places in the joints table: 1 chest, 3 left upper arm, 6 right upper arm, 7
// right forearm.
void pose_arena(Arena& arena, float t) {
  for (std::size_t f = 0; f < arena.bones.size(); ++f) {
    auto& b = arena.bones[f];
    // A cycle lasts 2 pi / 6, about 1.05 s. The offset of 1.7 keeps the second fighter from moving
    // in step with the first.
    const float phase = t * 6.0f + float(f) * 1.7f;
    // The negative half of the sine is cut to 0, so the arm punches for half the cycle, up to 70
    // degrees, and rests for the other half.
    const float punch = std::max(0.0f, std::sin(phase)) * 70.0f;
    b[6]->set_local_euler_angles({-punch, 0, 0});  // right shoulder swings forward
    // Comes on top of the upper arm's turn, as the forearm hangs from it: up to 42 degrees more.
    b[7]->set_local_euler_angles({-punch * 0.6f, 0, 0});
    b[3]->set_local_euler_angles({std::sin(phase * 0.5f) * 8.0f, 0, 0});
    b[1]->set_local_euler_angles({0, std::sin(phase) * 12.0f, 0});  // the chest turns into it
    // The factor wipes the old height before the new one is added; otherwise the figure would
    // climb with each call. It bobs 2 cm either way about the canvas at 1 m.
    arena.fighters[f]->set_local_position(arena.fighters[f]->local_position() * glm::vec3(1, 0, 1) +
                                          glm::vec3(0, 1.0f + 0.02f * std::sin(t * 9.0f + float(f)), 0));
  }
}

}  // namespace zub::bench
