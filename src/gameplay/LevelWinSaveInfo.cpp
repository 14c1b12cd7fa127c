/*
 * Turns a level's completion record into one line of text and back; both directions depend on
 * listing the flags in the same order.
 */
#include "gameplay/LevelWinSaveInfo.h"

#include <vector>

#include "foundation/MyFunc.h"

std::string LevelWinSaveInfo::GetStringInfo() const {
    std::string out = levelName + ";";
    for (bool b : {complite, all, c, d, t})
        out += MyFunc::ToString(b) + ";";
    return out;
}

void LevelWinSaveInfo::SetStringInfo(std::string_view str) {
    const std::vector<std::string> f = MyFunc::Separator(str, ';');
    if (f.size() > 0) levelName = f[0];
    bool* flags[] = {&complite, &all, &c, &d, &t};
    // The name takes f[0], so flag i is read from f[i + 1].
    for (size_t i = 0; i < 5 && i + 1 < f.size(); ++i)
        *flags[i] = MyFunc::ToBool(f[i + 1]);
}
