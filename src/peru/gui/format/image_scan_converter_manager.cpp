// peru/gui/format/image_scan_converter_manager.cpp: asking factories newest first.
#include "peru/gui/format/image_scan_converter_manager.h"

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/global_obj_factory.h"
#include "peru/gui/format/image_conversion_error.h"
#include "peru/gui/format/rgba_image_scan_converter_factory.h"
#include "peru/localize.h"
#include "peru/string.h"

namespace peru::gui {

// Finds a converter from a scan to a target pixel format by asking a list of factories from the
// highest index down and taking the first non-null answer. tryCreateConverter reports a miss as
// null; createConverter builds on it and turns the miss into a localized CImageConversionError.
// The process-wide manager is created through the global registry with one factory in its list, so
// factories added later are asked before that one.
CImageScanConverterManager::CImageScanConverterManager() : m_factories(newObject<CArray>()) {}

CImageScanConverterManager::~CImageScanConverterManager() = default;

P<IImageScan> CImageScanConverterManager::tryCreateConverter(IImageScan* source,
                                                             IPixelFormat* format) {
    for (int32_t i = m_factories->getCount() - 1; i >= 0; --i) {
        auto* factory = cast<IImageScanConverterFactory>(m_factories->get(i));
        if (P<IImageScan> converter = factory->tryCreateConverter(source, format))
            return converter;
    }
    return nullptr;
}

P<IImageScan> CImageScanConverterManager::createConverter(IImageScan* source,
                                                          IPixelFormat* format) {
    P<IImageScan> converter = tryCreateConverter(source, format);
    if (!converter) {
        // A null source reaches this point if no factory throws for it or serves it, so it is
        // checked before its format is asked for.
        P<IPixelFormat> sourceFormat = source ? source->getPixelFormat() : P<IPixelFormat>();
        throw CImageConversionError(
            localize(String("peru.gui.CImageScanConverterManager.CreateConverterFailed"),
                     String("No suitable converter could be created from '%SOURCE%' to "
                            "'%DEST%'."))
                .replace(String("%SOURCE%"), describeFormat(sourceFormat.get()))
                .replace(String("%DEST%"), describeFormat(format)));
    }
    return converter;
}

void CImageScanConverterManager::addConverterFactory(IImageScanConverterFactory* factory) {
    // Index -1 puts the factory at the end, where the backward search meets it first.
    m_factories->insert(-1, factory);
}

bool CImageScanConverterManager::removeConverterFactory(IImageScanConverterFactory* factory) {
    int32_t index = m_factories->indexOf(factory);
    if (index < 0)
        return false;
    // Only one entry goes per call; a factory added twice goes on being asked until it is removed
    // again.
    m_factories->removeAt(index);
    return true;
}

namespace {

P<IImageScanConverterManager> createImageScanConverterManager() {
    P<CImageScanConverterManager> manager = newObject<CImageScanConverterManager>();
    manager->addConverterFactory(newObject<CRGBAImageScanConverterFactory>().get());
    return manager;
}

}  // namespace

const P<IImageScanConverterManager>& getImageScanConverterManager() {
    // The static's address, unique in the process, is the registry key.
    static char key;
    return getGlobalObject<IImageScanConverterManager>(&key, &createImageScanConverterManager);
}

std::vector<P<IBase>> CImageScanConverterManager::getPartsForTesting() {
    std::vector<P<IBase>> parts;
    for (int32_t i = 0; i < m_factories->getCount(); ++i)
        parts.emplace_back(m_factories->get(i));
    return parts;
}

}  // namespace peru::gui
