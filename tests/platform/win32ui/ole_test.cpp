// The OLE group: Global memory blocks, registered format names, drop-target
// registration and the bounded CF_HDROP readers.
#include <cstring>
#include <string>
#include <vector>

#include "recording_window.h"
#include "win32ui_gdi.h"
#include "win32ui_ole.h"

namespace win32ui::testing {
namespace {

using COleTest = CWin32uiTest;

/// A CF_HDROP block as the Win32 half writes it: head, UTF-16 paths, one more zero.
HGLOBAL makeDropBlock(const std::vector<std::u16string>& paths, POINT at = {}) {
    // The 2 extra bytes are the zero that closes the list, and each path brings its own zero. A
    // single path of 12 units needs 20 + 2 + 26 = 48 bytes.
    size_t size = sizeof(DROPFILES) + 2;
    for (const auto& path : paths)
        size += (path.size() + 1) * 2;
    // GHND gives zeroed memory, and the loop below relies on it: it copies the characters alone
    // and steps over 2 bytes after each path, which then serve as the terminator.
    HGLOBAL memory = GlobalAlloc(GHND, size);
    auto* bytes = static_cast<uint8_t*>(GlobalLock(memory));
    DROPFILES head;
    head.pFiles = sizeof(DROPFILES);
    head.pt = at;
    head.fWide = TRUE;
    std::memcpy(bytes, &head, sizeof head);
    size_t offset = sizeof(DROPFILES);
    for (const auto& path : paths) {
        std::memcpy(bytes + offset, path.data(), path.size() * 2);
        offset += (path.size() + 1) * 2;
    }
    // The block is returned unlocked and belongs to the caller, who ends it with DragFinish or
    // GlobalFree.
    GlobalUnlock(memory);
    return memory;
}

TEST_F(COleTest, GlobalBlocksAreZeroedCountLocksAndFailOnceFreed) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 6);
    ASSERT_NE(nullptr, memory);
    EXPECT_EQ(6u, GlobalSize(memory));
    auto* bytes = static_cast<uint8_t*>(GlobalLock(memory));
    EXPECT_EQ(std::vector<uint8_t>(6, 0), std::vector<uint8_t>(bytes, bytes + 6));
    EXPECT_EQ(bytes, GlobalLock(memory)) << "a block never moves";
    // Two locks are held here. The first unlock returns TRUE because one remains. The next two
    // both return FALSE, and only the last error tells them apart: ERROR_SUCCESS when the count
    // has just reached 0, ERROR_NOT_LOCKED when it was 0 already.
    EXPECT_TRUE(GlobalUnlock(memory)) << "one lock remains";
    EXPECT_FALSE(GlobalUnlock(memory));
    EXPECT_EQ(ERROR_SUCCESS, GetLastError());
    EXPECT_FALSE(GlobalUnlock(memory));
    EXPECT_EQ(ERROR_NOT_LOCKED, GetLastError());

    // GlobalFree reports success with null and failure by returning the handle, so the second call
    // on the same handle must give it back.
    EXPECT_EQ(nullptr, GlobalFree(memory));
    EXPECT_EQ(memory, GlobalFree(memory)) << "a stale handle is given back";
    EXPECT_EQ(0u, GlobalSize(memory));
    EXPECT_EQ(nullptr, GlobalLock(memory));
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
    // If a new block could get the old value, a stale handle would quietly name someone else's
    // memory instead of failing as above.
    EXPECT_NE(memory, GlobalAlloc(0, 6)) << "handle values are not reused";
}

TEST_F(COleTest, ReleaseStgMediumFreesTheBlockOrReleasesItsOwner) {
    STGMEDIUM medium;
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = GlobalAlloc(GHND, 4);
    // ReleaseStgMedium sets the field to null, so the handle is kept apart to ask afterwards
    // whether the block still exists.
    HGLOBAL block = medium.hGlobal;
    ReleaseStgMedium(&medium);
    EXPECT_EQ(0u, GlobalSize(block));
    EXPECT_EQ(nullptr, medium.hGlobal);

    // Release just counts its calls. The object lives on the stack and must not delete itself as a
    // usual COM object would.
    struct CCounted : IUnknown {
        int releases = 0;
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return ULONG(++releases); }
    } owner;
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block = GlobalAlloc(GHND, 4);
    // With an owner set, ReleaseStgMedium calls its Release and leaves the block alone. This owner
    // frees nothing, so the block still has its 4 bytes and the test frees it itself.
    medium.pUnkForRelease = &owner;
    ReleaseStgMedium(&medium);
    EXPECT_EQ(1, owner.releases);
    EXPECT_EQ(4u, GlobalSize(block)) << "the owner frees it";
    GlobalFree(block);
}

TEST_F(COleTest, FormatNamesGetOneIdEachIgnoringCaseAndAreReadBackTruncated) {
    UINT url = RegisterClipboardFormatW(L"UniformResourceLocatorW");
    // Registered formats get ids from 0xC000 up, which keeps them apart from predefined ones such
    // as CF_HDROP.
    EXPECT_GE(url, 0xC000u);
    EXPECT_EQ(url, RegisterClipboardFormatW(L"uniformresourcelocatorw"));
    UINT other = RegisterClipboardFormatW(L"peru.objectPtr:contentType=uri&format=string");
    EXPECT_NE(url, other);
    EXPECT_GE(other, 0xC000u);
    EXPECT_EQ(0u, RegisterClipboardFormatW(L""));

    wchar_t name[64];
    EXPECT_EQ(23, GetClipboardFormatNameW(url, name, 64));
    EXPECT_STREQ(L"UniformResourceLocatorW", name);
    // The capacity includes the closing zero, so 5 leaves room for 4 characters. The return value
    // counts the characters copied, not the full length of 23.
    EXPECT_EQ(4, GetClipboardFormatNameW(url, name, 5)) << "capacity minus one, and a zero";
    EXPECT_STREQ(L"Unif", name);
    EXPECT_EQ(0, GetClipboardFormatNameW(CF_HDROP, name, 64)) << "system formats have no name";
}

TEST_F(COleTest, DropTargetsAreRegisteredOncePerWindowAndHeldUntilRevoked) {
    // The counter starts at 0 and the object is never deleted by Release, so references shows
    // exactly what the registration holds.
    struct CTarget : IDropTarget {
        int references = 0;
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return ULONG(++references); }
        ULONG Release() override { return ULONG(--references); }
        HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
        HRESULT DragOver(DWORD, POINTL, DWORD*) override { return S_OK; }
        HRESULT DragLeave() override { return S_OK; }
        HRESULT Drop(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
    } target;
    HWND window = createTopLevel();
    EXPECT_EQ(S_OK, RegisterDragDrop(window, &target));
    EXPECT_EQ(1, target.references);
    // The refused second registration must not take a reference, or the single revoke below would
    // leave the count at 1.
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, RegisterDragDrop(window, &target));
    EXPECT_EQ(1, target.references);
    EXPECT_EQ(S_OK, RevokeDragDrop(window));
    EXPECT_EQ(0, target.references);
    EXPECT_EQ(DRAGDROP_E_NOTREGISTERED, RevokeDragDrop(window));
    EXPECT_EQ(DRAGDROP_E_INVALIDHWND, RegisterDragDrop(reinterpret_cast<HWND>(0x99), &target));
    EXPECT_EQ(E_INVALIDARG, RegisterDragDrop(window, nullptr));

    // Here the window is destroyed without a revoke, and the reference is checked after the reset.
    // The target is a local, so the registration has to let go of it before the test ends.
    ASSERT_EQ(S_OK, RegisterDragDrop(window, &target));
    DestroyWindow(window);
    test::reset();
    EXPECT_EQ(0, target.references) << "a test's reset lets go of a destroyed window's target";
}

TEST_F(COleTest, DragQueryFileCountsMeasuresAndCopiesWidePaths) {
    HDROP drop = reinterpret_cast<HDROP>(
        makeDropBlock({u"/tmp/a b.jpg", u"/home/\u00e9t\u00e9/\U0001F600.png"}, {12, 34}));
    // The index 0xFFFFFFFF asks for the number of paths. A real index with a null buffer asks for
    // the length without the closing zero, 12 for the first path.
    EXPECT_EQ(2u, DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0));
    EXPECT_EQ(12u, DragQueryFileW(drop, 0, nullptr, 0));
    wchar_t path[64];
    // The block holds 16 UTF-16 units for this path, but the face outside the 16-bit range takes
    // two of them. Turned into wide characters it becomes one, which leaves 15.
    EXPECT_EQ(15u, DragQueryFileW(drop, 1, path, 64)) << "a surrogate pair is one character";
    EXPECT_STREQ(L"/home/\u00e9t\u00e9/\U0001F600.png", path);
    // A capacity of 4 holds 3 characters and the zero, and the return value is the copied count.
    EXPECT_EQ(3u, DragQueryFileW(drop, 0, path, 4));
    EXPECT_STREQ(L"/tm", path);
    EXPECT_EQ(0u, DragQueryFileW(drop, 2, path, 64));
    POINT at;
    EXPECT_TRUE(DragQueryPoint(drop, &at));
    EXPECT_EQ(12, at.x);
    EXPECT_EQ(34, at.y);
    DragFinish(drop);
    EXPECT_EQ(0u, DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0)) << "stale after DragFinish";
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
}

// Corrupt blocks end the list where they go wrong, without reading outside.
TEST_F(COleTest, CorruptDropBlocksGiveNoPathsPastTheFault) {
    struct SCase {
        const char* what;
        DWORD pFiles;
        BOOL fWide;
        // Built with an explicit length, because the literals contain zeros and the plain
        // constructor would stop at the first one.
        std::u16string tail;  // from offset 20
        size_t expected;
    };
    // A path counts only when its own zero lies inside the block. "/a", zero, "/b" therefore gives
    // one path, and "/abc" without a zero gives none. The start offset must lie behind the 20 byte
    // head and within the block, so both 8 and 4000 give an empty list.
    const SCase cases[] = {
        {"well formed", 20, TRUE, std::u16string(u"/a\0/b\0\0", 7), 2},
        {"offset inside the head", 8, TRUE, std::u16string(u"/a\0\0", 4), 0},
        {"offset past the end", 4000, TRUE, std::u16string(u"/a\0\0", 4), 0},
        {"narrow paths", 20, FALSE, std::u16string(u"/a\0\0", 4), 0},
        {"no final zero", 20, TRUE, std::u16string(u"/a\0/b", 5), 1},
        {"no zero at all", 20, TRUE, u"/abc", 0},
        {"no paths", 20, TRUE, u"", 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        // The size follows the tail exactly: 7 units in the well formed case give 20 + 14 = 34
        // bytes.
        std::vector<uint8_t> bytes(sizeof(DROPFILES) + c.tail.size() * 2);
        DROPFILES head;
        head.pFiles = c.pFiles;
        head.fWide = c.fWide;
        std::memcpy(bytes.data(), &head, sizeof head);
        std::memcpy(bytes.data() + sizeof head, c.tail.data(), c.tail.size() * 2);
        // An exact-size heap copy, so that a read past the end is a sanitizer fault.
        auto exact = std::make_unique<uint8_t[]>(bytes.size());
        std::memcpy(exact.get(), bytes.data(), bytes.size());
        EXPECT_EQ(c.expected, readDropFilePaths(exact.get(), bytes.size()).size())
            << i << ": " << c.what;
    }
    EXPECT_TRUE(readDropFilePaths(nullptr, 0).empty());
    // The first byte makes the start offset look like a valid 20, yet the 10 bytes are fewer than
    // a whole head. The size has to be checked before any field is read.
    uint8_t shortHead[10] = {20};
    EXPECT_TRUE(readDropFilePaths(shortHead, sizeof shortHead).empty());
}

TEST_F(COleTest, DragAcceptFilesSetsAndClearsTheExtendedStyle) {
    HWND window = createTopLevel();
    // Acceptance is kept as a bit in the window's extended style, so it can be read back with
    // GetWindowLongW.
    DragAcceptFiles(window, TRUE);
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    DragAcceptFiles(window, FALSE);
    EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(COleTest, DroppedFilesGoToTheNearestWindowThatAcceptsThem) {
    HWND top = createTopLevel(WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
    // On the screen the child covers (150, 120) to (250, 220), so the drop point (160, 130) used
    // throughout lies inside it. Whether it receives the files then depends on its accept flag
    // alone.
    HWND child = createChild(top, {50, 20, 150, 120});
    EXPECT_FALSE(test::dropFiles({160, 130}, {u"/tmp/a.jpg"})) << "nobody accepts files yet";

    DragAcceptFiles(top, TRUE);
    // Whatever is still queued is delivered before the log is cleared, so that the log afterwards
    // starts with the drop.
    dispatchPending();
    messageLog().clear();
    ASSERT_TRUE(test::dropFiles({160, 130}, {u"/tmp/a.jpg", u"/tmp/b c.png"}));
    dispatchPending();
    const SLogged& dropped = firstLogged(WM_DROPFILES);
    ASSERT_EQ(top, dropped.window) << "the child does not accept files, its parent does";
    // wParam carries the drop handle, and the receiver has to end it with DragFinish once the
    // paths are read.
    HDROP drop = reinterpret_cast<HDROP>(dropped.wParam);
    wchar_t path[64];
    ASSERT_EQ(2u, DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0));
    DragQueryFileW(drop, 1, path, 64);
    EXPECT_STREQ(L"/tmp/b c.png", path);
    POINT at;
    EXPECT_TRUE(DragQueryPoint(drop, &at));
    // The screen point (160, 130) minus the top window's origin (100, 100) gives (60, 30).
    // Relative to the child it would be (10, 10).
    EXPECT_EQ(60, at.x) << "client coordinates of the window that accepts";
    EXPECT_EQ(30, at.y);
    DragFinish(drop);

    // Both windows accept files now, and the search starts at the innermost one under the point,
    // so the child wins over its parent.
    DragAcceptFiles(child, TRUE);
    messageLog().clear();
    ASSERT_TRUE(test::dropFiles({160, 130}, {u"/tmp/a.jpg"}));
    dispatchPending();
    EXPECT_EQ(child, firstLogged(WM_DROPFILES).window);
    DragFinish(reinterpret_cast<HDROP>(firstLogged(WM_DROPFILES).wParam));
}

}  // namespace
}  // namespace win32ui::testing
