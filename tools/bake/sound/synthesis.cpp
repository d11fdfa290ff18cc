/*
 * Turns a recipe of layers into mono samples. Each layer is rendered on its own into a scratch
 * buffer as one or more events that may overlap, then swelled, driven and added to the mix; the
 * fade and the reverb come last, over the whole sum. One Noise generator, seeded per call, feeds
 * grain times, noise samples and swell levels in turn, so a draw that is added or moved changes
 * what follows it for the same seed. Variation is a separate step that edits a copy of the recipe
 * before any rendering.
 */
#include "synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filters.h"

namespace zub::bake::sound {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kLn1000 = 6.9077553f;  // 60 dB as a natural exponent

float db_to_gain(float db) { return std::pow(10.0f, db / 20.0f); }

float envelope_at(const Envelope& e, float t) {
  if (t < 0.0f) return 0.0f;
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.hold) return 1.0f;
  t -= e.hold;
  return std::exp(-kLn1000 * t / std::max(e.decay, 1e-4f));
}

// How long an envelope takes until it is 80 dB down: after that a layer's event adds nothing.
float envelope_span(const Envelope& e) { return e.attack + e.hold + e.decay * 80.0f / 60.0f; }

float oscillator(Shape shape, float phase) {
  switch (shape) {
    case Shape::sine:
      return std::sin(kTwoPi * phase);
    case Shape::triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Shape::square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Shape::saw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// Smooth random level: values at rate per second, joined by cosines.
class Swell {
 public:
  Swell(float rate, float depth, Noise& noise) : rate_(rate), depth_(depth), noise_(noise) {
    // Both draws happen even when the rate is 0, so a layer without a swell still moves the shared
    // generator on by two values.
    a_ = noise_.next();
    b_ = noise_.next();
  }
  // Calls must come with t not decreasing, because levels already passed are dropped.
  float gain(float t) {
    if (rate_ <= 0.0f) return 1.0f;
    const float x = t * rate_;
    while (x >= static_cast<float>(index_ + 1)) a_ = b_, b_ = noise_.next(), ++index_;
    const float f = x - static_cast<float>(index_);
    const float w = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * f);
    // The blend is made in decibels and converted last, so rises and falls of equal size are equal
    // ratios.
    return db_to_gain(depth_ * (a_ + (b_ - a_) * w));
  }

 private:
  float rate_, depth_;
  Noise& noise_;
  float a_, b_;
  long index_ = 0;
};

// One firing of a layer at start (seconds), added into out.
void render_event(const Layer& layer, float start, float level, float pitch, Noise& noise,
                  std::vector<float>& out) {
  const Envelope& e = layer.envelope;
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start + e.delay) * kRate);
  // With attack 0.01, hold 0.04 and decay 0.3 this is 0.45 s, or about 19,845 samples.
  const std::size_t span = static_cast<std::size_t>(envelope_span(e) * kRate) + 1;
  // An event that starts beyond the buffer gets last below first, and the loops then do nothing.
  const std::size_t last = std::min(out.size(), first + span);
  if (layer.source == Layer::Source::tone) {
    static const std::vector<Partial> single{Partial{}};
    const auto& partials = layer.partials.empty() ? single : layer.partials;
    for (const Partial& p : partials) {
      Envelope pe = e;
      pe.decay = e.decay * p.decay_scale;
      const float g = level * db_to_gain(p.gain);
      const float glide = layer.glide > 0.0f ? layer.glide : e.decay;
      float phase = 0.0f;
      for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / kRate;
        float f = layer.freq * pitch * p.ratio;
        // The glide moves by equal ratios in equal times: from 200 Hz to 50 Hz it passes 100 Hz
        // half way, then stays at 50.
        if (layer.glide_to > 0.0f) f *= std::pow(layer.glide_to / layer.freq, std::min(t / glide, 1.0f));
        // Phase is summed step by step instead of taken from f * t, so a moving pitch causes no
        // jumps. The wrap below keeps it in [0, 1), the range the oscillator's shapes are written
        // for.
        phase += f / kRate;
        phase -= std::floor(phase);
        // Partials above 0.45 * 44100 = 19,845 Hz are muted to stay clear of the Nyquist limit;
        // their phase runs on, so one that glides down enters in step.
        if (f < 0.45f * kRate) out[i] += g * envelope_at(pe, t) * oscillator(layer.shape, phase);
      }
    }
    return;
  }
  // Noise through a band that may sweep; the filters are retuned every block.
  constexpr std::size_t kBlock = 32;
  // Each filter is run twice in series, which doubles the slope at both edges of the band.
  Biquad hp1 = Biquad::highpass(layer.low), hp2 = hp1, lp1 = Biquad::lowpass(layer.high), lp2 = lp1;
  const float sweep_span = e.attack + e.hold + e.decay;
  for (std::size_t i = first; i < last; ++i) {
    const float t = static_cast<float>(i - first) / kRate;
    if ((layer.sweep_low > 0.0f || layer.sweep_high > 0.0f) && (i - first) % kBlock == 0) {
      const float k = std::min(t / sweep_span, 1.0f);
      const float lo =
          layer.sweep_low > 0.0f ? layer.low * std::pow(layer.sweep_low / layer.low, k) : layer.low;
      const float hi =
          layer.sweep_high > 0.0f ? layer.high * std::pow(layer.sweep_high / layer.high, k) : layer.high;
      hp1.retune(Biquad::highpass(lo));
      hp2.retune(Biquad::highpass(lo));
      lp1.retune(Biquad::lowpass(hi));
      lp2.retune(Biquad::lowpass(hi));
    }
    const float x = lp2.process(lp1.process(hp2.process(hp1.process(noise.next()))));
    out[i] += level * envelope_at(e, t) * x;
  }
}

}  // namespace

Recipe varied(const Recipe& recipe, float vary, std::uint64_t seed) {
  Recipe r = recipe;
  if (vary <= 0.0f) return r;
  Noise noise(seed);
  // Scaling leaves a zero at zero, so a sweep or envelope stage that is switched off stays off.
  auto move = [&](float& v) { v *= 1.0f + vary * noise.next(); };
  for (Layer& l : r.layers) {
    // One pitch factor per layer keeps a tone's partials in tune with each other.
    const float pitch = 1.0f + vary * noise.next();
    l.freq *= pitch;
    // The glide's target takes the same factor as its start, which keeps the interval between
    // them.
    l.glide_to *= pitch;
    move(l.low);
    move(l.high);
    move(l.sweep_low);
    move(l.sweep_high);
    move(l.envelope.attack);
    move(l.envelope.decay);
    move(l.envelope.hold);
    l.envelope.delay *= 1.0f + 0.5f * vary * noise.next();
    // Gain is in decibels, so it is shifted, not scaled: vary 0.1 moves it by 0.6 dB times the
    // draw.
    l.gain += 6.0f * vary * noise.next();
  }
  return r;
}

Wave synthesise(const Recipe& recipe, std::uint64_t seed) {
  Wave wave;
  std::vector<float>& out = wave.samples;
  out.assign(static_cast<std::size_t>(recipe.length * kRate), 0.0f);
  Noise noise(seed);
  std::vector<float> layer_out(out.size());
  for (const Layer& layer : recipe.layers) {
    std::fill(layer_out.begin(), layer_out.end(), 0.0f);
    const float level = db_to_gain(layer.gain);
    // The gap between grains is -ln(1 - u) / grains: at 20 grains a second, u = 0.5 gives about
    // 0.035 s.
    if (layer.grains > 0.0f) {
      // Poisson arrivals: crowds clapping, coins falling.
      for (float t = -std::log(1.0f - noise.unit()) / layer.grains; t < recipe.length;
           t += -std::log(1.0f - noise.unit()) / layer.grains)
        render_event(layer, t, level * db_to_gain(4.0f * noise.next()), 1.0f + 0.08f * noise.next(), noise,
                     layer_out);
    } else {
      for (int r = 0; r < layer.repeat; ++r)
        render_event(layer, static_cast<float>(r) * layer.every, level, 1.0f, noise, layer_out);
    }
    Swell swell(layer.swell_rate, layer.swell_depth, noise);
    // Dividing by tanh(drive) maps an input of 1 back to 1, while quieter input is lifted: with
    // drive 2, 0.5 becomes 0.76 / 0.96 = 0.79.
    const float drive_norm = layer.drive > 0.0f ? std::tanh(layer.drive) : 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
      float x = layer_out[i] * swell.gain(static_cast<float>(i) / kRate);
      if (layer.drive > 0.0f) x = std::tanh(layer.drive * x) / drive_norm;
      out[i] += x;
    }
  }
  // The fade precedes the reverb, so it trims the dry sound and leaves the reverb's tail whole.
  fade_out(wave, 0.005f);
  if (recipe.has_reverb) add_reverb(wave, recipe.reverb);
  return wave;
}

}  // namespace zub::bake::sound
