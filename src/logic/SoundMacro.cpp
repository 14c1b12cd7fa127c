/*
 * Plays a clip from a numbered library through the audio source on the same object. SetParameters
 * writes the map's constants straight into that source, and Evaluate lays expression results over
 * them, both when constants are replaced and again at each firing. Check snapshots the settings
 * and Refresh writes them back once a firing has set the changed flag, so Check has to run before
 * the first firing for the snapshot to hold the map's values.
 */
#include "logic/SoundMacro.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/sound/SoundDatabase.h"

#include <algorithm>

QX_COMPONENT(SoundMacro) {
    r.field("offset", &SoundMacro::offset)
        .field("exprs", &SoundMacro::exprs)
        .method("DoIt", &SoundMacro::DoIt)
        .method("StopSound", &SoundMacro::StopSound);
}

void SoundMacro::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
    if (!library) library = SoundDatabase::Builtin();
}

std::vector<std::string> SoundMacro::GetParameters() {
    const qx::AudioSource* s = Source();
    if (!s) return {"-1", "1", "1", "0", MyFunc::ToString(offset)};
    // Without a library or a clip the id is -1, which SetParameters clamps to 0 and so reads back
    // as "leave the clip alone".
    const int id = library && s->clip ? library->GetIdBySound(s->clip) : -1;
    return {MyFunc::ToString(id), MyFunc::ToString(s->volume), MyFunc::ToString(s->pitch),
            MyFunc::ToString(s->loop), MyFunc::ToString(offset)};
}

void SoundMacro::SetParameters(std::vector<std::string> par, int) {
    qx::AudioSource* s = Source();
    int n = 0;
    if (auto v = ParameterSlots::PopFront(par)) n = MyFunc::ToInt(*v);
    // The value is popped even when there is no source, because the slots go by position: skipping
    // one would shift the rest and give offset the wrong value.
    if (auto v = ParameterSlots::PopFront(par); v && s)
        s->volume = std::clamp(ParameterSlots::ReadFloat(*v), 0.f, 1.f);
    if (auto v = ParameterSlots::PopFront(par); v && s) s->pitch = ParameterSlots::ReadFloat(*v);
    if (auto v = ParameterSlots::PopFront(par); v && s) s->loop = MyFunc::ToBool(*v);
    if (auto v = ParameterSlots::PopFront(par)) offset = ParameterSlots::ReadFloat(*v);
    // With 40 sounds, 55 becomes 40 and -1 becomes 0. Without a library the upper bound is 0, so
    // the lookup below is not reached with a null library.
    n = std::clamp(n, 0, library ? library->GetCount() : 0);
    if (n != 0 && s) s->clip = library->GetSoundById(n);
}

bool SoundMacro::Evaluate() {
    qx::AudioSource* s = Source();
    if (!s) return true;
    // Evaluated into a local first, so the source does not receive an unclamped volume.
    float volume = s->volume;
    if (!ParameterSlots::SlotFloat(exprs, 1, *this, reported, volume)) return false;
    s->volume = std::clamp(volume, 0.f, 1.f);
    if (!ParameterSlots::SlotFloat(exprs, 2, *this, reported, s->pitch)) return false;
    // A missing value can mean a blank slot, which keeps the present loop setting, or a failed
    // expression, which aborts the firing; IsBlank tells the two apart.
    if (auto v = ParameterSlots::Value(exprs, 3, *this, reported)) s->loop = *v != 0;
    else if (!ParameterSlots::IsBlank(exprs.size() > 3 ? exprs[3] : std::string())) return false;
    float at = offset;
    if (!ParameterSlots::SlotFloat(exprs, 4, *this, reported, at)) return false;
    offset = at;
    return true;
}

void SoundMacro::DoIt() {
    if (!gameObject()->activeSelf()) return;
    if (!Evaluate()) return;
    qx::AudioSource* s = Source();
    if (!s) return;
    changed = true;
    // Stopping first makes a firing during playback start the sound over.
    s->Stop();
    s->Play();
    s->SetTime(offset);
}

qx::AudioSource* SoundMacro::Source() const {
    // The template adds the source after this block, so it is looked up when first needed.
    if (!source) source = GetComponent<qx::AudioSource>();
    return source.get();
}

void SoundMacro::StopSound() {
    if (qx::AudioSource* s = Source()) s->Stop();
}

SoundMacro::Settings SoundMacro::Current() const {
    Settings now;
    now.offset = offset;
    if (const qx::AudioSource* s = Source()) {
        now.clip = s->clip;
        now.volume = s->volume;
        now.pitch = s->pitch;
        now.loop = s->loop;
    }
    return now;
}

void SoundMacro::Check() {
    start = Current();
}

void SoundMacro::Refresh() {
    if (!changed) return;
    changed = false;
    offset = start.offset;
    qx::AudioSource* s = Source();
    if (!s) return;
    s->Stop();
    s->clip = start.clip;
    s->volume = start.volume;
    s->pitch = start.pitch;
    s->loop = start.loop;
}
