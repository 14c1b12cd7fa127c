#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Hands objects of the chapter's map to a chapter script: the scene cannot point into a map that is
// built only when the scene starts, so the script's field is filled here from map record ids, right
// after the map loader has built the level and before any script starts.
class StoryMapLink : public qx::Component {
public:
    qx::Ref<qx::GameObject> target;  // the object whose component gets the objects; empty: this one
    std::string component;           // its class name
    std::string field;               // a reference field, or a list of them
    std::vector<int> records;        // one id for a single reference, in order for a list
    std::string child;               // a path under each record's object ("body" of a bot); empty: itself

    void Awake() override;
    // Fills the field; false (with a log line) when something named is missing.
    bool Link();
};
