// med/effects/plugin_item.h: one transition, animation or filter of the plug-in
// catalogue, read from its description file; and the kind test the movie
// description writers use. The catalogue itself is in plugin_manager.h.
#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "med/effects/extra_params_impl.h"
#include "med/effects/plugin_params.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlDocument;

namespace med {

/// A plug-in as its description declares it: names, source file, default
/// duration, special use, icons and parameters. Made empty by its kind's
/// `create`, filled once by `load` and shared by the catalogue, dialogs and
/// timeline items; nothing changes it afterwards. Owns its bitmaps. Main
/// thread (bitmaps). `load` raises the parameters' `CError`s.
class MED_EXPORT CPluginItem : public peru::CObject {
public:
    /// The default duration when the description names none, in seconds.
    static constexpr double kDefaultDuration = 4.0;
    /// The alpha the faded icon is limited to.
    static constexpr unsigned char kFadedIconAlpha = 120;

    ~CPluginItem() override;

    /// Fills the item from the description file at `path`; false when the
    /// file is not usable (wrong root, no source, hidden).
    virtual bool load(const wxString& path) = 0;

    wxString getTextId() const { return m_textId; }
    wxString getDisplayName() const { return m_displayName; }
    double getDefaultDuration() const { return m_defaultDuration; }
    int getSpecialUse() const { return m_specialUse; }
    int getUseOnly() const { return m_useOnly; }
    bool isHidden() const { return m_hidden; }
    /// The item's own bitmaps; null when there is none.
    wxBitmap* getIcon() const { return m_icon.get(); }
    wxBitmap* getFadedIcon() const { return m_fadedIcon.get(); }
    wxBitmap* getMenuIcon() const { return m_menuIcon.get(); }
    /// The full path of the source file.
    wxFileName getFile() const { return m_file; }
    wxFileName getFileName() const { return getFile(); }
    bool hasSource() const { return !m_source.empty(); }
    /// A new set holding the values of every parameter, shared with them.
    peru::P<IExtraParams> getParams() const;
    peru::P<IExtraParams> getExtraParams() const { return getParams(); }
    const std::vector<peru::P<CPluginParams>>& getParameters() const { return m_parameters; }

protected:
    /// Reads a description whose root is `rootName` and whose source is the
    /// "src" of `sourceElement`; the answer before any kind's exception.
    bool loadDescription(const wxString& path, const wxString& rootName,
                         const wxString& sourceElement);

private:
    void readDescription(const wxXmlDocument& document, const wxString& sourceElement);
    void readIcons(const wxXmlDocument& document);

    wxString m_folder;
    wxString m_textId;
    wxString m_displayName;
    wxString m_source;
    double m_defaultDuration = kDefaultDuration;
    int m_specialUse = 0;
    int m_useOnly = 0;
    bool m_hidden = true;
    std::vector<peru::P<CPluginParams>> m_parameters;
    wxFileName m_file;
    std::unique_ptr<wxBitmap> m_icon;
    std::unique_ptr<wxBitmap> m_fadedIcon;
    std::unique_ptr<wxBitmap> m_menuIcon;
};

/// A transition or picture animation ("transitionfile", source in
/// "sequence").
class MED_EXPORT CAnimationItem : public CPluginItem {
public:
    static peru::P<CAnimationItem> create();
    bool load(const wxString& path) override;
};

/// A filter ("filterfile", source in "filter"). The fade filter (special use
/// 100) is accepted even without a source or while hidden.
class MED_EXPORT CFilterItem : public CPluginItem {
public:
    static peru::P<CFilterItem> create();
    bool load(const wxString& path) override;
};

/// `object` as a filter item, or null; takes no reference. `descend` follows
/// a delegate the object's type query names.
MED_EXPORT CFilterItem* toFilterItem(peru::IBase* object, bool descend);

/// The source of `item` relative to the folder of its kind ("filter" for
/// filter items, "animations" otherwise), with "/" between the parts: the
/// URI text the movie description names the plug-in by.
MED_EXPORT wxString getPluginSourceUriText(CPluginItem& item, const wxFileName& animationsFolder,
                                           const wxFileName& filterFolder);

}  // namespace med
