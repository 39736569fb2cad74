// med/widgets/skin_manager.cpp: the editor's colour tables, bitmap and animation
// caches, tinted masks and the program icon.
#include "med/widgets/skin_manager.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "graphics/missing_picture.h"
#include "med/core/image_functions.h"
#include "med/shell/movie_editor_app.h"
#include "peru/global_obj_factory.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Serves the editor's colours, margins, pictures, animations and program icon, the files coming
// from one skin folder. getBitmap and both tinting methods go through cachedBitmap, which decodes
// a picture once for each name and mirroring. A request without a size gets an object that points
// into that cache, while resized and tinted pictures are computed anew on each call. Animations
// are cached by name. getSkinManager reaches the shared instance through the global registry, with
// createSkinManager as its factory.
struct SRgb {
    unsigned char red, green, blue;
};

/// Index 17 is the system's button face, filled in at construction.
constexpr SRgb kColourTable[CSkinManager::kColourCount] = {
    {38, 38, 38},    {50, 50, 50},    {60, 60, 60},    {190, 190, 190}, {9, 9, 9},
    {156, 156, 156}, {114, 190, 84},  {0, 140, 0},     {255, 0, 0},     {38, 38, 38},
    {38, 38, 38},    {0, 0, 0},       {35, 35, 35},    {61, 61, 61},    {255, 255, 255},
    {255, 0, 0},     {62, 191, 247},  {0, 0, 0},       {167, 167, 167}, {72, 72, 72},
    {118, 167, 151}, {118, 167, 151}, {230, 186, 99},  {85, 85, 85},    {121, 121, 121},
    {121, 121, 121}, {153, 153, 153}, {129, 129, 129}, {129, 129, 129}, {39, 39, 39},
    {255, 255, 255}, {170, 170, 170}, {77, 130, 184},  {201, 76, 76},   {0, 0, 0},
    {0, 0, 0},       {255, 255, 255},
};
constexpr int kButtonFaceIndex = 17;

constexpr SSkinMargins kMarginTable[CSkinManager::kMarginCount] = {
    {30, 30, 30, 70},
    {23, 23, 23, 67},
};

/// The monitor picture is shown at most this large.
constexpr int kMonitorSide = 120;
/// Animations are fitted into this size, except those that keep their own.
constexpr int kAnimationSide = 120;
constexpr const char* kIconFile = "lumivista.ico";

/// GTK may not know the icon metrics; the usual sizes stand in.
int iconMetric(wxSystemMetric metric, int fallback) {
    // A metric the platform does not know comes back as -1, and zero is no usable size either.
    int value = wxSystemSettings::GetMetric(metric);
    return value > 0 ? value : fallback;
}

/// The icon file's picture of `size`, else its largest one scaled to it.
wxIcon iconOfSize(const wxString& path, const wxSize& size) {
    wxLogNull quiet;  // a broken icon file is answered with a null bundle
    const int count = wxImage::GetImageCount(path, wxBITMAP_TYPE_ICO);
    wxImage best;
    for (int index = 0; index < count; ++index) {
        wxImage image;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ICO, index))
            continue;
        if (image.GetSize() == size) {
            best = image;
            break;
        }
        // Remembers the widest picture so far in case no exact match turns up; of equal widths the
        // first stays. From 16, 24 and 48 pixel pictures, a request for 32 scales down the 48.
        if (!best.IsOk() || image.GetWidth() > best.GetWidth())
            best = image;
    }
    wxIcon icon;
    // Nothing could be loaded: the icon stays invalid, and getIconBundle answers with null.
    if (!best.IsOk())
        return icon;
    if (best.GetSize() != size)
        best.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    icon.CopyFromBitmap(wxBitmap(best));
    return icon;
}

}  // namespace

wxColour getSkinTableColour(int index) {
    if (index < 0 || index >= CSkinManager::kColourCount)
        return *wxBLACK;
    // Tested before the table is read, so row 17 of the table is a filler whose black is not
    // returned.
    if (index == kButtonFaceIndex)
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const SRgb& rgb = kColourTable[index];
    return wxColour(rgb.red, rgb.green, rgb.blue);
}

CSkinManager::CSkinManager(const wxFileName& skinFolder) : m_skinFolder(skinFolder) {
    // Has to precede the first picture load, as wxImage decodes only formats whose handlers are
    // registered.
    wxInitAllImageHandlers();
    // Takes the system's button face as it is at this moment, along with the fixed colours.
    for (int i = 0; i < kColourCount; ++i)
        m_colours[i] = getSkinTableColour(i);
    for (int i = 0; i < kMarginCount; ++i)
        m_margins[i] = kMarginTable[i];
}

CSkinManager::~CSkinManager() = default;

wxColour CSkinManager::getColour(int index) const {
    if (index < 0 || index >= kColourCount)
        return *wxBLACK;
    return m_colours[index];
}

SSkinMargins CSkinManager::getTableEntry(int index) const {
    // An index outside the table gives default-constructed margins, not an error.
    if (index < 0 || index >= kMarginCount)
        return SSkinMargins();
    return m_margins[index];
}

wxFileName CSkinManager::getResourcePath(const wxString& name) const {
    // GetPath leaves out the file name part, so m_skinFolder must have been made as a directory;
    // otherwise its last component would be lost.
    return wxFileName(m_skinFolder.GetPath(), name);
}

const wxBitmap& CSkinManager::cachedBitmap(const wxString& name, bool mirrorVertical,
                                           bool mirrorHorizontal) {
    // Mirrored forms are entries of their own: "monitor.png" flipped vertically has the key
    // "monitor.png,1,0".
    const wxString key =
        wxString::Format("%s,%d,%d", name, mirrorVertical ? 1 : 0, mirrorHorizontal ? 1 : 0);
    auto found = m_bitmaps.find(key);
    if (found != m_bitmaps.end())
        return *found->second;

    const wxFileName path = getResourcePath(name);
    auto bitmap = std::make_unique<wxBitmap>();
    if (path.FileExists()) {
        wxLogNull quiet;  // a file that does not decode is logged below, with its name
        bitmap->LoadFile(path.GetFullPath(), wxBITMAP_TYPE_ANY);
    }
    // A window is still usable without one of its pictures: draw a stand-in.
    if (!bitmap->IsOk()) {
        *bitmap = graphics::makeMissingPicture("med", path.GetFullPath(), path.FileExists());
        m_missing.insert(name);
    }
    ++m_decodeCount;
    if (bitmap->IsOk() && (mirrorVertical || mirrorHorizontal)) {
        wxImage image = bitmap->ConvertToImage();
        // Mirror(false) swaps top and bottom; Mirror(true) below swaps left and right.
        if (mirrorVertical)
            image = image.Mirror(false);
        if (mirrorHorizontal)
            image = image.Mirror(true);
        *bitmap = wxBitmap(image);
    }
    // Scaled before it is cached, so later requests, even for a larger size, start from the
    // reduced picture.
    if (bitmap->IsOk() && name == "monitor.png") {
        wxImage image = bitmap->ConvertToImage();
        rescaleKeepAspectHigh(image, wxSize(kMonitorSide, kMonitorSide));
        *bitmap = wxBitmap(image);
    }
    // The map holds pointers, so the returned reference stays good when further entries are added;
    // it lasts as long as its entry.
    return *m_bitmaps.emplace(key, std::move(bitmap)).first->second;
}

peru::P<CSkinManagerBitmap> CSkinManager::getBitmap(const wxString& name, bool mirrorVertical,
                                                    bool mirrorHorizontal, const wxSize& wanted) {
    const wxBitmap& cached = cachedBitmap(name, mirrorVertical, mirrorHorizontal);
    // With neither dimension given, the result refers to the cached bitmap itself: a change made
    // through it would show for every user of that picture.
    if (wanted.x <= 0 && wanted.y <= 0)
        return peru::newObject<CSkinManagerBitmap>(const_cast<wxBitmap*>(&cached), false);
    if (!cached.IsOk())
        return peru::newObject<CSkinManagerBitmap>(new wxBitmap(), true);

    // A dimension that is not positive is taken from the cached picture: 64 x 48 with a wanted
    // size of 32 x -1 gives a target of 32 x 48.
    wxSize target(wanted.x > 0 ? wanted.x : cached.GetWidth(),
                  wanted.y > 0 ? wanted.y : cached.GetHeight());
    wxImage image = cached.ConvertToImage();
    // The two differ only when a dimension was filled in above; the picture is then stretched to
    // the target exactly. With both given, it goes through rescaleKeepAspect.
    if (target != wanted)
        image.Rescale(target.x, target.y);
    else
        rescaleKeepAspect(image, target);
    return peru::newObject<CSkinManagerBitmap>(new wxBitmap(image), true);
}

wxImage CSkinManager::tintedImage(const wxString& name, const wxColour& colour, bool withAlpha) {
    const wxBitmap& mask = cachedBitmap(name, false, false);
    if (!mask.IsOk())
        return wxImage();
    const wxImage source = mask.ConvertToImage();
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    wxImage tinted(width, height, false);
    // The alpha channel must exist before SetAlpha is called in the loop.
    if (withAlpha)
        tinted.InitAlpha();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The red channel alone serves as the mask's strength, so masks are expected to be
            // grey.
            const unsigned value = source.GetRed(x, y);
            // The shift divides by 256: strength 128 with a red of 200 gives 100, and full
            // strength with 255 gives 254.
            tinted.SetRGB(x, y, static_cast<unsigned char>((colour.Red() * value) >> 8),
                          static_cast<unsigned char>((colour.Green() * value) >> 8),
                          static_cast<unsigned char>((colour.Blue() * value) >> 8));
            // A mask without alpha gives opaque pixels.
            if (withAlpha)
                tinted.SetAlpha(x, y, source.HasAlpha() ? source.GetAlpha(x, y) : 255);
        }
    }
    return tinted;
}

peru::P<CSkinManagerBitmap> CSkinManager::getTintedBitmap(const wxString& name,
                                                          const wxColour& colour) {
    wxImage image = tintedImage(name, colour, true);
    // An invalid image becomes an empty bitmap inside a normal object, so callers test IsOk on the
    // bitmap rather than the pointer for null.
    return peru::newObject<CSkinManagerBitmap>(
        image.IsOk() ? new wxBitmap(image) : new wxBitmap(), true);
}

peru::P<CSkinManagerBitmap> CSkinManager::getTintedOpaqueBitmap(const wxString& name,
                                                                const wxColour& colour) {
    // Without alpha, the mask's transparency is dropped and its transparent pixels show their
    // tinted colour too.
    wxImage image = tintedImage(name, colour, false);
    return peru::newObject<CSkinManagerBitmap>(
        image.IsOk() ? new wxBitmap(image) : new wxBitmap(), true);
}

peru::P<graphics::animation::CAnimation> CSkinManager::getAnimation(const wxString& name,
                                                                    int delay) {
    // The name alone is the key: a later call with another delay gets the first animation with its
    // first delay, and callers share its state.
    auto found = m_animations.find(name);
    if (found != m_animations.end())
        return found->second;
    auto animation = peru::newObject<graphics::animation::CAnimation>(delay);
    // These two are loaded with wxDefaultSize, which asks for no fitting.
    const bool ownSize = name == "fileopenanimation.anm" || name == "fileuploadanimation.anm";
    {
        wxLogNull quiet;  // a broken archive leaves the animation without frames
        animation->loadFromZip(getResourcePath(name),
                               ownSize ? wxDefaultSize : wxSize(kAnimationSide, kAnimationSide));
    }
    if (name == "insert_disc.anm")
        animation->setLoop(true);
    // Stored even when it has no frames, so a broken archive is not read again on the next
    // request.
    m_animations.emplace(name, animation);
    return animation;
}

std::unique_ptr<wxIconBundle> CSkinManager::getIconBundle() const {
    const wxFileName path = getResourcePath(kIconFile);
    if (!path.FileExists())
        return nullptr;
    const wxSize large(iconMetric(wxSYS_ICON_X, 32), iconMetric(wxSYS_ICON_Y, 32));
    const wxSize small(iconMetric(wxSYS_SMALLICON_X, 16), iconMetric(wxSYS_SMALLICON_Y, 16));
    auto bundle = std::make_unique<wxIconBundle>();
    for (const wxSize& size : {large, small}) {
        wxIcon icon = iconOfSize(path.GetFullPath(), size);
        // One size that fails gives up the whole bundle, so a caller gets both sizes or null.
        if (!icon.IsOk())
            return nullptr;
        bundle->AddIcon(icon);
    }
    return bundle;
}

const peru::P<CSkinManager>& getSkinManager() {
    // Its address is the registry key; the value is not used.
    static char key;
    return peru::getGlobalObject<CSkinManager>(&key, &createSkinManager);
}

peru::P<CSkinManager> createSkinManager() {
    // Asks the application object for the folder, so that object has to exist before the skin
    // manager is first needed.
    return peru::newObject<CSkinManager>(getMovieEditorApp()->getSkinFolder());
}

}  // namespace med
