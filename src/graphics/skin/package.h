// graphics/skin/package.h: a skin package, the "*.grskn" ZIP file that
// carries skins with their pictures and "package.xml" as its last entry.
// The registry of a folder's packages is in packages.h.
#pragma once

#include <vector>

#include <wx/string.h>

#include "graphics_skin_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxFileName;
class wxInputStream;
class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace graphics::skin {

class CSkin;

/// Skins in file order. Made with `create`; held by the registry and by
/// whoever loaded it. Main thread (pictures are toolkit bitmaps).
class GRAPHICS_SKIN_EXPORT CPackage : public peru::CObject {
public:
    /// Largest "package.xml" read; a larger one counts as broken.
    static constexpr size_t kMaxPackageXmlBytes = size_t(16) << 20;

    static peru::P<CPackage> create();

    /// One child per skin, named by its type.
    virtual void writeXml(wxXmlNode* root, IResourceOutputStore* store);
    /// Appends a skin for every "buttonskin" and "shapeskin" child; other
    /// children are skipped. Store errors pass through.
    virtual void readXml(const wxXmlNode* root, IResourceInputStore* store);
    /// Adds the file's skins. A file that does not open, is no ZIP, lacks
    /// "package.xml" or holds unreadable XML adds nothing and logs nothing
    /// (the caller's logging state is kept); errors of reading a skin
    /// (the stores') pass through.
    virtual void load(const wxFileName& file);
    /// The same over an open stream (a package in memory); the stream stays
    /// the caller's.
    void loadFrom(wxInputStream& in);
    /// Writes the file, replacing it; `wxutil::CWXError` when it cannot be
    /// written.
    virtual void save(const wxFileName& file);
    virtual void clear() { m_skins.clear(); }

    /// The first skin whose id equals `id` ignoring case; null when none.
    peru::P<CSkin> findSkin(const wxString& id) const;
    const std::vector<peru::P<CSkin>>& getSkins() const { return m_skins; }
    void addSkin(CSkin* skin);

private:
    std::vector<peru::P<CSkin>> m_skins;
};

}  // namespace graphics::skin
