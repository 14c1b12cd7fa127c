/*
 * Turns a map's header line into MapInfo's fields and writes those fields back as a line. Set
 * splits the text, lets the first field choose between the legacy decoder and ReadByVersion, and
 * ends with KeepInRange whichever branch ran. GetInfo writes its fields in the positions
 * ReadByVersion reads them from, so the two must change together. Values are overwritten in place,
 * so what a header leaves out stays as it was before the call.
 */
#include "mapdata/MapInfo.h"

#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// Field i of a header, or nothing when a short header lacks it.
const std::string* Field(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? &fields[i] : nullptr;
}

// A missing field leaves target as it was, which is how a short header keeps the defaults; a field
// that is present but empty still goes through the conversion.
void ReadInt(const std::vector<std::string>& fields, std::size_t i, int& target) {
    if (const std::string* f = Field(fields, i)) target = MyFunc::ToInt(*f);
}

void ReadBool(const std::vector<std::string>& fields, std::size_t i, bool& target) {
    if (const std::string* f = Field(fields, i)) target = MyFunc::ToBool(*f);
}

// One more, and 0 once that reaches 2; asked first, so a mode a header set near the int limit
// cannot overflow.
int Step(int mode) {
    return mode >= 1 ? 0 : mode + 1;
}

} // namespace

void MapInfo::Set(std::string_view info) {
    const std::vector<std::string> fields = MyFunc::Separator(info, MapFormat::devide_symbol);
    const Groups groups = MyFunc::SeparateInfo(fields, allSymb, true);
    if (!fields.empty() && fields[0] == "info") {
        // The legacy branch leaves version, graveMode, CPmode and lastWords untouched.
        const MapFormat::LegacyHeader h = MapFormat::DecodeLegacyHeader(
            info, {isDash, isHook, skyColor, 0, cameraSize, maxX, maxY, minX, minY});
        // Old releases wrote the dash and hook switches too; honour them.
        isDash = h.dash;
        isHook = h.hook;
        skyColor = h.skyColor;
        cameraSize = h.cameraSize;
        maxX = h.maxX;
        maxY = h.maxY;
        minX = h.minX;
        minY = h.minY;
    } else {
        ReadByVersion(MyFunc::ToFloat(fields.empty() ? std::string_view() : std::string_view(fields[0])),
                      fields, groups);
    }
    KeepInRange();
}

void MapInfo::KeepInRange() {
    std::string changed;
    auto note = [&](const std::string& what) {
        if (!changed.empty()) changed += ", ";
        changed += what;
    };
    // A camera size of 5000 becomes 1000 and adds "camera size 5000 limited to 1000" to the log
    // line.
    auto limit = [&](int& value, int low, int high, const char* what) {
        if (value >= low && value <= high) return;
        const int to = std::clamp(value, low, high);
        note(std::string(what) + " " + std::to_string(value) + " limited to " + std::to_string(to));
        value = to;
    };
    // Infinity passes the ver >= 1 test and has its fields read, NaN fails it and has none read;
    // both end up as version 0 here.
    if (!std::isfinite(version)) {
        note("version " + MyFunc::ToString(version) + " read as 0");
        version = 0;
    }
    limit(cameraSize, MIN_CAMERA_SIZE, MAX_CAMERA_SIZE, "camera size");
    // Past the no-bound values a bound bounds nothing.
    limit(maxX, NO_MIN, NO_MAX, "maxX");
    limit(maxY, NO_MIN, NO_MAX, "maxY");
    limit(minX, NO_MIN, NO_MAX, "minX");
    limit(minY, NO_MIN, NO_MAX, "minY");
    // Crossing bounds lose both ends: min 50 with max 10 becomes -100000 and 100000. Equal bounds
    // stay.
    auto axis = [&](int& low, int& high, const char* name) {
        if (low <= high) return;
        note(std::string(name) + " bounds that cross (min " + std::to_string(low) + ", max " +
             std::to_string(high) + ") dropped");
        low = NO_MIN;
        high = NO_MAX;
    };
    axis(minX, maxX, "x");
    axis(minY, maxY, "y");
    if (!changed.empty()) qx::Log::Warning("map header: " + changed);
}

void MapInfo::ReadByVersion(float ver, const std::vector<std::string>& fields, const Groups& groups) {
    // Stored before the check, so a header refused below still shows the version it claimed.
    version = ver;
    if (!(ver == 0 || ver >= 1)) return; // between 0 and 1, negative: a header we do not know
    ReadBool(fields, 1, isDash);
    ReadBool(fields, 2, isHook);
    if (const std::string* f = Field(fields, 3)) skyColor = MyFunc::ToColor(*f);
    ReadInt(fields, 4, cameraSize);
    // An empty field 5 stands for both maxima, so field 6 is not looked at either; fields 7 and 8
    // work the same way for the minima.
    if (const std::string* f = Field(fields, 5); f && !f->empty()) {
        ReadInt(fields, 5, maxX);
        ReadInt(fields, 6, maxY);
    }
    if (const std::string* f = Field(fields, 7); f && !f->empty()) {
        ReadInt(fields, 7, minX);
        ReadInt(fields, 8, minY);
    }
    if (ver >= 1) {
        ReadInt(fields, 9, graveMode);
        ReadInt(fields, 10, CPmode);
    }
    if (auto l = groups.find(lw_s); l != groups.end() && !l->second.empty()) lastWords = l->second.front();
}

std::string MapInfo::GetInfo() const {
    const std::string rr(1, MapFormat::devide_symbol);
    // A pair is left empty just when both its bounds are unset, because the reader skips the whole
    // pair on an empty first field. With maxX unset and maxY 50, maxX is written as its number so
    // that the 50 is read back.
    const bool noMax = maxX == NO_MAX && maxY == NO_MAX;
    const bool noMin = minX == NO_MIN && minY == NO_MIN;
    std::string out;
    for (const std::string& f :
         {MyFunc::ToString(ACTUAL_VER), MyFunc::ToString(isDash), MyFunc::ToString(isHook),
          MyFunc::ToString(skyColor), MyFunc::ToString(cameraSize),
          noMax ? std::string() : MyFunc::ToString(maxX), noMax ? std::string() : MyFunc::ToString(maxY),
          noMin ? std::string() : MyFunc::ToString(minX), noMin ? std::string() : MyFunc::ToString(minY),
          MyFunc::ToString(graveMode), MyFunc::ToString(CPmode)})
        out += f + rr;
    // The default text is left out: a fresh MapInfo that finds no "L" group keeps that same
    // default.
    if (lastWords != DEFAULT_LAST_WORDS) {
        // The header is one line: a line break in the text would cut it and turn the rest into a
        // bogus object record, so breaks are written as spaces.
        std::string text = lastWords;
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        out += MyFunc::AddInfo(text, lw_s, rr);
    }
    return out;
}

void MapInfo::ChangeGraveMode() {
    graveMode = Step(graveMode);
}

void MapInfo::ChangeCPMode() {
    CPmode = Step(CPmode);
}
