/*
 * Turns the raw body of a posted form into a FormBody, from either the URL-encoded or the
 * multipart format. Both parsers add fields with emplace, which keeps the first value of a
 * repeated name. ParseMultipart walks from delimiter to delimiter and reads the boundary and each
 * part's names through Parameter. When it returns false, parts read before the fault are already
 * in the output, so a caller must heed the result.
 */
#include "FormBody.h"

#include <cctype>

namespace qxweb {
namespace {

// Returns -1 for a character that is no hex digit; DecodeUrl tests for that before it combines two
// digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The casts matter: std::tolower is undefined for negative values, which a plain char above 127
// can have.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The value of `name` among the "; name=value" parameters after a header's first item, quotes removed.
std::optional<std::string> Parameter(std::string_view header, std::string_view name) {
    // Starting at the first semicolon skips the header's main item, such as form-data.
    size_t i = header.find(';');
    while (i != std::string_view::npos && i < header.size()) {
        ++i;
        while (i < header.size() && (header[i] == ' ' || header[i] == '\t')) ++i;
        const size_t keyStart = i;
        while (i < header.size() && header[i] != '=' && header[i] != ';') ++i;
        const std::string_view key = TrimView(header.substr(keyStart, i - keyStart));
        std::string value;
        if (i < header.size() && header[i] == '=') {
            ++i;
            while (i < header.size() && (header[i] == ' ' || header[i] == '\t')) ++i;
            // A quoted value may hold semicolons: filename="a;b.png" stays whole, where an
            // unquoted value would end at the semicolon.
            if (i < header.size() && header[i] == '"') {
                for (++i; i < header.size() && header[i] != '"'; ++i) {
                    // A backslash makes the next character literal, so an escaped quote does not
                    // end the value.
                    if (header[i] == '\\' && i + 1 < header.size()) ++i;
                    value += header[i];
                }
                if (i >= header.size()) return std::nullopt;  // no closing quote
                ++i;
                while (i < header.size() && header[i] != ';') ++i;
            } else {
                const size_t valueStart = i;
                while (i < header.size() && header[i] != ';') ++i;
                value = std::string(TrimView(header.substr(valueStart, i - valueStart)));
            }
        }
        // Tested only after the whole value is consumed, so a name inside another parameter's
        // quoted value is not mistaken for a key.
        if (SameNoCase(key, name)) return value;
    }
    return std::nullopt;
}

} // namespace

std::string DecodeUrl(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign. It stays a plus, because decoded output
            // is not scanned again.
            out += char(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void ParseUrlEncoded(std::string_view body, FormBody& out) {
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        // The pair is split before decoding, so an encoded "%26" or "%3D" inside a value cannot
        // cut it.
        const std::string key = DecodeUrl(pair.substr(0, eq));
        if (key.empty()) continue;
        // Only the first "=" separates: "a=1=2" gives "1=2", and "a" alone gives an empty value.
        out.fields.emplace(key, eq == std::string_view::npos ? std::string() : DecodeUrl(pair.substr(eq + 1)));
    }
}

bool ParseMultipart(std::string_view body, std::string_view contentType, FormBody& out) {
    const auto boundary = Parameter(contentType, "boundary");
    // An absent, empty or overlong boundary is refused, as the parts could not be told apart by
    // it.
    if (!boundary || boundary->empty() || boundary->size() > 200) return false;
    const std::string delimiter = "--" + *boundary;
    // Text before the first delimiter is a preamble and is skipped.
    size_t at = body.starts_with(delimiter) ? 0 : body.find("\r\n" + delimiter);
    if (at == std::string_view::npos) return false;
    if (at != 0) at += 2;
    const std::string next = "\r\n" + delimiter;
    for (;;) {
        at += delimiter.size();
        // The closing delimiter carries two more dashes. This is the only successful end; whatever
        // follows it is ignored.
        if (body.substr(at, 2) == "--") return true;
        // Blanks may follow a delimiter before its line ends.
        while (at < body.size() && (body[at] == ' ' || body[at] == '\t')) ++at;
        if (body.substr(at, 2) != "\r\n") return false;
        at += 2;
        const size_t headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string_view::npos) return false;
        // The extra 2 keeps the line end of the last header, so the loop below finds one for every
        // line and remove_prefix stays in range.
        std::string_view headers = body.substr(at, headersEnd - at + 2);
        FilePart part;
        bool named = false;
        while (!headers.empty()) {
            const size_t eol = headers.find("\r\n");
            const std::string_view line = headers.substr(0, eol);
            headers.remove_prefix(eol + 2);
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos) return false;
            const std::string_view name = TrimView(line.substr(0, colon)), value = TrimView(line.substr(colon + 1));
            if (SameNoCase(name, "Content-Disposition")) {
                if (!SameNoCase(TrimView(value.substr(0, value.find(';'))), "form-data")) return false;
                const auto fieldName = Parameter(value, "name");
                if (!fieldName) return false;
                part.name = *fieldName;
                // A part without a filename gets an empty one, which later makes it an ordinary
                // field.
                part.filename = Parameter(value, "filename").value_or("");
                named = true;
            } else if (SameNoCase(name, "Content-Type")) {
                part.contentType = std::string(value);
            }
        }
        // Without a Content-Disposition there is no field name to store the content under.
        if (!named) return false;
        const size_t contentStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so the content ends before
        // it. Content cut off without a delimiter fails the whole body.
        const size_t end = body.find(next, contentStart);
        if (end == std::string_view::npos) return false;
        part.content = std::string(body.substr(contentStart, end - contentStart));
        // A later part named "file" replaces an earlier one. An upload under another name becomes
        // a field and loses its filename and type.
        if (!part.filename.empty() && part.name == "file") out.file = std::move(part);
        else out.fields.emplace(part.name, std::move(part.content));
        // Steps over the line break, so the next turn starts at the delimiter's dashes.
        at = end + 2;
    }
}

} // namespace qxweb
