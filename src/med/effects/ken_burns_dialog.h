// med/effects/ken_burns_dialog.h: the dialog that edits the Ken Burns effect of one
// picture: the picture on a document the size of the output frame inside an
// embedded graphic editor, two aspect-locked windows "Start" and "End" to
// move and resize, a template list, and a preview that plays the effect;
// layout "med.KenBurnsDialog" of med.xrc. The editor and the window
// elements are in ken_burns_dialog_editor.cpp, the drawing of the windows in
// ken_burns_dialog_paint.cpp.
#pragma once

#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/filename.h>

#include "graphics/components/editor.h"
#include "graphics/simple_figures.h"
#include "graphics/small_elements.h"
#include "med/dialogs/i_editor_painter_listener.h"
#include "med/effects/ken_burns_effect_list_loader.h"
#include "med/effects/ken_burns_params.h"
#include "moviedisc/preview/i_wx_movie_player_listener.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxUpdateUIEvent;

namespace graphics::components {
class CNotifyEvent;
}
namespace moviedisc::wx::preview {
class CwxOverlayPreviewPanel;
class CwxPreviewPanel;
}  // namespace moviedisc::wx::preview

namespace med {

class CKenBurnsEffectList;
class CSkinManager;

/// What the preview hands the panel's `showEffectPreview`.
struct SKenBurnsEffectPreview {
    wxString videoText;
    wxString audioText;
    wxSize size;
    wxString filterFolder;
    wxString animationsFolder;
};

/// What the dialog uses besides its window; an empty member takes the
/// editor's own (the application object's skin manager, templates and
/// folders, a new overlay preview panel, the panel's `showEffectPreview`).
struct SKenBurnsDialogServices {
    CSkinManager* skins = nullptr;
    /// With `builtInTemplates` set, the template list reads these instead.
    peru::P<CKenBurnsEffectListLoader> builtInTemplates;
    wxFileName userTemplateFile;
    wxFileName templateSkinFolder;
    /// URI texts of the program's filter and animations folders.
    wxString filterFolder;
    wxString animationsFolder;
    std::function<moviedisc::wx::preview::CwxOverlayPreviewPanel*(wxWindow* parent)>
        makePreviewPanel;
    std::function<void(moviedisc::wx::preview::CwxPreviewPanel& panel,
                       const SKenBurnsEffectPreview& preview)>
        showEffectPreview;
};

/// Made by the main window for one picture after med.xrc is loaded, `run`
/// once, then destroyed; the template list saves the user templates when
/// the dialog goes, whatever its result. Works on the two window elements
/// and writes the caller's values only on OK. Main thread only. Errors of
/// the preview's movie pass out of the panel's play.
class MED_EXPORT CKenBurnsDialog : public wxDialog,
                                   public moviedisc::wx::preview::IWXMoviePlayerListener,
                                   public IEditorPainterListener {
public:
    enum EId : int {
        kTemplateListId = 6561,
        kSwapId = 6562,
        kSameSizeId = 6563,
        kAddTemplateId = 6564,
        kScreenButtonLayerId = 99,
    };
    /// The width of the frame document.
    static constexpr int kFrameWidth = 600;

    /// A window: an invisible element whose height always follows its width
    /// by the frame's aspect and that never gets below its minimum size.
    class MED_EXPORT CKenBurnsElement : public graphics::CGraphicDummy {
    public:
        explicit CKenBurnsElement(double aspect) : m_aspect(aspect) {}
        void setSize(const graphics::SPoint& size) override;
        void setMinimumSize(const graphics::SPoint& size) {
            m_minimum = size;
            graphics::CGraphicDummy::setMinimumSize(size);
        }

    private:
        double m_aspect;
        graphics::SPoint m_minimum;
    };

    /// One window element with the editor it lives in (not owned).
    class MED_EXPORT CInitDocumentResult : public peru::CObject {
    public:
        CInitDocumentResult(graphics::components::CEditor* editor,
                            const peru::P<CKenBurnsElement>& element)
            : m_editor(editor), m_element(element) {}
        graphics::components::CEditor* getEditor() const { return m_editor; }
        const peru::P<CKenBurnsElement>& getElement() const { return m_element; }

    private:
        graphics::components::CEditor* m_editor;
        peru::P<CKenBurnsElement> m_element;
    };

    /// The embedded editor: a window nested in the other is hit first, so
    /// that it can always be grabbed.
    class MED_EXPORT CKenBurnsEditor : public graphics::components::CEditor {
    public:
        CKenBurnsEditor(wxWindow* parent, CKenBurnsDialog& dialog, CSkinManager& skins);
        peru::P<graphics::CGraphicBase> hitTest(int x, int y, graphics::SPaintContext& context,
                                                int flags) override;

    private:
        CKenBurnsDialog& m_dialog;
    };

    /// Over the editor's services.
    explicit CKenBurnsDialog(wxWindow* parent);
    CKenBurnsDialog(wxWindow* parent, SKenBurnsDialogServices services);
    ~CKenBurnsDialog() override;

    /// Edits `values` for the picture; true when the dialog ended with OK,
    /// and only then are the six values written, with the custom kind. A
    /// picture that does not load is refused with a message and answers
    /// false.
    bool run(const wxFileName& picture, double previewDuration, double rotation, double aspect,
             CKenBurnsParams& values);

    /// Places the window at the values, moved (not resized) inside the frame.
    void valuesToElement(CInitDocumentResult& result, double x, double y, double z);
    void elementToValues(const CInitDocumentResult& result, double& x, double& y,
                         double& z) const;
    void readRectangles(CKenBurnsParams& values) const;

    // IEditorPainterListener: the two windows, their labels and the arrow.
    void onEditorPaint(int identifier, int order, graphics::SPaintContext& context) override;
    // IWXMoviePlayerListener
    void onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel*, double, double) override {}
    void onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel* panel) override;

    const peru::P<CInitDocumentResult>& getStartResult() const { return m_start; }
    const peru::P<CInitDocumentResult>& getEndResult() const { return m_end; }
    CKenBurnsEditor* getEditor() const { return m_editor; }
    CKenBurnsEffectList* getTemplateList() const { return m_templates; }
    moviedisc::wx::preview::CwxOverlayPreviewPanel* getPreviewPanel() const { return m_preview; }
    /// The frame document's size (valid during `run`).
    wxSize getFrameSize() const { return wxSize(m_frameWidth, m_frameHeight); }

    // Button handlers, public for the tests that press the screen buttons.
    void onSwap();
    void onSameSize();
    void onAddTemplate();
    void onDeleteTemplate();
    void onTemplateActivated();
    /// The first selected row; -1 when none.
    int getSelectedTemplate() const;

private:
    peru::P<CInitDocumentResult> initDocument();
    void drawWindow(graphics::SPaintContext& context, CKenBurnsElement& element,
                    const wxColour& colour, const wxString& label);
    void onEditorChanged(graphics::components::CNotifyEvent& event);
    void onUpdateDeleteTemplate(wxUpdateUIEvent& event);
    void keepInsideFrame(CKenBurnsElement& element);
    bool isValidTemplate(int row) const;
    void refuse(const wxString& message);

    SKenBurnsDialogServices m_services;
    CSkinManager& m_skins;
    double m_aspect = 16.0 / 9.0;
    double m_previewDuration = 10.0;
    double m_rotation = 0;
    int m_frameWidth = kFrameWidth;
    int m_frameHeight = 337;
    std::unique_ptr<wxBitmap> m_picture;
    wxFileName m_pictureFile;
    peru::P<CInitDocumentResult> m_start;
    peru::P<CInitDocumentResult> m_end;
    peru::P<graphics::CGraphicArrow> m_arrow;
    CKenBurnsEffectList* m_templates = nullptr;                 // child window
    moviedisc::wx::preview::CwxOverlayPreviewPanel* m_preview = nullptr;  // child window
    CKenBurnsEditor* m_editor = nullptr;                        // child window
    bool m_painterAdded = false;
};

}  // namespace med
