// peru/win32/icon_factory.cpp: icon URIs to icons. The Windows resources that
// the standard icon URIs name map to freedesktop icon names.
#include "peru/win32/icon_factory.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "peru/base64.h"
#include "peru/exception.h"
#include "peru/i_memory_block.h"
#include "peru/localize.h"
#include "peru/object_error.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/creators.h"
#include "peru/win32/icon.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/icon_uris.h"
#include "peru/win32/os/icon_theme.h"
#include "peru/win32/system_image_list.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/windows_version.h"

namespace peru::win32 {

namespace {

// Two resource URIs for one standard icon; getStandardIconURI takes the first from Windows version
// 6.0 on and the second before that.
struct SStandardIcon {
    const char* vista;
    const char* earlier;
};

// The position in this table is the id given to getStandardIconURI, so rows must not be reordered.
// Id 3, for example, is imageres.dll,-5 or shell32.dll,-4, and resourceIcons maps both to
// "folder". A URI added here needs a row there too, or loadIcon throws for it.
const SStandardIcon kStandardIcons[] = {
    {"winresicon:shell32.dll,-1", "winresicon:shell32.dll,-1"},
    {"winresicon:imageres.dll,-2", "winresicon:shell32.dll,-2"},
    {"winresicon:imageres.dll,-15", "winresicon:shell32.dll,-3"},
    {"winresicon:imageres.dll,-5", "winresicon:shell32.dll,-4"},
    {"winresicon:imageres.dll,-4", "winresicon:shell32.dll,-5"},
    {"winresicon:imageres.dll,-25", "winresicon:shell32.dll,-18"},
    {"winresicon:imageres.dll,-113", "winresicon:shell32.dll,-236"},
    {"winresicon:imageres.dll,-1024", "winresicon:shell32.dll,-44"},
    {"winresicon:shell32.dll,-242", "winresicon:shell32.dll,-242"},
    {"winresicon:shell32.dll,-299", "winresicon:shell32.dll,-299"},
    {"winresicon:imageres.dll,-61", "winresicon:shell32.dll,-302"},
    {"winresicon:shell32.dll,-319", "winresicon:shell32.dll,-319"},
    {"winresicon:explorer.exe,-101", "winresicon:explorer.exe,-101"},
};
// It has no ".dll", which makes no difference: splitResource drops the extension, so this also
// finds the ("shell32", -1) row.
constexpr const char* kDefaultStandardIcon = "winresicon:shell32,-1";

// The theme icons that stand for the resources of the standard icon URIs,
// most specific name first.
struct SResourceIcon {
    // Must be written the way splitResource returns it, or the comparison in loadResourceIcon
    // never matches.
    const char* module;  // lower case, without extension
    int32_t index;
    std::vector<std::string> names;
};

// Built at the first call and shared afterwards. The rows with index 0 serve URIs that give no
// index or one that is not a number.
const std::vector<SResourceIcon>& resourceIcons() {
    static const std::vector<SResourceIcon> icons = {
        {"shell32", 0, {"text-x-generic"}},
        {"shell32", -1, {"text-x-generic"}},
        {"imageres", 0, {"text-x-generic"}},
        {"imageres", -2, {"x-office-document", "text-x-generic"}},
        {"shell32", -2, {"x-office-document", "text-x-generic"}},
        {"imageres", -15, {"application-x-executable"}},
        {"shell32", -3, {"application-x-executable"}},
        {"imageres", -5, {"folder"}},
        {"shell32", -4, {"folder"}},
        {"imageres", -4, {"folder-open", "folder"}},
        {"shell32", -5, {"folder-open", "folder"}},
        {"imageres", -25, {"network-workgroup", "network-server"}},
        {"shell32", -18, {"network-workgroup", "network-server"}},
        {"imageres", -113, {"drive-harddisk"}},
        {"shell32", -236, {"drive-harddisk"}},
        {"imageres", -1024, {"emblem-favorite", "starred"}},
        {"shell32", -44, {"emblem-favorite", "starred"}},
        {"shell32", -242, {"drive-removable-media"}},
        {"shell32", -299, {"drive-optical", "media-optical"}},
        {"imageres", -61, {"user-trash"}},
        {"shell32", -302, {"user-trash"}},
        {"shell32", -319, {"user-desktop"}},
        {"explorer", -101, {"system-file-manager", "computer"}},
    };
    return icons;
}

// The placeholder %URI% is filled in after the text is localized, so a translation has to keep it
// unchanged.
[[noreturn]] void raiseLoadError(const IURI* uri) {
    String text = localize(String(u"peru.gui.win32.CIconFactory.loadIcon"),
                           String(u"Error loading icon '%URI%'."));
    throw CError(text.replace(String(u"%URI%"), uri->getDescription()));
}

// The icon takes ownership and destroys the handle at its end, so pass only a handle that nobody
// else will destroy.
P<IIcon> iconOf(HICON handle) { return newObject<CIcon>(handle, true); }

// Null when there are no names, when the theme has no file for them or when the file gives no
// image; the callers pass the null on and loadIcon turns it into an exception.
HICON loadThemeIcon(const std::vector<std::string>& names) {
    if (names.empty())
        return nullptr;
    std::string file = os::findThemeIcon(names, kSmallIconSize);
    if (file.empty())
        return nullptr;
    P<IURI> uri = pathToURIViaSystem(fromUTF8Bytes(file));
    return loadImageFromURI(uri.get(), kSmallIconSize, kSmallIconSize, 0);
}

// "shell32.dll,-2" -> ("shell32", -2); an index that is no number is 0.
void splitResource(const std::string& path, std::string& module, int32_t& index) {
    // Without a comma this is npos, and substr then takes the whole path as the file name.
    const size_t comma = path.find(',');
    std::string file = path.substr(0, comma);
    // Both kinds of slash end a folder name: "C:\Windows\Shell32.DLL,-4" gives "shell32" and -4.
    const size_t slash = file.find_last_of("/\\");
    if (slash != std::string::npos)
        file = file.substr(slash + 1);
    const size_t dot = file.rfind('.');
    module = file.substr(0, dot);
    for (char& c : module)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    index = 0;
    if (comma != std::string::npos) {
        try {
            index = String::toInt(fromUTF8Bytes(path.substr(comma + 1)));
        } catch (const CError&) {
            index = 0;  // letters after the comma name the first icon
        }
    }
}

HICON loadResourceIcon(const IURI* uri) {
    std::string module;
    int32_t index = 0;
    splitResource(toUTF8Bytes(uri->getSchemeSpecificPart()), module, index);
    // Module and index must both match exactly. A resource outside the table gives null even if a
    // file of that name exists, as no module is opened here.
    for (const SResourceIcon& icon : resourceIcons())
        if (module == icon.module && index == icon.index)
            return loadThemeIcon(icon.names);
    return nullptr;
}

// Reads what createEmbeddedIconURI writes: Base64 of width and height, four bytes each with the
// lowest first, then the rows at four bytes a pixel.
HICON loadEmbeddedIcon(const IURI* uri) {
    const std::string text = toUTF8Bytes(uri->getPath());
    P<IMemoryBlock> block = decodeBase64(text.data(), int32_t(text.size()));
    const uint8_t* data = block->getData();
    const int64_t size = block->getSize();
    // Puts four bytes together independently of the machine's byte order: 10 01 00 00 (hex) is
    // 0x110, or 272. It does not check the size, so it may be called only after the test below.
    auto number = [&](int at) {
        return int32_t(uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 |
                       uint32_t(data[at + 2]) << 16 | uint32_t(data[at + 3]) << 24);
    };
    if (size < 8)
        return nullptr;
    const int32_t width = number(0);
    const int32_t height = number(4);
    // The product is computed in 64 bits so that it cannot overflow before the comparison. A 16 by
    // 16 picture needs 8 + 1024 = 1032 bytes; bytes beyond the needed size are ignored.
    if (width <= 0 || height <= 0 || width > CIconFactory::kMaxEmbeddedSide ||
        height > CIconFactory::kMaxEmbeddedSide || size < 8 + int64_t(width) * height * 4)
        return nullptr;
    auto pixels = std::make_shared<SIconPixels>();
    pixels->width = width;
    pixels->height = height;
    pixels->bgra.assign(data + 8, data + 8 + size_t(width) * size_t(height) * 4);
    return getIconHandleTable()->createIcon(std::move(pixels));
}

// The picture index that an "iconfile" URI's fragment gives: -1 for none;
// below -1 (no picture) for a fragment that is no number.
int32_t iconFileIndex(const IURI* uri) {
    if (!uri->hasFragment())
        return -1;
    String fragment = uri->getFragment();
    // An empty fragment, a URI that ends in "#", counts as no choice, like a missing one.
    if (fragment->isNull() || fragment->isEmpty())
        return -1;
    try {
        return String::toInt(fragment);
    } catch (const CError&) {
        return -2;  // no picture has such a name: the load fails
    }
}

}  // namespace

// The version is tested once, so one factory gives the same URIs for its whole life.
CIconFactory::CIconFactory() : m_isVistaOrLater(isWindowsVersionAtLeast(6, 0, -1, -1)) {}

CIconFactory::~CIconFactory() = default;

// The scheme selects the loader, and a URI of any other scheme is loaded as an image. Each branch
// leaves a handle or null, and the end of the method makes the icon or throws, so callers never
// get null.
P<IIcon> CIconFactory::loadIcon(const IURI* uri) {
    if (!uri)
        throw CInvalidArgError(String(u"uri"), String(u"CIconFactory::loadIcon"), this);
    HICON handle = nullptr;
    if (uri->isScheme(String(u"winsysicon"))) {
        // Text that is not a number makes toInt throw here; the error is not caught and reaches
        // the caller in place of the load error.
        const int32_t index = String::toInt(uri->getSchemeSpecificPart());
        handle = loadThemeIcon(getSystemImageList()->namesAt(index));
    } else if (uri->isScheme(String(u"iconfile"))) {
        // The fragment picks a picture of the icon file; without one (or
        // with -1) the first is taken.
        P<IURI> file =
            newObject<CURI>(String(u"file"), uri->getPath(), String(SNull()), String(SNull()),
                            String(SNull()), String(SNull()), String(SNull()));
        // Only the path of the "iconfile" URI went into the file URI, so the index has to be read
        // from the original one.
        handle = loadIconFileImage(uriToPathViaSystem(file.get(), 0), iconFileIndex(uri),
                                   kSmallIconSize, kSmallIconSize);
    } else if (uri->isScheme(String(u"winresicon"))) {
        handle = loadResourceIcon(uri);
        // Resource icons report failure with their own text, which is not localized, so the shared
        // check below only meets null from the other branches.
        if (!handle) {
            const std::string text = "CIconFactory::loadIcon: ResourceIcon with URI: " +
                                     toUTF8Bytes(uri->getDescription()) + " could not be loaded";
            throw CError(fromUTF8Bytes(text));
        }
    } else if (uri->isScheme(String(u"embeddedresourceicon"))) {
        handle = loadEmbeddedIcon(uri);
    } else {
        handle = loadImageFromURI(uri, kSmallIconSize, kSmallIconSize, 0);
    }
    if (!handle)
        raiseLoadError(uri);
    return iconOf(handle);
}

P<IURI> CIconFactory::getStandardIconURI(int32_t id) {
    // The negative test comes before the cast to size_t. The 13 rows serve ids 0 to 12; any other
    // id gets the default icon instead of an error.
    if (id < 0 || size_t(id) >= std::size(kStandardIcons))
        return makeURI(fromUTF8Bytes(kDefaultStandardIcon));
    const SStandardIcon& icon = kStandardIcons[id];
    const char* text = m_isVistaOrLater ? icon.vista : icon.earlier;
    return makeURI(fromUTF8Bytes(text));
}

P<IURI> CIconFactory::createEmbeddedIconURI(const uint8_t* firstRow, int32_t stride,
                                            int32_t height) {
    // A negative stride means that each next row lies at a lower address, as in a bottom-up
    // bitmap. With -64 a row has 64 bytes and the width is 16 pixels.
    const int32_t rowBytes = stride < 0 ? -stride : stride;
    const int32_t width = rowBytes / 4;
    // The sides are limited before the buffer is allocated, by the same maximum that
    // loadEmbeddedIcon accepts.
    if (!firstRow || height < 0 || width > kMaxEmbeddedSide || height > kMaxEmbeddedSide)
        throw CInvalidArgError(String(u"stride"), String(u"CIconFactory::createEmbeddedIconURI"),
                               this);
    std::vector<uint8_t> bytes(8 + size_t(rowBytes) * size_t(height));
    // Width goes to bytes 0 to 3 and height to bytes 4 to 7, lowest byte first; loadEmbeddedIcon
    // depends on this order.
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(i)] = uint8_t(uint32_t(width) >> (8 * i));
        bytes[size_t(4 + i)] = uint8_t(uint32_t(height) >> (8 * i));
    }
    // The signed stride finds the source row while rowBytes places the copy, so the rows are
    // stored from firstRow onwards without gaps in either direction. With a stride of -64, row 1
    // is read 64 bytes before firstRow and written at byte 72.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&bytes[8 + size_t(y) * size_t(rowBytes)], firstRow + ptrdiff_t(y) * stride,
                    size_t(rowBytes));
    String text = encodeBase64(bytes.data(), int32_t(bytes.size()));
    return newObject<CURI>(String(u"embeddedresourceicon"), text, String(SNull()), String(SNull()),
                           String(SNull()), String(SNull()), String(SNull()));
}

P<IIconFactory> createIconFactory() { return newObject<CIconFactory>(); }

}  // namespace peru::win32
