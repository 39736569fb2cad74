// Element creation by node name, the type table's errors and the factory
// registry's order.
#include "graphics/element_types.h"

#include <gtest/gtest.h>

#include "graphics/document_fixture.h"
#include "graphics/graphic_text.h"
#include "peru/object.h"
#include "peru/wxutil/wx_error.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace graphics::test {
namespace {

/// Answers its names with points carrying its mark as name.
class CNamingFactory : public peru::CObject, public virtual IGraphicElementFactory {
public:
    CNamingFactory(wxString name, wxString mark) : m_name(std::move(name)), m_mark(std::move(mark)) {}
    peru::P<CGraphicElement> create(const wxString& nodeName) override {
        // Null tells the caller that this factory does not know the name, so another one can be
        // asked. The comparison ignores case.
        if (!nodeName.IsSameAs(m_name, false))
            return nullptr;
        auto point = peru::newObject<CGraphicPoint>();
        // The mark ends up as the element's name, which lets a test tell which factory made it.
        point->setName(m_mark);
        return point;
    }

private:
    wxString m_name;
    wxString m_mark;
};

class ElementTypesTest : public CDocumentTest {};

TEST_F(ElementTypesTest, NamesInAnyCaseReachTheBuiltInClasses) {
    for (const char* name : {"TEXT", "Text", "text"}) {
        peru::P<CGraphicElement> element = createGraphicElement(name);
        EXPECT_NE(toGraphicText(element), nullptr) << name;
    }
    EXPECT_EQ(GraphicTypeFromXml("Shape"), kTypeShape);
    EXPECT_EQ(createGraphicElementByType(kTypeMirror)->getType(), kTypeMirror);
    // Rectangle and label are valid types without a display name of their own; they get this
    // fallback and no error.
    EXPECT_EQ(getTypeDisplayName(kTypeRectangle), "Unknown");
    EXPECT_EQ(getTypeDisplayName(kTypeLabel), "Unknown");
    EXPECT_EQ(getTypeDisplayName(kTypeImage), "Image");
}

TEST_F(ElementTypesTest, ErrorsCarryTheirExactTexts) {
    // Each call is wrapped in a function so that it runs, and throws, only inside the loop that
    // catches its text.
    struct SCase {
        std::function<void()> code;
        const char* text;
    };
    const SCase cases[] = {
        {[] { createGraphicElement("animation"); }, "CSheetItemFormat.NewInstance unknwown type"},
        {[] { createGraphicElement("custom"); }, "CSheetItemFormat.NewInstance unknwown type"},
        {[] { createGraphicElement("frame"); }, "CSheetItemFormat.NewInstance unknwown type: frame"},
        {[] { GraphicTypeToXml(19); }, "GraphicTypeToXml. Unknwown type"},
        {[] { GraphicTypeToXml(-1); }, "GraphicTypeToXml. Unknwown type"},
        {[] { GraphicTypeFromXml("frame"); }, "GraphicTypeFromXml. Unknwown type:frame"},
    };
    // The whole message is compared, character for character. Some messages include the refused
    // name, as for "frame", while "animation" and "custom" get one without it.
    for (const SCase& c : cases)
        EXPECT_EQ(lumi_test::errorTextOf<wxutil::CWXError>(c.code), peru::String(c.text));
}

TEST_F(ElementTypesTest, FirstRegisteredFactoryWinsAndBuiltInNamesStayBuiltIn) {
    // Order matters here: both factories accept "x-made", and the one registered earlier must
    // answer.
    registerGraphicElementFactory(peru::newObject<CNamingFactory>("x-made", "first"));
    registerGraphicElementFactory(peru::newObject<CNamingFactory>("x-made", "second"));
    registerGraphicElementFactory(peru::newObject<CNamingFactory>("line", "factory line"));
    // The different case still matches because the factory itself compares without case.
    EXPECT_EQ(createGraphicElement("X-Made")->getName(), "first");
    peru::P<CGraphicElement> line = createGraphicElement("line");
    EXPECT_EQ(line->getType(), kTypeLine);
    // The empty name proves that the factory for "line" was not used; it would have returned a
    // point named "factory line".
    EXPECT_EQ(line->getName(), "");
}

}  // namespace
}  // namespace graphics::test
