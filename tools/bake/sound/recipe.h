#pragma once
// A synthesised sound as a designer writes it: layers of tones and noise bands, each with its own
// envelope, summed. Times are seconds, frequencies hertz, gains decibels.
#include <string>
#include <vector>

#include "reverb.h"

namespace zub::bake::sound {

struct Envelope {
  float delay = 0.0f;     // silence before the layer starts
  float attack = 0.002f;  // linear rise to full level
  float hold = 0.0f;      // time at full level
  float decay = 0.2f;     // exponential fall by 60 dB
};

struct Partial {
  float ratio = 1.0f;        // times the layer's frequency
  float gain = 0.0f;         // relative to the layer
  float decay_scale = 1.0f;  // times the layer's decay
};

enum class Shape { sine, triangle, square, saw };

struct Layer {
  enum class Source { tone, noise };
  Source source = Source::tone;
  // Tone: starts at freq and glides exponentially to glide_to (when above 0) over glide seconds
  // (the envelope's decay when 0).
  float freq = 0.0f;
  float glide_to = 0.0f;
  float glide = 0.0f;
  Shape shape = Shape::sine;
  std::vector<Partial> partials;  // empty: one partial at ratio 1
  // Noise: a band from low to high; with sweep, the band moves to sweep_low..sweep_high over the envelope.
  float low = 20.0f, high = 20000.0f;
  float sweep_low = 0.0f, sweep_high = 0.0f;
  Envelope envelope;
  float gain = 0.0f;
  float drive = 0.0f;        // soft saturation, 0 for none
  int repeat = 1;            // the envelope fires this many times...
  float every = 0.0f;        // ...this far apart
  float grains = 0.0f;       // above 0: fires at random, this many times a second, over the sound
  float swell_rate = 0.0f;   // slow random level changes, this many a second...
  float swell_depth = 0.0f;  // ...of up to this many decibels either way
};

struct Recipe {
  std::vector<Layer> layers;
  float length = 1.0f;  // seconds before any reverb tail
  bool has_reverb = false;
  ReverbSettings reverb;
};

}  // namespace zub::bake::sound
