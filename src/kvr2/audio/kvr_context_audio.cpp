// kvr2/audio/kvr_context_audio.cpp: the settings object of a plug-in
// handler and its wire form.
#include "kvr2/audio/kvr_context_audio.h"

#include "kvr2/common/base_directories.h"
#include "kvr2/common/log_manager.h"
#include "peru/exception.h"
#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/i_string.h"
#include "peru/memory_manager.h"
#include "peru/string_format.h"
#include "peru/uri_to_path.h"

namespace kvr2::audio {

namespace {

// Keeps the settings of a plug-in handler and moves them through a stream. Values are held per
// section in sorted maps whose keys are local paths made from URIs, so `setValue` and `getValue`
// must convert in the same way. `write` checks the counts before its first output, and `read`
// collects into locals before it merges into the fields. Memory manager, base folders, log manager
// and attachment stay out of the stream.
constexpr size_t kMaxCount = 0xFFFF;

/// Counts travel as 16 bits: a longer list cannot be written whole.
void checkCount(size_t count, const char* what) {
    // 65535 passes. Without the check 65536 would be cast to a 16-bit 0, and the reader would take
    // the items that follow for the next fields.
    if (count > kMaxCount) {
        peru::CStringFormat format("CKVRContextAudio: cannot serialize %d %s (at most 65535)");
        format.doInt(static_cast<int64_t>(count));
        format.doString(peru::String(what));
        throw peru::CError(format.toString());
    }
}

// Sole source of the keys in `m_values`: URIs that give the same path share one entry.
peru::String localPathOf(const peru::IURI* item) {
    return peru::uriToPathViaSystem(item, peru::kUriToPathFallback);
}

}  // namespace

bool CKVRContextAudio::SKeyOrder::operator()(const peru::String& first,
                                             const peru::String& second) const {
    // Strictly less, as `std::map` demands: equal strings answer false both ways and so count as
    // one key. This order is also the order in which `write` sends the entries.
    return first->compare(second.get()) < 0;
}

CKVRContextAudio::CKVRContextAudio()
    : m_memoryManager(peru::CMemoryManager::create()),
      m_baseDirectories(peru::newObject<common::CBaseDirectories>()),
      m_logManager(peru::newObject<common::CLogManager>(peru::String("log"))) {}

// Matches the reverse of the declaration order; the explicit resets keep it if the fields are ever
// rearranged. The memory manager goes last, after the parts that might still use it.
CKVRContextAudio::~CKVRContextAudio() {
    // The order in which the parts go.
    m_attachment = nullptr;
    m_pluginNames.clear();
    m_values.clear();
    m_logManager = nullptr;
    m_baseDirectories = nullptr;
    m_memoryManager = nullptr;
}

peru::P<IKVRContextAudio> CKVRContextAudio::create() { return peru::newObject<CKVRContextAudio>(); }

void CKVRContextAudio::setMemoryManager(const peru::P<peru::IMemoryManager>& manager) {
    m_memoryManager = manager;
}

void CKVRContextAudio::setLogManager(const peru::P<common::ILogManager>& logManager) {
    m_logManager = logManager;
}

void CKVRContextAudio::setAttachment(const peru::P<peru::IBase>& attachment) {
    m_attachment = attachment;
}

peru::String CKVRContextAudio::getValue(int32_t section, const peru::IURI* item) {
    // Looks up with `find`, since `operator[]` would add an empty section that `write` would then
    // send. A missing section and a missing entry both give a null string.
    auto found = m_values.find(section);
    if (found == m_values.end())
        return peru::String(peru::SNull());
    auto value = found->second.find(localPathOf(item));
    if (value == found->second.end())
        return peru::String(peru::SNull());
    return value->second;
}

void CKVRContextAudio::setValue(int32_t section, const peru::IURI* item,
                                const peru::String& value) {
    // Creates the section on first use and replaces an earlier value for the same path.
    m_values[section][localPathOf(item)] = value;
}

bool CKVRContextAudio::hasTypes(int32_t mask) {
    // All wanted bits must be set: with a type mask of 5, a mask of 4 answers true and 6 false. A
    // mask of 0 is always true. A negative mask also asks for the upper 32 bits, through the sign
    // extension.
    const int64_t wanted = mask;  // sign-extended
    return (m_typeMask & wanted) == wanted;
}

void CKVRContextAudio::write(peru::IDataOutStream* out) {
    checkCount(m_pluginNames.size(), "plug-in names");
    checkCount(m_values.size(), "sections");
    for (const auto& section : m_values)
        checkCount(section.second.size(), "entries");

    out->writeBool(m_switch1);
    out->writeBool(m_switch2);
    out->writeInt64(m_typeMask);
    out->writeBool(m_switch3);
    out->writeUInt16(static_cast<uint16_t>(m_pluginNames.size()));
    for (const peru::String& name : m_pluginNames)
        out->writeString(name);
    out->writeUInt16(static_cast<uint16_t>(m_values.size()));
    for (const auto& [id, entries] : m_values) {
        out->writeInt32(id);
        out->writeUInt16(static_cast<uint16_t>(entries.size()));
        for (const auto& [key, value] : entries) {
            out->writeString(key);
            out->writeString(value);
        }
    }
}

bool CKVRContextAudio::read(peru::IDataInStream* in) {
    // Everything is read first, so that a cut-off form changes nothing.
    const bool switch1 = in->readBool();
    const bool switch2 = in->readBool();
    const int64_t typeMask = in->readInt64();
    const bool switch3 = in->readBool();
    // The 16-bit count sizes the list, so it holds at most 65535 names.
    std::vector<peru::String> names(in->readUInt16());
    for (peru::String& name : names)
        name = in->readString();
    std::map<int32_t, TSection> values;
    for (uint16_t sections = in->readUInt16(); sections > 0; --sections) {
        // A section id that comes twice continues the same map, and for a repeated key the later
        // value wins.
        TSection& entries = values[in->readInt32()];
        for (uint16_t count = in->readUInt16(); count > 0; --count) {
            peru::String key = in->readString();
            entries[key] = in->readString();
        }
    }

    m_switch1 = switch1;
    m_switch2 = switch2;
    m_typeMask = typeMask;
    m_switch3 = switch3;
    // From here on only held state changes. Names are appended without a test for duplicates, so
    // reading the same form twice lists them twice.
    m_pluginNames.insert(m_pluginNames.end(), names.begin(), names.end());
    for (auto& [id, entries] : values) {
        TSection& held = m_values[id];
        // Incoming values replace held ones with the same key; other held entries stay.
        for (auto& [key, value] : entries)
            held[key] = value;
    }
    return true;
}

}  // namespace kvr2::audio
