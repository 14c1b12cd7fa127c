/*
 * Builds a record line by appending to one string. Text fields and group values pass through
 * Clean, which replaces whatever would split the line when it is read; numbers are appended
 * directly. Refusal lets a caller turn a typed value down before it gets this far.
 */
#include "editor/RecordWriter.h"

#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "platform/Log.h"

std::string RecordWriter::Refusal(std::string_view value, std::string_view tag) {
    if (value.find(MapFormat::devide_symbol) != std::string_view::npos) return "a value cannot hold \";\"";
    if (!tag.empty() && value == tag)
        return std::string("a value cannot be the group tag \"").append(tag).append("\"");
    return {};
}

std::string RecordWriter::WithoutLineBreaks(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

std::vector<std::string> RecordWriter::WithoutLineBreaks(const std::vector<std::string>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const std::string& v : values)
        out.push_back(WithoutLineBreaks(v));
    return out;
}

std::string RecordWriter::Clean(std::string_view value, std::string_view tag) const {
    std::string out = WithoutLineBreaks(value);
    if (out.find(MapFormat::devide_symbol) != std::string::npos) {
        // Logged before the replacement, so the message still shows the ";".
        qx::Log::Warning(where + ": \";\" in the value '" + out + "' is written as \",\"");
        for (char& c : out)
            if (c == MapFormat::devide_symbol) c = ',';
    }
    // Compared after the replacements, because the text as written is what counts: with the tag
    // "a,b" the value "a;b" has become equal to it and is emptied.
    if (!tag.empty() && out == tag) {
        qx::Log::Warning(where + ": a value equal to its group tag \"" + out + "\" is written empty");
        out.clear();
    }
    return out;
}

void RecordWriter::Field(std::string_view value) {
    // The empty tag switches the group check off, as a main field stands in no group.
    line += Clean(value, {});
    line += MapFormat::devide_symbol;
}

void RecordWriter::Field(int value) {
    line += MyFunc::ToString(value);
    line += MapFormat::devide_symbol;
}

void RecordWriter::Field(float value) {
    line += MyFunc::ToString(value);
    line += MapFormat::devide_symbol;
}

void RecordWriter::Group(const std::string& tag, const std::vector<std::string>& values) {
    line += tag;
    line += MapFormat::devide_symbol;
    // An emptied value still gets its ";", so later values keep their positions: tag "G" with the
    // values "a;b" and "G" is written as "G;a,b;;G;".
    for (const std::string& v : values) {
        line += Clean(v, tag);
        line += MapFormat::devide_symbol;
    }
    line += tag;
    line += MapFormat::devide_symbol;
}
