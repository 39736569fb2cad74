// graphics/skin/skin.h: skins, the named looks of disc-menu buttons and
// shapes: button skins with six fixed states, shape skins with one. States
// are in state.h, packages of skins in package.h.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "graphics/point.h"
#include "graphics/resource_store.h"
#include "graphics/skin/i_skin.h"
#include "graphics_skin_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxWindow;

namespace graphics {
class TEffectGraphicsContext;
}

namespace graphics::skin {

class CState;
class IAnimationSource;
class ITextSource;

/// A set of states made by the concrete class, an id and a unique number
/// (1..2^63-1 at creation; a stored value replaces it, and zero or negative
/// ones mean "not shared" to the stores). Made with `create` or `createSkin`
/// and shared through `peru::P` by packages, elements and layers. Main
/// thread (sizes use toolkit fonts); throws only what the stores and
/// layers throw.
class GRAPHICS_SKIN_EXPORT CSkin : public peru::CObject,
                                   public virtual ISkin,
                                   public virtual IReusableResource {
public:
    ~CSkin() override;

    /// The larger of the states' minimum sizes, plus one on each axis. The
    /// sources may be null.
    virtual SPoint getMinSize(TEffectGraphicsContext& graphics, ITextSource* text,
                              IAnimationSource* animation);
    /// The same measured on a window's DC.
    virtual SPoint getMinSize(wxWindow* window, ITextSource* text, IAnimationSource* animation);
    /// The larger of the states' sizes for the width.
    virtual SPoint getSizeForWidth(TEffectGraphicsContext& graphics, ITextSource* text,
                                   IAnimationSource* animation, int width);
    virtual SPoint getSizeForWidth(wxWindow* window, ITextSource* text,
                                   IAnimationSource* animation, int width);

    /// "id", "unique", then "states" with one child per state.
    void writeXml(wxXmlNode* node, IResourceOutputStore* store) override;
    /// Fills the states that have a child of their name (case ignored);
    /// other children are skipped.
    void readXml(const wxXmlNode* node, IResourceInputStore* store) override;
    int64_t getUniqueId() override { return m_uniqueNumber; }

    const wxString& getId() const { return m_id; }
    void setId(const wxString& id) { m_id = id; }
    const std::vector<peru::P<CState>>& getStates() const { return m_states; }
    /// True while `readXml` runs: a layer that meets the skin then would
    /// close a cycle.
    bool isBeingRead() const { return m_beingRead; }
    /// The first state of that name, case ignored; null when none.
    peru::P<CState> findState(const wxString& name) const;

    static CSkin* castFrom(peru::IBase* object);

protected:
    /// Takes the next unique number; the subclass adds its states.
    explicit CSkin(const wxString& id);
    void addState(const wxString& name);

private:
    wxString m_id;
    std::vector<peru::P<CState>> m_states;
    int64_t m_uniqueNumber;
    bool m_beingRead = false;
};

/// States "hover", "hover_low", "down", "disabled", "normal", "selected".
class GRAPHICS_SKIN_EXPORT CButtonSkin : public CSkin {
public:
    explicit CButtonSkin(const wxString& id = wxString());
    static peru::P<CButtonSkin> create(const wxString& id);
    wxString getTypeName() const override { return "buttonskin"; }
    static CButtonSkin* castFrom(peru::IBase* object);
};

/// One state, "normal".
class GRAPHICS_SKIN_EXPORT CShapeSkin : public CSkin {
public:
    explicit CShapeSkin(const wxString& id = wxString());
    static peru::P<CShapeSkin> create(const wxString& id);
    wxString getTypeName() const override { return "shapeskin"; }
};

/// A new skin with an empty id for "buttonskin" or "shapeskin" (exact
/// names); null for any other name.
GRAPHICS_SKIN_EXPORT peru::P<CSkin> createSkin(const wxString& typeName);

/// The generator's next number in 1..2^63-1 (numbers outside are skipped).
GRAPHICS_SKIN_EXPORT int64_t nextSkinUniqueNumber();

}  // namespace graphics::skin
