#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qxweb {

struct FilePart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

// A posted form's fields (the first of a repeated name holds) and its file part named "file".
struct FormBody {
    std::map<std::string, std::string> fields;
    std::optional<FilePart> file;
};

// "%41" and "+" decoded; a "%" without two hex digits stays as it is.
std::string DecodeUrl(std::string_view text);
// "a=1&b=2" into fields.
void ParseUrlEncoded(std::string_view body, FormBody& out);
// A multipart/form-data body under the boundary its content type names; false when malformed.
bool ParseMultipart(std::string_view body, std::string_view contentType, FormBody& out);

} // namespace qxweb
