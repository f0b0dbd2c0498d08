/*
 * Carries mono samples from the mixer to a consumer. On the device path SDL's audio callback has
 * the resampler fill a scratch buffer, then copies each sample to every channel; the silent path
 * appends mixer output to a vector at the mixer's own rate.
 */
#include "platform/audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vorlanes {

// The step is computed from out_rate_, so that member must stay declared before step_. At 48000 Hz
// it is 22050 / 48000, about 0.46 source samples per output sample.
AudioResampler::AudioResampler(AudioMixer& mixer, int out_rate)
    : mixer_(mixer),
      out_rate_(out_rate > 0 ? out_rate : AUDIO_RATE),
      step_(double(AUDIO_RATE) / out_rate_) {
  std::fill(block_, block_ + BLOCK, 0.0f);
}

float AudioResampler::next_source() {
  if (used_ >= BLOCK) {
    mixer_.mix(block_, BLOCK);
    used_ = 0;
  }
  return block_[used_++];
}

void AudioResampler::render(float* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    out[i] = s0_ + (s1_ - s0_) * float(t_);
    t_ += step_;
    // A loop, because a step above 1 can pass several source samples: at 11025 Hz the step is 2
    // and each output sample pulls two.
    while (t_ >= 1.0) {
      t_ -= 1.0;
      s0_ = s1_;
      s1_ = next_source();
    }
  }
}

void AudioSilentBackend::render(int frames) {
  if (frames <= 0) return;
  size_t at = out_.size();
  out_.resize(at + size_t(frames));
  mixer_.mix(out_.data() + at, frames);
}

void AudioSilentBackend::render_seconds(double seconds) {
  render(int(std::lround(seconds * AUDIO_RATE)));
}

bool SdlAudioBackend::open(AudioMixer& mixer) {
  close();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    own_subsystem_ = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &SdlAudioBackend::callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                    SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    close();
    return false;
  }
  rate_ = have.freq;
  channels_ = std::max<int>(1, have.channels);
  mono_.assign(std::max<size_t>(have.samples, 512) * 2, 0.0f);
  resampler_ = std::make_unique<AudioResampler>(mixer, rate_);
  // SDL opens devices paused, so the callback cannot run before the rate, channels, buffer and
  // resampler above are set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
  }
  // Freed only after the device is closed, since the callback renders through it.
  resampler_.reset();
  if (own_subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    own_subsystem_ = false;
  }
}

void SdlAudioBackend::callback(void* userdata, uint8_t* stream, int len) {
  auto* self = static_cast<SdlAudioBackend*>(userdata);
  float* out = reinterpret_cast<float*>(stream);
  const int channels = self->channels_;
  int frames = len / int(sizeof(float)) / channels;
  const int cap = int(self->mono_.size());
  // Requests larger than the scratch buffer are served in pieces, without allocating: with 1024
  // samples of room, 2500 frames go as 1024, 1024 and 452.
  while (frames > 0) {
    const int n = std::min(frames, cap);
    float* mono = self->mono_.data();
    self->resampler_->render(mono, n);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) *out++ = mono[i];
    frames -= n;
  }
}

}  // namespace vorlanes
