#pragma once
#include "platform/Component.h"

#include <string>

// Names the play template of an editor template's type code.
class ConObjHelp : public qx::Component {
public:
    std::string originalPrefab;
};
