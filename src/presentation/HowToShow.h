#pragma once
#include <utility>

#include <nlohmann/json_fwd.hpp>

// How a shown sequence ends (a frame animation, a sign's lines); content names it. The frame
// animation plays ChangeAfterShow like Repeat.
enum class HowToShow { Repeat = 0, OneTime = 1, ChangeAfterShow = 2 };
inline constexpr std::pair<HowToShow, const char*> kHowToShowNames[] = {
    {HowToShow::Repeat, "Repeat"}, {HowToShow::OneTime, "OneTime"}, {HowToShow::ChangeAfterShow, "ChangeAfterShow"}};
void to_json(nlohmann::json& j, HowToShow e);
void from_json(const nlohmann::json& j, HowToShow& e);
