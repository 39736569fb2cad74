// med/widgets/skin_manager.h: the editor's look: its colour and margin tables, the
// skin folder's bitmaps (cached per name and mirroring), tinted masks, frame
// animations and the program icon. The shared dialogs, the preview and the
// graphic documents have skin managers of their own.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

#include "graphics/animation/animation.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// One margin entry in pixels.
struct SSkinMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Colour indices of the skin's table that other windows paint with.
enum ESkinColour : int {
    kResizeHandleColour = 14,        ///< the timeline's resize handles
    kActiveResizeHandleColour = 15,  ///< a handle under the mouse or dragged
};

/// Entry `index` of the skin's colour table, without a manager (black outside
/// 0 to 36; the button face entry is the system's).
MED_EXPORT wxColour getSkinTableColour(int index);

/// A global object of the registry (`getSkinManager`) over the application
/// object's skin folder; tests make their own over any folder. Unsized
/// bitmaps are decoded once per name and mirroring and shared until the
/// manager ends; sized and tinted ones are new, owned bitmaps. Main thread
/// only. A picture file that is missing or does not decode gives a drawn
/// stand-in and a log line; a broken animation one without frames.
class MED_EXPORT CSkinManager : public peru::CObject {
public:
    static constexpr int kColourCount = 37;
    static constexpr int kMarginCount = 2;

    explicit CSkinManager(const wxFileName& skinFolder);
    ~CSkinManager() override;

    /// Black for an index outside 0 to 36.
    wxColour getColour(int index) const;
    /// Zero margins for an index outside 0 and 1.
    SSkinMargins getTableEntry(int index) const;
    wxFileName getResourcePath(const wxString& name) const;

    /// A size component of 0 or less keeps the file's own size in that
    /// direction; with both given the picture is fitted keeping its aspect.
    peru::P<CSkinManagerBitmap> getBitmap(const wxString& name, bool mirrorVertical = false,
                                          bool mirrorHorizontal = false,
                                          const wxSize& wanted = wxDefaultSize);
    /// The grey mask `name` in `colour` (each channel times the mask's red
    /// value, shifted right by 8), with the mask's alpha.
    peru::P<CSkinManagerBitmap> getTintedBitmap(const wxString& name, const wxColour& colour);
    /// The same without alpha.
    peru::P<CSkinManagerBitmap> getTintedOpaqueBitmap(const wxString& name,
                                                      const wxColour& colour);
    /// Loaded once per name; a later delay for the same name is ignored.
    peru::P<graphics::animation::CAnimation> getAnimation(const wxString& name, int delay);
    /// The program icon at the system's large and small icon sizes; null
    /// when "lumivista.ico" is missing or does not decode.
    std::unique_ptr<wxIconBundle> getIconBundle() const;

    /// Whether `name` was asked for and came out as the drawn stand-in.
    bool isMissing(const wxString& name) const { return m_missing.count(name) > 0; }

    /// How many skin files were decoded so far.
    int getDecodeCountForTesting() const { return m_decodeCount; }

private:
    const wxBitmap& cachedBitmap(const wxString& name, bool mirrorVertical, bool mirrorHorizontal);
    wxImage tintedImage(const wxString& name, const wxColour& colour, bool withAlpha);

    wxFileName m_skinFolder;
    std::array<wxColour, kColourCount> m_colours;
    std::array<SSkinMargins, kMarginCount> m_margins;
    std::map<wxString, std::unique_ptr<wxBitmap>> m_bitmaps;
    std::map<wxString, peru::P<graphics::animation::CAnimation>> m_animations;
    std::set<wxString> m_missing;
    int m_decodeCount = 0;
};

/// The editor's skin manager, made on the first request by
/// `createSkinManager` over the application object's skin folder.
MED_EXPORT const peru::P<CSkinManager>& getSkinManager();
MED_EXPORT peru::P<CSkinManager> createSkinManager();

}  // namespace med
