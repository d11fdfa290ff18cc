#pragma once
// Loudness as a listener weighs it: K-weighted (a high shelf for the head, a high-pass for the ear),
// mean square over 100 ms blocks, gated at -70 and then at 10 below the first mean, in decibels
// relative to full scale (close to LUFS for long sounds; short ones get the same rule, which is
// what lets a family of clicks and thumps be compared).
#include "wave.h"

namespace zub::bake::sound {

// Returns -100 for silence.
double loudness_db(const Wave& wave);
// Root mean square of all samples, in decibels; -100 for silence.
double rms_db(const Wave& wave);

}  // namespace zub::bake::sound
