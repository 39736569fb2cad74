// graphics/components/operation_element.h: operations that may talk to the
// editor, and those that act on a list of elements of one document (the
// element operations derive from it).
#pragma once

#include <vector>

#include "graphics/components/operation.h"
#include "graphics/graphic_container.h"
#include "peru/cast.h"

namespace graphics::components {

class IEditor;

/// The editor is set by the editor's `executeOperation` just before the
/// history runs the operation; null until then. Not owned.
class GRAPHICS_COMPONENTS_EXPORT COperationEditor : public COperation {
public:
    explicit COperationEditor(const wxString& name) : COperation(name) {}
    void setEditor(IEditor* editor) { m_editor = editor; }
    IEditor* getEditor() const { return m_editor; }

private:
    IEditor* m_editor = nullptr;
};

/// The elements (duplicates allowed) and the container that holds them
/// (null for operations that never touch it).
class GRAPHICS_COMPONENTS_EXPORT COperationElement : public COperationEditor {
public:
    COperationElement(CGraphicContainer* container, const wxString& name);
    ~COperationElement() override;

    /// True makes the editor clear its selection after executing.
    virtual bool clearsSelection() const { return false; }

    int32_t getElementCount() const { return static_cast<int32_t>(m_elements.size()); }
    /// `index` in 0..count-1.
    peru::P<CGraphicElement> getElement(int32_t index) const {
        return m_elements.at(size_t(index));
    }
    void addElement(const peru::P<CGraphicElement>& element) { m_elements.push_back(element); }
    const std::vector<peru::P<CGraphicElement>>& elements() const { return m_elements; }
    peru::P<CGraphicContainer> getContainer() const { return m_container; }

protected:
    /// Every element seen as a `T`, in list order; one of another class
    /// raises `peru::CCastError` before the caller has changed anything.
    template <class T> std::vector<T*> elementsAs() const {
        std::vector<T*> cast;
        for (const auto& element : m_elements)
            cast.push_back(peru::cast<T>(element.get()));
        return cast;
    }

private:
    std::vector<peru::P<CGraphicElement>> m_elements;
    peru::P<CGraphicContainer> m_container;
};

}  // namespace graphics::components
