#include "gameplay/LastWord.h"

#include <nlohmann/json.hpp>

#include "mapdata/MapInfo.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"

QX_COMPONENT(LastWord) {}

namespace {
class NoReferences : public qx::RefContext {
public:
    qx::GameObject* Resolve(const nlohmann::json&) override { return nullptr; }
    nlohmann::json Encode(const qx::GameObject*) override { return nullptr; }
};
} // namespace

void LastWord::OnEnable() {
    const SaveLoadMap* loader = SaveLoadMap::instance.get();
    const std::string& text = loader ? loader->GetLastWord() : MapInfo::DEFAULT_LAST_WORDS;
    // The label is whichever text component sits beside it (an interface label or a world text):
    // both take their content through the field "text".
    NoReferences none;
    for (const auto& c : gameObject()->Components()) {
        if (c.get() == this || !c->Class()) continue;
        if (const qx::FieldInfo* field = c->Class()->FindField("text")) {
            field->read(*c, text, none);
            return;
        }
    }
    qx::Log::Warning("LastWord on '" + gameObject()->name + "' has no text label beside it");
}
