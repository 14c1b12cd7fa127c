#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"

// A block whose settings come with its scene or template: map records and respawns that reach it
// change nothing, so the loading and restarting of the other objects go on past it.
class ContentWiredBlock : public qx::Component, public IParameters, public IRefresh {
public:
    std::vector<std::string> GetParameters() override { return {}; }
    void SetParameters(std::vector<std::string>, int) override {}
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override {}

    void Check() override {}
    void Refresh() override {}
};
