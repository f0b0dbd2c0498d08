#pragma once
// Where the mixer's samples go: the sound device (SDL, resampled to the
// device's rate) or, in tests and tools, a plain buffer.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_mixer.h"

namespace vorlanes {

// Linear-interpolating rate converter from AUDIO_RATE to an output rate. It
// pulls source samples from the mixer in small blocks into a fixed buffer.
class AudioResampler {
 public:
  static constexpr int BLOCK = 256;

  AudioResampler(AudioMixer& mixer, int out_rate);
  int out_rate() const { return out_rate_; }
  // Fills out[0..frames) with mono samples at the output rate; no allocation.
  void render(float* out, int frames);

 private:
  float next_source();

  AudioMixer& mixer_;
  int out_rate_;
  double step_;  // source samples per output sample
  double t_ = 0.0;
  float s0_ = 0.0f, s1_ = 0.0f;
  float block_[BLOCK];
  int used_ = BLOCK;
};

// Renders the mix into memory at AUDIO_RATE, as fast as asked: for tests.
class AudioSilentBackend {
 public:
  explicit AudioSilentBackend(AudioMixer& mixer) : mixer_(mixer) {}
  // Mixes `frames` more samples and appends them to `output`.
  void render(int frames);
  // Mixes the samples of `seconds` of time (rounded to whole samples).
  void render_seconds(double seconds);
  const std::vector<float>& output() const { return out_; }
  void clear() { out_.clear(); }

 private:
  AudioMixer& mixer_;
  std::vector<float> out_;
};

// The sound device through SDL. Opening fails quietly (returns false) when
// there is no device; the game then runs silent. The mixer must outlive the
// open device (close, or destroy the backend, first).
class SdlAudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() { close(); }
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool open(AudioMixer& mixer);
  void close();
  bool is_open() const { return device_ != 0; }
  int device_rate() const { return rate_; }

 private:
  static void callback(void* self, uint8_t* stream, int len);

  uint32_t device_ = 0;  // the SDL device id
  bool own_subsystem_ = false;
  int rate_ = 0;
  int channels_ = 0;
  std::unique_ptr<AudioResampler> resampler_;
  std::vector<float> mono_;  // sized at open for the device's block
};

}  // namespace vorlanes
