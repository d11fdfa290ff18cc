#pragma once
// The list of sounds: content/sounds/index.txt names the family files in order; each file is one
// family (blows, ring, crowd, screens, announcer, praise) brought to one loudness, and lists its
// sounds with their recipes or their spoken lines. Every mistake stops the bake with file and line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "recipe.h"

namespace zub::bake::sound {

// A line spoken by the speech synthesiser and dressed as a hall's public address.
struct Speech {
  std::string text;
  std::string voice = "rms";  // one of the synthesiser's voices
  float stretch = 1.0f;       // above 1 speaks slower
  float pitch = 0.0f;         // mean pitch in hertz; 0 keeps the voice's own
  float pitch_shift = 0.0f;   // in semitones, applied to the finished sound; 0 for none
};

struct SoundEntry {
  std::string name;    // the asset's name under Sounds/
  std::string where;   // "file:line" of the entry, for later messages
  int variants = 1;    // above 1: a folder of that many takes
  float vary = 0.0f;   // how far takes differ (see varied())
  bool loop = false;   // plays round without a break
  float blend = 0.2f;  // for a loop: seconds of cross-fade at the join
  Recipe recipe;       // used when speech is empty
  std::optional<Speech> speech;
};

struct Family {
  std::string name;         // the file's name without extension
  float loudness = -18.0f;  // target of every sound in it (see loudness_db)
  float tolerance = 2.0f;   // allowed spread either side of the target, in decibels
  std::vector<SoundEntry> sounds;
};

// Throws zub::content::Error ("file:line: what") on a wrong name, key or number.
std::vector<Family> read_sound_list(const std::filesystem::path& folder);

}  // namespace zub::bake::sound
