/*
 * Awake settles chosen, instantiates that venue's model into venue, and only then calls dress and
 * ArenaCams, which both read those two fields. Names come partly from the kVenues table and partly
 * from literals, and are looked up in the instantiated model. If the model does not load, Awake
 * stops there with venue null, so no marks, colours, sound or crowds are set up.
 */
#include "fightflow/arena_script.h"

#include <array>

#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fightflow/sounds.h"
#include "fightflow/start_script.h"
#include "platform/audio/source.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

// venue_names uses a Venue's numeric value as the row index, so the rows must stand in the enum's
// order.
constexpr std::array<VenueNames, 4> kVenues{{
    {"Venues/Gym", "Gym", "Gym_CamGO", "Gym", "GymAmbient", nullptr},
    {"Venues/SmallArena", "Smal", "SmalArena_CamGO", "SmallArena", "CrowdSmall", "RING SMAL"},
    {"Venues/MediumArena", "Medium", "MediumArena_CamGO", "MediumArena", "CrowdMedium", "RING MEDIUM"},
    {"Venues/BigArena", "Big", "Big_Arena_CamGO", "BigArena", "CrowdBig", "RING BIG"},
}};

// Returns the first material with exactly this name among the renderers under root, or null. The
// pointer is borrowed from the renderer's slot and must not be kept past a replacement of that
// slot.
Material* material_named(Object& root, std::string_view name) {
  std::vector<MeshRenderer*> renderers;
  root.get_all_in_children(renderers);
  for (MeshRenderer* r : renderers)
    for (auto& m : r->materials)
      if (m && m->name == name) return m.get();
  return nullptr;
}

// The house, the crowd and the rig are painted with their light and stand outside the ring, over which
// the key light's shadow falls: drawing them into the shadow would cost its time for nothing seen.
void keep_unlit_out_of_shadow(Object& venue) {
  std::vector<MeshRenderer*> renderers;
  venue.get_all_in_children(renderers);
  for (MeshRenderer* r : renderers) {
    // A renderer counts as unlit only if it has at least one material and all of them are unlit;
    // one lit or null entry leaves its shadow setting alone.
    bool unlit = !r->materials.empty();
    for (const auto& m : r->materials) unlit &= m && m->shading == Shading::unlit;
    if (unlit) r->casts_shadows = false;
  }
}

std::shared_ptr<Texture> arena_texture(const std::string& name) {
  return Texture::load("ArenaTextures/" + name);
}

glm::vec4 laser_colour(VenueColour c) {
  switch (c) {
    case VenueColour::red:
      return {1, 0, 0, 1};
    case VenueColour::yellow:
      return {1, 0.92156863f, 0.015686275f, 1};
    // Green ends here as well as blue; red_banners never asks, since dress leaves the lasers alone
    // for it.
    default:
      return {0, 0, 1, 1};
  }
}

}  // namespace

const VenueNames& venue_names(Venue v) { return kVenues[static_cast<std::size_t>(v)]; }

std::optional<VenueChoice> Arena_Script::next_fight;

void Arena_Script::Awake() {
  VenueSetup setup;
  const std::string fighter = protected_prefs().get_string(keys::Current_Career_Fighter);
  setup.career_stage = saves().load_int(tag_path(files::career(fighter), tags::CareerStage));
  setup.challenge_stage = protected_prefs().get_int(keys::My_Slected_Opponent_Stage);
  setup.tournament_stage = protected_prefs().get_int(keys::My_Slected_Opponent_Stage_Tournament);
  setup.online_event = protected_prefs().get_int(keys::MultiplayerEvent);
  setup.draw = random().range(0, 1000);
  const auto mode = current_game_mode();
  if (mode == GameMode::Multiplayer && SkipBtnGO) SkipBtnGO->set_active(false);
  // A requested venue wins, then the mode's choice, then the scene's own; choose_venue is not
  // called at all when next_fight is set. The request is cleared before the model loads, so a
  // failed load uses it up too.
  chosen = next_fight ? *next_fight : choose_venue(mode, setup).value_or(scene_venue);
  next_fight.reset();

  const VenueNames& names = venue_names(chosen.venue);
  auto model = Model::load(names.model);
  if (!model) {
    log::error("no venue {}: run the bake", names.model);
    return;
  }
  venue = model->instantiate(scene());
  keep_unlit_out_of_shadow(*venue);
  end_mark = venue->descendant(chosen.venue == Venue::big || chosen.venue == Venue::medium ? "Cam_End_Big"
                                                                                           : "Cam_End_Gym");
  // The gym and the small arena use their finale mark for the board as well; the medium and the
  // big one have a separate place, the big one's replacing this lookup just below.
  board_mark =
      venue->descendant(chosen.venue == Venue::medium ? "Very_Last_Cam_Medium_ArenaGO" : "Cam_End_Gym");
  if (chosen.venue == Venue::big) board_mark = venue->descendant("Last_Cam_Big_Arena");
  dress(chosen.colour);
  ArenaCams(names.cams);

  // The gym's null canvas skips this. Elsewhere a missing ring, renderer, material or texture
  // leaves the floor as the model has it.
  if (names.canvas)
    if (Object* ring = venue->descendant("Ring"))
      if (auto* r = ring->get<MeshRenderer>(); r && r->material())
        if (auto t = arena_texture(names.canvas)) r->material()->set_main_texture(t);

  if (AmbientSoundGO) {
    AmbientSoundGO->clip = AudioClip::load(std::string("Sounds/") + names.ambient);
    AmbientSoundGO->loop = true;
    AmbientSoundGO->play();
  }
  if (chosen.venue == Venue::gym && AnnouncerGO) scene().destroy(AnnouncerGO);
  if (start_script) {
    start_script->Crowd3D = venue->descendant(std::string("Crowd3D_") + names.crowd);
    start_script->Crowd2D = venue->descendant(std::string("Crowd2D_") + names.crowd);
  }
}

// The camera place comes from chosen, not from ArenaString, which only decides the music. If the
// venue lacks the named object, no Camera is added and FirstStartCam stays as it was.
void Arena_Script::ArenaCams(const std::string& ArenaString) {
  walk_in_mark = venue->descendant(venue_names(chosen.venue).camera);
  if (walk_in_mark) {
    auto* eye = walk_in_mark->add<Camera>();
    eye->field_of_view = 50;
    eye->near_clip = 0.05f;
    if (start_script) start_script->FirstStartCam = walk_in_mark;
  }
  // The gym has no starting music and no music between rounds.
  if (ArenaString == "Gym" && sound_Script)
    sound_Script->StartingSound = sound_Script->NewRoundSound = nullptr;
}

// Swaps textures and tints on materials found by name; the gym and the small arena stay unchanged.
// A colour without a branch of its own falls to blue: green in the big arena gives "Arena Blue",
// blue beams and BlueCommercial.
void Arena_Script::dress(VenueColour colour) {
  if (chosen.venue == Venue::medium) {
    const char* texture = colour == VenueColour::red     ? "Arena Medium Red"
                          : colour == VenueColour::green ? "Arena Medium Green"
                                                         : "Arena Medium Blue";
    if (Material* m = material_named(*venue, "Medium_Arena_Material"))
      m->set_main_texture(arena_texture(texture));
    return;
  }
  if (chosen.venue != Venue::big) return;
  const bool red = colour == VenueColour::red || colour == VenueColour::red_banners;
  const char* texture = red ? "Arena Red" : colour == VenueColour::yellow ? "Arena Yellow" : "Arena Blue";
  if (Material* m = material_named(*venue, "Big_Arena_Blue")) m->set_main_texture(arena_texture(texture));
  // red_banners takes the red house and the red banners but keeps the beams as the model has them.
  if (colour != VenueColour::red_banners)
    if (Material* m = material_named(*venue, "LaserLightMaterial")) {
      // The beams keep their own see-through strength.
      const float alpha = m->color("_Color").w;
      m->set_color("_TintColor", laser_colour(colour));
      m->set_color("_Color", glm::vec4(glm::vec3(laser_colour(colour)), alpha));
    }
  const char* banners = red                             ? "RedCommercial"
                        : colour == VenueColour::yellow ? "YellowCommercial"
                                                        : "BlueCommercial";
  Material* banner = material_named(*venue, banners);
  if (!banner) return;
  // Copied by value before the loop, because replacing materials[0] could release the very
  // material that banner points to. Each sign then owns a separate Material, so a later change to
  // one does not reach the other.
  const Material copy = *banner;
  for (const char* name : {"CommercialUPGO", "CommercialDownGO"})
    if (Object* o = venue->descendant(name))
      if (auto* r = o->get_in_children<MeshRenderer>(); r && !r->materials.empty())
        r->materials[0] = std::make_shared<Material>(copy);
}

}  // namespace zub
