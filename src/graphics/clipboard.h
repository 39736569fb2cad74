// graphics/clipboard.h: the process's access to the system clipboard (the X11
// CLIPBOARD selection): documents in our own format with plain bitmap and
// text forms, and text and bitmaps other programs put there. The archive
// format itself is data_object_graphic_document.h.
#pragma once

#include <chrono>
#include <memory>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics {

class CClipboardSelection;
class CGraphicContainer;
class CGraphicDocument;

/// One per process (`get`, kept in the global object registry). Each
/// operation opens the clipboard and closes it before it returns; when it
/// cannot be opened the answer is false, empty, the null bitmap or null, and
/// `copy` does nothing. Without a clipboard manager the copied data lives as
/// long as the process. Main thread only; paste passes the element readers'
/// errors on.
///
/// The `has...` questions never wait: they answer from what the owner last
/// said it offers, asked again whenever the owner changes (while the toolkit
/// runs its events) and known at once after our own copy. The readers wait
/// for the owner at most `kBound` and then give their empty answer.
class GRAPHICS_EXPORT CClipboard : public peru::CObject {
public:
    static constexpr std::chrono::milliseconds kBound{3000};

    static peru::P<CClipboard> get();
    CClipboard();
    ~CClipboard() override;

    bool hasText();
    bool hasBitmap();
    bool hasGraphicDocument();
    /// Asks the owner again what it offers, waiting at most `kBound`; false,
    /// the last answer kept, when it did not answer. A paste asks first, so
    /// that it chooses among the forms offered now.
    bool refresh();
    /// Empty when the clipboard holds no text.
    wxString getText();
    /// The null bitmap when it holds none.
    wxBitmap getBitmap();
    /// Our format, preceded by a bitmap when the container is one non-empty
    /// picture, or by plain text when it is one non-empty text.
    void copy(CGraphicContainer& container);
    /// A new document from our format (empty when the data held none); null
    /// when the clipboard does not offer the format.
    peru::P<CGraphicDocument> pasteGraphicDocument();

private:
    std::unique_ptr<CClipboardSelection> m_selection;
};

}  // namespace graphics
