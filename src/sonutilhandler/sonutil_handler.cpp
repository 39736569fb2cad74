// sonutilhandler/sonutil_handler.cpp: loading the library and calling its two
// entries.
#include "sonutilhandler/sonutil_handler.h"

#include "peru/dynamic_library_loader.h"
#include "peru/exception.h"
#include "peru/string_format.h"
#include "sonutil.h"

namespace sonutilhandler {

namespace {

constexpr const char* kLibraryName = "sonutil.dll";

[[noreturn]] void raise(const char* format, const char* name) {
    peru::CStringFormat text{peru::String(format)};
    text.doString(peru::String(name));
    throw peru::CError(text.toString());
}

}  // namespace

CSonutilHandler::CSonutilHandler() : CSonutilHandler(kLibraryName) {}

CSonutilHandler::CSonutilHandler(const char* libraryName)
    : m_library(peru::getDynamicLibraryLoader()->loadLibrary(peru::String(libraryName))) {
    if (!m_library)
        raise("Could not load %s", libraryName);
}

peru::P<CSonutilHandler> CSonutilHandler::createForTesting(const char* libraryName) {
    peru::P<CSonutilHandler> handler;
    handler.attach(new CSonutilHandler(libraryName));
    return handler;
}

CSonutilHandler::~CSonutilHandler() = default;

void* CSonutilHandler::getFunction(const char* name) {
    void* function = m_library->getSymbol(peru::String(name));
    if (!function)
        raise("Could not find function in dll: Functionname: %s", name);
    return function;
}

std::unique_ptr<CNormalizeAnalysator> CSonutilHandler::createNormalizeAnalysator() {
    auto create =
        reinterpret_cast<sonutil_analysator* (*)()>(getFunction("createNormalizeAnalysator"));
    sonutil_analysator* analysator = create();
    if (!analysator)
        throw peru::CError(peru::String("The audio tools could not create an analysator"));
    return std::make_unique<CNormalizeAnalysator>(analysator, m_library);
}

double CSonutilHandler::convertDeltaDBValue(double deltaDB) {
    auto convert = reinterpret_cast<double (*)(double)>(getFunction("convertDeltaDBValue"));
    return convert(deltaDB);
}

}  // namespace sonutilhandler
