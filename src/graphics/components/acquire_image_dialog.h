// graphics/components/acquire_image_dialog.h: the dialog that gets one
// picture from a file, an internet address, the clipboard, a scanner or the
// recent pictures, and cuts it to a crop frame moved in an embedded editor.
// Downloads are in picture_download.h; decoding and size limits in
// acquired_picture.h.
#pragma once

#include <functional>
#include <memory>

#include "graphics/components/acquire_image_dialog_base_fb.h"
#include "graphics/components/i_image_scanner.h"
#include "graphics/components/i_view_painter.h"
#include "graphics/components/picture_download.h"
#include "graphics/graphic_image.h"
#include "graphics/small_elements.h"
#include "peru/i_memory_block.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

class wxBitmap;
class wxListEvent;

namespace graphics::components {

class CEditor;
class CRecentImagesList;

/// Made by the editor's acquire command over its window, run once with
/// `acquireImage` and destroyed by that command. Main thread only. Raises
/// nothing: every failure is shown to the user and leaves the dialog as it
/// was.
class GRAPHICS_COMPONENTS_ACQUIRE_EXPORT CAcquireImageDialog : public CAcquireImageDialogBaseFB,
                                                               public IImageScanner::IListener {
public:
    /// Paints the grey shading around the crop frame over the document.
    class CPainter : public peru::CObject, public virtual IViewPainter {
    public:
        explicit CPainter(CAcquireImageDialog* dialog) : m_dialog(dialog) {}
        void paint(CView& view, SPaintContext& context) override;
        /// The dialog goes before its painter when the preview still holds it.
        void detach() { m_dialog = nullptr; }

    private:
        CAcquireImageDialog* m_dialog;
    };

    /// The list's id.
    static constexpr int kRecentListId = 1001;
    /// Pictures wider or higher are scaled down to fit this square.
    static constexpr int kMaxPictureSide = 3000;

    /// `editor` (may be null) is the calling editor, not owned.
    CAcquireImageDialog(wxWindow* parent, CEditor* editor);
    ~CAcquireImageDialog() override;

    /// Runs the dialog; the picture cut to the crop frame, or null when
    /// cancelled. The bitmap belongs to the dialog.
    wxBitmap* acquireImage();
    /// Makes `bitmap` the current picture with a crop frame over all of it.
    void setImage(const wxBitmap& bitmap, bool fromRecent);
    void onImage(wxBitmap* bitmap) override;
    bool Show(bool show = true) override;

    /// The internet road after the address dialog: downloads, decodes and
    /// sets the picture, or tells the user.
    void acquireFromAddress(const wxString& address);
    /// The bytes at `uri` ("http" through the HTTP client, "https" through
    /// the web client with certificate checks, "file" through the stream
    /// manager; other schemes are refused); null after telling the user.
    peru::P<peru::IMemoryBlock> loadFromLocation(const peru::IURI& uri,
                                                 common::dialog::wx::CStatusFrame* status);
    void setDownloadLimits(const SDownloadLimits& limits) { m_downloadLimits = limits; }
    /// The certificate authorities an https server is checked against
    /// instead of the system's.
    void setCertificateAuthorityFileForTesting(const peru::String& path) {
        m_certificateAuthorityFile = path;
    }

    /// Shows a message: (text, caption, style, parent) → the answer.
    using FMessageBox = std::function<int(const wxString&, const wxString&, long, wxWindow*)>;
    void setMessageBoxForTesting(FMessageBox messageBox) { m_messageBox = std::move(messageBox); }
    CEditor* getPreviewForTesting() const { return m_preview; }
    wxBitmap* getCurrentPictureForTesting() const { return m_currentPicture.get(); }
    peru::P<CGraphicDummy> getCropFrameForTesting() const { return m_cropFrame; }
    peru::P<CGraphicImage> getPictureElementForTesting() const { return m_pictureElement; }
    CRecentImagesList* getRecentListForTesting() const { return m_recentList; }
    bool isFromRecentForTesting() const { return m_fromRecent; }
    bool isScanningForTesting() const { return m_cancelSignal != nullptr; }
    wxButton* getButtonForTesting(int index) const;

protected:
    void OnClipboard(wxCommandEvent& event) override;
    void OnUpdateClipboard(wxUpdateUIEvent& event) override;
    void OnInternet(wxCommandEvent& event) override;
    void OnUpdateSource(wxUpdateUIEvent& event) override;
    void OnFile(wxCommandEvent& event) override;
    void OnScanner(wxCommandEvent& event) override;
    void OnSelectSource(wxCommandEvent& event) override;
    void OnHelp(wxCommandEvent& event) override;
    void OnReady(wxCommandEvent& event) override;
    void OnUpdateReady(wxUpdateUIEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;
    void OnRecentActivated(wxListEvent& event);
    void OnRotateLeft(wxCommandEvent& event);
    void OnRotateRight(wxCommandEvent& event);
    void OnFlipVertical(wxCommandEvent& event);
    void OnFlipHorizontal(wxCommandEvent& event);

private:
    void setUpPreview();
    void addTools();
    /// The picture cut to the crop frame (the current picture itself when
    /// the frame covers it).
    wxBitmap* cropResult();
    /// Sets a picture from outside after the size limits; tells the user
    /// `failureKey` when it is none.
    void setOutsidePicture(const wxBitmap& bitmap);
    void transformCurrent(const std::function<wxImage(const wxImage&)>& transform);
    void enableSourceButtons(bool enable);
    void stopScan();
    int showMessage(const wxString& text, const wxString& caption, long style);

    peru::P<peru::ISignal> m_cancelSignal;
    peru::P<peru::ISignal> m_finishedSignal;
    bool m_fromRecent = false;
    bool m_askingClipboard = false;
    std::unique_ptr<wxBitmap> m_currentPicture;
    std::unique_ptr<wxBitmap> m_croppedPicture;
    CEditor* m_preview = nullptr;
    CEditor* m_callingEditor;
    peru::P<CGraphicDummy> m_cropFrame;
    peru::P<CGraphicImage> m_pictureElement;
    peru::P<CPainter> m_painter;
    CRecentImagesList* m_recentList = nullptr;
    peru::P<IImageScanner> m_scanner;
    SDownloadLimits m_downloadLimits;
    peru::String m_certificateAuthorityFile;
    FMessageBox m_messageBox;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
