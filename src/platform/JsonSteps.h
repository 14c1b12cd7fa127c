#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qx {

class GameObject;
class RefContext;

// The few JSON steps that headers take without the whole JSON library, which costs a second of
// compiling in every file that reads it. Each is compiled once, in Registry.cpp.
namespace jsonio {
bool IsNull(const nlohmann::json& j);
// Calls fn for each item as a range-for over j does: array items, object values, or j itself.
void ForEach(const nlohmann::json& j, const std::function<void(const nlohmann::json&)>& fn);
void MakeArray(nlohmann::json& j);
void MakeNull(nlohmann::json& j);
// A new null item at the end of the array j (made an array first when it is null).
nlohmann::json& Append(nlohmann::json& j);
std::string GetString(const nlohmann::json& j);
void SetString(nlohmann::json& j, std::string_view s);
// Hands fn an empty value that lives until fn returns.
void WithTemp(const std::function<void(nlohmann::json&)>& fn);
size_t Count(const std::vector<nlohmann::json>& args);
const nlohmann::json& At(const std::vector<nlohmann::json>& args, size_t i);
// Where a field's reference points: null, or what the context resolves.
GameObject* Resolve(RefContext& ctx, const nlohmann::json& j);
void Encode(RefContext& ctx, const GameObject* target, nlohmann::json& out);
// A context that resolves nothing, for values that hold no references.
RefContext& NoRefs();
} // namespace jsonio

} // namespace qx
