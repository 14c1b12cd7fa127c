#include "foundation/LocTextScr.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Registry.h"

QX_COMPONENT(LocTextScr) {
    r.field("key", &LocTextScr::key)
        .field("isUI", &LocTextScr::isUI)
        .method("SetText", &LocTextScr::SetText)
        .method("Refresh", &LocTextScr::Refresh);
}

qx::ITextTarget* LocTextScr::Label() {
    // A screen text wins over a world text on the same object.
    qx::ITextTarget* world = nullptr;
    for (auto* t : gameObject()->GetComponents<qx::ITextTarget>()) {
        if (t->isScreenText()) {
            isUI = true;
            return t;
        }
        if (!world) world = t;
    }
    isUI = false;
    return world;
}

void LocTextScr::SetText(std::string key_f) {
    qx::ITextTarget* label = Label();
    if (!label || !qx::Localization::HasKey(key_f)) return;
    label->SetText(qx::Localization::GetText(key_f));
}

void LocTextScr::Refresh() {
    qx::ITextTarget* label = Label();
    // The key is taken once; later refreshes must not look up the translated text.
    if (key.empty() && label) key = label->text();
    SetText(key);
}

void LocTextScr::Awake() {
    Refresh();
    languageListener = qx::Localization::LanguageChanged().AddListener([this] { Refresh(); });
}

void LocTextScr::OnDestroy() {
    if (languageListener) qx::Localization::LanguageChanged().RemoveListener(languageListener);
    languageListener = 0;
}
