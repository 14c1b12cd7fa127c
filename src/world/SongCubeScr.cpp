/*
 * Turns a note, given as text or as a number from an expression, into a sample, a pitch and a
 * colour, and plays it on a bump. SetSong settles noteId, octave, midi, toPlay and startColor
 * together, and the start note, the parameters and the expressions all go through it. Act uses
 * that result: when the cube is in view it restarts the flash and plays the chosen clip.
 */
#include "world/SongCubeScr.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioClip.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "world/stuff/SuperRbStuffScr.h"

QX_COMPONENT(SongCubeScr) {
    r.field("song", &SongCubeScr::song)
        .field("play", &SongCubeScr::play)
        .field("nowNote", &SongCubeScr::nowNote)
        .field("notes", &SongCubeScr::notes)
        .method("Act", &SongCubeScr::Act)
        .method("SetSong", &SongCubeScr::SetSong);
}

namespace {
constexpr std::array<const char*, 12> kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "H"};
constexpr int kLowest = 21; // the note number the naming of note texts starts from

int NameToId(const std::string& name) {
    // Accepts "B" as a second spelling of the note the table calls "H"; the match is
    // case-sensitive, and an unknown name gives -1.
    if (name == "B") return 11;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<int>(i);
    return -1;
}
} // namespace

void SongCubeScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    aus = GetComponent<qx::AudioSource>();
    if (nowNote != NO_START_NOTE) SetSong(nowNote < 0 ? "C5" : std::to_string(nowNote));
}

std::string SongCubeScr::NoteName(int id) {
    return id >= 0 && id < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(id)] : "";
}

std::string SongCubeScr::GetNoteFromInt(int m) {
    const int rel = m - kLowest;
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again to keep the index within 0..11. For example, 45 gives rel 24 and the text "C2".
    return NoteName(((rel % 12) + 12) % 12).append(std::to_string(rel / 12));
}

float SongCubeScr::Pitch() const {
    // The exponent runs from -2 to 2 for notes from kLowest up. For midi 60, 39 % 5 is 4, so the
    // sample is raised by two steps; SetSong picks sample 7 for it, which sounds 58.
    return static_cast<float>(std::pow(static_cast<double>(MyConst::SONG_BLOCK_PITCH_UP), ((midi - kLowest) % 5) - 2));
}

// Splits the text at its first digit: "F#4" gives the name "F#" and octave 4. Only that one digit
// is read. An unknown name keeps the earlier note, or falls back to C when there is none, and an
// empty text keeps note and octave but still applies the volume, sample and colour again.
void SongCubeScr::SetSong(const std::string& sng) {
    if (!sng.empty()) {
        const auto digit = std::find_if(sng.begin(), sng.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (digit != sng.end()) octave = *digit - '0';
        const int id = NameToId(std::string(sng.begin(), digit));
        if (id >= 0) noteId = id;
        else if (noteId < 0) noteId = 0;
    }
    if (noteId < 0) noteId = 0;
    midi = noteId + 12 * octave;
    if (!notes.empty()) {
        // The clamp keeps the index inside the bank for notes below its first sample or above its
        // last.
        const int k = std::clamp((midi - kLowest) / 5, 0, static_cast<int>(notes.size()) - 1);
        toPlay = notes[static_cast<size_t>(k)];
    }
    if (aus) {
        aus->volume = volume;
        aus->pitch = Pitch();
    }
    // noteId is within 0..11 by now, since the code above replaces the initial -1 before it can be
    // used as an index.
    startColor = MyConst::SONG_COLOR()[static_cast<size_t>(noteId)];
    if (sr) sr->color = startColor;
}

void SongCubeScr::OnCollisionEnter2D(const qx::Collision2D& collision) {
    // Colliders without a rigidbody, such as fixed scenery, don't sound the cube.
    if (collision.collider && collision.collider->attachedRigidbody()) Act();
}

void SongCubeScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (other && other->gameObject()->GetComponent<SuperRbStuffScr>()) Act();
}

void SongCubeScr::Act() {
    const CameraFollowScr* cam = CameraFollowScr::instance.get();
    const MyCameraScr* view = MyCameraScr::instance.get();
    if (!cam || !view) return;
    const qx::Vector3 c = cam->getPos();
    const qx::Vector3 p = transform()->position();
    if (!MyFunc::inRectangle({p.x, p.y}, {c.x, c.y}, view->size)) return;
    // A flash still running must stop first, or two routines would write the sprite's colour in
    // turn.
    StopCoroutine(flash);
    flash = StartCoroutine(Flash());
    if (MyConst::isSound && aus && toPlay) {
        aus->clip = toPlay;
        aus->Play();
    }
}

qx::Routine SongCubeScr::Flash() {
    float t = 0;
    bool rising = true;
    while (true) {
        if (rising) {
            // t gains 4 per second of fixed time, so the rise and the fall take about a quarter of
            // a second each.
            t += 4 * qx::Time::fixedDeltaTime;
            if (t > 1) rising = false;
        } else {
            t -= 4 * qx::Time::fixedDeltaTime;
            if (t < 0) break;
        }
        if (sr) sr->color = qx::Color::Lerp(startColor, qx::Color::white(), t);
        co_await qx::NextStep{};
    }
    if (sr) sr->color = startColor;
}

std::vector<std::string> SongCubeScr::GetParameters() {
    return {NoteName(noteId).append(std::to_string(octave)), MyFunc::ToString(volume)};
}

void SongCubeScr::SetParameters(std::vector<std::string> par, int) {
    // The volume must be set before SetSong, which copies it to the audio source. A missing volume
    // counts as full.
    volume = par.size() >= 2 ? MyFunc::ToFloat(par[1]) : 1.f;
    SetSong(par.empty() ? std::string() : par[0]);
}

void SongCubeScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) {
        const int m = MyFunc::DoubleToInt(*v);
        // Numbers below kLowest are ignored and the current note stays.
        if (m >= kLowest) SetSong(GetNoteFromInt(m));
    }
    // The volume is heard from the next note setting on.
    if (auto v = ParameterSlots::Evaluate(exprs, 1, *this)) volume = std::clamp(static_cast<float>(*v), 0.f, 1.f);
}
