// peru/win32/system_image_list.h: the numbered list of theme icons that
// "winsysicon" URIs and file types refer to.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "peru/object.h"
#include "peru/p.h"

namespace peru::win32 {

/// The system's small icons by index: each entry is a list of theme icon
/// names, most specific first, added on demand and kept for the life of the
/// process. Entry 0 is the generic document. A global object
/// (`getSystemImageList`); any thread, guarded by its own mutex.
class PERU_EXPORT CSystemImageList : public CObject {
public:
    CSystemImageList();
    ~CSystemImageList() override;

    /// The index of the entry of these names, added when new; -1 for no names.
    int32_t indexOf(const std::vector<std::string>& names);
    /// The names of an entry; empty for an index that has none.
    std::vector<std::string> namesAt(int32_t index) const;

private:
    mutable std::mutex m_lock;  // guards m_entries and m_indexes
    std::vector<std::vector<std::string>> m_entries;
    std::map<std::vector<std::string>, int32_t> m_indexes;
};

PERU_EXPORT const P<CSystemImageList>& getSystemImageList();

}  // namespace peru::win32
