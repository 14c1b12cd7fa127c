#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// One entry of a catalogue: the object it stands for.
class CatalogButton : public qx::Component {
public:
    qx::Ref<qx::GameObject> contain;
    int id = 0;
};
