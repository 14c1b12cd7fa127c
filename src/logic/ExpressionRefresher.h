#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// Makes its targets evaluate their expressions again when fired; it passes no firing on.
class ExpressionRefresher : public qx::Component, public IParameters, public ISetter {
public:
    std::vector<qx::Ref<qx::GameObject>> gameObjects;
    std::vector<std::string> par;

    void DoIt() override;

    std::vector<std::string> GetParameters() override { return {}; }
    void SetParameters(std::vector<std::string> par_f, int) override { par = std::move(par_f); }
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override;
};
