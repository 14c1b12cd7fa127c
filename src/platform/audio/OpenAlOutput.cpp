/*
 * Plays what the AudioSource model says through OpenAL, on a real device or on a loopback device
 * that Render reads from. The constructor opens device and context and, only if both succeed,
 * registers with the AudioWorld, which then calls Sync each frame and Forget when a source leaves.
 * Sync keeps one Voice per source and starts, pauses or stops it to match the model, while voices
 * of the same clip share a buffer through BufferOf. Sync, Forget and Render first make the context
 * current.
 */
#include "platform/audio/OpenAlOutput.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

namespace qx {

namespace {

// What OpenAL was last told for one source; Sync compares it with the model to find changes. The
// clip pointer is only compared, not followed, so it may outlive its clip.
struct Voice {
    ALuint source = 0;
    const AudioClip* clip = nullptr;
    uint32_t serial = 0;
    bool started = false;
};

// The weak pointer lets a clip die while its samples are still uploaded, and shows later that it
// has.
struct Buffer {
    std::weak_ptr<AudioClip> clip;
    ALuint buffer = 0;
};

void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

// The static runs the lookup once per process; later calls return the first result.
bool OpenAlOutput::QuietAlsa() {
    // Looked up at run time: a machine without the library needs nothing.
    static const bool done = [] {
        // The library is left open, since closing it could unload it together with the handler set
        // in it.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&SilentAlsaError);
        return set != nullptr;
    }();
    return done;
}

struct OpenAlOutput::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    Mode mode = Mode::Device;
    std::string error;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::unordered_map<const AudioSource*, Voice> voices;
    std::unordered_map<const AudioClip*, Buffer> buffers;

    bool Current() const { return context && alcMakeContextCurrent(context); }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        // The map is keyed by address, which a new clip can reuse once the old one is gone. In
        // that case lock() does not match, and the stale buffer is replaced below.
        if (it != buffers.end() && it->second.clip.lock() == clip) return it->second.buffer;
        if (it != buffers.end()) {
            alDeleteBuffers(1, &it->second.buffer);
            buffers.erase(it);
        }
        ALuint b = 0;
        alGenBuffers(1, &b);
        // 0 stands for no buffer. Sync then leaves the voice's clip null, so the upload is tried
        // again on the next frame.
        if (alGetError() != AL_NO_ERROR) return 0;
        ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // OpenAL copies the samples here, so the buffer does not depend on the clip staying alive.
        alBufferData(b, format, clip->data.data(), static_cast<ALsizei>(clip->data.size() * sizeof(int16_t)),
                     clip->frequency);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b);
            return 0;
        }
        buffers[clip.get()] = {clip, b};
        return b;
    }

    // Buffers of clips nobody holds any more, once no voice plays them.
    void DropUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (!it->second.clip.expired()) {
                ++it;
                continue;
            }
            bool used = std::any_of(voices.begin(), voices.end(), [&](auto& v) { return v.second.clip == it->first; });
            if (used) {
                ++it;
                continue;
            }
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers.erase(it);
        }
    }

    // The source lets go of its buffer before it is deleted, because OpenAL refuses to delete a
    // buffer that is still attached.
    void Release(Voice& v) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
};

OpenAlOutput::OpenAlOutput(Engine& e, Mode mode) : engine(e), impl(std::make_unique<Impl>()) {
    impl->mode = mode;
    if (mode == Mode::Loopback) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            impl->error = "OpenAL has no loopback device";
            return;
        }
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        impl->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        impl->device = open ? open(nullptr) : nullptr;
        // Stereo floats at a fixed rate: Render sizes its result by this layout, two values per
        // frame.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                ALC_FREQUENCY, LOOPBACK_FREQUENCY, 0};
        if (impl->device) impl->context = alcCreateContext(impl->device, attrs);
    } else {
        QuietAlsa();
        // OpenAL reports each driver it fails to open on stderr by itself as well; while it probes,
        // stderr goes nowhere, and a failure is reported once below.
        std::fflush(stderr);
        // The swap holds for the whole process. It is made only when both descriptors were
        // obtained, so that the old stderr can be put back afterwards.
        const int kept = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        impl->device = alcOpenDevice(nullptr);
        // A short mixing period keeps effects close to what triggers them.
        const ALCint attrs[] = {ALC_REFRESH, 100, 0};
        if (impl->device) impl->context = alcCreateContext(impl->device, attrs);
        // Flushed before stderr is restored, so that text still buffered from the probing goes
        // nowhere too.
        std::fflush(stderr);
        if (kept >= 0 && nowhere >= 0) dup2(kept, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
        if (kept >= 0) close(kept);
    }
    if (!impl->device || !impl->context) {
        impl->error = impl->device ? "OpenAL could not create a context" : "OpenAL could not open a device";
        // Closed here because the destructor returns early when there is no context.
        if (impl->device) alcCloseDevice(impl->device);
        impl->device = nullptr;
        return;
    }
    alcMakeContextCurrent(impl->context);
    engine.Module<AudioWorld>().SetOutput(this);
}

OpenAlOutput::~OpenAlOutput() {
    // Another output may have taken this one's place in the meantime, and that one must stay
    // registered.
    if (AudioWorld* w = engine.FindModule<AudioWorld>(); w && w->Output() == this) w->SetOutput(nullptr);
    if (!impl->context) return;
    alcMakeContextCurrent(impl->context);
    // Voices go before the buffers they hold, and the context goes before its device.
    for (auto& [s, v] : impl->voices) impl->Release(v);
    for (auto& [c, b] : impl->buffers) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl->context);
    alcCloseDevice(impl->device);
}

bool OpenAlOutput::ok() const { return impl->context != nullptr; }
const std::string& OpenAlOutput::Error() const { return impl->error; }

void OpenAlOutput::Forget(const AudioSource* source) {
    auto it = impl->voices.find(source);
    if (it == impl->voices.end() || !impl->Current()) return;
    impl->Release(it->second);
    impl->voices.erase(it);
}

void OpenAlOutput::Sync(const std::vector<AudioSource*>& sources) {
    if (!impl->Current()) return;
    for (AudioSource* s : sources) {
        auto [it, fresh] = impl->voices.try_emplace(s);
        Voice& v = it->second;
        if (fresh) {
            alGenSources(1, &v.source);
            // OpenAL can run out of sources. The entry is dropped, so the next frame tries again
            // and this source stays silent until then.
            if (alGetError() != AL_NO_ERROR) {
                impl->voices.erase(it);
                continue;
            }
            // Flat, unplaced sound: the game's effects are not positioned.
            alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(v.source, AL_POSITION, 0.f, 0.f, 0.f);
        }
        // A paused source keeps its buffer so that it can go on; a stopped one wants none, and its
        // voice is stopped and emptied below.
        const AudioClip* want = (s->isPlaying() || s->isPaused()) ? s->PlayingClip() : nullptr;
        if (want != v.clip) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            v.clip = nullptr;
            v.started = false;
            if (want) {
                if (ALuint b = impl->BufferOf(s->clip)) {
                    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(b));
                    v.clip = want;
                }
            }
        }
        alSourcef(v.source, AL_GAIN, std::clamp(s->volume, 0.f, 1.f));
        // OpenAL needs a pitch above 0, hence the floor of 0.01. A pitch of 0 in the model is
        // handled below by pausing the voice.
        alSourcef(v.source, AL_PITCH, std::clamp(s->pitch, 0.01f, 4.f));
        alSourcei(v.source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
        ALint state = AL_INITIAL;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (!v.clip) continue;
        if (s->isPlaying() && s->pitch > 0.f) {
            // A new serial means a fresh play or a jump, so the voice starts over at the model's
            // position. Without one it runs on by OpenAL's own clock and is not corrected each
            // frame.
            if (!v.started || v.serial != s->StartSerial()) {
                alSourceStop(v.source);
                alSourcef(v.source, AL_SEC_OFFSET, s->time());
                alSourcePlay(v.source);
                v.started = true;
                v.serial = s->StartSerial();
            } else if (state == AL_PAUSED) {
                // The model went on without a new serial, after UnPause or a pitch raised from 0,
                // so the voice resumes where it stood.
                alSourcePlay(v.source);
            }
        } else if (s->isPlaying() || s->isPaused()) {
            // Also reached while playing at a pitch of 0 or less: the model holds its position, so
            // the voice is paused and keeps its own.
            if (state == AL_PLAYING) alSourcePause(v.source);
        } else if (state == AL_PLAYING || state == AL_PAUSED) {
            alSourceStop(v.source);
            v.started = false;
        }
    }
    // Clears the error flag, so that an error left by this pass is not taken for a failed call in
    // the next one.
    alGetError();
    impl->DropUnusedBuffers();
}

// Gives interleaved stereo, so 480 frames come back as 960 values. Without a loopback device the
// result is silence of the length asked for, and a count of 0 or less gives an empty vector.
std::vector<float> OpenAlOutput::Render(int frames) {
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
    if (impl->mode != Mode::Loopback || !impl->renderSamples || !impl->Current() || frames <= 0) return out;
    impl->renderSamples(impl->device, out.data(), frames);
    return out;
}

} // namespace qx
