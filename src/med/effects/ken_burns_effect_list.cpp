// med/effects/ken_burns_effect_list.cpp: the Ken Burns template list control.
#include "med/effects/ken_burns_effect_list.h"

#include <wx/imaglist.h>

#include "common/dialog/wx/skin_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/icon_list_rows.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Not virtual: see showIconListRows.
constexpr long kListStyle = wxLC_ICON | wxLC_ALIGN_TOP | wxVSCROLL;

// A transparent icon, so that a template without a picture keeps every
// later row's icon in place.
wxBitmap blankIcon() {
    wxImage blank(CKenBurnsEffectList::kIconSize, CKenBurnsEffectList::kIconSize);
    // InitAlpha makes the image opaque, so the alpha bytes are cleared afterwards to make it
    // transparent.
    blank.InitAlpha();
    memset(blank.GetAlpha(), 0, size_t(blank.GetWidth()) * size_t(blank.GetHeight()));
    return wxBitmap(blank);
}

// A missing or invalid picture still yields an icon. Scaling works on a converted image, so the
// source bitmap keeps its size.
wxBitmap iconOf(wxBitmap* picture) {
    if (!picture || !picture->IsOk())
        return blankIcon();
    wxImage image = picture->ConvertToImage();
    if (image.GetWidth() != CKenBurnsEffectList::kIconSize ||
        image.GetHeight() != CKenBurnsEffectList::kIconSize)
        image.Rescale(CKenBurnsEffectList::kIconSize, CKenBurnsEffectList::kIconSize,
                      wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

}  // namespace

CKenBurnsEffectList::CKenBurnsEffectList(wxWindow* parent, wxWindowID id)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, kListStyle),
      m_user(CKenBurnsUserTemplates::getUserTemplateFile()) {
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    peru::P<CKenBurnsEffectListLoader> builtIn(app->getKenBurnsEffectListLoader());
    build(builtIn, app->getSkinFolder());
}

CKenBurnsEffectList::CKenBurnsEffectList(wxWindow* parent, wxWindowID id,
                                         const peru::P<CKenBurnsEffectListLoader>& builtIn,
                                         const wxFileName& userFile, const wxFileName& skinFolder)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, kListStyle), m_user(userFile) {
    build(builtIn, skinFolder);
}

// The save happens here while m_user still exists; members are destroyed after this body.
CKenBurnsEffectList::~CKenBurnsEffectList() {
    save();
}

// The templates, skin manager and image list must all be set before refreshRows, which reads them.
void CKenBurnsEffectList::build(const peru::P<CKenBurnsEffectListLoader>& builtIn,
                                const wxFileName& skinFolder) {
    m_builtIn = builtIn;
    m_skins = peru::newObject<common::dialog::wx::CSkinManager>();
    m_skins->setFolder(skinFolder);
    m_images = new wxImageList(kIconSize, kIconSize, true, 1);
    // The control takes ownership of the image list here; m_images is kept only to refill it and
    // must not be deleted.
    AssignImageList(m_images, wxIMAGE_LIST_NORMAL);
    // The icon view shows no column header, and the toolkit's own list
    // refuses columns outside the report view: the "Effects" column is left out.
    refreshRows();
}

int CKenBurnsEffectList::getTemplateCount() const {
    return builtInCount() + m_user.getLoader()->getCount();
}

// Rows count through both lists: with 5 built-in templates, row 4 is the last of them and row 7 is
// user template 2. The result is the item's own object, so changing it changes the template.
peru::P<CKenBurnsParams> CKenBurnsEffectList::getTemplateParams(int row) const {
    if (row < builtInCount())
        return m_builtIn->get(row)->getParams();
    return m_user.getLoader()->get(row - builtInCount())->getParams();
}

// This changes the list in memory and on screen; writing is left to save, which the destructor
// also calls.
void CKenBurnsEffectList::addUserTemplate(const wxString& name, const CKenBurnsParams& values) {
    m_user.add(name, values);
    refreshRows();
}

// The row is turned into an index among the user templates. Later rows move up by one, so row
// numbers held from before no longer fit.
void CKenBurnsEffectList::deleteUserTemplate(int row) {
    m_user.removeAt(row - builtInCount());
    refreshRows();
}

void CKenBurnsEffectList::save() {
    m_user.saveIfChanged();
}

// All icons are rebuilt in row order, built-in first, because OnGetItemImage uses the row number
// as the icon index. The images must be complete before the rows are shown.
void CKenBurnsEffectList::refreshRows() {
    m_images->RemoveAll();
    if (m_builtIn)
        fillImages(*m_builtIn, false);
    fillImages(*m_user.getLoader(), true);
    showIconListRows(*this, getTemplateCount());
    Refresh();
}

void CKenBurnsEffectList::fillImages(const CKenBurnsEffectListLoader& loader, bool user) {
    // Exactly one image is added per template, even without a picture; skipping one would shift
    // the icons of all later rows.
    for (int i = 0; i < loader.getCount(); ++i) {
        peru::P<CKenBurnsEffectListLoaderItem> item = loader.get(i);
        wxBitmap* picture = nullptr;
        // User templates share one picture, whatever their own image field says. A built-in one
        // needs both a text key and an image name, otherwise its icon is blank.
        if (user)
            picture = m_skins->getBitmap("48x48_kenburns_usertemplate.png");
        else if (!item->getTextId().empty() && !item->getImage().empty())
            picture = m_skins->getBitmap(item->getImage());
        m_images->Add(iconOf(picture));
    }
}

wxString CKenBurnsEffectList::OnGetItemText(long row, long) const {
    if (row < 0 || row >= getTemplateCount())
        return wxString();
    // A user template shows its text as stored; a built-in one is looked up by its key together
    // with its English text.
    if (isUserTemplate(int(row)))
        return m_user.getLoader()->get(int(row) - builtInCount())->getText();
    peru::P<CKenBurnsEffectListLoaderItem> item = m_builtIn->get(int(row));
    return wxutil::localizeWx(wxutil::fromWxString(item->getTextId()),
                              wxutil::fromWxString(item->getText()));
}

int CKenBurnsEffectList::OnGetItemImage(long row) const {
    // Minus one tells the list control that the row has no image.
    return row >= 0 && row < getTemplateCount() ? int(row) : -1;
}

}  // namespace med
