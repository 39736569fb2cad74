#include "peru/win32/item_id_list.h"

#include "peru/object_error.h"

namespace peru::win32 {

namespace {

size_t readSize(const CItemIDList::Bytes& raw, size_t offset) {
    return raw[offset] | (static_cast<size_t>(raw[offset + 1]) << 8);
}

}  // namespace

CItemIDList::CItemIDList(const uint8_t* raw, size_t size) {
    size_t offset = 0;
    for (;;) {
        if (raw == nullptr || offset + 2 > size)
            throw CInvalidArgError(u"raw", u"CItemIDList");
        size_t cb = raw[offset] | (static_cast<size_t>(raw[offset + 1]) << 8);
        if (cb == 0)
            break;
        if (cb < 2 || offset + cb > size)
            throw CInvalidArgError(u"raw", u"CItemIDList");
        offset += cb;
    }
    m_raw.assign(raw, raw + offset + 2);
}

CItemIDList::CItemIDList(const CItemIDList& other) : CObject(), m_raw(other.m_raw) {}

std::vector<size_t> CItemIDList::itemOffsets() const {
    std::vector<size_t> offsets;
    if (isNull())
        return offsets;
    for (size_t offset = 0; readSize(m_raw, offset) != 0; offset += readSize(m_raw, offset)) {
        offsets.push_back(offset);
    }
    return offsets;
}

int32_t CItemIDList::getItemCount() const { return static_cast<int32_t>(itemOffsets().size()); }

CItemIDList::Bytes CItemIDList::getItemData(int32_t index) const {
    std::vector<size_t> offsets = itemOffsets();
    if (index < 0 || static_cast<size_t>(index) >= offsets.size()) {
        throw CInvalidArgError(u"index", u"CItemIDList::getItemData");
    }
    size_t offset = offsets[index];
    return Bytes(m_raw.begin() + offset + 2, m_raw.begin() + offset + readSize(m_raw, offset));
}

void CItemIDList::appendItem(const Bytes& data) {
    if (data.size() > 0xFFFF - 2)
        throw CInvalidArgError(u"data", u"CItemIDList::appendItem");
    if (isNull())
        m_raw.assign(2, 0);
    size_t cb = data.size() + 2;
    Bytes item{static_cast<uint8_t>(cb & 0xFF), static_cast<uint8_t>(cb >> 8)};
    item.insert(item.end(), data.begin(), data.end());
    m_raw.insert(m_raw.end() - 2, item.begin(), item.end());
}

void CItemIDList::append(const CItemIDList& other) {
    if (isNull())
        m_raw.assign(2, 0);
    if (other.isNull())
        return;
    Bytes items(other.m_raw.begin(), other.m_raw.end() - 2);
    m_raw.insert(m_raw.end() - 2, items.begin(), items.end());
}

bool CItemIDList::removeLast() {
    std::vector<size_t> offsets = itemOffsets();
    if (offsets.empty())
        return false;
    m_raw.erase(m_raw.begin() + offsets.back(), m_raw.end() - 2);
    return true;
}

P<CItemIDList> CItemIDList::clone() const { return newObject<CItemIDList>(*this); }

bool CItemIDList::split(P<CItemIDList>& parent, P<CItemIDList>& last) const {
    parent = newObject<CItemIDList>();
    last = newObject<CItemIDList>();
    parent->m_raw.assign(2, 0);
    last->m_raw.assign(2, 0);
    int32_t count = getItemCount();
    if (count == 0)
        return false;
    parent->m_raw = m_raw;
    parent->removeLast();
    last->appendItem(getItemData(count - 1));
    return true;
}

}  // namespace peru::win32
