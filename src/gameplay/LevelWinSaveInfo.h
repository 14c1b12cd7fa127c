#pragma once
#include <string>
#include <string_view>

// The completion record of one challenge level: won, all three tasks in one win, and each task.
class LevelWinSaveInfo {
public:
    std::string levelName;
    bool complite = false;
    bool all = false;
    bool c = false; // the coin task
    bool d = false; // the death task
    bool t = false; // the time task

    // The six fields, each followed by ";", booleans as "1" and "0": 'cm3;1;0;1;0;1;'.
    std::string GetStringInfo() const;
    // Reads that form back; missing fields keep their values, anything but "0" reads as true.
    void SetStringInfo(std::string_view str);
};
