// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// Stand-ins for the ALSA, PulseAudio and FluidSynth libraries, which Debian
// ships only as shared libraries, so that SDL and SDL_mixer link into one
// static program. Every stand-in fails the way its library does when there is
// no device: SDL then finds neither ALSA nor PulseAudio and opens the next
// audio driver it knows (OSS through /dev/dsp), and SDL_mixer plays no MIDI
// through FluidSynth (the game plays none).
//
// Only the names matter to the linker; the callers' own declarations give
// the real argument lists, which these functions ignore. Each returns in the
// register the caller reads: a negative error code, a null pointer, or zero.
#include <cerrno>
#include <cstddef>

#define FAILS_WITH_ERROR(name) extern "C" int name() { return -ENODEV; }
#define FAILS_WITH_NULL(name) extern "C" void* name() { return NULL; }
#define DOES_NOTHING(name) extern "C" int name() { return 0; }

// ALSA: no device opens, so nothing else is ever called on one.
FAILS_WITH_ERROR(snd_pcm_open)
extern "C" const char* snd_strerror() { return "ALSA is not part of this build"; }
FAILS_WITH_ERROR(snd_pcm_close)
FAILS_WITH_ERROR(snd_pcm_drain)
FAILS_WITH_ERROR(snd_pcm_nonblock)
FAILS_WITH_ERROR(snd_pcm_recover)
FAILS_WITH_ERROR(snd_pcm_writei)
FAILS_WITH_ERROR(snd_pcm_hw_params)
FAILS_WITH_ERROR(snd_pcm_hw_params_any)
DOES_NOTHING(snd_pcm_hw_params_copy)
FAILS_WITH_ERROR(snd_pcm_hw_params_get_buffer_size)
FAILS_WITH_ERROR(snd_pcm_hw_params_get_channels)
FAILS_WITH_ERROR(snd_pcm_hw_params_get_period_size)
FAILS_WITH_ERROR(snd_pcm_hw_params_get_periods)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_access)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_buffer_size_near)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_channels)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_format)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_period_size_near)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_periods_near)
FAILS_WITH_ERROR(snd_pcm_hw_params_set_rate_near)
extern "C" size_t snd_pcm_hw_params_sizeof() { return 1024; }
FAILS_WITH_ERROR(snd_pcm_sw_params)
FAILS_WITH_ERROR(snd_pcm_sw_params_current)
FAILS_WITH_ERROR(snd_pcm_sw_params_set_avail_min)
FAILS_WITH_ERROR(snd_pcm_sw_params_set_start_threshold)
extern "C" size_t snd_pcm_sw_params_sizeof() { return 1024; }

// PulseAudio: no main loop, no context and no stream are ever made.
FAILS_WITH_NULL(pa_mainloop_new)
FAILS_WITH_NULL(pa_mainloop_get_api)
FAILS_WITH_ERROR(pa_mainloop_iterate)
DOES_NOTHING(pa_mainloop_free)
FAILS_WITH_NULL(pa_context_new)
FAILS_WITH_ERROR(pa_context_connect)
DOES_NOTHING(pa_context_disconnect)
DOES_NOTHING(pa_context_get_state)   // PA_CONTEXT_UNCONNECTED
DOES_NOTHING(pa_context_set_name)
DOES_NOTHING(pa_context_unref)
FAILS_WITH_NULL(pa_simple_new)
DOES_NOTHING(pa_simple_free)
FAILS_WITH_NULL(pa_channel_map_init_auto)
FAILS_WITH_NULL(pa_stream_new)
FAILS_WITH_ERROR(pa_stream_connect_playback)
DOES_NOTHING(pa_stream_disconnect)
FAILS_WITH_NULL(pa_stream_drain)
DOES_NOTHING(pa_stream_get_state)    // PA_STREAM_UNCONNECTED
DOES_NOTHING(pa_stream_unref)
DOES_NOTHING(pa_stream_writable_size)
FAILS_WITH_ERROR(pa_stream_write)
DOES_NOTHING(pa_operation_cancel)
DOES_NOTHING(pa_operation_get_state)
DOES_NOTHING(pa_operation_unref)

// FluidSynth: no settings and no synthesiser, so MIDI tunes fail to load.
FAILS_WITH_NULL(new_fluid_settings)
FAILS_WITH_NULL(new_fluid_synth)
FAILS_WITH_NULL(new_fluid_player)
DOES_NOTHING(delete_fluid_settings)
DOES_NOTHING(delete_fluid_synth)
DOES_NOTHING(delete_fluid_player)
FAILS_WITH_ERROR(fluid_settings_setnum)
FAILS_WITH_NULL(fluid_synth_get_settings)
DOES_NOTHING(fluid_synth_set_gain)
FAILS_WITH_ERROR(fluid_synth_sfload)
FAILS_WITH_ERROR(fluid_synth_write_s16)
FAILS_WITH_ERROR(fluid_player_add)
FAILS_WITH_ERROR(fluid_player_add_mem)
DOES_NOTHING(fluid_player_get_status)
FAILS_WITH_ERROR(fluid_player_play)
FAILS_WITH_ERROR(fluid_player_set_loop)
FAILS_WITH_ERROR(fluid_player_stop)
