// A "remote" test file system for the editor's tests: items of another file system, served
// from local files, that the editor must copy before reading (URIs "remote:<local path>").
#pragma once

#include <string>

#include "peru/file_system_manager.h"
#include "peru/stream_manager.h"
#include "peru/uri.h"
#include "peru/win32/disk_stream_factory.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/wxutil/wx_string.h"

namespace med_test {

inline peru::P<peru::IURI> localOfRemote(const peru::IURI* uri) {
    return peru::win32::toFileURI(wxutil::toWxString(uri->getPath()).utf8_string(),
                                  uri->isFolder());
}

class CRemoteFiles : public peru::win32::CFileSystem {
public:
    bool isURISupported(const peru::IURI* uri) override { return uri && uri->isScheme(u"remote"); }
    peru::P<peru::IFileObject> getFileObject(const peru::IURI* uri) override {
        return CFileSystem::getFileObject(localOfRemote(uri).get());
    }
};

class CRemoteStreams : public peru::win32::CDiskStreamFactory {
public:
    peru::P<peru::IInStream> createInStream(const peru::IURI* uri, int32_t shareMode) override {
        if (!uri || !uri->isScheme(u"remote"))
            return nullptr;
        return CDiskStreamFactory::createInStream(localOfRemote(uri).get(), shareMode);
    }
};

/// Adds both to the process's managers for its lifetime.
class CRemoteFileSystem {
public:
    CRemoteFileSystem() {
        peru::getFileSystemManager()->addFileSystem(m_files.get());
        peru::getStreamManager()->addStreamFactory(m_streams.get());
    }
    ~CRemoteFileSystem() {
        peru::getFileSystemManager()->removeFileSystem(m_files.get());
        peru::getStreamManager()->removeStreamFactory(m_streams.get());
    }
    CRemoteFileSystem(const CRemoteFileSystem&) = delete;
    CRemoteFileSystem& operator=(const CRemoteFileSystem&) = delete;

    /// The remote URI of a local file.
    static peru::P<peru::IURI> uriOf(const std::string& localPath) {
        return peru::makeURI(peru::String("remote"), peru::win32::fromLocal(localPath),
                             peru::String(peru::SNull()), peru::String(peru::SNull()),
                             peru::String(peru::SNull()), peru::String(peru::SNull()),
                             peru::String(peru::SNull()));
    }

private:
    peru::P<CRemoteFiles> m_files = peru::newObject<CRemoteFiles>();
    peru::P<CRemoteStreams> m_streams = peru::newObject<CRemoteStreams>();
};

}  // namespace med_test
