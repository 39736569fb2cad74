// peru/icon_factory_access.cpp: the accessors of the icon factory and the
// file types manager, made by the platform's creators.
#include "peru/global_obj_factory.h"
#include "peru/i_file_types_manager.h"
#include "peru/i_icon_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IIconFactory>& getIconFactory() {
    static char key;
    return getGlobalObject<IIconFactory>(&key, &win32::createIconFactory);
}

const P<IFileTypesManager>& getFileTypesManager() {
    static char key;
    return getGlobalObject<IFileTypesManager>(&key, &win32::createFileTypesManager);
}

}  // namespace peru
