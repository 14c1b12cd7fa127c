#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class IBody;
namespace qx {
class Collider2D;
} // namespace qx

// Counts the bodies inside its trigger area; a linked label shows the count. Set up by its template.
class TriggerCounter : public qx::Component, public IParameters, public IRefresh {
public:
    int mode = 1; // 0: only bodies of type 1; 1: every body
    int count = 0;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    std::vector<std::string> GetParameters() override { return {std::to_string(count)}; }
    void SetParameters(std::vector<std::string>, int) override {}
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override {}

    void Check() override {}
    // Shows 0 until the next body comes or goes; the bodies still inside stay listed.
    void Refresh() override { count = 0; }

private:
    std::vector<qx::Ref<IBody>> bodyList;
};
