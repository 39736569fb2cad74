// med/credits/credits_wizard_edit_modules_list_parser.h: the credit page templates
// ("modules") of one credits type, read from the catalogue
// "creditsmodules.xml": a name and a page of text and picture elements each.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/filename.h>

#include "graphics/graphic_container.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlNode;

namespace graphics {
class CGraphicElement;
class CGraphicImage;
class CGraphicText;
}  // namespace graphics

namespace med {

/// Made by `create`, which reads the catalogue at once; held by its list.
/// Pages are 100 units wide and 100 / aspect high, and the catalogue places
/// elements by fractions of them. The documents handed out are the
/// catalogue's own and must stay unchanged (clone them to edit). A missing
/// or unreadable catalogue gives no modules; a module that cannot be built
/// (a place that is not a number, say) is left out. Main thread only (text
/// elements hold fonts); raises nothing while reading.
class MED_EXPORT CCreditsWizardEditModulesListParser : public peru::CObject {
public:
    CCreditsWizardEditModulesListParser(int creditsType, double aspect);
    ~CCreditsWizardEditModulesListParser() override;

    /// In the application's aspect.
    static void create(peru::P<CCreditsWizardEditModulesListParser>& parser,
                       const wxFileName& catalogue, int creditsType);
    static void create(peru::P<CCreditsWizardEditModulesListParser>& parser,
                       const wxFileName& catalogue, int creditsType, double aspect);

    /// Adds the modules of the parser's type in the file's order.
    void parse(const wxFileName& catalogue);

    int getModuleCount() const { return int(m_documents.size()); }
    /// `index` below the count.
    wxString getModuleName(int index) const { return m_names[index]; }
    peru::P<graphics::CGraphicDocument> getModuleDocument(int index) const {
        return m_documents[index];
    }

    /// A text element holding the node's text as one paragraph in its
    /// colour, alignment and font.
    static peru::P<graphics::CGraphicText> createTextElement(const wxXmlNode* node);
    /// An empty picture element.
    static peru::P<graphics::CGraphicImage> createImageElement(const wxXmlNode* node);
    /// Sizes and places the element by the node's "bounds" child; raises
    /// `peru::CParseError` for a bound that is not a finite number.
    void applyBounds(const wxXmlNode* node, graphics::CGraphicElement& element) const;

private:
    /// The module's page; raises what its elements raise.
    peru::P<graphics::CGraphicDocument> readModule(const wxXmlNode* module) const;

    int m_creditsType;
    double m_aspect;
    wxArrayString m_names;
    std::vector<peru::P<graphics::CGraphicDocument>> m_documents;
};

}  // namespace med
