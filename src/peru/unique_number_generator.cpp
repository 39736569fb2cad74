// peru/unique_number_generator.cpp: the accessor of the global generator.
#include "peru/unique_number_generator.h"

#include "peru/global_obj_factory.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IUniqueNumberGenerator>& getUniqueNumberGenerator() {
    static char key;
    return getGlobalObject<IUniqueNumberGenerator>(&key, &win32::createUniqueNumberGenerator);
}

}  // namespace peru
