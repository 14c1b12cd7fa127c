#pragma once
#include "editor/DownParamsParent.h"
#include "platform/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace qx {
class AudioClip;
class AudioSource;
class InputField;
class Slider;
} // namespace qx

// The song block's panel: its note as a name and an octave digit, kept within the notes the block can
// play, and its volume; it colours the block by note and plays a preview of the note.
class MusicParams : public DownParamsParent {
public:
    static constexpr int LOWEST = 21;  // "A1"
    static constexpr int HIGHEST = 98; // "D8"

    qx::Ref<qx::InputField> note;
    int octave = 4;
    int noteId = 0;
    int midi = 48;
    float volume = 1;
    qx::Ref<qx::Slider> sl;
    qx::Ref<qx::AudioSource> aus;
    std::vector<std::shared_ptr<qx::AudioClip>> notes;

    void OnEnable() override;
    void ReadParams() override;
    void ChangeParam(int id, const std::string& value) override;

    void SetStringNote(const std::string& sng);
    // The note into range, shown, and written with the volume to the selected block.
    void SetParam();
    void Test();
    void Plus(bool up);
    void SetNote(int c);
    void SetOctave(int c);
    void SetVolume(float c);
    // Bound to the note field's end of edit.
    void EndNoteEdit(std::string text) { SetStringNote(text); }

    // A note number brought into LOWEST..HIGHEST: an octave up at a time from below, folded into the
    // top octave from above.
    static int InRange(int midiNumber);
    // The note's text: its name ("H" for the eleventh) followed by its octave.
    static std::string NoteText(int midiNumber);
};
