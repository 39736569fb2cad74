// med/production/wizard/encode_wizard_lists.cpp: the production wizard's format and
// profile lists: which entries they hold, which starts ticked, and how a
// click changes the chosen format, profile and the format page's next page.
#include "med/production/wizard/encode_wizard.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "med/core/localize.h"
#include "med/production/wizard/format_offer.h"
#include "med/shell/movie_editor_app.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Builds the selectable entry panels of the format and profile lists and turns clicks on them into
// the wizard's selection. The format list joins catalogue formats with disc entries, which carry
// no format object, so a null m_selectedFormat goes with a disc choice. The ticks on
// m_formatPanels are themselves state: the disc queries read them instead of a separate field, so
// a click handler must update ticks before calling anything that asks which disc is chosen.
// Profile panels are kept per format, keyed by the format's address.
wxPanel* newListPanel(wxWindow* page) {
    auto* list = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER);
    list->SetSizer(new wxBoxSizer(wxVERTICAL));
    return list;
}

// isDvd is tested first because is720 only tells the two Blu-ray entries apart.
const char* discEntryIcon(const SFormatEntry& entry) {
    if (entry.isDvd)
        return "videodvdfile.png";
    return entry.is720 ? "bluray720.png" : "bluray1080.png";
}

}  // namespace

// An empty default text gives an empty string even when there is an id, so such texts are never
// looked up. Without an id the default is shown untranslated.
wxString CEncodeWizard::translateText(const std::string& id, const std::string& defaultText) const {
    if (defaultText.empty())
        return wxString();
    if (id.empty())
        return wxString::FromUTF8(defaultText);
    return wxutil::toWxString(
        med::localize(peru::String(id.c_str()), peru::String(defaultText.c_str())));
}

// Fills offered with the catalogue formats in list order; disc entries are left out because they
// have no format to hand over. m_formatPanels receives every panel, disc entries included.
wxWindow* CEncodeWizard::createFormatList(wxWindow* page,
                                          std::vector<peru::P<profile::IMediaFormat>>& offered) {
    wxPanel* list = newListPanel(page);
    const std::string last(app().getLastSelectedFormat().utf8_str());
    // A services member that is set but holds null still replaces the application's catalogue.
    // Either source may be null, in which case listFormatEntries yields at most the disc entries.
    peru::P<profile::IMediaFormats> catalogue =
        m_services.formats ? *m_services.formats : app().getMediaFormats();
    const std::vector<SFormatEntry> entries =
        listFormatEntries(catalogue.get(), m_kind, app().getAspectRatio());
    const int32_t preselected = preselectedFormatEntry(entries, last);

    for (size_t i = 0; i < entries.size(); ++i) {
        const SFormatEntry& entry = entries[i];
        CProfileFormatSelectionPanelBase* panel = nullptr;
        if (entry.format) {
            profile::IMediaFormat* format = entry.format.get();
            panel = new CProfileFormatSelectionPanel(
                list, skins(), wxString::FromUTF8(entry.key),
                translateText(format->getTextId(), format->getText()),
                translateText(format->getDescriptionTextId(), format->getDescriptionText()), format,
                nullptr);
            offered.push_back(entry.format);
        } else {
            // Disc entries have no texts of their own, so both come from the page under the
            // entry's key: "moviediscdvdoutput" for the title and "moviediscdvdoutput.description"
            // for the description.
            const wxString key = wxString::FromUTF8(entry.key);
            if (entry.isDvd)
                panel = new CProfileFormatSelectionDVDPanel(list, skins(), key, pageText(key),
                                                            pageText(key + ".description"),
                                                            discEntryIcon(entry));
            else
                panel = new CProfileFormatSelectionBluRayPanel(list, skins(), key, pageText(key),
                                                               pageText(key + ".description"),
                                                               discEntryIcon(entry), entry.is720);
        }
        list->GetSizer()->Add(panel, 0, wxLEFT | wxRIGHT, 10);
        m_formatPanels.push_back(panel);
        if (static_cast<int32_t>(i) == preselected) {
            panel->setTicked(true);
            // Null for a disc entry. A profile that is already selected is kept below; otherwise
            // the format's first profile is taken, if it has one.
            m_selectedFormat = entry.format;
            if (entry.format && entry.format->getProfileCount() > 0 && !m_selectedProfile)
                m_selectedProfile = entry.format->getProfile(0);
        }
    }
    return list;
}

wxWindow* CEncodeWizard::createProfileList(wxWindow* page, profile::IMediaFormat* format) {
    wxPanel* list = newListPanel(page);
    const wxString last = app().getLastSelectedProfile();
    // operator[] creates the vector here, so a format without offered profiles still gets an
    // entry, just an empty one.
    std::vector<CProfileFormatSelectionPanel*>& panels = m_profilePanels[format];
    bool lastFound = false;
    for (const peru::P<profile::IProfile>& profile :
         listOfferedProfiles(format, app().getAspectRatio())) {
        auto* panel = new CProfileFormatSelectionPanel(
            list, skins(), wxString::FromUTF8(profile->getTextId()),
            translateText(profile->getTextId(), profile->getText()),
            translateText(profile->getDescriptionTextId(), profile->getDescriptionText()), format,
            profile.get());
        list->GetSizer()->Add(panel, 0, wxLEFT | wxRIGHT, 10);
        // lastFound keeps the list to one tick even if two profiles share the remembered text id;
        // the first one wins.
        if (!lastFound && panel->getKey() == last) {
            panel->setTicked(true);
            lastFound = true;
        }
        panels.push_back(panel);
    }
    // The remembered profile may belong to another format or not be offered at this aspect ratio;
    // the first panel then takes the tick so a non-empty list never starts without one.
    if (!lastFound && !panels.empty())
        panels.front()->setTicked(true);
    return list;
}

std::vector<CProfileFormatSelectionPanelBase*>
CEncodeWizard::getProfilePanelsForTesting(profile::IMediaFormat* format) const {
    // find rather than operator[], since this const method must not add an entry for an unknown
    // format.
    auto found = m_profilePanels.find(format);
    if (found == m_profilePanels.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

// Null when nothing is ticked, for instance with an empty list; callers have to check.
CProfileFormatSelectionPanelBase* CEncodeWizard::firstTickedFormatEntry() const {
    for (CProfileFormatSelectionPanelBase* panel : m_formatPanels)
        if (panel->isTicked())
            return panel;
    return nullptr;
}

bool CEncodeWizard::isDvdEntrySelected() const {
    CProfileFormatSelectionPanelBase* entry = firstTickedFormatEntry();
    return entry && entry->isDvdEntry();
}

bool CEncodeWizard::isBlurayEntrySelected() const {
    CProfileFormatSelectionPanelBase* entry = firstTickedFormatEntry();
    return entry && entry->isBlurayEntry();
}

bool CEncodeWizard::isBluray720() const {
    // The static_cast relies on isBlurayEntry() being true only for the Blu-ray panel class, so
    // the test has to stay in front of it.
    for (CProfileFormatSelectionPanelBase* panel : m_formatPanels)
        if (panel->isTicked() && panel->isBlurayEntry())
            return static_cast<CProfileFormatSelectionBluRayPanel*>(panel)->is720();
    return false;
}

void CEncodeWizard::onFormatSelected(wxCommandEvent& event) {
    auto* chosen = dynamic_cast<CProfileFormatSelectionPanelBase*>(event.GetEventObject());
    if (!chosen)
        return;
    // Entries act like radio buttons: ticking the clicked one clears the rest. This comes before
    // updateInsertDiscLabels below, which picks its text from the ticks.
    for (CProfileFormatSelectionPanelBase* panel : m_formatPanels)
        panel->setTicked(panel == chosen);
    // The cast fails for disc panels, which leaves both format and profile null.
    auto* formatEntry = dynamic_cast<CProfileFormatSelectionPanel*>(chosen);
    m_selectedFormat = formatEntry ? formatEntry->getFormat() : peru::P<profile::IMediaFormat>();
    m_selectedProfile = m_selectedFormat && m_selectedFormat->getProfileCount() > 0
                            ? m_selectedFormat->getProfile(0)
                            : peru::P<profile::IProfile>();
    if (m_selectedFormat) {
        // The format's address is the key under which the first page's table is searched, so the
        // page table has to use the same pointer value.
        m_firstPage->key = reinterpret_cast<intptr_t>(m_selectedFormat.get());
    } else {
        m_firstPage->key = kDiscRoadKey;
        updateInsertDiscLabels();
    }
}

void CEncodeWizard::onProfileSelected(wxCommandEvent& event) {
    auto* chosen = dynamic_cast<CProfileFormatSelectionPanel*>(event.GetEventObject());
    if (!chosen)
        return;
    m_selectedFormat = chosen->getFormat();
    // Only this format's panels are changed; lists of other formats keep their own ticks.
    for (CProfileFormatSelectionPanel* panel : m_profilePanels[m_selectedFormat.get()])
        panel->setTicked(panel == chosen);
    m_selectedProfile = chosen->getProfile();
}

}  // namespace med
