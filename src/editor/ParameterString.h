#pragma once
#include "editor/ConParam.h"

// The parameter model of an object whose parameters are plain values: its stored list is value 0 …
// value k−1, k the number of values its template declares.
class ParameterString : public ConParam {
public:
    void ApproveDeletion() override {}
};
