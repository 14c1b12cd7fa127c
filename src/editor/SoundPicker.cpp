/*
 * Fills a window with one button per sound in the database, after a first one numbered 0, and
 * keeps track of the chosen number. A click only changes that number and the highlight; listening
 * and confirming are separate calls. Confirming writes the number through DownSoundParameters,
 * then resets the choice and hides the window. Sound numbers and places in the button list are
 * different things: _ind holds a number, currentPlaying a position, and PositionOf turns the first
 * into the second.
 */
#include "editor/SoundPicker.h"

#include "editor/ConParam.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownSoundParameters.h"
#include "foundation/MyFunc.h"
#include "mapdata/TypeCode.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/sound/SoundDatabase.h"

QX_COMPONENT(SoundButton) {
    r.field("source", &SoundButton::source).method("Click", &SoundButton::Click);
}

QX_COMPONENT(SoundPicker) {
    r.field("buttonPrefab", &SoundPicker::buttonPrefab)
        .field("mainUI", &SoundPicker::mainUI)
        .field("buttonsParent", &SoundPicker::buttonsParent)
        .method("Open", &SoundPicker::Open)
        .method("Select", &SoundPicker::Select)
        .method("Play", &SoundPicker::Play)
        .method("Stop", &SoundPicker::Stop);
}

// Buttons are filled while the window may still be hidden, before they wake.
void SoundButton::TakeParts() {
    if (!highlight)
        if (qx::Transform* first = transform()->GetChild(0)) highlight = first->gameObject();
    if (!source) source = GetComponent<qx::AudioSource>();
    if (!text) text = GetComponentInChildren<qx::Text>(true);
}

void SoundButton::Awake() {
    TakeParts();
    if (auto* button = GetComponent<qx::Button>()) button->onClick.AddListener([this] { Click(); });
}

void SoundButton::SetInfo(const SoundEntry& info) {
    TakeParts();
    id = info.id;
    // The number leads, so what the picker writes is what the button shows.
    if (text) text->text = std::to_string(info.id).append(" ").append(info.name);
    if (source) source->clip = info.audioClip;
}

void SoundButton::Click() {
    if (SoundPicker* picker = SoundPicker::instance.get()) picker->SelectedIndex(id);
}

void SoundPicker::Awake() {
    instance = this;
    soundDatabase = SoundDatabase::Builtin();
    // An empty database stands in for a missing one, so that GetSoundDatabase has something to
    // dereference after Awake.
    if (!soundDatabase) soundDatabase = std::make_shared<SoundDatabase>();
    // The first button stands for no sound, so a block's sound can be taken away again.
    AddButton(SoundEntry{0, nullptr, "none"});
    for (const SoundEntry& entry : soundDatabase->GetAllSounds())
        AddButton(entry);
    if (mainUI) mainUI->SetActive(false);
}

void SoundPicker::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void SoundPicker::AddButton(const SoundEntry& entry) {
    if (buttonPrefab.empty() || !buttonsParent) return;
    qx::GameObject* go = qx::Engine::Current()->Instantiate(buttonPrefab, buttonsParent.get());
    auto* button = go ? go->GetComponent<SoundButton>() : nullptr;
    if (!button) return;
    button->SetInfo(entry);
    if (button->highlight) button->highlight->SetActive(false);
    if (auto* rt = qx::RectTransform::Of(go)) {
        // The list size before the append is this button's grid index, so an entry that got no
        // button above leaves no gap.
        const int at = static_cast<int>(buttons.size());
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
        // With buttons of 100 by 30, index 5 falls in column 1, row 1: x = 4 + 104 = 108 and y =
        // -4 - 34 = -38.
        rt->anchoredPosition = {4.f + static_cast<float>(at % COLUMNS) * (rt->sizeDelta.x + 4.f),
                                -4.f - static_cast<float>(at / COLUMNS) * (rt->sizeDelta.y + 4.f)};
    }
    buttons.emplace_back(button);
}

SoundButton* SoundPicker::ButtonOf(int number) const {
    const int at = PositionOf(number);
    return at < 0 ? nullptr : buttons[static_cast<size_t>(at)].get();
}

// With ids 0, 3 and 7, number 7 gives position 2 and number 5 gives -1. Buttons that are gone are
// skipped but keep their places, so a stored position stays valid.
int SoundPicker::PositionOf(int number) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->id == number) return static_cast<int>(i);
    return -1;
}

void SoundPicker::Open() {
    if (mainUI) mainUI->SetActive(true);
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    // Without a selected sound block that has a parameter, the earlier choice is left as it was.
    if (sel && sel->type == TypeCode::SOUND_BLOCK && sel->parameters && !sel->parameters->param.empty())
        SelectedIndex(MyFunc::ToInt(sel->parameters->param.front()));
}

void SoundPicker::SelectedIndex(int value) {
    // The old highlight goes off while _ind still names it, so choosing the same number again ends
    // with it lit. A number with no button is stored all the same.
    if (SoundButton* old = ButtonOf(_ind); old && old->highlight) old->highlight->SetActive(false);
    _ind = value;
    if (SoundButton* now = ButtonOf(_ind); now && now->highlight) now->highlight->SetActive(true);
}

void SoundPicker::Select() {
    qx::Log::Debug(std::string("Selected sound index: ").append(std::to_string(_ind)));
    // The number has to be written out before SelectedIndex(0) below overwrites it.
    if (DownSoundParameters* panel = DownSoundParameters::instance.get())
        panel->ChangeParam(0, std::to_string(_ind));
    Stop();
    SelectedIndex(0);
    if (mainUI) mainUI->SetActive(false);
}

// The chosen number names a button by the number it carries, not by its place in the list, so
// what plays is what the label shows.
void SoundPicker::Play() {
    // The button played last is stopped first. It is found by position, because _ind may already
    // name another one; the range test covers -1, the value for nothing playing.
    if (SoundButton* playing = currentPlaying >= 0 && currentPlaying < static_cast<int>(buttons.size())
                                   ? buttons[static_cast<size_t>(currentPlaying)].get()
                                   : nullptr;
        playing && playing->source)
        playing->source->Stop();
    // A number without a button gives -1 here, and then nothing starts.
    currentPlaying = PositionOf(_ind);
    if (SoundButton* b = ButtonOf(_ind); b && b->source) b->source->Play();
}

void SoundPicker::Stop() {
    if (currentPlaying >= 0 && currentPlaying < static_cast<int>(buttons.size()))
        if (SoundButton* b = buttons[static_cast<size_t>(currentPlaying)].get(); b && b->source)
            b->source->Stop();
    currentPlaying = -1;
}
