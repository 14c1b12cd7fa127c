/*
 * Edits a song block's note and volume, holding the note as one number, octave * 12 + noteId.
 * Typed text, steps, note and octave picks all change that number and end in SetParam, which
 * brings it into range, updates the panel and writes the block. Since ReadParams takes the same
 * way, opening the panel also rewrites the selected block's values in this form.
 */
#include "editor/MusicParams.h"

#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

QX_COMPONENT(MusicParams) {
    r.base<DownParamsParent>()
        .field("note", &MusicParams::note)
        .field("sl", &MusicParams::sl)
        .field("aus", &MusicParams::aus)
        .field("notes", &MusicParams::notes)
        .method("Test", &MusicParams::Test)
        .method("Plus", &MusicParams::Plus)
        .method("SetNote", &MusicParams::SetNote)
        .method("SetOctave", &MusicParams::SetOctave)
        .method("SetVolume", &MusicParams::SetVolume)
        .method("EndNoteEdit", &MusicParams::EndNoteEdit);
}

namespace {
constexpr std::array<std::string_view, 12> NAMES = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

int NoteOfName(std::string_view name) {
    // Both "H" and "B" are read as 11, while NoteText writes "H" alone.
    if (name == "H") return 11;
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int MusicParams::InRange(int m) {
    while (m < LOWEST) m += 12;
    // Moves by whole octaves, so the name is kept: 99 becomes 87, 110 becomes 98 and 111 becomes
    // 87 again.
    if (m > HIGHEST) m = (m - (HIGHEST + 1)) % 12 + (HIGHEST + 1 - 12);
    return m;
}

std::string MusicParams::NoteText(int m) {
    const int id = ((m % 12) + 12) % 12;
    return std::string(id == 11 ? std::string_view("H") : NAMES[static_cast<size_t>(id)]) + std::to_string(m / 12);
}

void MusicParams::OnEnable() {
    ReadParams();
    ReadExpressions();
}

void MusicParams::ReadParams() {
    ConstructorObjScr* sel = Selected();
    if (!sel || !sel->parameters || sel->parameters->param.empty()) return;
    const auto& param = sel->parameters->param;
    // The volume is read before the note because SetStringNote ends by writing both back; the
    // other way round, the panel's previous volume would replace the block's.
    volume = param.size() > 1 ? MyFunc::ToFloat(param[1]) : 1.f;
    if (!std::isfinite(volume)) volume = 1;
    SetStringNote(param[0]);
}

// "C#5" gives name "C#" and octave 5, so midi is 1 + 60 = 61. Reading stops at the first digit.
// Text without a digit keeps the current octave, and an unknown name keeps the current note.
void MusicParams::SetStringNote(const std::string& sng) {
    std::string name;
    for (char c : sng) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            octave = c - '0';
            break;
        }
        name += c;
    }
    if (const int id = NoteOfName(name); id >= 0) noteId = id;
    midi = noteId + octave * 12;
    SetParam();
}

void MusicParams::SetParam() {
    // Must come before the split below: it makes noteId 0 to 11, which indexes the colours, and
    // keeps octave in step with the adjusted note.
    midi = InRange(midi);
    octave = midi / 12;
    noteId = midi % 12;
    const std::string text = NoteText(midi);
    // Set without notifying, so that showing the values does not raise the controls' own change
    // events.
    if (note) note->SetTextWithoutNotify(text);
    if (sl) sl->SetValueWithoutNotify(volume);
    ConstructorObjScr* sel = Selected();
    if (!sel) return;
    sel->SetParameter({text, MyFunc::ToString(volume)});
    if (sel->sr) sel->sr->color = MyConst::SONG_COLOR()[static_cast<size_t>(noteId)];
}

void MusicParams::ChangeParam(int id, const std::string& value) {
    // A volume typed alone reaches the block with the next change of note, octave or slider.
    if (id == 1) {
        const float v = MyFunc::ToFloat(value);
        if (std::isfinite(v)) volume = v;
    } else {
        SetStringNote(value);
    }
}

void MusicParams::Test() {
    if (!aus || notes.empty()) return;
    // Each clip serves five neighbouring notes, shifted by -2 to 2 pitch steps. Note 60 is 39
    // above LOWEST, so it plays clip 7 with exponent 4 - 2 = 2. The full range needs clips 0 to
    // 15.
    const int k = (midi - LOWEST) / 5;
    if (k < 0 || static_cast<size_t>(k) >= notes.size()) return;
    aus->clip = notes[static_cast<size_t>(k)];
    aus->volume = volume;
    aus->pitch = static_cast<float>(std::pow(static_cast<double>(MyConst::SONG_BLOCK_PITCH_UP), ((midi - LOWEST) % 5) - 2));
    if (MyConst::isSound) aus->Play();
}

void MusicParams::Plus(bool up) {
    // A step past either end jumps back by octaves: up from 98 lands on 87, down from 21 on 32.
    midi += up ? 1 : -1;
    SetParam();
}

void MusicParams::SetNote(int c) {
    midi = c + octave * 12;
    SetParam();
}

void MusicParams::SetOctave(int c) {
    // The octave may change again in SetParam: note 0 in octave 0 becomes 24, which is octave 2.
    midi = noteId + c * 12;
    SetParam();
}

void MusicParams::SetVolume(float c) {
    if (std::isfinite(c)) volume = c;
    SetParam();
}
