// peru/gui/format/image_scan_converter_manager.h: the process-wide list of
// converter factories and its accessor.
#pragma once

#include <vector>

#include "peru/gui/format/i_image_scan_converter_manager.h"
#include "peru/i_array.h"
#include "peru/object.h"

namespace peru::gui {

/// Asks its factories from the last added to the first. The global one is a
/// registry object made on first request with one
/// `CRGBAImageScanConverterFactory`; factories are added at start-up and
/// only read afterwards, so it takes no lock.
class PERU_GUI_FORMAT_EXPORT CImageScanConverterManager
    : public CObject,
      public virtual IImageScanConverterManager {
public:
    CImageScanConverterManager();
    ~CImageScanConverterManager() override;

    P<IImageScan> tryCreateConverter(IImageScan* source, IPixelFormat* format) override;
    /// Null raises `CImageConversionError` naming both formats.
    P<IImageScan> createConverter(IImageScan* source, IPixelFormat* format) override;
    void addConverterFactory(IImageScanConverterFactory* factory) override;
    bool removeConverterFactory(IImageScanConverterFactory* factory) override;
    /// The parts the manager consults, in the order they were added.
    std::vector<P<IBase>> getPartsForTesting();

private:
    P<IArray> m_factories;
};

/// The process-wide manager (a global object of the registry).
PERU_GUI_FORMAT_EXPORT const P<IImageScanConverterManager>& getImageScanConverterManager();

}  // namespace peru::gui
