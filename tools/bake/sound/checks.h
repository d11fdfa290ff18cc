#pragma once
// What cannot be heard in a code review: each baked file is read back as the game will play it and
// measured, and a family's files are held to the same loudness.
#include <string>
#include <vector>

#include "wave.h"

namespace zub::bake::sound {

struct Measurement {
  std::string asset;  // "Sounds/Punch/3"
  std::string where;  // "file:line" of its content entry
  double seconds = 0;
  double peak_db = -100;  // of the loudest sample
  int full_scale = 0;     // samples at full scale (clipped)
  double rms_db = -100;
  double loudness_db = -100;
  bool loop = false;
  double join_step = 0;  // |first - last| sample across a loop's join, over the wave's typical largest step
  double join_bend = 0;  // the change of slope across the join, over the wave's typical largest bend
};

struct Rules {
  int most_full_scale = 3;        // clipped samples allowed in one file
  double silence_floor_db = -50;  // the RMS of every file is above this
  double join_limit = 1.5;        // a loop's join may step or bend at most this much over the wave's own
};

Measurement measure(const Wave& wave, bool loop);

// One line per problem, each starting with the file's content entry; empty when all is well.
std::vector<std::string> check_each(const std::vector<Measurement>& files, const Rules& rules);
// Every file of a family within tolerance decibels of its target loudness.
std::vector<std::string> check_family(const std::vector<Measurement>& files, double target_db,
                                      double tolerance_db);

}  // namespace zub::bake::sound
