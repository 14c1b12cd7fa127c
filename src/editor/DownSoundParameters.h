#pragma once
#include "editor/DownParamsParent.h"
#include "platform/Ref.h"

#include <string>

namespace qx {
class InputField;
class Text;
} // namespace qx
class SoundDatabase;

// The sound block's panel: its sound number with the sound's name, and the button that opens the
// sound picker.
class DownSoundParameters : public DownParamsParent {
public:
    static inline qx::Ref<DownSoundParameters> instance;

    qx::Ref<qx::Text> soundName;
    qx::Ref<qx::InputField> numberField; // the row of value 0

    void Awake() override;
    void OnDestroy() override;

    void ReadParams() override;
    void OnEnable() override;
    void ChangeParam(int id, const std::string& value) override;
    void Select();

    // "(4) JUMP" for sound 4 whose clip is named Jump; "(0) NONE" for no sound.
    static std::string Label(const SoundDatabase& library, std::string_view number);

private:
    void ShowLabel(std::string_view number);
};
