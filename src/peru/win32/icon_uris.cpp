// peru/win32/icon_uris.cpp: icon URI forms and loading icon files.
#include "peru/win32/icon_uris.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "peru/cast.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/icon_handle_uri.h"
#include "peru/win32/os/picture_file.h"
#include "peru/win32/os/scalable_picture.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

// Icon files larger than this on a side are no icons.
constexpr int32_t kMaxIconSide = 1024;

HICON iconOf(os::SPicturePixels& pixels) {
    auto icon = std::make_shared<SIconPixels>();
    icon->width = pixels.width;
    icon->height = pixels.height;
    icon->bgra = std::move(pixels.bgra);
    return getIconHandleTable()->createIcon(std::move(icon));
}

}  // namespace

P<IURI> makeIconHandleURI(HICON handle) { return newObject<CWin32IconHandleURI>(handle); }

P<IURI> makeSystemIconURI(int32_t index) {
    return makeURI(fromUTF8Bytes("winsysicon:" + std::to_string(index)));
}

P<IURI> makeIconFileURI(const String& path, int32_t index) {
    P<IURI> file = pathToURIViaSystem(path);
    String host = file->hasHost() ? file->getHost() : String(SNull());
    if (!host->isNull() && host->isEmpty())
        host = String(SNull());
    return newObject<CURI>(String(u"iconfile"), file->getPath(), host, String(SNull()),
                           String(SNull()), String(SNull()), fromUTF8Bytes(std::to_string(index)));
}

CWin32IconHandleURI* castToIconHandleURI(IBase* object) {
    if (!object)
        return nullptr;
    return peru::query<CWin32IconHandleURI>(object);
}

String getResourceNameFromURI(const IURI* uri) {
    if (!uri || !uri->hasPath())
        return String(SNull());
    String path = uri->getPath();
    if (path->getLength() > 0 && path.startsWith("/"))
        path = path.substring(1);
    return path.replace(String(u"*"), String(u"#"));
}

HINSTANCE getModuleFromURI(const IURI* uri) {
    uint64_t number = kProgramModuleNumber;
    String authority = uri && uri->hasAuthority() ? uri->getAuthority() : String(SNull());
    if (!authority->isNull() && !authority->isEmpty())
        number = uint64_t(String::toInt64(authority));
    return number == kProgramModuleNumber ? reinterpret_cast<HINSTANCE>(kProgramModuleNumber)
                                          : nullptr;
}

uint64_t getHandleFromURI(const IURI* uri) {
    if (!uri || !uri->hasPath())
        return 0;
    String path = uri->getPath();
    if (path->getLength() > 0 && path.startsWith("/"))
        path = path.substring(1);
    return String::toUInt64(path);
}

HICON loadImageFromURI(const IURI* uri, int32_t width, int32_t height, uint32_t flags) {
    if (!uri)
        return nullptr;
    const P<CIconHandleTable>& table = getIconHandleTable();
    if (uri->isScheme(String(u"winModRes"))) {
        // The module is still asked for, so that a bad module number raises.
        (void)getModuleFromURI(uri);
        return nullptr;  // no resources are compiled into the program
    }
    if (uri->isScheme(String(u"winHandle"))) {
        if (auto* owner = castToIconHandleURI(const_cast<IURI*>(uri)))
            if (HICON handle = owner->getIconHandle(); handle && table->find(handle)) {
                owner->detachHandle();
                return handle;
            }
        // A handle written as text stays its owner's: the caller gets a copy.
        HICON handle = table->findKey(getHandleFromURI(uri));
        auto pixels = handle ? table->find(handle) : nullptr;
        return pixels ? table->createIcon(pixels) : nullptr;
    }
    // Only "file" URIs name files here.
    if (!uri->isScheme(String(u"file")))
        return nullptr;
    String path = uriToPathViaSystem(uri, 0);
    if (path->isNull() || path->isEmpty())
        return nullptr;
    const std::string file = toUTF8Bytes(path);
    os::SPicturePixels pixels;
    if (os::readPictureFile(file, kMaxIconSide, pixels) ||
        os::renderScalablePicture(file, width, height, pixels))
        return iconOf(pixels);
    return nullptr;
}

HICON loadIconFileImage(const String& path, int32_t index, int32_t width, int32_t height) {
    if (path->isNull() || path->isEmpty() || index < -1)
        return nullptr;
    const std::string file = toUTF8Bytes(path);
    os::SPicturePixels pixels;
    if (os::readPictureFile(file, index < 0 ? 0 : index, kMaxIconSide, pixels) ||
        (index <= 0 && os::renderScalablePicture(file, width, height, pixels)))
        return iconOf(pixels);
    return nullptr;
}

HMENU loadMenuFromURI(const IURI* uri) {
    if (!uri)
        return nullptr;
    if (uri->isScheme(String(u"winModRes")))
        (void)getModuleFromURI(uri);
    else if (uri->isScheme(String(u"winHandle")))
        (void)getHandleFromURI(uri);
    return nullptr;
}

HICON loadSmallIconFromURI(const IURI* uri, uint32_t flags) {
    return loadImageFromURI(uri, kSmallIconSize, kSmallIconSize, flags);
}

HICON loadLargeIconFromURI(const IURI* uri, uint32_t flags) {
    return loadImageFromURI(uri, kLargeIconSize, kLargeIconSize, flags);
}

}  // namespace peru::win32
