// peru/gui/win32/transferred_objects.cpp: the token table of offered objects.
#include "peru/gui/win32/transferred_objects.h"

#include <cstring>
#include <map>
#include <mutex>
#include <random>

#include "peru/system.h"

namespace peru::gui::win32 {

namespace {

struct STransferTable {
    std::mutex lock;  // guards objects and random
    std::map<uint64_t, P<IBase>> objects;
    std::mt19937_64 random{std::random_device{}()};
};

STransferTable& transferTable() {
    // Never freed: data objects may be released after static data is gone.
    static STransferTable* const table = new STransferTable;
    return *table;
}

}  // namespace

uint64_t offerTransferredObject(IBase* object) {
    STransferTable& table = transferTable();
    std::lock_guard<std::mutex> locked(table.lock);
    uint64_t token;
    do
        token = table.random();
    while (token == 0 || table.objects.count(token));
    table.objects.emplace(token, P<IBase>(object));
    return token;
}

void withdrawTransferredObject(uint64_t token) {
    P<IBase> object;  // released after the lock: its destructor may offer again
    STransferTable& table = transferTable();
    std::lock_guard<std::mutex> locked(table.lock);
    auto found = table.objects.find(token);
    if (found != table.objects.end()) {
        object = found->second;
        table.objects.erase(found);
    }
}

P<IBase> findTransferredObject(uint64_t token) {
    STransferTable& table = transferTable();
    std::lock_guard<std::mutex> locked(table.lock);
    auto found = table.objects.find(token);
    return found == table.objects.end() ? P<IBase>() : found->second;
}

void writeTransferredObjectPayload(const STransferredObjectPayload& payload, uint8_t* into) {
    std::memcpy(into, &payload.processId, 4);
    std::memcpy(into + 4, &payload.token, 8);
}

P<IBase> readTransferredObjectPayload(const uint8_t* bytes, size_t size) {
    if (!bytes || size != kTransferredObjectPayloadSize)
        return P<IBase>();
    STransferredObjectPayload payload;
    std::memcpy(&payload.processId, bytes, 4);
    std::memcpy(&payload.token, bytes + 4, 8);
    if (payload.processId != getSystem()->getProcessId())
        return P<IBase>();
    return findTransferredObject(payload.token);
}

}  // namespace peru::gui::win32
