#pragma once
#include "foundation/ComponentLink.h"
#include "foundation/DoSmthOnScr.h"

// A relay record (not a component) held in a relay field: doThis enables its component.
class DSEnableScriptScr : public DoSmthOnScr {
public:
    ComponentLink script;

    void doThis(int id) override;
    void undoThis(int id) override;
};
