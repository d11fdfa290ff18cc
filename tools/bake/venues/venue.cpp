/*
 * Turns a venue's spec and its painted pictures into one model: a ring, a house with tiers, a
 * crowd of cards, the rig that suits the kind of house, and empty nodes that mark places. The
 * constructor lays down the root node and most materials first, because the later steps refer to
 * both by index. Each step then fills a Builder with triangles in metres and hands it to node(),
 * which appends a mesh and a node under the root. Texture regions are fixed fractions that have to
 * agree with the pixel layout in paint.cpp.
 */
#include "venue.h"

#include <cmath>
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "builder.h"
#include "crowd_cards.h"

namespace zub::bake::venues {
namespace {

// Regions of the ring parts' atlas (paint_ring_parts) and the house's (paint_house).
constexpr UvRect apron_uv{{0, 0}, {1, 0.25f}};
// The pads fill the second quarter of the 512 texel picture, one per 128 texel cell: cell 1 is
// texels 128 to 256, so u runs from 0.25 to 0.5. The fourth cell is the steel below.
constexpr UvRect pad_uv[3] = {
    {{0, 0.25f}, {0.25f, 0.5f}}, {{0.25f, 0.25f}, {0.5f, 0.5f}}, {{0.5f, 0.25f}, {0.75f, 0.5f}}};
constexpr UvRect steel_uv{{0.75f, 0.25f}, {1, 0.5f}};
// The rope strips are 170 texels wide, which is no round fraction. The middle region, 0.34 to
// 0.66, is about texels 174 to 338, inside its strip of 170 to 340, so filtering does not pull in
// the next rope's colour.
constexpr UvRect rope_uv[3] = {
    {{0, 0.5f}, {0.33f, 0.75f}}, {{0.34f, 0.5f}, {0.66f, 0.75f}}, {{0.67f, 0.5f}, {1, 0.75f}}};
constexpr UvRect tread_uv{{0, 0.75f}, {0.5f, 1}};
constexpr UvRect cloth_uv{{0.5f, 0.75f}, {1, 1}};
constexpr UvRect floor_uv{{0, 0}, {0.5f, 0.5f}};
constexpr UvRect wall_uv{{0.5f, 0}, {1, 0.5f}};
constexpr UvRect seat_uv{{0, 0.5f}, {0.5f, 1}};
constexpr UvRect leather_uv{{0.5f, 0.5f}, {0.75f, 1}};
// Set in from the glow's cell, which spans 0.75 to 1 and 0.5 to 1, so that its edges do not pick
// up the leather or the walls beside it.
constexpr UvRect glow_uv{{0.78f, 0.55f}, {0.97f, 0.95f}};

// Cells count across, then down: 11 gives column 3, row 1, so the region {0.375, 0.5} to {0.5, 1}.
// An index past the last cell wraps, so 16 is cell 0 again.
UvRect crowd_cell(int i) {
  const int c = i % crowd_columns, r = (i / crowd_columns) % crowd_cell_rows;
  const glm::vec2 size(1.0f / crowd_columns, 1.0f / crowd_cell_rows);
  return {glm::vec2(c, r) * size, glm::vec2(c + 1, r + 1) * size};
}

// Indices into the model's material list. The slots that start at -1 exist for some venues only,
// and node() passes them on unchecked. The hall's banners and the arena's screens use the
// decoration slot, so those specs must name a decoration.
struct Materials {
  int canvas, parts, house, crowd3d, crowd2d, decoration = -1, laser = -1, commercial = -1;
};

class VenueModel {
 public:
  VenueModel(const VenueSpec& spec, const VenueArt& art) : spec_(spec), art_(art) {
    // The root must be node 0: node() and mark() hang their nodes under that index.
    model_.nodes.push_back({spec.root});
    const bool big = spec.house == House::arena;
    m_.canvas = material("FlootMaterial", art.canvas, "cloth", 0.75f);
    m_.parts = material("RingParts", art.ring_parts, "", 0.5f);
    // The house and the crowd carry their light in their pictures: the ring's lamps do not reach them.
    m_.house = material("House", art.house, "unlit", 1);
    m_.crowd3d = material(big ? "CrowdDark3D" : "Crowd3D", art.crowd, "unlit", 1, true);
    m_.crowd2d = material(big ? "CrowdDark2D" : "Crowd2D", art.crowd, "unlit", 1, true);
    // The crowd's picture is shared, so the material colour sets how bright it looks: 0.9 near and
    // 0.63 far in the gym, 0.62 and about 0.43 elsewhere.
    const float near_light = spec.house == House::gym ? 0.9f : 0.62f, far_light = near_light * 0.7f;
    // Reached by index and not through a kept reference, since each later push_back may move the
    // list.
    model_.materials[static_cast<size_t>(m_.crowd3d)].colour = glm::vec4(glm::vec3(near_light), 1);
    model_.materials[static_cast<size_t>(m_.crowd2d)].colour = glm::vec4(glm::vec3(far_light), 1);
    if (!spec.decoration.empty()) m_.decoration = material(spec.decoration, art.decoration, "unlit", 1);
    if (big) {
      m_.laser = material("LaserLightMaterial", Image(), "unlit", 1);
      // The beams have no picture; this colour and its alpha are their whole look.
      model_.materials[static_cast<size_t>(m_.laser)].colour = glm::vec4(0, 0, 1, 0.35f);
      model_.materials[static_cast<size_t>(m_.laser)].alpha_blend = true;
      m_.commercial = material("BlueCommercial", art.commercials.at(0), "unlit", 1);
      material("RedCommercial", art.commercials.at(1), "unlit", 1);
      material("YellowCommercial", art.commercials.at(2), "unlit", 1);
    }
  }

  // Moves the model out at the end, so a VenueModel can be built once only. The order of the steps
  // sets the order of nodes and meshes.
  Model build() {
    ring();
    house();
    crowd();
    if (spec_.house == House::gym) gym_props();
    if (spec_.house == House::club || spec_.house == House::hall) lamp_rig();
    if (spec_.house == House::hall) banners();
    if (spec_.house == House::arena) arena_rig();
    if (spec_.house == House::hall || spec_.house == House::arena) haze();
    marks();
    return std::move(model_);
  }

 private:
  // Returns the index of the new material. An image without width adds no picture, and each call
  // with one encodes its own copy, so the two crowd materials carry the atlas twice. A cutout is
  // masked by alpha and drawn from both sides, as a flat card needs.
  int material(const std::string& name, const Image& image, const std::string& shading, float roughness,
               bool cutout = false) {
    ModelMaterial m;
    m.name = name;
    m.shading = shading;
    m.roughness = roughness;
    m.alpha_mask = cutout;
    m.double_sided = cutout;
    if (image.width > 0) {
      model_.images.push_back({name, encode_png(image)});
      m.image = static_cast<int>(model_.images.size()) - 1;
    }
    model_.materials.push_back(m);
    return static_cast<int>(model_.materials.size()) - 1;
  }

  // A node under `parent` with the builder's mesh, whose slots use `slots` materials.
  int node(const std::string& name, const Builder& b, std::vector<int> slots, int parent = 0) {
    // Taken before the push, so it is the index the new mesh is about to get. The position in
    // slots is the number given to the builder's calls: in the ring, 0 is the canvas and 1 the
    // skirt.
    const int mesh = static_cast<int>(model_.meshes.size());
    model_.meshes.push_back({name, b.finish(), std::move(slots)});
    ModelNode n;
    n.name = name;
    n.parent = parent;
    n.mesh = mesh;
    model_.nodes.push_back(n);
    return static_cast<int>(model_.nodes.size()) - 1;
  }

  // An empty node at a game-space position, looking at a point when asked.
  void mark(const std::string& name, glm::vec3 at, glm::vec3 look = glm::vec3(NAN),
            glm::vec3 scale = glm::vec3(1)) {
    ModelNode n;
    n.name = name;
    n.parent = 0;
    n.translation = {-at.x, at.y, at.z};
    n.scale = scale;
    // NAN in x means that no look point was given, and the node stays unturned. A look point must
    // differ from the position and not lie straight above or below it, or the rotation has no
    // defined direction.
    if (!std::isnan(look.x)) {
      const glm::quat q = glm::quatLookAtLH(glm::normalize(look - at), glm::vec3(0, 1, 0));
      // Mirroring x keeps the x part of a rotation axis and flips y and z, in step with the
      // negated x of the translation.
      n.rotation = glm::quat(q.w, q.x, -q.y, -q.z);  // into glTF's mirrored space
    }
    model_.nodes.push_back(n);
  }

  void ring() {
    const float e = apron_edge, top = canvas_height;
    Builder floor(2);
    floor.quad(0, {-e, top, e}, {e, top, e}, {e, top, -e}, {-e, top, -e});
    // The skirt, printed with the promotion's name on each side.
    for (int side = 0; side < 4; ++side) {
      // Quarter turns, used the same way in the steps below: sides 0 to 3 face +z, +x, -z and -x.
      // For side 0, out is (0, 0, 1) and along is (1, 0, 0).
      const float a = static_cast<float>(side) * 1.5707963f;
      const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
      const glm::vec3 c = out * e;
      floor.quad(1, c + along * e + glm::vec3(0, top, 0), c - along * e + glm::vec3(0, top, 0), c - along * e,
                 c + along * e, apron_uv);
    }
    node("Ring", floor, {m_.canvas, m_.parts});

    Builder ropes;
    const float heights[3] = {0.45f, 0.85f, 1.25f};
    for (int level = 0; level < 3; ++level)
      for (int side = 0; side < 4; ++side) {
        const float a = static_cast<float>(side) * 1.5707963f;
        const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
        const glm::vec3 c = out * rope_line + glm::vec3(0, top + heights[level], 0);
        ropes.tube(0, c - along * 3.92f, c + along * 3.92f, 0.024f, 8, rope_uv[level]);
      }
    node("Ropes", ropes, {m_.parts});

    Builder posts;
    for (int corner = 0; corner < 4; ++corner) {
      // Corners run 0 to 3 as (-x, +z), (+x, +z), (+x, -z), (-x, -z). Corner 0 is red and 2 is
      // blue, which must agree with the printed canvas, the steps and the corner marks.
      const glm::vec2 s(corner == 0 || corner == 3 ? -1 : 1, corner < 2 ? 1 : -1);
      const glm::vec3 at(s.x * 4.0f, top, s.y * 4.0f);
      posts.tube(0, at, at + glm::vec3(0, 1.45f, 0), 0.06f, 10, steel_uv, true);
      // Pads over the corner, on the inside of the post: red at the red corner, blue across, white between.
      const int pad = corner == 0 ? 0 : corner == 2 ? 1 : 2;
      const glm::vec3 in = glm::vec3(s.x, 0, s.y) * 3.9f;
      posts.box(0, in + glm::vec3(-0.14f, 0.35f, -0.14f), in + glm::vec3(0.14f, 1.38f, 0.14f), pad_uv[pad]);
    }
    node("CornerPosts", posts, {m_.parts});

    Builder steps;
    for (int corner : {0, 2}) {  // the two fighters' corners
      const float sz = corner == 0 ? 1.f : -1.f, sx = -sz;
      for (int i = 0; i < 3; ++i) {
        // Three nested blocks, each standing on the floor: the lowest reaches 1.05 m out, the next
        // 0.7 m and the highest 0.35 m. The last stops 2 cm under the canvas height.
        const float h = top * static_cast<float>(i + 1) / 3.0f - 0.02f;
        const float depth = 0.35f * static_cast<float>(3 - i);
        const glm::vec3 low(sx * 3.0f - 0.45f, 0, sz * e), high(sx * 3.0f + 0.45f, h, sz * (e + depth));
        // On the -z side the far end has the smaller z, so the ends are sorted before they go to
        // the box.
        steps.box(0, glm::min(low, high), glm::max(low, high), tread_uv);
      }
    }
    node("Steps", steps, {m_.parts});

    // The gym has no tables. Parts that every venue needs have to be added above this return.
    if (spec_.house == House::gym) return;
    Builder tables;
    for (float sx : {-1.f, 1.f}) {
      const float x0 = sx * (e + 1.0f);
      const glm::vec3 low(std::min(x0, x0 + sx * 0.7f), 0, -2.8f),
          high(std::max(x0, x0 + sx * 0.7f), 0.76f, 2.8f);
      tables.box(0, low, high, cloth_uv);
    }
    node("Tables", tables, {m_.parts});
  }

  void house() {
    const float h = spec_.hall;
    const float wall = spec_.house == House::gym    ? 5
                       : spec_.house == House::club ? 7
                       : spec_.house == House::hall ? 12
                                                    : 20;
    Builder b;
    b.quad(0, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, floor_uv);
    for (int side = 0; side < 4; ++side) {
      const float a = static_cast<float>(side) * 1.5707963f;
      const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
      const glm::vec3 c = out * h;
      // Seen from inside: its front faces the centre.
      b.quad(0, c - along * h + glm::vec3(0, wall, 0), c + along * h + glm::vec3(0, wall, 0), c + along * h,
             c - along * h, wall_uv);
      // No rows, no tiers. Row 2 has its tread at 1.26 m. Each tread is as wide as its distance
      // from the centre, d inside and d plus the depth outside, so the four sides meet along the
      // diagonals without gaps. The last outer edge, first_row + rows * row_depth, has to stay
      // within the hall or it pokes through the wall.
      for (int row = 0; row < spec_.rows; ++row) {
        const float d = spec_.first_row + static_cast<float>(row) * spec_.row_depth;
        const float y = 0.42f * static_cast<float>(row + 1);
        const glm::vec3 p = out * d, q = out * (d + spec_.row_depth);
        // Each tier is a step: its riser and its tread, running round the hall.
        b.quad(0, p - along * d + glm::vec3(0, y, 0), p + along * d + glm::vec3(0, y, 0),
               p + along * d + glm::vec3(0, y - 0.42f, 0), p - along * d + glm::vec3(0, y - 0.42f, 0),
               seat_uv);
        b.quad(0, q - along * (d + spec_.row_depth) + glm::vec3(0, y, 0),
               q + along * (d + spec_.row_depth) + glm::vec3(0, y, 0), p + along * d + glm::vec3(0, y, 0),
               p - along * d + glm::vec3(0, y, 0), seat_uv);
      }
    }
    node("House", b, {m_.house});
  }

  void crowd() {
    // The seed comes from the length of the name, not from a clock, so a new bake with the same
    // build repeats the crowd. An added or removed draw shifts all the figures after it.
    std::mt19937 random(static_cast<uint32_t>(spec_.name.size() * 7919));
    std::uniform_real_distribution<float> unit(0, 1);
    Builder near_cards, far_cards;
    const std::string suffix = spec_.house == House::arena  ? "BigArena"
                               : spec_.house == House::hall ? "MediumArena"
                               : spec_.house == House::club ? "SmalArena"
                                                            : "Gym";
    if (spec_.house == House::gym) {
      // A few sparring partners and coaches standing round the ring.
      for (int i = 0; i < 18; ++i) {
        const float a = unit(random) * 6.2831853f, r = 5.6f + unit(random) * 2.2f;
        const glm::vec3 at(std::sin(a) * r, 0, std::cos(a) * r);
        near_cards.card(0, at, -at, {0.95f, 1.9f}, crowd_cell(static_cast<int>(unit(random) * 16)));
      }
    }
    for (int row = 0; row < spec_.rows; ++row) {
      const float d = spec_.first_row + (static_cast<float>(row) + 0.55f) * spec_.row_depth;
      const float y = 0.42f * static_cast<float>(row + 1);
      // The first three rows go to the near mesh with its brighter material, the rest to the far
      // one.
      Builder& cards = row < 3 ? near_cards : far_cards;
      for (int side = 0; side < 4; ++side) {
        const float a = static_cast<float>(side) * 1.5707963f;
        const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
        for (float x = -d + 0.4f; x < d - 0.4f; x += 0.56f) {
          // spec_.crowd is the share of seats taken. At d = 8 a side has 28 places, 0.56 m apart,
          // so 0.75 fills about 21. An empty place uses one draw and a filled one more, so
          // changing the share also reshuffles the figures.
          if (unit(random) > spec_.crowd) continue;
          // A card shows a figure from the knees up: its foot sinks below the tread, out of sight.
          const glm::vec3 at =
              out * d + along * (x + (unit(random) - 0.5f) * 0.12f) + glm::vec3(0, y - 0.5f, 0);
          const float tall = 1.7f + unit(random) * 0.2f;
          cards.card(0, at, -out + along * ((unit(random) - 0.5f) * 0.4f), {tall * 0.5f, tall},
                     crowd_cell(static_cast<int>(unit(random) * 16)));
        }
      }
    }
    // A mesh without triangles gets no node: with three rows or fewer there is no Crowd2D node.
    if (near_cards.triangles()) node("Crowd3D_" + suffix, near_cards, {m_.crowd3d});
    if (far_cards.triangles()) node("Crowd2D_" + suffix, far_cards, {m_.crowd2d});
  }

  void gym_props() {
    Builder bags, lamps;
    // Six bags from x = -6 to 6, hanging from 0.9 to 2 m. Their cords end at 5 m, the gym's wall
    // height in house(); change the two together.
    for (int i = 0; i < 6; ++i) {
      const float x = -6.0f + static_cast<float>(i) * 2.4f;
      const glm::vec3 at(x, 0.9f, 7.6f);
      bags.tube(0, at, at + glm::vec3(0, 1.1f, 0), 0.18f, 12, leather_uv, true);
      bags.tube(0, at + glm::vec3(0, 1.1f, 0), glm::vec3(x, 5, 7.6f), 0.01f, 4, steel_uv);
    }
    node("Bags", bags, {m_.house});
    for (float z : {-1.5f, 1.5f})
      lamps.box(0, {-2.5f, 4.6f, z - 0.12f}, {2.5f, 4.7f, z + 0.12f}, glow_uv, false);
    node("Lamps", lamps, {m_.house});
  }

  void lamp_rig() {
    Builder frame, lamps;
    const float y = spec_.house == House::club ? 6.0f : 8.5f, s = 3.4f;
    for (int side = 0; side < 4; ++side) {
      const float a = static_cast<float>(side) * 1.5707963f;
      const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
      const glm::vec3 c = out * s + glm::vec3(0, y, 0);
      // along points to the negative side for some sides, hence the sorting. The 0.08 on each axis
      // gives the beam its 16 cm thickness and closes the corners.
      frame.box(0, glm::min(c - along * s, c + along * s) - 0.08f,
                glm::max(c - along * s, c + along * s) + 0.08f, steel_uv);
      for (int i = 0; i < 4; ++i) {
        // Lamps at -2.4, -0.8, 0.8 and 2.4 along the beam. Their tops, 0.2 less 0.12 below its
        // middle, just touch its underside.
        const glm::vec3 l = c + along * (-2.4f + 1.6f * static_cast<float>(i)) - glm::vec3(0, 0.2f, 0);
        lamps.box(0, l - glm::vec3(0.18f, 0.12f, 0.18f), l + glm::vec3(0.18f, 0.12f, 0.18f), glow_uv, false);
      }
    }
    node("Truss", frame, {m_.parts});
    node("Lamps", lamps, {m_.house});
  }

  void banners() {
    Builder b;
    // The banners hang 5 cm off the wall so the two surfaces do not flicker. The tallest card in
    // the last row ends 1.4 m above its tread (1.9 less 0.5), so the 1.6 m here keeps them clear
    // of the heads.
    const float h = spec_.hall - 0.05f, y = 0.42f * static_cast<float>(spec_.rows) + 1.6f;
    for (int side = 0; side < 4; ++side) {
      const float a = static_cast<float>(side) * 1.5707963f;
      const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
      for (float x : {-6.0f, 0.0f, 6.0f}) {
        const glm::vec3 c = out * h + along * x;
        // 5.2 by 1.3 m, the 4 to 1 shape of the 512 x 128 picture. At 6 m apart they leave 0.8 m
        // between them.
        b.quad(0, c - along * 2.6f + glm::vec3(0, y + 1.3f, 0), c + along * 2.6f + glm::vec3(0, y + 1.3f, 0),
               c + along * 2.6f + glm::vec3(0, y, 0), c - along * 2.6f + glm::vec3(0, y, 0));
      }
    }
    node("Decoration", b, {m_.decoration});
  }

  void arena_rig() {
    Builder truss, lamps, screens, lasers, up, down;
    const float y = 9.0f, s = 4.4f;
    for (int side = 0; side < 4; ++side) {
      const float a = static_cast<float>(side) * 1.5707963f;
      const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
      const glm::vec3 c = out * s + glm::vec3(0, y, 0);
      // A box truss: four chords and their diagonals.
      for (int chord = 0; chord < 4; ++chord) {
        const glm::vec3 o = glm::vec3(0, chord < 2 ? 0.0f : 0.5f, 0) + out * (chord % 2 ? 0.25f : -0.25f);
        truss.tube(0, c - along * s + o, c + along * s + o, 0.035f, 5, steel_uv);
      }
      // Eleven bays of 0.8 m fill the 8.8 m side. Each diagonal climbs from the inner lower chord
      // to the outer upper one, and the odd bays carry a lamp, five to a side.
      for (int i = 0; i < 11; ++i) {
        const glm::vec3 p = c - along * s + along * (static_cast<float>(i) * 0.8f);
        truss.tube(0, p - out * 0.25f, p + along * 0.4f + out * 0.25f + glm::vec3(0, 0.5f, 0), 0.02f, 4,
                   steel_uv);
        if (i % 2) {
          const glm::vec3 l = p - glm::vec3(0, 0.25f, 0);
          lamps.box(0, l - glm::vec3(0.16f, 0.12f, 0.16f), l + glm::vec3(0.16f, 0.12f, 0.16f), glow_uv,
                    false);
        }
      }
      // The hanging screen over each side, seen from the seats across.
      const glm::vec3 sc = out * 1.6f + glm::vec3(0, 11.2f, 0);
      // Starts at +along, the reverse of the walls, so the front looks outwards. Four screens 3.2
      // m wide, 1.6 m from the centre, close into a box.
      screens.quad(0, sc + along * 1.6f + glm::vec3(0, 0.9f, 0), sc - along * 1.6f + glm::vec3(0, 0.9f, 0),
                   sc - along * 1.6f - glm::vec3(0, 0.9f, 0), sc + along * 1.6f - glm::vec3(0, 0.9f, 0));
      // Boards at ringside, and a ribbon round the upper tier.
      const float d = spec_.first_row - 0.2f;
      // The picture repeats four times along a side. That needs a texture of its own that wraps,
      // which a region of an atlas could not do.
      down.quad(0, out * d - along * d + glm::vec3(0, 0.9f, 0), out * d + along * d + glm::vec3(0, 0.9f, 0),
                out * d + along * d, out * d - along * d, {{0, 0}, {4, 1}});
      // 5 cm inside the last tier's outer edge, and so behind its crowd. With ten rows the ribbon
      // spans 4.7 to 5.9 m.
      const float r = spec_.first_row + static_cast<float>(spec_.rows) * spec_.row_depth - 0.05f;
      const float ry = 0.42f * static_cast<float>(spec_.rows) + 0.5f;
      up.quad(0, out * r - along * r + glm::vec3(0, ry + 1.2f, 0),
              out * r + along * r + glm::vec3(0, ry + 1.2f, 0), out * r + along * r + glm::vec3(0, ry, 0),
              out * r - along * r + glm::vec3(0, ry, 0), {{0, 0}, {6, 1}});
      // Lasers fan out from the truss's corners over the crowd.
      for (int beam = 0; beam < 3; ++beam) {
        // Each side takes only the corner at its +along end, so the four sides cover each corner
        // once.
        const glm::vec3 from = out * s + along * s + glm::vec3(0, y, 0);
        const float turn = -0.6f + 0.6f * static_cast<float>(beam);
        const glm::vec3 dir =
            glm::normalize(out * std::cos(turn) + along * std::sin(turn) + glm::vec3(0, -0.45f, 0));
        // The beam drops about 0.41 m per metre, so 22 m bring it from 9 m down to the floor.
        const glm::vec3 to = from + dir * 22.0f;
        // A flat strip and an upright one cross along the beam, so it does not vanish when one is
        // seen edge on. Both widen from 6 to 24 cm.
        const glm::vec3 w = glm::normalize(glm::cross(dir, glm::vec3(0, 1, 0))) * 0.03f;
        lasers.quad(0, from - w, from + w, to + w * 4.0f, to - w * 4.0f);
        const glm::vec3 v(0, 0.03f, 0);
        lasers.quad(0, from + v, from - v, to - v * 4.0f, to + v * 4.0f);
      }
    }
    node("Truss", truss, {m_.parts});
    node("Lamps", lamps, {m_.house});
    node("Screens", screens, {m_.decoration});
    node("LaserLights", lasers, {m_.laser});
    node("CommercialDownGO", down, {m_.commercial});
    node("CommercialUPGO", up, {m_.commercial});
  }

  // Three sets of shafts from the lamps down onto the ring, each its own node so that they can be
  // dimmed or removed apart.
  void haze() {
    // Added here and not in the constructor, as only the hall and the arena have haze. The three
    // sets share it, so a change to this material dims them together.
    const int m = material("Haze", art_.haze, "unlit", 1);
    model_.materials[static_cast<size_t>(m)].alpha_blend = true;
    model_.materials[static_cast<size_t>(m)].double_sided = true;
    model_.materials[static_cast<size_t>(m)].colour = glm::vec4(1, 1, 1, 0.16f);
    const float top = spec_.house == House::arena ? 8.8f : 8.3f;
    const char* names[3] = {"FogGO", "Fog2GO", "Fog3GO"};
    for (int set = 0; set < 3; ++set) {
      Builder b;
      for (int side = 0; side < 4; ++side) {
        // Each set is turned half a radian from the one before and lands further out, at 1.6, 2.3
        // and 3 m, so the shafts do not lie on top of each other.
        const float a = static_cast<float>(side) * 1.5707963f + static_cast<float>(set) * 0.5f;
        const glm::vec3 out(std::sin(a), 0, std::cos(a)), along(std::cos(a), 0, -std::sin(a));
        const glm::vec3 lamp = out * 3.6f + glm::vec3(0, top, 0);
        const glm::vec3 foot = out * (1.6f + 0.7f * static_cast<float>(set)) + glm::vec3(0, canvas_height, 0);
        // The lamp's end comes first, to take the top row of the haze picture, where it is
        // strongest.
        b.quad(0, lamp - along * 0.25f, lamp + along * 0.25f, foot + along * 0.7f, foot - along * 0.7f);
      }
      node(names[set], b, {m});
    }
  }

  void marks() {
    const glm::vec3 centre(0, canvas_height, 0);
    mark("Corner_Red", {-3.5f, canvas_height, 3.5f}, centre);
    mark("Corner_Blue", {3.5f, canvas_height, -3.5f}, centre);
    // The scale carries a size here, as there is no mesh: 2 m high about a point 1 m above the
    // canvas, so it reaches from the canvas up to 2 m.
    mark("MidPosition", centre + glm::vec3(0, 1, 0), glm::vec3(NAN),
         glm::vec3(2 * mid_position_half, 2, 2 * mid_position_half));
    const glm::vec3 look = centre + glm::vec3(0, 1.0f, 0);
    // The end camera's name is shared in pairs, gym with club and hall with arena, while the
    // opening camera has a name for each house.
    switch (spec_.house) {
      case House::gym:
        mark("Gym_CamGO", {-5.5f, 3.4f, 6.5f}, look);
        mark("Cam_End_Gym", {6.0f, 3.8f, -6.0f}, look);
        break;
      case House::club:
        mark("SmalArena_CamGO", {-6.0f, 3.8f, 7.0f}, look);
        mark("Cam_End_Gym", {6.5f, 4.0f, -6.5f}, look);
        break;
      case House::hall:
        mark("MediumArena_CamGO", {-7.0f, 4.6f, 8.0f}, look);
        mark("Cam_End_Big", {9.0f, 6.5f, -9.0f}, look);
        mark("Very_Last_Cam_Medium_ArenaGO", {0, 3.2f, -6.5f}, look);
        break;
      case House::arena:
        mark("Big_Arena_CamGO", {-8.0f, 6.0f, 9.0f}, look);
        mark("Cam_End_Big", {10.0f, 8.0f, -10.0f}, look);
        mark("Last_Cam_Big_Arena", {0, 3.0f, -7.0f}, look);
        break;
    }
  }

  // Held by reference: the spec and the pictures must outlive build(). build_venue keeps to this
  // by making and using the object in one expression.
  const VenueSpec& spec_;
  const VenueArt& art_;
  Model model_;
  Materials m_{};
};

}  // namespace

Model build_venue(const VenueSpec& venue, const VenueArt& art) { return VenueModel(venue, art).build(); }

}  // namespace zub::bake::venues
