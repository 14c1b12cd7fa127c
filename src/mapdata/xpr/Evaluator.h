#pragma once

namespace QX::XPR {

// Computes the value of a tree; not written yet.
class Evaluator {};

} // namespace QX::XPR
