/*
 * Looks up shaders by exact name in a fixed table built on the first call, so equal names yield
 * the same object.
 */
#include "platform/render/Shader.h"

#include <array>

namespace qx {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    static const std::array<std::shared_ptr<const Shader>, 2> known = {
        std::make_shared<const Shader>(Shader{"Sprites/Default"}),
        std::make_shared<const Shader>(Shader{"Custom/TiledBackground"}),
    };
    for (const auto& s : known)
        if (s->name == name) return s;
    return nullptr;
}

} // namespace qx
