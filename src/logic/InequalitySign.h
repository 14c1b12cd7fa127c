#pragma once

// The comparison of a comparing block.
enum class InequalitySign : int {
    Equal = 0,
    Not_equal = 1,
    Less = 2,
    Less_or_equal = 3,
    More = 4,
    More_or_equal = 5,
};
