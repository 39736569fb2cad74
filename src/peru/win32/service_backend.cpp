// peru/win32/service_backend.cpp: the platform's answer: no services.
#include "peru/win32/service_backend.h"

#include "peru/win32/os/service_trace.h"

namespace peru::win32 {

namespace {

class CUnavailableServiceBackend : public IServiceBackend {
public:
    uint32_t connect(bool) override { return kErrorCallNotImplemented; }
    uint32_t openService(const String&, bool) override { return kErrorCallNotImplemented; }
    uint32_t queryStatus(const String&, SServiceStatus&) override {
        return kErrorCallNotImplemented;
    }
    uint32_t startService(const String&) override { return kErrorCallNotImplemented; }
    uint32_t stopService(const String&) override { return kErrorCallNotImplemented; }
    uint32_t listActiveDependants(const String&, std::vector<String>&) override {
        return kErrorCallNotImplemented;
    }
    void sleep(uint32_t) override {}
    uint64_t ticks() override { return 0; }
    void debugOutput(const std::string& line) override { os::writeServiceTrace(line); }
};

}  // namespace

std::shared_ptr<IServiceBackend> createPlatformServiceBackend() {
    return std::make_shared<CUnavailableServiceBackend>();
}

}  // namespace peru::win32
