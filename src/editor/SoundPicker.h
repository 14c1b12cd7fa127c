#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace qx {
class AudioSource;
class Text;
} // namespace qx
class SoundDatabase;
struct SoundEntry;

// One button of the sound picker: a sound number, its name and a source that plays it.
class SoundButton : public qx::Component {
public:
    qx::Ref<qx::GameObject> highlight; // its first child, shown while it is the chosen one
    qx::Ref<qx::AudioSource> source;
    qx::Ref<qx::Text> text;
    int id = -1;

    void Awake() override;
    void SetInfo(const SoundEntry& info);
    void Click();

private:
    void TakeParts();
};

// The window listing every library sound with a button each: a tap chooses a sound, Play and Stop
// listen to the chosen one, and the confirm button writes its number into the sound block.
class SoundPicker : public qx::Component {
public:
    static inline qx::Ref<SoundPicker> instance;
    static constexpr int COLUMNS = 4;

    std::string buttonPrefab;
    qx::Ref<qx::GameObject> mainUI;
    qx::Ref<qx::Transform> buttonsParent;
    std::vector<qx::Ref<SoundButton>> buttons;
    int currentPlaying = -1; // position in buttons of the button that plays

    void Awake() override;
    void OnDestroy() override;

    // Shows the window, starting from the selected sound block's number.
    void Open();
    int SelectedIndex() const { return _ind; }
    void SelectedIndex(int value);
    void Select();
    void Play();
    void Stop();
    const SoundDatabase& GetSoundDatabase() const { return *soundDatabase; }

private:
    SoundButton* ButtonOf(int number) const;
    int PositionOf(int number) const;
    void AddButton(const SoundEntry& entry);

    std::shared_ptr<SoundDatabase> soundDatabase;
    int _ind = 0;
};
