// brm/filesystem/bluray/videofile.cpp: one movie's files in the BDMV tree.
#include "brm/filesystem/bluray/videofile.h"

#include <string>

#include "brm/ffmpeg05_meta/ffmpeg05_metadata.h"
#include "brm/filesystem/bluray/clip_values.h"
#include "brm/filesystem/bluray/output_files.h"
#include "brm/filesystem/error.h"
#include "peru/i_system.h"
#include "peru/object_error.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"

namespace brm::filesystem::bluray {

namespace {

/// The metadata reader takes its path as wide characters: one code point each.
std::wstring widePathOf(const peru::String& path) {
    std::wstring wide;
    for (int i = 0; i < path->getLength(); ++i)
        wide += wchar_t(path->getChar(i));
    return wide;
}

}  // namespace

// The const is cast away because the member pointer is to a non-const `IURI`. The list of created
// files belongs to the caller as well, which is how it learns what `write` has made.
CVideofile::CVideofile(const peru::String& clipName, const peru::IURI* streamUri,
                       peru::IArray* createdFiles, bool background)
    : m_clipName(clipName), m_streamUri(const_cast<peru::IURI*>(streamUri)),
      m_background(background), m_createdFiles(createdFiles) {}

CVideofile::~CVideofile() = default;

double CVideofile::getChapterTime(int32_t index) {
    // With three chapters the indices 0 to 2 pass; without chapters every index raises.
    if (index < 0 || size_t(index) >= m_chapters.size())
        throw peru::CInvalidArgError(peru::String("index"), peru::String("getChapterTime"), this);
    return m_chapters[size_t(index)];
}

// Has to be called before `write`, which raises when no metadata URI is set.
void CVideofile::setMetadataUri(const peru::IURI* uri) {
    m_metadataUri = const_cast<peru::IURI*>(uri);
}

void CVideofile::write(const peru::IURI* outputFolder) {
    const peru::String metadataPath =
        m_metadataUri ? peru::uriToPathViaSystem(m_metadataUri.get(), 0) : peru::String("");
    ffmpeg05_meta::CFfmpeg05Metadata metadata;
    // Without a URI the reader is not asked at all, and the failure takes the same path as an
    // unreadable file, with an empty path in the message.
    if (!m_metadataUri || !metadata.read(widePathOf(metadataPath).c_str())) {
        const wchar_t* reason = metadata.getErrorText();
        // The cast reads the wide text as UTF-32, so it relies on `wchar_t` being 32 bits wide.
        throw CError("could not read metadata for videofile: " + metadataPath,
                     "error reading metadata\n\n" +
                         peru::String::fromUTF32(reinterpret_cast<const char32_t*>(reason), -1));
    }

    // Both structure files are written before the stream is touched, so an error in building or
    // writing them leaves the stream where it was. Chapters go into the playlist only.
    writeStructureFile(*buildClipInfo(metadata), outputFolder, "CLIPINF/" + m_clipName + ".clpi",
                       m_createdFiles.get());
    writeStructureFile(*buildPlayList(metadata, m_clipName, m_chapters), outputFolder,
                       "PLAYLIST/" + m_clipName + ".mpls", m_createdFiles.get());

    const peru::String stream = "BDMV/STREAM/" + m_clipName + ".m2ts";
    // The stream is listed after the move has succeeded, so a failed move adds no entry.
    // `m_streamUri` is not updated: `getStreamUri` still gives the old place afterwards.
    peru::getSystem()->moveFile(m_streamUri.get(), outputFileURI(outputFolder, stream).get(), true);
    addCreated(m_createdFiles.get(), stream);
}

peru::P<CVideofile> createVideofile(const peru::String& clipName, const peru::IURI* streamUri,
                                    peru::IArray* createdFiles, bool background) {
    return peru::newObject<CVideofile>(clipName, streamUri, createdFiles, background);
}

}  // namespace brm::filesystem::bluray
