// images/chunk_iterator.cpp: the cursor over a chunk area and its reactions
// to space inserted or removed anywhere in the file.
#include "images/chunk_iterator.h"

#include "images/little_endian.h"
#include "peru/file_error.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace chf {

namespace {
// Walks a sequence of chunks, each a 12-byte header (4 bytes of id, 8 of length) followed by its
// data, and opens the current chunk as a stream or a nested iterator. Open children sit in a
// linked list that holds no references; each child instead holds one on this iterator and unlinks
// itself on closing. When one child changes size, the iterator adjusts its cursor and the other
// children, then itself, and passes the change up to its holder.
constexpr int64_t kHeaderSize = 12;
}

CChunkIterator::CChunkIterator(IChunkHolder* holder, IStream* root, int64_t base, int64_t length)
    : CChunkStream(holder, root, base, length) {}

CChunkIterator::~CChunkIterator() = default;

void CChunkIterator::rewind() {
    m_position = 0;
    m_currentId = 0;
    m_currentLength = 0;
    m_currentHeaderPosition = 0;
    m_currentValid = false;
}

bool CChunkIterator::next() {
    // A valid cursor steps over its chunk: header at 0 and length 20 lead to 32. An invalid one
    // reads at the stored header position, which covers a rewound cursor and a chunk that has just
    // been removed.
    m_position = m_currentValid ? m_currentHeaderPosition + kHeaderSize + m_currentLength
                                : m_currentHeaderPosition;
    // Fewer than 12 remaining bytes cannot hold a header and count as the end of the area.
    if (m_position + kHeaderSize > m_length) {
        m_currentId = 0;
        m_currentLength = 0;
        m_currentHeaderPosition = m_position;
        m_currentValid = false;
        return false;
    }
    m_currentHeaderPosition = m_position;
    uint8_t header[kHeaderSize];
    // Reading advances this stream's own position to the first data byte of the chunk.
    read(header, int32_t(kHeaderSize));
    m_currentId = loadUInt32(header);
    m_currentLength = loadInt64(header + 4);
    // An open child may have grown or shrunk without having written its header yet.
    int64_t dataBase = m_base + m_currentHeaderPosition + kHeaderSize;
    for (CChunkStream* child = m_firstChild; child; child = child->m_nextSibling) {
        if (child->getBase() == dataBase) {
            m_currentLength = child->getLength();
            break;
        }
    }
    // Lengths come from the file: a chunk must fit in the area that holds it.
    if (m_currentLength < 0 || m_currentLength > m_length - m_currentHeaderPosition - kHeaderSize) {
        m_currentLength = 0;
        throw peru::CFileCorruptedError();
    }
    m_currentValid = true;
    return true;
}

void CChunkIterator::checkCurrent() const {
    if (!m_currentValid)
        throw peru::CInvalidObjectStateError(peru::String("no current chunk"), nullptr);
}

void CChunkIterator::link(CChunkStream* child) {
    // The new child goes to the front, so its previous link stays null; childClosed relies on that
    // to recognise the head.
    child->m_nextSibling = m_firstChild;
    if (m_firstChild)
        m_firstChild->m_previousSibling = child;
    m_firstChild = child;
}

CChunkStream* CChunkIterator::openChunkStream() {
    checkCurrent();
    auto* child = new CChunkStream(this, m_root, m_base + m_currentHeaderPosition + kHeaderSize,
                                   m_currentLength);
    link(child);
    return child;
}

CChunkIterator* CChunkIterator::openChunkIterator() {
    checkCurrent();
    auto* child = new CChunkIterator(this, m_root, m_base + m_currentHeaderPosition + kHeaderSize,
                                     m_currentLength);
    link(child);
    return child;
}

void CChunkIterator::childClosed(CChunkStream* child) {
    if (child->m_previousSibling)
        child->m_previousSibling->m_nextSibling = child->m_nextSibling;
    else if (m_firstChild == child)
        m_firstChild = child->m_nextSibling;
    if (child->m_nextSibling)
        child->m_nextSibling->m_previousSibling = child->m_previousSibling;
    child->m_nextSibling = nullptr;
    child->m_previousSibling = nullptr;
}

// The cursor is relative to this stream's first byte: only changes inside the
// area move it (a change before the area moves the base instead).
void CChunkIterator::spaceInserted(CChunkStream* source, int64_t position, int64_t count) {
    // Positions in these notices are absolute in the root, so the header is made absolute too,
    // using the base before the last call below may move it.
    int64_t header = m_base + m_currentHeaderPosition;
    if (position >= m_base) {
        if (m_currentValid) {
            // With the header at 120 and length 30, the data spans 132 to 162. Space inserted at
            // 120 pushes the chunk on, while space at 132 or at 162 makes it longer.
            if (position <= header)
                m_currentHeaderPosition += count;
            else if (position >= header + kHeaderSize &&
                     position <= header + kHeaderSize + m_currentLength)
                m_currentLength += count;
        } else if (header >= position) {
            m_currentHeaderPosition += count;
        }
    }
    // The source is skipped because it updates its own length. The others get a null source, which
    // stops them from reporting the change back up to this iterator.
    for (CChunkStream* child = m_firstChild; child; child = child->m_nextSibling) {
        if (child != source)
            child->spaceInserted(nullptr, position, count);
    }
    CChunkStream::spaceInserted(source, position, count);
}

void CChunkIterator::spaceRemoved(CChunkStream* source, int64_t position, int64_t count) {
    int64_t header = m_base + m_currentHeaderPosition;
    if (position >= m_base) {
        if (m_currentValid) {
            if (position < header) {
                m_currentHeaderPosition -= count;
            } else if (position == header) {
                // Removal starting at the header is taken as removal of the whole chunk. The
                // header position stays, so next() reads the chunk that slid into its place.
                m_currentId = 0;
                m_currentLength = 0;
                m_currentValid = false;
            } else if (position >= header + kHeaderSize &&
                       position <= header + kHeaderSize + m_currentLength) {
                m_currentLength -= count;
            }
        } else if (header >= position) {
            m_currentHeaderPosition -= count;
        }
    }
    for (CChunkStream* child = m_firstChild; child; child = child->m_nextSibling) {
        if (child != source)
            child->spaceRemoved(nullptr, position, count);
    }
    // The base call comes last: it changes this area's own base and length and informs the holder,
    // naming this iterator as the source.
    CChunkStream::spaceRemoved(source, position, count);
}

}  // namespace chf
