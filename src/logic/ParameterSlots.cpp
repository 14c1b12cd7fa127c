#include "logic/ParameterSlots.h"

#include "logic/IParameters.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

#include <unordered_map>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
} // namespace

bool ParameterSlots::IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

std::string ParameterSlots::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::optional<double> ParameterSlots::Evaluate(const std::vector<std::string>& exprs, size_t slot,
                                               const qx::Component& self) {
    if (slot >= exprs.size() || IsBlank(exprs[slot])) return std::nullopt;
    SaveLoadMap* loader = SaveLoadMap::instance.get();
    if (!loader) return std::nullopt;
    return loader->mparser.Parse(exprs[slot], self.gameObject()->name);
}

std::optional<std::string> ParameterSlots::PopFront(std::vector<std::string>& list) {
    if (list.empty()) return std::nullopt;
    std::string first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

IParameters* ParameterSlots::FirstOf(const qx::GameObject* go) {
    if (!go) return nullptr;
    static std::unordered_map<const qx::ClassInfo*, bool> takesParameters;
    for (const auto& c : go->Components()) {
        if (!c->IsAlive()) continue;
        const qx::ClassInfo* info = c->Class();
        if (info) {
            auto [it, fresh] = takesParameters.try_emplace(info, false);
            if (fresh) it->second = dynamic_cast<IParameters*>(c.get()) != nullptr;
            if (!it->second) continue;
        }
        if (auto* p = dynamic_cast<IParameters*>(c.get())) return p;
    }
    return nullptr;
}
