// The small XML parser the SnapGene reader uses: what it builds, and a table of malformed
// texts with the status and offset each gives.
#include "core/import/xml_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace orbicle {
namespace {

// The input mixes a declaration, a comment, both quote styles, entity and character references, an
// empty element, trailing text and a CDATA section. The expectations show the declaration and
// comment leave no node in the tree.
TEST(XmlParser, BuildsElementsAttributesAndText) {
    const XmlParseResult xml = parseXml(
        "<?xml version=\"1.0\"?>\n<!-- c --><Features n='2'><Feature name=\"a &amp; b\" "
        "type=\"CDS\"><Q name=\"note\"><V text=\"&lt;i&gt;x&lt;/i&gt; &#946;&#x3B2;\"/></Q>"
        "</Feature><Feature/>tail<![CDATA[<raw>&amp;]]></Features>\n");
    ASSERT_TRUE(xml) << xml.outcome.description();
    EXPECT_EQ(xml.root.name, "Features");
    EXPECT_EQ(*xml.root.attribute("n"), "2");
    EXPECT_EQ(xml.root.attribute("missing"), nullptr);
    ASSERT_EQ(xml.root.childrenNamed("Feature").size(), 2u);
    const XmlElement& feature = xml.root.children[0];
    EXPECT_EQ(*feature.attribute("name"), "a & b");
    // &#946; and &#x3B2; name the same code point, since 946 is 0x3B2, so the attribute holds that
    // code point's two-byte UTF-8 form twice.
    EXPECT_EQ(*feature.child("Q")->child("V")->attribute("text"), "<i>x</i> \xCE\xB2\xCE\xB2");
    // Root text is gathered across its children. "tail" after the second Feature joins the CDATA
    // content, whose markup and &amp; stay literal.
    EXPECT_EQ(xml.root.text, "tail<raw>&amp;");
}

TEST(XmlParser, RefusesMalformedTextAtItsPlace) {
    struct Case {
        const char* text;
        ResultStatus status;
        std::uint64_t offset;
    };
    // Offsets are byte positions. Unterminated input reports its full length, so "<a>" gives 3.
    // Bad references report the '&' at 3. A duplicate attribute is reported after its value is
    // read, at the '/' at 14.
    const Case cases[] = {
        {"", ResultStatus::UnexpectedEnd, 0},
        {"<a>", ResultStatus::UnexpectedEnd, 3},
        {"<a b=\"1", ResultStatus::UnexpectedEnd, 7},
        {"<a><b></a>", ResultStatus::BadContent, 6},
        {"<a b=\"1\" b=\"2\"/>", ResultStatus::BadContent, 14},
        {"<a b=1/>", ResultStatus::BadContent, 5},
        {"<a b=\"<\"/>", ResultStatus::BadContent, 6},
        {"<a>&nbsp;</a>", ResultStatus::BadContent, 3},
        {"<a>&#0;</a>", ResultStatus::BadContent, 3},
        {"<a>&#x110000;</a>", ResultStatus::BadContent, 3},
        {"<a>& b</a>", ResultStatus::BadContent, 3},
        {"<a/><b/>", ResultStatus::BadContent, 4},
        {"text<a/>", ResultStatus::BadContent, 0},
        {"<!DOCTYPE a><a/>", ResultStatus::Unsupported, 0},
        {"<a><![CDATA[x</a>", ResultStatus::UnexpectedEnd, 17},
        {"<a><!-- x</a>", ResultStatus::UnexpectedEnd, 13},
        {"<a b=\"1\"c=\"2\"/>", ResultStatus::BadContent, 8},
        {"<1/>", ResultStatus::BadContent, 1},
    };
    for (const Case& c : cases) {
        const XmlParseResult xml = parseXml(c.text);
        EXPECT_EQ(xml.outcome.status, c.status) << c.text << ": " << xml.outcome.reason;
        // value_or(999) makes a missing offset fail every case, because no case expects 999.
        EXPECT_EQ(xml.outcome.offset.value_or(999), c.offset) << c.text;
    }
}

// 100000 unclosed opens give Unsupported rather than UnexpectedEnd, so depth is refused before the
// end of input is reached. 64 nested pairs still parse.
TEST(XmlParser, RefusesNestingBeyondItsDepth) {
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_EQ(parseXml(deep).outcome.status, ResultStatus::Unsupported);
    std::string fits;
    for (int i = 0; i < 64; ++i)
        fits = "<a>" + fits + "</a>";
    EXPECT_TRUE(parseXml(fits));
}

} // namespace
} // namespace orbicle
