#pragma once
#include <cstdint>
#include <string>
#include <vector>

// How every configurable map object, world object or logic block, takes its settings. The map loader
// hands a record's expression list and then a copy of its parameter list to the first component of
// the object that implements this, and calls Init once every object of the map exists.
class IParameters {
public:
    virtual ~IParameters() = default;

    // The current constants in the text form of the parameter list.
    virtual std::vector<std::string> GetParameters() = 0;
    // par belongs to the callee (callers pass a fresh copy); objType is the record's type code, or 0
    // when values are re-applied or restored.
    virtual void SetParameters(std::vector<std::string> par, int objType) = 0;
    // Entry i is the expression of constant slot i.
    virtual void SetExpressions(const std::vector<std::string>& expressions) = 0;
    // Evaluates every non-blank expression into its constant.
    virtual void ReplaceConstantsWithExpressions() = 0;
    // Resolves the kept target ids into objects.
    virtual void Init() = 0;
};

// What most configurable objects hold alike: the record's expression list, the slots whose failure was
// already logged (each is told once), and no targets to resolve after the load.
class ParameterHolder : public IParameters {
public:
    std::vector<std::string> exprs; // entry i: the expression of constant slot i

    void SetExpressions(const std::vector<std::string>& expressions) override { exprs = expressions; }
    void Init() override {}

protected:
    std::uint32_t reported = 0;
};
