// graphics/components/acquire_image_dialog.cpp
#include "graphics/components/acquire_image_dialog.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include "common/dialog/wx/status_frame.h"
#include "graphics/clipboard.h"
#include "graphics/components/acquired_picture.h"
#include "graphics/components/app.h"
#include "graphics/components/dialog_art.h"
#include "graphics/components/editor.h"
#include "graphics/components/enter_url_dialog.h"
#include "graphics/components/https_download.h"
#include "graphics/components/recent_images_list.h"
#include "graphics/components/recent_images_manager.h"
#include "graphics/components/scan_manager.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/graphic_container.h"
#include "graphics/paint_context.h"
#include "graphics/picture_size.h"
#include "graphics/placeholders.h"
#include "graphics/rectangle_from_corners.h"
#include "peru/exception.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/mutex_factory.h"
#include "peru/net/http_in_stream.h"
#include "peru/stream_manager.h"
#include "peru/uri.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

// The toolbar and the event table meet through these ids. Mirroring about the x axis turns a
// picture upside down, so kIdMirrorX goes with "Flip vertical" and kIdMirrorY with "Flip
// horizontal".
constexpr int kIdRotateLeft = 5221;
constexpr int kIdRotateRight = 5248;
constexpr int kIdMirrorX = 5222;
constexpr int kIdMirrorY = 5223;

wxString text(const char* key, const char* english) {
    return wxutil::localizeWx(peru::String(key), peru::String(english));
}

wxString errorTitle() { return text("graphics.components.CAcquireImageDialog.Error", "Error"); }

}  // namespace

// Each tool id has two entries: one for the click and one that keeps the tool disabled until there
// is a picture to transform.
wxBEGIN_EVENT_TABLE(CAcquireImageDialog, CAcquireImageDialogBaseFB) EVT_LIST_ITEM_ACTIVATED(
    CAcquireImageDialog::kRecentListId, CAcquireImageDialog::OnRecentActivated)
    EVT_MENU(kIdRotateLeft, CAcquireImageDialog::OnRotateLeft)
        EVT_MENU(kIdRotateRight, CAcquireImageDialog::OnRotateRight)
            EVT_MENU(kIdMirrorX, CAcquireImageDialog::OnFlipVertical)
                EVT_MENU(kIdMirrorY, CAcquireImageDialog::OnFlipHorizontal)
                    EVT_UPDATE_UI(kIdRotateLeft, CAcquireImageDialog::OnUpdateReady)
                        EVT_UPDATE_UI(kIdRotateRight, CAcquireImageDialog::OnUpdateReady)
                            EVT_UPDATE_UI(kIdMirrorX, CAcquireImageDialog::OnUpdateReady)
                                EVT_UPDATE_UI(kIdMirrorY, CAcquireImageDialog::OnUpdateReady)
                                    wxEND_EVENT_TABLE()

                                        CAcquireImageDialog::CAcquireImageDialog(wxWindow* parent,
                                                                                 CEditor* editor)
    : CAcquireImageDialogBaseFB(parent, wxID_ANY, "Acquire Image", wxDefaultPosition,
                                wxSize(508, 447), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_callingEditor(editor) {
    // The preview and the recent list are children of the form's panels, and the toolkit deletes
    // them with their parents; the dialog keeps plain pointers.
    m_preview = new CEditor(m_pEditorPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    m_pEditorPanel->GetSizer()->Add(m_preview, 1, wxEXPAND, 0);

    m_pHelpButton->Show(getApp()->hasHelp());
    // F1 sends the help button's own command id, so key and button share one command.
    wxAcceleratorEntry f1(wxACCEL_NORMAL, WXK_F1, m_pHelpButton->GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &f1));

    addTools();

    m_recentList =
        new CRecentImagesList(m_pListPanel, kRecentListId, wxDefaultPosition, wxSize(198, -1));
    m_pListPanel->GetSizer()->Add(m_recentList, 1, wxEXPAND | wxALL, 5);

    // Shown by `acquireImage` once it has a scanner.
    m_pScannerButton->Hide();
    m_pSourceButton->Hide();
    // Needs `m_preview`, so it must come after the preview has been made.
    setUpPreview();
    Layout();
}

// The child windows are destroyed only after this body, by the base classes, and the preview may
// still hold the painter then. The painter is therefore cut loose here, and `paint` draws nothing
// without a dialog.
CAcquireImageDialog::~CAcquireImageDialog() {
    stopScan();
    if (m_painter)
        m_painter->detach();
}

void CAcquireImageDialog::addTools() {
    // The size is set before the tools are added, to match their 16 x 16 art.
    m_pToolBar->SetToolBitmapSize(wxSize(16, 16));
    struct STool {
        int id;
        const char* key;
        const char* english;
        const char* art;
    };
    static const STool tools[] = {
        {kIdRotateLeft, "graphics.components.CAcquireImageDialog.RotateLeft", "Rotate Left",
         "16x16_RotateLeft.png"},
        {kIdRotateRight, "graphics.components.CAcquireImageDialog.RotateRight", "Rotate Right",
         "16x16_RotateRight.png"},
        {kIdMirrorX, "graphics.components.CAcquireImageDialog.MirrorX", "Flip vertical",
         "16x16_mirror_x.png"},
        {kIdMirrorY, "graphics.components.CAcquireImageDialog.MirrorY", "Flip horizontal",
         "16x16_mirror_y.png"},
    };
    for (const STool& tool : tools)
        m_pToolBar->AddTool(tool.id, text(tool.key, tool.english), getDialogArt(tool.art),
                            wxEmptyString);
    // The toolbar shows its tools only once it is realized, so this has to follow the last
    // AddTool.
    m_pToolBar->Realize();
}

// Prepares the preview for the time before the first picture; `setImage` later clears the info
// text and puts a document in.
void CAcquireImageDialog::setUpPreview() {
    m_preview->setInfoText(
        text("graphics.components.CAcquireImageDialog.NoImageAcquired", "No Image acquired"));
    m_preview->setInfoPosition(0);
    // With click selection taken away, the user cannot pick the picture instead of the crop frame;
    // `setImage` selects the frame in code.
    m_preview->clearStyle(kStyleHints | kStyleRotateHandle | kStyleContextMenu |
                          kStyleClickSelection);
    m_preview->showCaption(false);
    // The painter reads the dialog's current picture and frame at each paint, so it is added once
    // and not per picture.
    m_painter = peru::newObject<CPainter>(this);
    m_preview->addScreenControl(1, m_painter.get());
    m_preview->setScrollbars(0);
}

// The index follows the order of the array, from 0 for the clipboard button to 7 for cancel, and
// must lie in that range.
wxButton* CAcquireImageDialog::getButtonForTesting(int index) const {
    const wxButton* buttons[] = {m_pClipboardButton, m_pInternetButton, m_pFileButton,
                                 m_pScannerButton,   m_pSourceButton,   m_pHelpButton,
                                 m_pReadyButton,     m_pCancelButton};
    return const_cast<wxButton*>(buttons[index]);
}

// A function set in `m_messageBox` takes the place of the real box and its return value is passed
// on, so messages can be answered without a user.
int CAcquireImageDialog::showMessage(const wxString& message, const wxString& caption, long style) {
    if (m_messageBox)
        return m_messageBox(message, caption, style, this);
    return wxMessageBox(message, caption, style, this);
}

// Runs the dialog modally and returns the chosen picture, or null when it was not confirmed. The
// dialog owns the bitmap: it is `m_currentPicture` or `m_croppedPicture`, so a caller must copy
// what it needs beyond the dialog's life.
wxBitmap* CAcquireImageDialog::acquireImage() {
    // Looked up on every run, so the two scanner buttons follow what is available now.
    m_scanner = getScanManager()->getScanner(this);
    m_pScannerButton->Show(m_scanner != nullptr);
    m_pSourceButton->Show(m_scanner != nullptr);
    m_pButtonSizer->Layout();

    // GTK's buttons are wider than the form was laid out for: grow to fit.
    const wxSize best = GetBestSize();
    // 600 x 450 is the least size: a best size of 640 x 400 gives 640 x 450.
    SetSize(wxSize(std::max(600, best.x), std::max(450, best.y)));
    CentreOnParent(wxBOTH);
    Layout();
    wxBitmap* result = nullptr;
    // 5100 is the code `OnReady` ends with; with every other code, such as 5101 from `OnCancel`,
    // the result stays null.
    if (ShowModal() == 5100)
        result = cropResult();
    // Reached as well when the dialog was ended by something other than its ready and cancel
    // handlers.
    stopScan();
    m_scanner = nullptr;
    return result;
}

// Turns the crop frame into pixels of the current picture. The picture element was made with the
// bitmap's pixel size, so document units and pixels are the same here.
wxBitmap* CAcquireImageDialog::cropResult() {
    if (!m_currentPicture || !m_cropFrame || !m_pictureElement)
        return nullptr;
    SRect crop = m_cropFrame->getBoundingRect();
    const SRect picture = m_pictureElement->getBoundingRect();
    // Makes the frame relative to the picture's top left corner: a frame at (30, 20) over a
    // picture at (10, 0) starts at pixel (20, 20).
    crop.offset(-picture.x, -picture.y);
    const int width = m_currentPicture->GetWidth();
    const int height = m_currentPicture->GetHeight();
    wxBitmap* result = m_currentPicture.get();
    // Whole numbers are compared, so a frame of 400.6 x 300.2 over a 400 x 300 picture counts as
    // uncropped, and the picture is returned without a copy.
    if (static_cast<int>(crop.width) != width || static_cast<int>(crop.height) != height) {
        // Truncated like the frame's own numbers, then kept inside the
        // picture: rounding may put the frame a fraction past its edge.
        const int x = std::clamp(static_cast<int>(crop.x), 0, width - 1);
        const int y = std::clamp(static_cast<int>(crop.y), 0, height - 1);
        // The start is at most width - 1, so at least one column is left. In a picture 400 wide, a
        // start of 390 and a frame width of 20 give a width of 10.
        const int w = std::clamp(static_cast<int>(crop.width), 1, width - x);
        const int h = std::clamp(static_cast<int>(crop.height), 1, height - y);
        m_croppedPicture = std::make_unique<wxBitmap>(
            m_currentPicture->ConvertToImage().GetSubImage(wxRect(x, y, w, h)));
        result = m_croppedPicture.get();
    }
    // A picture that came from the recent list is not added again, even when it was turned or
    // cropped since.
    if (!m_fromRecent)
        getRecentImagesManager()->add(*result);
    return result;
}

// Makes the bitmap the current picture and builds a new preview document of two elements, the
// picture and the crop frame over it. Every source and every transform ends here, so these members
// always change together.
void CAcquireImageDialog::setImage(const wxBitmap& bitmap, bool fromRecent) {
    m_currentPicture = std::make_unique<wxBitmap>(bitmap);
    // Decides in `cropResult` whether the finished picture enters the recent list.
    m_fromRecent = fromRecent;
    m_preview->setInfoText(wxEmptyString);

    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    const SRect bounds(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    m_pictureElement = peru::newObject<CGraphicImage>(bounds, bitmap);
    document->setContentBox(m_pictureElement->getBoundingRect());
    document->add(m_pictureElement.get());

    // Each picture gets a new frame, so a crop chosen before a rotation or flip is lost and starts
    // again from the whole picture.
    CGraphicDummy::create(m_cropFrame);
    const SRect picture = m_pictureElement->getBoundingRect();
    // The frame can shrink to a quarter of each side: 100 x 75 for a picture of 400 x 300.
    m_cropFrame->setMinimumSize(SPoint(picture.width / 4, picture.height / 4));
    // The frame starts out covering the whole picture, so confirming at once returns it uncropped.
    m_cropFrame->setCenter(picture.getCenter());
    m_cropFrame->setSize(picture.getSize());
    document->add(m_cropFrame.get());

    m_preview->setDocument(document.get());
    m_preview->selectElement(m_cropFrame.get(), true);
    m_preview->setDragLimit(picture);
    m_preview->Refresh();
}

// The common way in for scanned, pasted, loaded and downloaded pictures: they are reduced to the
// side limit and marked as new to the recent list. Recent pictures and transforms call `setImage`
// directly.
void CAcquireImageDialog::setOutsidePicture(const wxBitmap& bitmap) {
    setImage(fitIntoSquare(bitmap, kMaxPictureSide), false);
}

// The scanner calls this as its listener while `acquire` runs in `OnScanner`. Null and invalid
// bitmaps are ignored, a good one is copied, and no exception of the import passes back into the
// scanner's code.
void CAcquireImageDialog::onImage(wxBitmap* bitmap) {
    try {
        if (bitmap && bitmap->IsOk())
            setOutsidePicture(*bitmap);
    } catch (...) {
        // The user is told; the dialog keeps its previous picture.
        getScanManager()->showMessage(text("qvb.CTwain_MSW.CouldntReceiveImage",
                                           "Image could not be received from the scanner.\n"
                                           "Please try a smaller resolution and try again."),
                                      text("qvb.CTwain_MSW.Error", "Error"), wxOK | wxCENTRE, this);
    }
}

// Hiding the dialog, by whatever way it is closed, also tells a running scan to stop.
bool CAcquireImageDialog::Show(bool show) {
    if (!show && m_cancelSignal)
        m_cancelSignal->set();
    return CAcquireImageDialogBaseFB::Show(show);
}

// Only signals and does not wait: the scan ends in its own time inside `OnScanner`, which then
// drops the signal. Without a scan this does nothing.
void CAcquireImageDialog::stopScan() {
    if (m_cancelSignal)
        m_cancelSignal->set();
}

void CAcquireImageDialog::OnUpdateClipboard(wxUpdateUIEvent& event) {
    // The clipboard answers from what its owner last offered, without waiting;
    // a pass inside the clipboard road's bounded read keeps the last answer.
    if (m_askingClipboard)
        return;
    m_askingClipboard = true;
    event.Enable(!m_cancelSignal && CClipboard::get()->hasBitmap());
    m_askingClipboard = false;
}

// `m_cancelSignal` also serves as the sign that a scan is running, since `OnScanner` makes it
// before the scan and clears it afterwards.
void CAcquireImageDialog::OnUpdateSource(wxUpdateUIEvent& event) { event.Enable(!m_cancelSignal); }

void CAcquireImageDialog::OnUpdateReady(wxUpdateUIEvent& event) {
    event.Enable(m_currentPicture != nullptr);
}

void CAcquireImageDialog::OnReady(wxCommandEvent&) {
    stopScan();
    // `acquireImage` compares this code, so the two numbers must stay equal.
    EndModal(5100);
}

void CAcquireImageDialog::OnCancel(wxCommandEvent&) {
    stopScan();
    EndModal(5101);
}

void CAcquireImageDialog::OnHelp(wxCommandEvent&) { getApp()->showHelp("graphics_acquire_image"); }

void CAcquireImageDialog::OnClipboard(wxCommandEvent&) {
    peru::P<CClipboard> clipboard = CClipboard::get();
    if (!clipboard->hasBitmap())
        return;
    // The bitmap can be null although one was offered, when the owner changed or did not answer in
    // time; the test below covers that. It also widens the width before multiplying, because 50000
    // x 50000 is 2,500,000,000, more than a 32-bit int holds.
    const wxBitmap bitmap = clipboard->getBitmap();
    // The toolkit decodes the clipboard's picture itself; the budget still
    // holds for what the dialog keeps.
    if (!bitmap.IsOk() || int64_t(bitmap.GetWidth()) * bitmap.GetHeight() > kMaxPicturePixels) {
        showMessage(
            text("graphics.CGraphicImage.CouldntLoadImage", "The image could not be loaded."),
            errorTitle(), wxOK | wxCENTRE);
        return;
    }
    setOutsidePicture(bitmap);
}

void CAcquireImageDialog::OnRecentActivated(wxListEvent& event) {
    // The list's image number is used as the index into the manager's pictures; a row whose number
    // lies outside them is ignored.
    const int index = m_recentList->OnGetItemImage(event.GetIndex());
    const peru::P<CRecentImagesManager>& manager = getRecentImagesManager();
    if (index >= 0 && index < manager->getCount())
        setImage(manager->getImage(index), true);
}

// Applies `transform` to the full picture, not to the cropped part, and shows the result as the
// new current picture. Does nothing before the first picture.
void CAcquireImageDialog::transformCurrent(
    const std::function<wxImage(const wxImage&)>& transform) {
    if (!m_currentPicture)
        return;
    const wxBitmap turned(transform(m_currentPicture->ConvertToImage()));
    // The recent flag is handed on, so turning a recent picture does not make it a new entry.
    setImage(turned, m_fromRecent);
}

void CAcquireImageDialog::OnRotateLeft(wxCommandEvent&) {
    // False means counterclockwise; a 400 x 300 picture becomes 300 x 400.
    transformCurrent([](const wxImage& image) { return image.Rotate90(false); });
}

void CAcquireImageDialog::OnRotateRight(wxCommandEvent&) {
    transformCurrent([](const wxImage& image) { return image.Rotate90(true); });
}

void CAcquireImageDialog::OnFlipVertical(wxCommandEvent&) {
    // False mirrors top to bottom, true in `OnFlipHorizontal` left to right.
    transformCurrent([](const wxImage& image) { return image.Mirror(false); });
}

void CAcquireImageDialog::OnFlipHorizontal(wxCommandEvent&) {
    transformCurrent([](const wxImage& image) { return image.Mirror(true); });
}

void CAcquireImageDialog::OnFile(wxCommandEvent&) {
    const wxString title = text("graphics.components.CAcquireImageDialog.OpenDialog", "Open image");
    // The toolkit expects pairs of label and patterns separated by bars. The bar inside each pair
    // comes with the replacement, so the localized text holds only the label and its placeholder.
    const wxString filter =
        replacePlaceholderCopy(
            text("graphics.components.CAcquireImageDialog.Files", "All valid formats %FORMATS%"),
            "FORMATS", "(*.png,*.jpg,*.bmp,*.gif,*.tif)|*.png;*.jpg;*.bmp;*.gif;*.tif") +
        "|" +
        replacePlaceholderCopy(
            text("graphics.components.CAcquireImageDialog.AllFiles", "All files %FORMATS%"),
            "FORMATS", "(*.*)|*.*");
    // Starts from the last file of the calling editor; without an editor the start path is empty.
    const wxString start =
        m_callingEditor ? m_callingEditor->getLastFileName(0).GetFullPath() : wxString();
    wxArrayString paths;
    if (!getApp()->showFileDialog(paths, getTopLevelParent(this), title, filter, start, false, 0,
                                  "graphics") ||
        paths.empty())
        return;
    // Pending work gets its turn first, because loading the file then occupies this thread.
    dispatchPendingWork();
    const wxBitmap bitmap = loadPictureFile(paths[0]);
    if (!bitmap.IsOk()) {
        showMessage(
            text("graphics.CGraphicImage.CouldntLoadImage", "The image could not be loaded."),
            errorTitle(), wxOK | wxCENTRE);
        return;
    }
    setOutsidePicture(bitmap);
}

void CAcquireImageDialog::OnInternet(wxCommandEvent&) {
    wxString address;
    {
        // The inner block destroys the address dialog before the download begins and its status
        // window appears.
        CEnterURLDialog dialog(this);
        if (!dialog.run(address))
            return;
    }
    acquireFromAddress(address);
}

void CAcquireImageDialog::acquireFromAddress(const wxString& typed) {
    // A pasted address often brings spaces or a line end along.
    wxString address = typed;
    // True trims the right end, false the left; an address of nothing but white space ends up
    // empty and is dropped without a message.
    address.Trim(true).Trim(false);
    if (address.empty())
        return;
    // Owned here; the frame is a top-level window the toolkit would
    // otherwise delete later.
    auto* status = new common::dialog::wx::CStatusFrame(this, true, true);
    status->setBitmap(getDialogArt("24x24_Open.png"));
    status->setText(
        text("graphics.components.CAcquireImageDialog.DownloadImage", "Downloading Image"));
    status->CentreOnParent(wxBOTH);
    status->Show();
    // Gives the status window a chance to appear before the download takes over the thread.
    dispatchPendingWork();

    // Stays null after every failure. The user has been told by then, either in the catch below or
    // by `loadFromLocation`, which handles its own exceptions, so there is only one message.
    peru::P<peru::IMemoryBlock> bytes;
    try {
        const peru::P<peru::CURI> uri = peru::newObject<peru::CURI>(wxutil::fromWxString(address));
        bytes = loadFromLocation(*uri, status);
    } catch (const peru::CException&) {
        // An address that does not parse: told like one that does not load.
        showMessage(text("graphics.components.CAcquireImageDialog.CouldntReceiveImage",
                         "Image could not be loaded from the given location."),
                    errorTitle(), wxOK | wxCENTRE);
    }
    // Placed after the catch, so the status window also goes away when the address does not parse.
    status->Hide();
    // A top-level window is deleted by the toolkit once its pending events are handled, so Destroy
    // is used and not delete.
    status->Destroy();
    if (!bytes || bytes->getSize() <= 0)
        return;
    const wxBitmap bitmap = decodePicture(bytes->getData(), size_t(bytes->getSize()));
    // Bytes that are no picture change nothing.
    if (bitmap.IsOk())
        setOutsidePicture(bitmap);
}

// Fetches the bytes behind an address, or tells the user and returns null. The scheme picks the
// road: https delivers a finished block, while http and file only open a stream that is copied
// further down.
peru::P<peru::IMemoryBlock>
CAcquireImageDialog::loadFromLocation(const peru::IURI& uri,
                                      common::dialog::wx::CStatusFrame* status) {
    try {
        peru::P<peru::IInStream> in;
        if (uri.isScheme(peru::String("https"))) {
            // When this gives null, `in` stays null as well, so the call falls through to the
            // common message.
            if (peru::P<peru::IMemoryBlock> block =
                    downloadOverHttps(uri, status, m_downloadLimits, m_certificateAuthorityFile))
                return block;
        } else if (uri.isScheme(peru::String("http"))) {
            in = peru::newObject<peru::net::CHTTPInStream>(uri);
        } else if (uri.isScheme(peru::String("file"))) {
            in = peru::openInStream(&uri, 1);
        } else {
            // No other kind of address is fetched from here.
            wxLogDebug("Picture address with an unknown scheme refused");
        }
        // `out` writes into `block`, which is returned only after a copy that succeeded; a partial
        // one is dropped with it.
        auto block = peru::newObject<peru::CMemoryBlock>();
        auto out = peru::newObject<peru::CMemoryIOStream>(block.get());
        if (in && copyStream(*in, *out, status, m_downloadLimits))
            return block;
    } catch (const peru::CException& error) {
        // Told below, like every other failed download; the cause goes to
        // the log.
        wxLogDebug("Picture download failed: %s", error.what());
    }
    showMessage(text("graphics.components.CAcquireImageDialog.CouldntReceiveImage",
                     "Image could not be loaded from the given location."),
                errorTitle(), wxOK | wxCENTRE);
    return nullptr;
}

void CAcquireImageDialog::enableSourceButtons(bool enable) {
    for (wxButton* button :
         {m_pClipboardButton, m_pInternetButton, m_pFileButton, m_pScannerButton, m_pSourceButton})
        button->Enable(enable);
}

// Runs one scan from start to end within the click. Pictures arrive through `onImage` while
// `acquire` runs, so what follows that call only puts the dialog back in order.
void CAcquireImageDialog::OnScanner(wxCommandEvent&) {
    m_preview->setCaption(text("graphics.components.CAcquireImageDialog.WaitForFinishedScan",
                               "Wait for scan to be finished"));
    m_preview->showCaption(true);
    // Done by hand because the update handlers hold buttons back only once `m_cancelSignal`
    // exists, a few steps later.
    enableSourceButtons(false);
    dispatchPendingWork();
    m_cancelSignal = peru::createSignal();
    m_finishedSignal = peru::createSignal();
    // The local reference keeps the scanner alive for the whole scan, whatever happens to
    // `m_scanner` meanwhile.
    peru::P<IImageScanner> scanner = getScanManager()->getScanner(this);
    scanner->setListener(this);
    scanner->acquire(m_cancelSignal.get());
    // The scanner must not keep a pointer to a dialog that may soon be gone.
    scanner->setListener(nullptr);
    m_preview->showCaption(false);
    // From here on the update handlers allow the sources again, and `stopScan` and `Show` have
    // nothing left to signal.
    m_cancelSignal = nullptr;
    m_pSourceButton->Enable(true);
    // Updates the buttons now and does not leave them disabled until the next idle time.
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // Set last, when the caption, the buttons and the cancel signal are back in their resting
    // state.
    m_finishedSignal->set();
}

void CAcquireImageDialog::OnSelectSource(wxCommandEvent&) {
    // Relies on a scanner being there, as `OnScanner` does: `acquireImage` shows the two buttons
    // only when it found one.
    peru::P<IImageScanner> scanner = getScanManager()->getScanner(this);
    scanner->selectSource();
}

// Dims the part of the picture that the crop would cut away, as four strips around the frame.
// Before the first picture there is nothing to dim.
void CAcquireImageDialog::CPainter::paint(CView&, SPaintContext& context) {
    if (!m_dialog || !m_dialog->m_cropFrame || !m_dialog->m_pictureElement || !context.dc)
        return;
    peru::P<TEffectGraphicsContext> graphics = TEffectGraphicsContext::create(*context.dc);
    if (!graphics)
        return;
    // An alpha of 100 out of 255 lets the cut-off part show through.
    graphics->setBrush(wxBrush(wxColour(128, 128, 128, 100)));
    // Outlines would add a second layer of colour along the edges of the strips.
    graphics->setPen(*wxTRANSPARENT_PEN);
    // The elements are in document coordinates and the matrix takes them to those of the surface,
    // so the strips follow the preview's zoom and position.
    const SRect picture =
        context.matrix.transformRect(m_dialog->m_pictureElement->getBoundingRect());
    const SRect frame = context.matrix.transformRect(m_dialog->m_cropFrame->getBoundingRect());
    // All edges are cut to whole numbers once and shared by neighbouring strips. Separate rounding
    // could leave gaps, or overlaps that look darker because the brush is translucent.
    const double il = int(picture.x), it = int(picture.y);
    const double ir = int(picture.x + picture.width), ib = int(picture.y + picture.height);
    const double dl = int(frame.x), dt = int(frame.y);
    const double dr = int(frame.x + frame.width), db = int(frame.y + frame.height);
    // Top and bottom span only the frame's width, left and right the picture's full height. For a
    // picture from (0, 0) to (400, 300) and a frame from (100, 50) to (300, 250) the strips are
    // (100, 0)-(300, 50), (100, 250)-(300, 300), (0, 0)-(100, 300) and (300, 0)-(400, 300), so no
    // corner is painted twice.
    drawRectangleFromCorners(*graphics, dl, it, dr, dt);
    drawRectangleFromCorners(*graphics, dl, db, dr, ib);
    drawRectangleFromCorners(*graphics, il, it, dl, ib);
    drawRectangleFromCorners(*graphics, dr, it, ir, ib);
}

}  // namespace graphics::components
