// graphics/free_forms.h: named polygon outlines kept as small documents of
// point elements (star, trapeze, triangle, parallelogram) and the manager
// that holds one template of each for the shape reader.
#pragma once

#include <vector>

#include <wx/string.h>

#include "graphics/graphic_container.h"
#include "graphics/resource_store.h"
#include "graphics_export.h"

class wxXmlNode;

namespace graphics {

/// The outline is the centres of the document's point elements in list
/// order; only proportions matter. Shared between copied shapes.
class GRAPHICS_EXPORT CFreeForm : public peru::CObject {
public:
    /// Moves the points so that their bounding box is centred on (0, 0).
    CFreeForm(const wxString& name, CGraphicDocument* points);

    wxString getName() const { return m_name; }
    virtual wxString getDisplayName() const = 0;
    virtual peru::P<CGraphicDocument> getElement() const { return m_points; }
    /// A new free form of the same kind with its own points.
    virtual peru::P<CFreeForm> createNew() const = 0;

    /// "name" (left out when empty) and a child "graphic-document".
    void writeXml(wxXmlNode* node, IResourceOutputStore* store);
    /// Stored points replace the template's, uncentred.
    void readXml(const wxXmlNode* node, IResourceInputStore* store);

protected:
    /// A document of 0 x 0 point elements at the given centres.
    static peru::P<CGraphicDocument> makePoints(const std::vector<SPoint>& points);

private:
    wxString m_name;
    peru::P<CGraphicDocument> m_points;
};

#define LUMI_FREE_FORM_KIND(Class)                                  \
    class GRAPHICS_EXPORT Class : public CFreeForm {                \
    public:                                                         \
        Class();                                                    \
        static peru::P<CFreeForm> create();                         \
        wxString getDisplayName() const override;                   \
        peru::P<CFreeForm> createNew() const override { return create(); } \
    };

LUMI_FREE_FORM_KIND(CFreeFormStar)
LUMI_FREE_FORM_KIND(CFreeFormTrapeze)
LUMI_FREE_FORM_KIND(CFreeFormTriangle)
LUMI_FREE_FORM_KIND(CFreeFormParallelogram)
#undef LUMI_FREE_FORM_KIND

/// One template of each kind: star, trapeze, triangle, parallelogram.
class GRAPHICS_EXPORT CFreeFormManager : public peru::CObject {
public:
    CFreeFormManager();
    static peru::P<CFreeFormManager> create();
    /// Exact, case-sensitive; null when no template has the name.
    peru::P<CFreeForm> findByName(const wxString& name) const;
    /// A new free form of the named kind, or null.
    peru::P<CFreeForm> createByName(const wxString& name) const;
    const std::vector<peru::P<CFreeForm>>& getTemplates() const { return m_templates; }

private:
    std::vector<peru::P<CFreeForm>> m_templates;
};

/// The process-wide manager, made on first request.
GRAPHICS_EXPORT peru::P<CFreeFormManager> getFreeFormManager();

}  // namespace graphics
