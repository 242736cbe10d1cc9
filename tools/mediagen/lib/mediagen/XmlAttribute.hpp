#pragma once
// The one escaper of an XML attribute's value, for the tools that write XML (the font baker's font
// description, the generator's atlases): the markup characters and the quote become entities, and so
// do new lines and tabs, which a reader would otherwise fold into spaces.
#include <string>
#include <string_view>

namespace vel::mediagen {

inline void appendXmlAttribute(std::string& out, std::string_view value) {
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#10;"; break;
            case '\t': out += "&#9;"; break;
            default: out += c;
        }
    }
}

inline std::string xmlAttribute(std::string_view value) {
    std::string out;
    appendXmlAttribute(out, value);
    return out;
}

}  // namespace vel::mediagen
