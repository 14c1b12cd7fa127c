/*
 * A list row whose record is a map name: SetInfo stores and shows it, and GetInfo gives the same
 * name back.
 */
#pragma once
#include <string>

#include "menus/IButtonInList.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// A row naming one local map file.
class MapButtonForFloor : public qx::Component, public IButtonInList<std::string> {
public:
    std::string info;
    qx::Ref<qx::Text> text;

    void SetInfo(const std::string& info_f) override;
    std::string GetInfo() const override { return info; }
};
