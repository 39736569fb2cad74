// med/production/wizard/profile_format_selection_panel.h: the entries of the
// production wizard's format and profile lists: a radio button beside an
// owner-drawn text block (icon, bold title, description). The lists
// themselves and the selection rules live with the wizard.
#pragma once

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/string.h>

#include "med/profile/i_media_format.h"
#include "med/profile/i_profile.h"
#include "med_production_export.h"
#include "peru/p.h"

class wxRadioButton;

namespace med {

class CSkinManager;

/// The ids of the production wizard's window, its selection events and its
/// disc poll timer.
constexpr int kEncodeWizardId = 6255;
constexpr int kFormatSelectedId = 6256;
constexpr int kProfileSelectedId = 6257;
constexpr int kDiscPollTimerId = 6258;

/// One entry: the layout panel "med.ProfileFormatSelection" with its
/// "RadioButton" and a text block. Clicking the radio button or the text
/// posts a selection event (`kFormatSelectedId` or `kProfileSelectedId`)
/// that travels up to the wizard, which ticks and clears the entries itself
/// (the radio buttons form no group). A child window of its list; main
/// thread only; the constructor raises `CError` 4 without the layout panel.
class MED_PRODUCTION_EXPORT CProfileFormatSelectionPanelBase : public wxPanel {
public:
    /// `iconName` (UTF-8) empty: no icon.
    CProfileFormatSelectionPanelBase(wxWindow* parent, CSkinManager& skins, const wxString& key,
                                     const wxString& title, const wxString& description,
                                     const std::string& iconName);

    const wxString& getKey() const { return m_key; }
    wxRadioButton* getRadio() const { return m_radio; }
    bool isTicked() const;
    void setTicked(bool ticked);

    virtual bool isDvdEntry() const { return false; }
    virtual bool isBlurayEntry() const { return false; }

protected:
    /// Posts `id` as a radio event from this entry to itself, so that it
    /// reaches the wizard after the click returns.
    void postSelection(int id);

private:
    void onRadioButton(wxCommandEvent& event);
    /// The selection event this entry posts.
    virtual int selectionId() const { return kFormatSelectedId; }

    wxRadioButton* m_radio = nullptr;
    wxRadioButton* m_untickedRadio = nullptr;
    wxString m_key;
};

/// An entry of a catalogue format (no profile) or of one of its profiles.
class MED_PRODUCTION_EXPORT CProfileFormatSelectionPanel : public CProfileFormatSelectionPanelBase {
public:
    CProfileFormatSelectionPanel(wxWindow* parent, CSkinManager& skins, const wxString& key,
                                 const wxString& title, const wxString& description,
                                 profile::IMediaFormat* format, profile::IProfile* profile);

    const peru::P<profile::IMediaFormat>& getFormat() const { return m_format; }
    /// Null for a format entry.
    const peru::P<profile::IProfile>& getProfile() const { return m_profile; }

private:
    int selectionId() const override;

    peru::P<profile::IMediaFormat> m_format;
    peru::P<profile::IProfile> m_profile;
};

/// The DVD entry of the disc road.
class MED_PRODUCTION_EXPORT CProfileFormatSelectionDVDPanel
    : public CProfileFormatSelectionPanelBase {
public:
    using CProfileFormatSelectionPanelBase::CProfileFormatSelectionPanelBase;
    bool isDvdEntry() const override { return true; }
};

/// One of the two Blu-ray entries (720p or 1080p).
class MED_PRODUCTION_EXPORT CProfileFormatSelectionBluRayPanel
    : public CProfileFormatSelectionPanelBase {
public:
    CProfileFormatSelectionBluRayPanel(wxWindow* parent, CSkinManager& skins, const wxString& key,
                                       const wxString& title, const wxString& description,
                                       const std::string& iconName, bool is720)
        : CProfileFormatSelectionPanelBase(parent, skins, key, title, description, iconName),
          m_is720(is720) {}
    bool isBlurayEntry() const override { return true; }
    bool is720() const { return m_is720; }

private:
    bool m_is720;
};

/// The text block of an entry: the icon, the title in bold and the
/// description below it, ending 4 pixels above the bottom. A left click
/// selects its entry as the radio button would. A child window of the
/// entry; main thread only.
class MED_PRODUCTION_EXPORT CProfileFormatSelectionTextPanel : public wxWindow {
public:
    /// `icon` invalid: none.
    CProfileFormatSelectionTextPanel(CProfileFormatSelectionPanelBase* entry, const wxString& title,
                                     const wxString& description, wxRadioButton* radio,
                                     const wxBitmap& icon);

protected:
    wxSize DoGetBestSize() const override;

private:
    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    wxFont titleFont() const;

    wxString m_title;
    wxString m_description;
    wxRadioButton* m_radio;
    wxBitmap m_bitmap;
    CProfileFormatSelectionPanelBase* m_entry;
};

}  // namespace med
