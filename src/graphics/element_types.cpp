// graphics/element_types.cpp: the type table and the factory registry.
#include "graphics/element_types.h"

#include <array>
#include <vector>

#include "graphics/graphic_element.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_mirror.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/simple_figures.h"
#include "graphics/small_elements.h"
#include "peru/global_obj_factory.h"
#include "peru/object.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"

namespace graphics {

namespace {

struct STypeEntry {
    const char* xmlName;
    const char* displayKey;  // null: "Unknown", not localised
    const char* displayText;
};

constexpr std::array<STypeEntry, kGraphicTypeCount> kTypes = {{
    {"base", nullptr, nullptr},
    {"paper", "graphics.GraphicElementType.Paper", "Paper"},
    {"image", "graphics.GraphicElementType.Image", "Image"},
    {"text", "graphics.GraphicElementType.Text", "Text"},
    {"text-circle", "graphics.GraphicElementType.TextCircle", "Circular Text"},
    {"table", "graphics.GraphicElementType.Table", "Table"},
    {"line", "graphics.GraphicElementType.Line", "Line"},
    {"point", "graphics.GraphicElementType.Point", "Point"},
    {"circle", "graphics.GraphicElementType.Circle", "Circle"},
    {"rectangle", nullptr, nullptr},
    {"shape", "graphics.GraphicElementType.Shape", "Shape"},
    {"arrow", nullptr, nullptr},
    {"dimension", "graphics.GraphicElementType.Dimension", "Dimension"},
    {"custom", nullptr, nullptr},
    {"dummy", nullptr, nullptr},
    {"state-button", "graphics.GraphicElementType.StateButton", "Button"},
    {"animation", nullptr, nullptr},
    {"mirror", "graphics.GraphicElementType.Mirror", "Mirror"},
    {"label", nullptr, nullptr},
}};

template <class T>
peru::P<CGraphicElement> makeDefault() {
    return peru::newObject<T>();
}

/// Per type number; null where no class exists (base, custom, animation) or
/// the class's library has not installed it yet.
std::array<TGraphicElementCreator, kGraphicTypeCount>& creators() {
    static std::array<TGraphicElementCreator, kGraphicTypeCount> table = [] {
        std::array<TGraphicElementCreator, kGraphicTypeCount> t{};
        t[kTypePaper] = makeDefault<CGraphicPaper>;
        t[kTypeDummy] = makeDefault<CGraphicDummy>;
        t[kTypeStateButton] = makeDefault<CGraphicStateButton>;
        t[kTypeLabel] = makeDefault<CGraphicLabel>;
        t[kTypeImage] = makeDefault<CGraphicImage>;
        t[kTypeText] = makeDefault<CGraphicText>;
        t[kTypeTextCircle] = makeDefault<CGraphicTextCircle>;
        t[kTypeLine] = makeDefault<CGraphicLine>;
        t[kTypePoint] = makeDefault<CGraphicPoint>;
        t[kTypeCircle] = makeDefault<CGraphicCircle>;
        t[kTypeRectangle] = makeDefault<CGraphicRectangle>;
        t[kTypeArrow] = makeDefault<CGraphicArrow>;
        t[kTypeDimension] = makeDefault<CGraphicDimension>;
        t[kTypeMirror] = makeDefault<CGraphicMirror>;
        t[kTypeShape] = makeDefault<CGraphicShape>;
        t[kTypeTable] = makeDefault<CGraphicTable>;
        return t;
    }();
    return table;
}

/// The process's element factories, in registration order.
class CFactoryRegistry : public peru::CObject {
public:
    std::vector<peru::P<IGraphicElementFactory>> factories;
};

peru::P<CFactoryRegistry> createRegistry() { return peru::newObject<CFactoryRegistry>(); }

CFactoryRegistry& registry() {
    static char key;
    return *peru::getGlobalObject<CFactoryRegistry>(&key, createRegistry);
}

}  // namespace

wxString GraphicTypeToXml(int type) {
    if (type < 0 || type >= kGraphicTypeCount)
        throw wxutil::CWXError("GraphicTypeToXml. Unknwown type");
    return kTypes[type].xmlName;
}

int GraphicTypeFromXml(const wxString& name) {
    for (int type = 0; type < kGraphicTypeCount; ++type)
        if (name.IsSameAs(kTypes[type].xmlName, false))
            return type;
    throw wxutil::CWXError("GraphicTypeFromXml. Unknwown type:" + name);
}

bool isGraphicTypeName(const wxString& name) {
    for (const STypeEntry& entry : kTypes)
        if (name.IsSameAs(entry.xmlName, false))
            return true;
    return false;
}

peru::P<CGraphicElement> createGraphicElement(const wxString& nodeName) {
    if (isGraphicTypeName(nodeName)) {
        TGraphicElementCreator creator = creators()[GraphicTypeFromXml(nodeName)];
        if (!creator)
            throw wxutil::CWXError("CSheetItemFormat.NewInstance unknwown type");
        return creator();
    }
    for (const auto& factory : registry().factories)
        if (peru::P<CGraphicElement> element = factory->create(nodeName))
            return element;
    throw wxutil::CWXError("CSheetItemFormat.NewInstance unknwown type: " + nodeName);
}

peru::P<CGraphicElement> createGraphicElementByType(int type) {
    return createGraphicElement(GraphicTypeToXml(type));
}

wxString getTypeDisplayName(int type) {
    if (type < 0 || type >= kGraphicTypeCount || !kTypes[type].displayKey)
        return "Unknown";
    return wxutil::localizeWx(peru::String(kTypes[type].displayKey),
                              peru::String(kTypes[type].displayText));
}

void registerGraphicElementFactory(IGraphicElementFactory* factory) {
    if (factory)
        registry().factories.emplace_back(factory);
}

void setBuiltinElementCreator(int type, TGraphicElementCreator creator) {
    if (type > 0 && type < kGraphicTypeCount)
        creators()[type] = creator;
}

}  // namespace graphics
