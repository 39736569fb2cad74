// med/credits/credits_wizard_result.h: one set of credits of a slideshow (scrolling
// or fading pages, where and on what they show) with its texts and its form
// inside the project file's "credits" element.
#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "graphics/graphic_container.h"
#include "med_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace med {

enum CreditsType : int { ct_scrolling = 0, ct_fading = 1 };
enum CreditsDirection : int { cd_bottomToTop = 0, cd_topToBottom = 1 };
enum CreditsBackgroundType : int {
    bt_image = 0,
    bt_singlecolor = 1,
    bt_gradient = 2,
    bt_transparent = 3
};
enum CreditsPosition : int { cp_begin = 0, cp_end = 1, cp_timestamp = 2 };

/// Texts of the values as the project file and the movie description spell
/// them; values out of range give the default text.
MED_EXPORT wxString creditsTypeName(int type);
MED_EXPORT wxString creditsBackgroundTypeName(int type);
MED_EXPORT wxString creditsPositionName(int position);
MED_EXPORT wxString creditsDirectionName(int direction);
/// Exact, case-sensitive; unknown texts give bt_transparent, cp_begin and
/// cd_bottomToTop.
MED_EXPORT int creditsBackgroundTypeFromName(const wxString& name);
MED_EXPORT int creditsPositionFromName(const wxString& name);
MED_EXPORT int creditsDirectionFromName(const wxString& name);

/// The credits wizard's value, held by a timeline credits item. Made with
/// `create` or `clone` (`peru::P`); it holds its pages by strong reference
/// and a copy clones them. Main thread (its pages hold toolkit pictures).
/// `readXml` raises `med::CError` (id 7) on missing data.
class MED_EXPORT CCreditsWizardResult : public peru::CObject {
public:
    CCreditsWizardResult();
    /// Every value, and a clone of every page in order.
    CCreditsWizardResult(const CCreditsWizardResult& other);
    CCreditsWizardResult& operator=(const CCreditsWizardResult&) = delete;
    ~CCreditsWizardResult() override;

    static void create(peru::P<CCreditsWizardResult>& result);
    static void clone(peru::P<CCreditsWizardResult>& result, const CCreditsWizardResult& source);

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getDirection() const { return m_direction; }
    void setDirectionBottomToTop() { m_direction = cd_bottomToTop; }
    void setDirectionTopToBottom() { m_direction = cd_topToBottom; }
    int getBackgroundType() const { return m_backgroundType; }
    void setImage(const wxFileName& file);
    void setBackgroundColour(const wxColour& colour);
    /// The picture is kept in memory only; the XML keeps the colour.
    void setGradient(const wxColour& colour, const wxFileName& file);
    void setTransparent() { m_backgroundType = bt_transparent; }
    wxFileName getImageFile() const { return m_imageFile; }
    wxColour getBackgroundColour() const { return m_colour; }
    double getDuration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    bool getFadeInOut() const { return m_fadeInOut; }
    void setFadeInOut(bool on) { m_fadeInOut = on; }
    int getPosition() const { return m_position; }
    void setPosition(int position) { m_position = position; }

    int getDocumentCount() const { return static_cast<int>(m_pages.size()); }
    /// The page itself (no copy); `index` below the count.
    peru::P<graphics::CGraphicDocument> getDocument(int index) const;
    void addDocument(const peru::P<graphics::CGraphicDocument>& document);
    void clearDocuments() { m_pages.clear(); }

    /// Adds the attributes to `node` and appends "documents" with every
    /// page and its pictures embedded.
    void writeXml(wxXmlNode* node) const;
    /// Reads into this (new) result; on an error the values read so far
    /// stay and the caller drops the result. Pages are appended.
    void readXml(const wxXmlNode* node);

private:
    int m_type = ct_scrolling;
    int m_direction = cd_bottomToTop;
    int m_backgroundType = bt_transparent;
    wxFileName m_imageFile;
    wxColour m_colour{0, 0, 0};
    double m_duration = 30.0;
    bool m_fadeInOut = true;
    int m_position = cp_begin;
    std::vector<peru::P<graphics::CGraphicDocument>> m_pages;
};

}  // namespace med
