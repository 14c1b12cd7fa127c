/*
 * Replaces a label's text with the localised text for a key. Awake runs Refresh once and then
 * listens for language changes, each of which runs it again until OnDestroy. Reading and writing
 * the label both search for it anew and update isUI, so neither relies on an earlier lookup.
 */
#include "foundation/LocTextScr.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Registry.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

QX_COMPONENT(LocTextScr) {
    r.field("key", &LocTextScr::key)
        .field("isUI", &LocTextScr::isUI)
        .method("SetText", &LocTextScr::SetText)
        .method("Refresh", &LocTextScr::Refresh);
}

std::optional<std::string> LocTextScr::LabelText() {
    auto* screen = GetComponent<qx::Text>();
    isUI = screen != nullptr;
    if (screen) return screen->text;
    if (auto* world = GetComponent<qx::TextMesh>()) return world->text;
    return std::nullopt;
}

void LocTextScr::SetLabelText(const std::string& value) {
    auto* screen = GetComponent<qx::Text>();
    isUI = screen != nullptr;
    if (screen)
        screen->text = value;
    else if (auto* world = GetComponent<qx::TextMesh>())
        world->text = value;
}

void LocTextScr::SetText(std::string key_f) {
    // An unknown key leaves the label as it is, including any text from the previous language.
    if (!qx::Localization::HasKey(key_f)) return;
    SetLabelText(qx::Localization::GetText(key_f));
}

// A label reading "Play" with no key set gets the key "Play"; once the translation is shown, the
// next refresh still looks up "Play".
void LocTextScr::Refresh() {
    auto text = LabelText();
    // The key is taken once; later refreshes must not look up the translated text.
    if (key.empty() && text) key = *text;
    SetText(key);
}

void LocTextScr::Awake() {
    Refresh();
    languageListener = qx::Localization::LanguageChanged().AddListener([this] { Refresh(); });
}

void LocTextScr::OnDestroy() {
    // 0 means no listener is held. The listener captures this, so it must not outlive the
    // component.
    if (languageListener) qx::Localization::LanguageChanged().RemoveListener(languageListener);
    languageListener = 0;
}
