// med/effects/ken_burns_effect_list_loader.h: the Ken Burns templates of one
// template file (built-in or the user's) and their file form. The list
// control that shows them lives elsewhere.
#pragma once

#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/effects/ken_burns_params.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlNode;

namespace med {

/// One template: the key and English text of its name, the skin picture of
/// its icon and its own values (kind 4). Made by `create`; main thread.
class MED_EXPORT CKenBurnsEffectListLoaderItem : public peru::CObject {
public:
    CKenBurnsEffectListLoaderItem();
    static peru::P<CKenBurnsEffectListLoaderItem> create();

    /// "textid", "text", "img" and the six values of an "effect" element.
    void readXml(const wxXmlNode* element);
    /// The same into `element`; empty texts are left out.
    void writeXml(wxXmlNode* element) const;

    wxString getTextId() const { return m_textId; }
    wxString getText() const { return m_text; }
    wxString getImage() const { return m_image; }
    void setText(const wxString& text) { m_text = text; }
    /// The item's own values, not a copy.
    peru::P<CKenBurnsParams> getParams() const { return m_params; }

private:
    wxString m_textId;
    wxString m_text;
    wxString m_image;
    peru::P<CKenBurnsParams> m_params;
};

/// The templates of one file in file order. Made by `create`; main thread.
/// `load` answers whether the file was read; `save` raises nothing.
class MED_EXPORT CKenBurnsEffectListLoader : public peru::CObject {
public:
    static peru::P<CKenBurnsEffectListLoader> create();

    /// Empties the list and reads the templates of `file` (root of any
    /// name, its first "effects", every "effect" there). False when the
    /// file is missing or no XML; the list is then empty.
    bool load(const wxFileName& file);
    /// Writes the templates under "movieeditor"/"effects" through a
    /// temporary file and a rename; false (and the old file kept) on failure.
    bool save(const wxFileName& file) const;

    int getCount() const { return int(m_items.size()); }
    /// 0 <= index < getCount().
    peru::P<CKenBurnsEffectListLoaderItem> get(int index) const { return m_items[size_t(index)]; }
    void add(const peru::P<CKenBurnsEffectListLoaderItem>& item) { m_items.push_back(item); }
    /// 0 <= index < getCount().
    void removeAt(int index) { m_items.erase(m_items.begin() + index); }

private:
    std::vector<peru::P<CKenBurnsEffectListLoaderItem>> m_items;
};

}  // namespace med
