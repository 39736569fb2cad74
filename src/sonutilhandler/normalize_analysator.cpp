// sonutilhandler/normalize_analysator.cpp: calls through the analysator's
// table of operations.
#include "sonutilhandler/normalize_analysator.h"

#include <utility>

#include "sonutil.h"

namespace sonutilhandler {

CNormalizeAnalysator::CNormalizeAnalysator(sonutil_analysator* analysator,
                                           peru::P<peru::IDynamicLibrary> library)
    : m_analysator(analysator), m_library(std::move(library)) {}

CNormalizeAnalysator::~CNormalizeAnalysator() { m_analysator->functions->destroy(m_analysator); }

int CNormalizeAnalysator::initialize(int32_t channels, int32_t bytesPerSample, int32_t sampleRate) {
    return m_analysator->functions->initialize(m_analysator, channels, bytesPerSample, sampleRate);
}

int CNormalizeAnalysator::analyze(const void* data, int32_t byteCount) {
    return m_analysator->functions->analyze(m_analysator, data, byteCount);
}

double CNormalizeAnalysator::getLevel() { return m_analysator->functions->getLevel(m_analysator); }

}  // namespace sonutilhandler
