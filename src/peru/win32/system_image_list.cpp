// peru/win32/system_image_list.cpp: icon names by index.
#include "peru/win32/system_image_list.h"

#include "peru/global_obj_factory.h"

namespace peru::win32 {

namespace {

P<CSystemImageList> createSystemImageList() { return newObject<CSystemImageList>(); }

}  // namespace

CSystemImageList::CSystemImageList() { indexOf({"text-x-generic"}); }

CSystemImageList::~CSystemImageList() = default;

int32_t CSystemImageList::indexOf(const std::vector<std::string>& names) {
    if (names.empty())
        return -1;
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_indexes.find(names);
    if (found != m_indexes.end())
        return found->second;
    const auto index = int32_t(m_entries.size());
    m_entries.push_back(names);
    m_indexes.emplace(names, index);
    return index;
}

std::vector<std::string> CSystemImageList::namesAt(int32_t index) const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (index < 0 || size_t(index) >= m_entries.size())
        return {};
    return m_entries[size_t(index)];
}

const P<CSystemImageList>& getSystemImageList() {
    static char key;
    return getGlobalObject<CSystemImageList>(&key, &createSystemImageList);
}

}  // namespace peru::win32
