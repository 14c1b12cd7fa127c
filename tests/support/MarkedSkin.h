#pragma once
#include <string>

// A full pixel skin text whose top-left cell is red and bottom-right cell blue, the rest transparent:
// enough to tell which way up a painted picture is.
inline std::string MarkedSkin() {
    std::string s;
    for (int k = 0; k < 360; ++k)
        s += k == 0 ? "FF0000FF;" : k == 359 ? "0000FFFF;" : "00000000;";
    return s;
}
