#pragma once
#include <string>
#include <string_view>
#include <vector>

// Writes the text of an object record line: the main fields and the groups, every field followed by
// ";". Values go into the line as they are, so a value must not hold what the readers split at: ";"
// ends a field, a line break ends the record, and a value equal to its own group's tag ends the
// group. Typed values are checked with Storable before they are kept; the writer still cleans what
// reaches it another way, with a log line, so a saved line always reads back field for field.
class RecordWriter {
public:
    explicit RecordWriter(std::string where) : where(std::move(where)) {}

    // Why a typed value cannot go into a group with this tag, or "" when it can. Line breaks are not
    // refused: they become blanks.
    static std::string Refusal(std::string_view value, std::string_view tag);
    // The value with every line break (LF, CR) turned into a blank.
    static std::string WithoutLineBreaks(std::string_view value);
    static std::vector<std::string> WithoutLineBreaks(const std::vector<std::string>& values);

    void Field(std::string_view value);
    void Field(int value);
    void Field(float value);
    // tag; values...; tag;
    void Group(const std::string& tag, const std::vector<std::string>& values);
    const std::string& Text() const { return line; }

private:
    std::string Clean(std::string_view value, std::string_view tag) const;

    std::string where; // names the object in log lines
    std::string line;
};
