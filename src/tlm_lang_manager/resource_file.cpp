/*
 * Opens a language file as a chunk file, checks its type name and copies the header chunks into
 * members; the string table follows only when asked for. Both public read methods share one path
 * and differ in that last step. Chunks are found by moving the file's single cursor, so each
 * reading step rewinds it first and opens a chunk while the cursor stands on it.
 */
#include "tlm_lang_manager/resource_file.h"

#include <cstring>

#include "images/chunk_file.h"
#include "images/peru_file_stream.h"
#include "peru/file_error.h"
#include "peru/i_stream_manager.h"
#include "peru/stream_manager.h"
#include "peru/uri_to_path.h"

namespace tlm_lang {

namespace {

// Packs the first letter into the lowest byte, so "lang" becomes 0x676E616C. The array size of 5
// admits four letters and the terminator; a literal of another length does not compile.
constexpr uint32_t chunkId(const char (&id)[5]) {
    return uint32_t(uint8_t(id[0])) | uint32_t(uint8_t(id[1])) << 8 |
           uint32_t(uint8_t(id[2])) << 16 | uint32_t(uint8_t(id[3])) << 24;
}

// Other readers may have the file open for reading too.
constexpr int32_t kShareRead = 1;

constexpr uint32_t kLang = chunkId("lang");
constexpr uint32_t kApid = chunkId("apid");
constexpr uint32_t kCmnt = chunkId("cmnt");
constexpr uint32_t kXdid = chunkId("xdid");
constexpr uint32_t kVers = chunkId("vers");
constexpr uint32_t kRsid = chunkId("RSID");
constexpr uint32_t kStmp = chunkId("STMP");
constexpr uint32_t kData = chunkId("data");

// Holds one reference of a chunk-file object and releases it.
template <class T>
class TChunkRef {
public:
    // Takes over the reference the caller holds and adds none, so the object must not be released
    // elsewhere on the caller's behalf.
    explicit TChunkRef(T* object) : m_object(object) {}
    ~TChunkRef() {
        if (m_object)
            m_object->release();
    }
    // A copy would release the same reference twice.
    TChunkRef(const TChunkRef&) = delete;
    TChunkRef& operator=(const TChunkRef&) = delete;
    T* operator->() const { return m_object; }
    T* get() const { return m_object; }

private:
    T* m_object;
};

// Moves the cursor to the first top-level chunk of the id; false when none.
bool findFirst(chf::CChunkIterator* chunks, uint32_t id) {
    // Starting over on each search lets the wanted chunks stand in any order. On success the
    // cursor stays on the chunk, ready for the caller to open it.
    chunks->rewind();
    while (chunks->next())
        if (chunks->getCurrentId() == id)
            return true;
    return false;
}

}  // namespace

void CResourceFile::readHeaderOnly(const char16_t* path) { read(path, false); }

void CResourceFile::readStringTables(const char16_t* path) { read(path, true); }

void CResourceFile::read(const char16_t* path, bool withStringTables) {
    peru::P<peru::IURI> uri = peru::pathToURIViaSystem(peru::String(path));
    // Declared in the order of use: locals are destroyed in reverse, so the chunk file goes first,
    // then its root stream, then the stream below both.
    auto stream = peru::getStreamManager()->createSeekableInStreamOrRaise(uri.get(), kShareRead);
    TChunkRef<chf::CPeruFileStream> root(new chf::CPeruFileStream(stream.get()));
    TChunkRef<chf::CChunkFile> file(chf::openChunkFile(root.get()));
    if (std::strcmp(file->getTypeName(), "URESFILE") != 0)
        throw peru::CFileFormatNotSupportedError(uri.get());
    readHeader(file.get());
    if (withStringTables)
        readTables(file.get());
}

void CResourceFile::readHeader(chf::CChunkFile* file) {
    m_languageTag = CResString();
    m_languageText = CResString();
    m_countryText = CResString();
    m_applicationId = CResString();
    m_applicationText = CResString();
    m_comment = CResString();
    m_version = 0;

    // "lang" may only follow "RSID" chunks.
    file->rewind();
    while (file->next()) {
        uint32_t id = file->getCurrentId();
        if (id == kLang) {
            TChunkRef<chf::CChunkStream> data(file->openChunkStream());
            m_languageTag.read(data.get());
            m_languageText.read(data.get());
            m_countryText.read(data.get());
            break;
        }
        // A chunk other than "RSID" ends the search, so a "lang" chunk further on is not used and
        // the three language texts stay null.
        if (id != kRsid)
            break;
    }
    if (findFirst(file, kApid)) {
        TChunkRef<chf::CChunkStream> data(file->openChunkStream());
        m_applicationId.read(data.get());
        m_applicationText.read(data.get());
    }
    if (findFirst(file, kCmnt)) {
        TChunkRef<chf::CChunkStream> data(file->openChunkStream());
        m_comment.read(data.get());
    }
    if (findFirst(file, kXdid)) {
        TChunkRef<chf::CChunkStream> data(file->openChunkStream());
        // Taken as signed: a count with the top bit set is negative and reads no entries.
        int32_t count = int32_t(readUInt32(data.get()));
        if (count > 0)
            requireRemaining(data.get(), uint64_t(count) * 8);
        for (int32_t i = 0; i < count; ++i) {
            CResString key, value;
            key.read(data.get());
            value.read(data.get());
            if (key.isNull())
                continue;
            // A value without text removes what an earlier entry stored under the key; a later
            // value with text replaces it.
            if (value.isNull())
                m_dictionary.erase(key.getText());
            else
                m_dictionary[key.getText()] = std::move(value);
        }
    }
    if (findFirst(file, kVers)) {
        TChunkRef<chf::CChunkStream> data(file->openChunkStream());
        m_version = readUInt32(data.get());
    }
    file->rewind();
}

// Looks inside each "STMP" chunk for its first "data" chunk. Reading a table clears it first, so
// with several such chunks the last one's entries remain.
void CResourceFile::readTables(chf::CChunkFile* file) {
    file->rewind();
    while (file->next()) {
        if (file->getCurrentId() != kStmp)
            continue;
        TChunkRef<chf::CChunkIterator> children(file->openChunkIterator());
        if (findFirst(children.get(), kData)) {
            TChunkRef<chf::CChunkStream> data(children->openChunkStream());
            m_stringTable.read(data.get());
        }
    }
    file->rewind();
}

const CResString& CResourceFile::getHeaderValue(const char16_t* key) {
    // The lookup inserts a missing key, which is why the method is not const. The reference stays
    // valid while the entry is in the dictionary, as later insertions do not move map nodes.
    return m_dictionary[key ? key : u""];
}

// The pointer belongs to the dictionary entry or is a static empty text, so copy it before this
// object goes away.
const char16_t* CResourceFile::getAuthor() {
    return getHeaderValue(u"TLM_LANG_AUTHOR").getTextOrEmpty();
}

}  // namespace tlm_lang
