// peru/win32/system_shell_folders.cpp: the system object binds item ID lists
// to the folders and items of our shell namespace (shell_folder.h,
// shell_file_object.h). A list that cannot be bound gives null, never an
// error: callers ask these as questions.
#include "peru/win32/system.h"

#include <cstdlib>

#include "peru/exception.h"
#include "peru/win32/shell_file_object.h"

namespace peru::win32 {

P<CShellFolder> CSystem::getDesktopShellFolder() { return bindToObject(nullptr); }

P<CShellFolder> CSystem::bindToObject(const CItemIDList* list) {
    try {
        return newObject<CShellFolder>(list != nullptr ? *list : CItemIDList());
    } catch (const CError&) {
        // Not a folder of the namespace (or one that is gone): the answer
        // is null, and the error says nothing more than that.
        return nullptr;
    }
}

P<CShellFolder> CSystem::bindToParent(const CItemIDList* list, P<CItemIDList>* last) {
    if (last != nullptr)
        *last = nullptr;
    P<CItemIDList> lastItem;
    P<CShellFolder> parent = bindToObject(splitItemIDList(list, &lastItem).get());
    if (parent && last != nullptr)
        *last = lastItem;
    return parent;
}

P<IFileObject> CSystem::getUIObjectOf(const CItemIDList* list) {
    P<CItemIDList> last;
    P<CShellFolder> parent = bindToParent(list, &last);
    if (!parent || last->isEmpty())
        return nullptr;  // the desktop is no item of a folder
    try {
        return newObject<CShellFileObject>(parent, *last);
    } catch (const CError&) {
        // An item the folder cannot hold, or whose path is gone: null, as
        // the operation promises.
        return nullptr;
    }
}

void* CSystem::allocShellMemory(size_t size) { return std::malloc(size); }

void CSystem::freeShellMemory(void* block) { std::free(block); }

}  // namespace peru::win32
