#pragma once
// Chooses the fight's venue when the scene wakes, before the walk-in: by the game mode and the
// stage, one of the gym, the small club, the medium hall and the big arena, in the colours of the
// night. It dresses the chosen house (canvas print, decoration, lasers, banners), starts its ambient
// sound, and gives the walk-in, the break and the finale their camera places and crowds. The other
// venues are never loaded.
#include <memory>
#include <optional>
#include <string>

#include "fightflow/venue_rules.h"
#include "platform/scene/component.h"

namespace zub {

class AudioSource;
class Object;
class StartScript;
class Sounds;

// The baked model of a venue and the names the scene looks up in it.
struct VenueNames {
  const char* model;    // "Venues/" + it
  const char* cams;     // the venue's word for its walk-in cameras: "Gym", "Smal", "Medium", "Big"
  const char* camera;   // the walk-in's first view
  const char* crowd;    // the suffix of Crowd3D_ and Crowd2D_
  const char* ambient;  // "Sounds/" + it, looping
  const char* canvas;   // "ArenaTextures/" + it on the ring floor; none for the gym's own
};
const VenueNames& venue_names(Venue venue);

class Arena_Script : public Component {
 public:
  StartScript* start_script = nullptr;
  Sounds* sound_Script = nullptr;
  AudioSource* AmbientSoundGO = nullptr;
  Object* AnnouncerGO = nullptr;  // removed in the gym
  Object* SkipBtnGO = nullptr;    // the walk-in's skip, hidden in an online fight (its walk-in is cut)
  // The scene's own arrangement, kept where the mode names no venue.
  VenueChoice scene_venue{Venue::big, VenueColour::blue};
  // A venue asked for the next fight scene whatever the mode says (the gym, which no mode picks, for
  // a lesson or a look at it); used once.
  static std::optional<VenueChoice> next_fight;
  // Results.
  VenueChoice chosen;
  Object* venue = nullptr;         // the house's root
  Object* walk_in_mark = nullptr;  // the venue's first camera place
  Object* end_mark = nullptr;      // where the finale looks over the ring from
  Object* board_mark = nullptr;    // and the view behind the results board

  void Awake() override;
  // Gives the walk-in the venue's first view; the gym has no starting music and no music between
  // rounds either.
  void ArenaCams(const std::string& ArenaString);

 private:
  void dress(VenueColour colour);
};

}  // namespace zub
