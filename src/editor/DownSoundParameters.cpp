/*
 * Shows and edits the sound number kept as value 0 of the selected block. Typed numbers arrive
 * through the field's end-edit listener and go through ChangeParam, which normalises them, updates
 * the label and stores them. Reading goes the other way, from the block's first value to
 * ShowLabel, which serves both directions.
 */
#include "editor/DownSoundParameters.h"

#include "editor/ConParam.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/SoundPicker.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/sound/SoundDatabase.h"

#include <cctype>

QX_COMPONENT(DownSoundParameters) {
    r.base<DownParamsParent>()
        .field("soundName", &DownSoundParameters::soundName)
        .field("numberField", &DownSoundParameters::numberField)
        .method("Select", &DownSoundParameters::Select)
        .method("ChangeParam", &DownSoundParameters::ChangeParam)
        .method("ReadParams", &DownSoundParameters::ReadParams);
}

namespace {

// Uses the picker's database when a picker exists, so labels match what it offers. Otherwise the
// built-in one is created on first need and kept in a static, so the returned reference stays
// valid.
const SoundDatabase& Library() {
    if (SoundPicker* picker = SoundPicker::instance.get()) return picker->GetSoundDatabase();
    static const std::shared_ptr<SoundDatabase> builtin = SoundDatabase::Builtin();
    return *builtin;
}

} // namespace

void DownSoundParameters::Awake() {
    instance = this;
    // A typed number goes through the same path as a chosen one.
    if (numberField) numberField->onEndEdit.AddListener([this](const std::string& v) { ChangeParam(0, v); });
}

void DownSoundParameters::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

std::string DownSoundParameters::Label(const SoundDatabase& library, std::string_view number) {
    const int n = MyFunc::ToInt(number);
    std::string name = "NONE";
    // 0 means no sound and is not looked up. A number without a clip stays visible: 99 with no
    // clip gives "(99) MISSING".
    if (n != 0) {
        const std::shared_ptr<qx::AudioClip> clip = library.GetSoundById(n);
        name = clip ? clip->name : std::string("MISSING");
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::string("(").append(std::to_string(n)).append(") ").append(name);
}

void DownSoundParameters::ShowLabel(std::string_view number) {
    if (soundName) soundName->text = Label(Library(), number);
    // Set without notifying, so that showing a value does not count as an edit.
    if (numberField) numberField->SetTextWithoutNotify(std::to_string(MyFunc::ToInt(number)));
}

void DownSoundParameters::ReadParams() {
    const ConstructorObjScr* sel = Selected();
    if (!sel || !sel->parameters) return;
    const std::vector<std::string>& values = sel->parameters->param;
    // A block with an empty value list is shown as sound 0, "(0) NONE"; nothing is written to the
    // block.
    const std::string number = values.empty() ? std::string("0") : values.front();
    ShowLabel(number);
    qx::Log::Debug(std::string("Sound id: ").append(std::to_string(MyFunc::ToInt(number))));
}

void DownSoundParameters::OnEnable() {
    ReadParams();
    ReadExpressions();
}

void DownSoundParameters::ChangeParam(int id, const std::string& value) {
    ConstructorObjScr* sel = Selected();
    if (!sel) return;
    // The block reads its number as an integer: it is stored in that form.
    const std::string stored = id == 0 ? std::to_string(MyFunc::ToInt(value)) : value;
    // The label is made from the normalised text, not the typed one, so the panel shows what the
    // block receives. Values other than 0 are stored as given and leave the label alone.
    if (id == 0) ShowLabel(stored);
    sel->SetParameter(id, stored);
}

void DownSoundParameters::Select() {
    if (SoundPicker* picker = SoundPicker::instance.get()) picker->Open();
}
