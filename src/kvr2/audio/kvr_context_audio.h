// kvr2/audio/kvr_context_audio.h: `CKVRContextAudio`, the settings object of
// a plug-in handler.
#pragma once

#include <map>
#include <vector>

#include "kvr2/audio/i_kvr_context_audio.h"
#include "peru/object.h"

namespace kvr2::audio {

/// Starts with a memory manager (30 cache entries), base folders, a log
/// with the root "log", switch 1 on, switches 2 and 3 off and an empty mask.
/// Wire form (little-endian): switch1, switch2 (bytes), mask (int64), switch3,
/// u16 name count and the names, u16 section count, then per section in
/// ascending order its id (int32), a u16 entry count and key/value strings in
/// key order. Writing more than 65535 names, sections or entries raises
/// `peru::CError` before anything is written. Reading appends the names to
/// those held and merges the sections; a truncated form raises the stream's
/// error and changes nothing. Made with `create`; set up by one thread.
class KVR2_EXPORT CKVRContextAudio : public peru::CObject, public virtual IKVRContextAudio {
public:
    CKVRContextAudio();
    ~CKVRContextAudio() override;

    static peru::P<IKVRContextAudio> create();

    void setMemoryManager(const peru::P<peru::IMemoryManager>& manager) override;
    peru::P<peru::IMemoryManager> getMemoryManager() override { return m_memoryManager; }
    void setSwitch2(bool on) override { m_switch2 = on; }
    bool getSwitch2() override { return m_switch2; }
    void setSwitch1(bool on) override { m_switch1 = on; }
    bool getSwitch1() override { return m_switch1; }
    peru::P<common::IBaseDirectories> getBaseDirectories() override { return m_baseDirectories; }
    peru::P<common::ILogManager> getLogManager() override { return m_logManager; }
    void setLogManager(const peru::P<common::ILogManager>& logManager) override;
    peru::String getValue(int32_t section, const peru::IURI* item) override;
    void setValue(int32_t section, const peru::IURI* item, const peru::String& value) override;
    void addPluginName(const peru::String& name) override { m_pluginNames.push_back(name); }
    int32_t getPluginNameCount() override { return static_cast<int32_t>(m_pluginNames.size()); }
    peru::String getPluginName(int32_t index) override { return m_pluginNames.at(index); }
    void clearPluginNames() override { m_pluginNames.clear(); }
    bool hasTypes(int32_t mask) override;
    void setTypeMask(int64_t mask) override { m_typeMask = mask; }
    int64_t getTypeMask() override { return m_typeMask; }
    peru::P<peru::IBase> getAttachment() override { return m_attachment; }
    void setAttachment(const peru::P<peru::IBase>& attachment) override;
    bool getSwitch3() override { return m_switch3; }
    void setSwitch3(bool on) override { m_switch3 = on; }

    void write(peru::IDataOutStream* out) override;
    bool read(peru::IDataInStream* in) override;

private:
    /// Orders keys by character code, as the string compare operation does.
    struct SKeyOrder {
        bool operator()(const peru::String& first, const peru::String& second) const;
    };
    using TSection = std::map<peru::String, peru::String, SKeyOrder>;

    peru::P<peru::IMemoryManager> m_memoryManager;
    peru::P<common::IBaseDirectories> m_baseDirectories;
    peru::P<common::ILogManager> m_logManager;
    std::map<int32_t, TSection> m_values;
    std::vector<peru::String> m_pluginNames;
    peru::P<peru::IBase> m_attachment;
    bool m_switch1 = true;
    bool m_switch2 = false;
    int64_t m_typeMask = 0;
    bool m_switch3 = false;
};

}  // namespace kvr2::audio
