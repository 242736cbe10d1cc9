#include "mediagen/XmlAttribute.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace vel::mediagen {
namespace {

// What the font baker and the atlases write reads back as it was, whatever the value holds: a reader
// folds a bare new line or tab in an attribute into a space.
TEST(XmlAttribute, EveryValueReadsBackAsWritten) {
    for (const std::string value : {"Arial", "a&b \"quoted\" <tag> 'x'", "two\nlines", "a\ttab", "", "&#10;"}) {
        SCOPED_TRACE(value);
        const std::string doc = "<font face=\"" + xmlAttribute(value) + "\"/>";
        pugi::xml_document xml;
        ASSERT_TRUE(xml.load_string(doc.c_str())) << doc;
        EXPECT_EQ(xml.child("font").attribute("face").value(), value);
    }
}

}  // namespace
}  // namespace vel::mediagen
