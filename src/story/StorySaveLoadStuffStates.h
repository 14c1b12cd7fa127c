#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Keeps which of a chapter's objects are shown across a continue: one character per object, "1"
// shown, "0" hidden, stored with the level's name so that another chapter never reads them.
class StorySaveLoadStuffStates : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> stuff;

    void Start() override;
    void Save();
    void Load();
    // The states as stored, one character per entry.
    std::string States() const;

private:
    std::string LevelName() const;
};
