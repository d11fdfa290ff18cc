/*
 * Adds a reverberant tail to a wave, one channel at a time. Each input sample is delayed and
 * scaled, fed to the combs side by side, and their sum passes through the all-passes in turn; the
 * blend of dry and wet goes to a new buffer that replaces the wave's samples at the end. The
 * filters carry state from call to call, so samples must go in singly and in time order.
 */
#include "reverb.h"

#include <array>
#include <vector>

namespace zub::bake::sound {
namespace {

// Delay lengths in samples at 44.1 kHz; mutually prime so that the echoes do not line up.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
// Lengthens the delays of later channels so that the two sides ring differently: the first comb is
// 1116 samples on channel 0 and 1139 on channel 1.
constexpr int kStereoSpread = 23;

class Comb {
 public:
  explicit Comb(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  float process(float x, float feedback, float damping) {
    const float out = buffer_[index_];
    filtered_ = out * (1.0f - damping) + filtered_ * damping;
    buffer_[index_] = x + filtered_ * feedback;
    index_ = (index_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float filtered_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  float process(float x) {
    const float delayed = buffer_[index_];
    buffer_[index_] = x + delayed * 0.5f;
    index_ = (index_ + 1) % buffer_.size();
    return delayed - x;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

struct Channel {
  std::vector<Comb> combs;
  std::vector<AllPass> all_passes;
  explicit Channel(int spread) {
    for (int n : kCombs) combs.emplace_back(n + spread);
    for (int n : kAllPasses) all_passes.emplace_back(n + spread);
  }
  float process(float x, float feedback, float damping) {
    float sum = 0.0f;
    for (Comb& c : combs) sum += c.process(x, feedback, damping);
    for (AllPass& a : all_passes) sum = a.process(sum);
    return sum;
  }
};

}  // namespace

void add_reverb(Wave& wave, const ReverbSettings& s) {
  const std::size_t frames = wave.frames();
  const std::size_t tail = static_cast<std::size_t>(s.tail * wave.rate);
  const std::size_t predelay = static_cast<std::size_t>(s.predelay * wave.rate);
  // Size 0 to 1 gives 0.7 to 0.98; at 1 or more the undamped combs would never die away.
  const float feedback = 0.7f + 0.28f * s.size;
  const float input_gain = 0.015f;
  std::vector<float> out((frames + tail) * wave.channels, 0.0f);
  for (int c = 0; c < wave.channels; ++c) {
    Channel channel(c * kStereoSpread);
    for (std::size_t i = 0; i < frames + tail; ++i) {
      const float dry = i < frames ? wave.samples[i * wave.channels + c] : 0.0f;
      // The first test guards the unsigned subtraction, which would wrap during the predelay.
      const float in =
          i >= predelay && i - predelay < frames ? wave.samples[(i - predelay) * wave.channels + c] : 0.0f;
      const float wet = channel.process(in * input_gain, feedback, s.damping);
      out[i * wave.channels + c] = dry * (1.0f - s.mix) + wet * s.mix * 3.0f;
    }
  }
  wave.samples = std::move(out);
  fade_out(wave, std::min(0.3f, s.tail));
}

}  // namespace zub::bake::sound
