#pragma once
#include <string>

#include "platform/Component.h"

// Makes a play scene one of the challenge levels: the level controller takes the scene's name as the
// level's name ("cm" + id, the name its progress and its shared room are kept under), and the map
// loader builds the level from the map file packed with the game content, whatever map a menu or
// command line asked for before.
class ChallengeLevelScr : public qx::Component {
public:
    std::string map; // under the content's "maps" folder, without the extension

    void Awake() override;
    // The content map file this scene plays; empty when no map is named.
    std::string MapPath() const;
};
