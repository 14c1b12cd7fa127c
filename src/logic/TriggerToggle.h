#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/TwoCaseRelay.h"

// Alternates firings between two lists (mode 0), takes each once (mode 1), or the first once and
// then the second for ever (any other mode).
class TriggerToggle : public TwoCaseRelay, public IRefresh {
public:
    int mode = 0;
    bool isFirst = true;       // the next firing goes to the first case
    bool stillActivate = true; // the second case may still fire

    void DoIt() override;
    // [mode]: a parameter setter's restart restore keeps the mode instead of making it 0.
    std::vector<std::string> GetParameters() override;
    void ReplaceConstantsWithExpressions() override;

    void Check() override {}
    void Refresh() override;

protected:
    void ReadConstant(const std::string& text) override;
};
