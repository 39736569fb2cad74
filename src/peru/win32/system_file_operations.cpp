// peru/win32/system_file_operations.cpp: the file and folder operations of
// the system object. "file" URIs are served over the local file system's
// helpers; other URIs go to the file-system manager.
#include "peru/win32/system.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#include "peru/close_quietly.h"
#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/file_system_manager.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/localize.h"
#include "peru/object_error.h"
#include "peru/stream_manager.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/win32/error_text.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/os/file_tree.h"
#include "peru/win32/os/temp_file.h"
#include "peru/win32/os/thread.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {

namespace {

// Carries out the file and folder operations, choosing the route by URI scheme. For "file" URIs
// the existence and size queries and the moves work on local paths through the os helpers, while
// other schemes, and all plain copies and deletions, go to the file-system manager. Unique entries
// and local copies claim a name by creating it exclusively, retrying while it is taken, instead of
// testing first. Failed moves raise an error that names both ends, and copyFileLocal deletes its
// target when the copy fails or is cancelled. Nothing here takes the object's lock.
constexpr int kUniqueNameAttempts = 10000;
constexpr int32_t kLocalCopyBufferSize = 65536;
constexpr uint32_t kStalledStreamWaitMs = 250;
/// Files made for the user (unique files) get the umask's permissions;
/// temporary ones live in the private temporary folder.
constexpr unsigned kUserFileMode = 0666;

// A null URI is accepted and is not a file, so callers that branch on this hand null on to the
// file-system manager.
bool isFileScheme(const IURI* uri) { return uri != nullptr && uri->isScheme(u"file"); }

bool isEmptyURI(const IURI* uri) { return uri == nullptr || uri->isEmpty(); }

/// Refuses a part of a single name that would reach another folder.
void requireNamePart(const String& text, const char16_t* argument, const char16_t* method) {
    std::string bytes = toUTF8Bytes(text);
    // A zero byte would end the path early in the system call. The ".." test looks anywhere in the
    // text, so "a..b" is refused as well.
    if (bytes.find('/') != std::string::npos || bytes.find('\0') != std::string::npos ||
        bytes.find("..") != std::string::npos) {
        throw CInvalidArgError(String(argument), String(method));
    }
}

CFileError moveError(const char16_t* key, const char16_t* defaultText, const IURI* source,
                     const IURI* target) {
    // Both URIs are dereferenced, so neither may be null.
    String text = localize(String(key), String(defaultText))
                      .replace(u"%SRC%", source->getDescription())
                      .replace(u"%DEST%", target->getDescription());
    return CFileError(text, nullptr);
}

CFileError moveFileError(const IURI* source, const IURI* target) {
    return moveError(u"peru.CSystem.MoveFileFailed", u"Error moving file '%SRC%' to '%DEST%'.",
                     source, target);
}

CFileError moveFolderError(const IURI* source, const IURI* target) {
    return moveError(u"peru.CSystem.MoveFolderFailed",
                     u"Error moving folder '%SRC%' to '%DEST%'.", source, target);
}

/// True when `inner` is `outer` or lies below it (both normalised paths).
bool isSameOrBelow(const std::string& inner, const std::string& outer) {
    if (inner == outer)
        return true;
    // The added slash keeps siblings apart: "/a/bc" does not start with "/a/b/", so it is not
    // below "/a/b". The root stays "/", since no normalised path starts with "//".
    std::string prefix = outer == "/" ? outer : outer + "/";
    return inner.compare(0, prefix.size(), prefix) == 0;
}

std::string hexName(const std::string& prefix, uint32_t number, const std::string& suffix) {
    // Eight digits and the terminator. The zero padding keeps the length fixed: prefix "x-",
    // number 31 and suffix ".tmp" give "x-0000001F.tmp".
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", number);
    return prefix + digits + suffix;
}

/// Makes "<prefix><8 hex digits><suffix>" in the folder, a file or a
/// folder, trying random numbers while names are taken.
P<IURI> makeUniqueEntry(const IURI* folder, const String& prefix, const String& suffix,
                        bool makeFolder) {
    const char16_t* method = makeFolder ? u"CSystem::createUniqueFolder"
                                        : u"CSystem::createUniqueFile";
    if (isEmptyURI(folder))
        throw CInvalidArgError(String(u"folder"), String(method));
    requireNamePart(prefix, u"prefix", method);
    requireNamePart(suffix, u"suffix", method);
    std::string folderPath = toLocalPath(folder);
    // The root already ends in a slash and must not get a second one.
    std::string base = folderPath == "/" ? folderPath : folderPath + "/";
    std::string prefixBytes = toUTF8Bytes(prefix);
    std::string suffixBytes = toUTF8Bytes(suffix);
    std::random_device seed;
    std::mt19937 numbers(seed());
    // Starts as "taken" so that the loop is entered. An error other than EEXIST ends it at once,
    // as another name would not help there.
    int error = EEXIST;
    for (int attempt = 0; attempt < kUniqueNameAttempts && error == EEXIST; ++attempt) {
        std::string path = base + hexName(prefixBytes, numbers(), suffixBytes);
        // Creating the entry is itself the test whether the name is free, so two callers cannot
        // both receive the same name.
        error = makeFolder ? os::makeFolder(path) : os::createNewFile(path, kUserFileMode);
        if (error == 0)
            return toFileURI(path, makeFolder);
    }
    // Names that stay taken, or a folder that refuses new entries (a
    // missing folder raises `CFileNotFoundError` naming it).
    String text = makeFolder ? localize(u"peru.CSystem.CreateUniqueFolderFailed",
                                        u"Error creating unique folder name.")
                             : localize(u"peru.CSystem.CreateUniqueFileFailed",
                                        u"Error creating unique file name.");
    P<IURI> context = folder->clone();
    // Reached with EEXIST after 10000 taken names or with the first other error. No return
    // follows, so this call has to throw.
    raiseWin32Error(static_cast<uint32_t>(error), text + u" %ERRORDESC%", context.get());
}

/// The file-name characters that no name may hold on the system's volumes
/// (those of the most restrictive ones), each replaced by `replacement`.
std::string checkedFileName(const std::string& name, char replacement) {
    std::string checked;
    // Read as unsigned, because the bytes of a non-ASCII UTF-8 character could be negative as
    // plain char and would then count as below 32. With "_" as replacement, "a:b?.txt" gives
    // "a_b_.txt".
    for (unsigned char c : name) {
        bool refused = c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                       c == '"' || c == '<' || c == '>' || c == '|';
        checked += refused ? replacement : static_cast<char>(c);
    }
    return checked;
}

/// The path of a document below another base, as one "file" path: the
/// characters that file names refuse are written "_" and two hexadecimal
/// digits (":" gives "_3A"), and "%" becomes "_".
std::string checkedRelativePath(const std::string& path) {
    std::string checked;
    // The slash is not among the refused characters here, unlike in checkedFileName, because it
    // separates the folders of the path. "a%20b:c" gives "a_20b_3Ac".
    for (unsigned char c : path) {
        bool refused = c < 32 || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
                       c == '<' || c == '>' || c == '|';
        if (c == '%') {
            checked += '_';
        } else if (refused) {
            // Room for "_", two digits and the terminator.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "_%02X", c);
            checked += escaped;
        } else {
            checked += static_cast<char>(c);
        }
    }
    return checked;
}

bool isAbsoluteFolder(const IURI* uri) {
    // The null test comes first, so an absent base simply gives false.
    return uri != nullptr && !uri->isEmpty() && uri->isFolder() && !uri->isRelative();
}

}  // namespace

P<IURI> CSystem::getAssociatedExecutable(const IURI* uri) {
    String path = uriToPath(uri, false);
    // A URI without a local path has no associated program, and the answer is null, not an error.
    if (path->isNull() || path->isEmpty())
        return nullptr;
    std::string program = os::describeContent(toUTF8Bytes(path), false).programPath;
    return program.empty() ? nullptr : toFileURI(program, false);
}

P<IURI> CSystem::createUniqueFile(const IURI* folder, const String& prefix,
                                  const String& suffix) {
    // A missing folder is made first. An empty URI is passed over here and refused by
    // makeUniqueEntry, which names the argument; false lets a folder made by someone else in
    // between pass.
    if (!isEmptyURI(folder) && !isFolder(folder))
        createFolder(folder, false);
    return makeUniqueEntry(folder, prefix, suffix, false);
}

P<IURI> CSystem::createTempFolder(const String& prefix, const String& suffix) {
    P<IURI> folder = getTempFolder();
    return createUniqueFolder(folder.get(), prefix, suffix);
}

P<IURI> CSystem::createUniqueFolder(const IURI* folder, const String& prefix,
                                    const String& suffix) {
    // Unlike createUniqueFile, this does not make a missing parent folder.
    return makeUniqueEntry(folder, prefix, suffix, true);
}

bool CSystem::exists(const IURI* uri) {
    if (isEmptyURI(uri))
        return false;
    if (isFileScheme(uri))
        return m_pathes->exists(uri);
    return getFileSystemManager()->fileExists(uri);
}

bool CSystem::isFolder(const IURI* uri) {
    if (isEmptyURI(uri))
        return false;
    if (isFileScheme(uri)) {
        String path = uriToPath(uri, false);
        return !path->isNull() && !path->isEmpty() && os::isExistingFolder(toUTF8Bytes(path));
    }
    return getFileSystemManager()->folderExists(uri);
}

int64_t CSystem::getFileSize(const IURI* uri) {
    if (!isFileScheme(uri))
        return getFileSystemManager()->getFileSize(uri);
    String path = uriToPath(uri, false);
    os::SEntryStatus status;
    if (path->isNull() || path->isEmpty() || !os::readEntryStatus(toUTF8Bytes(path), status))
        throw CFileNotFoundError(uri);
    // A folder counts as 0 bytes, whatever size the file system reports for its entry.
    return status.isFolder ? 0 : status.size;
}

P<IFileInformation> CSystem::getFileInformation(const IURI* uri) {
    return getFileSystemManager()->getFileInformation(uri);
}

void CSystem::moveFile(const IURI* source, const IURI* target, bool overwrite,
                       IFileCopyListener* listener) {
    if (!isFileScheme(source) || !isFileScheme(target)) {
        getFileSystemManager()->moveFile(source, target, overwrite, listener);
        return;
    }
    // Holds the listener for the whole move, since the progress function below captures only the
    // bare pointer.
    P<IFileCopyListener> keptListener(listener);
    int64_t size = getFileSize(source);  // a missing source raises before anything moves
    std::string sourcePath = toLocalPath(source);
    std::string targetPath = toLocalPath(target);
    // A rename copies no bytes, so the listener is given the start here and the end after success.
    if (listener != nullptr)
        listener->onCopyProgress(0, size);
    // One rename replaces an existing target atomically: a failed move
    // never costs the target.
    int error = os::renameEntry(sourcePath, targetPath, overwrite);
    // A rename cannot cross file systems. In that case the file is copied and the source is
    // removed afterwards, so the source exists until the copy is complete.
    if (error == EXDEV) {
        std::function<bool(int64_t, int64_t)> progress;
        if (listener != nullptr) {
            // A false answer from the listener is handed to the copy, which can then end as
            // cancelled.
            progress = [listener](int64_t done, int64_t total) {
                return listener->onCopyProgress(done, total);
            };
        }
        int copyError = 0;
        switch (os::copyFile(sourcePath, targetPath, overwrite, progress, copyError)) {
        case os::ECopyResult::kCopied:
            // The result replaces EXDEV, so the test after the switch now tells whether the source
            // could be removed.
            error = os::removeFileEntry(sourcePath);
            break;
        case os::ECopyResult::kCancelled:
            // A cancelled move returns normally, without the closing progress report.
            return;  // the source stays, no target was made
        default:
            throw moveFileError(source, target);
        }
    }
    if (error != 0)
        throw moveFileError(source, target);
    if (listener != nullptr)
        listener->onCopyProgress(size, size);
}

void CSystem::moveFile(const IURI* source, const IURI* target, bool overwrite) {
    moveFile(source, target, overwrite, nullptr);
}

void CSystem::moveFolder(const IURI* source, const IURI* target, bool overwrite) {
    if (!isFileScheme(source) || !isFileScheme(target)) {
        getFileSystemManager()->moveFolder(source, target, overwrite);
        return;
    }
    std::string sourcePath = toLocalPath(source);
    std::string targetPath = toLocalPath(target);
    if (!os::isExistingFolder(sourcePath))
        throw CFileNotFoundError(source);
    // Onto itself or into its own subfolder the folder would be lost, and a
    // source inside the target would go with the replaced target.
    if (isSameOrBelow(targetPath, sourcePath) || isSameOrBelow(sourcePath, targetPath))
        throw moveFolderError(source, target);
    // Tried without replacing, so that an existing target shows up as EEXIST and is handled below.
    int error = os::renameEntry(sourcePath, targetPath, false);
    os::SEntryStatus status;
    if (error == EPERM && !os::readEntryStatus(targetPath, status)) {
        // A file system that cannot refuse to replace (folders cannot be
        // linked instead): the target is known to be free, so rename.
        error = os::renameEntry(sourcePath, targetPath, true);
    }
    // Without overwrite, EEXIST falls through to the last test and raises.
    if (error == EEXIST && overwrite) {
        // The old target is put aside and deleted only once the source has
        // taken its place; on failure it is put back.
        std::random_device seed;
        std::string aside;
        for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
            // The old target gets a sibling name, such as "/d/t.replaced-0000001F" for "/d/t", so
            // putting it aside is a rename within the same parent folder.
            aside = hexName(targetPath + ".replaced-", seed(), "");
            error = os::renameEntry(targetPath, aside, false);
            // Only a taken name is worth another number; success and other errors both leave the
            // loop.
            if (error != EEXIST)
                break;
        }
        if (error != 0)
            throw moveFolderError(source, target);
        error = os::renameEntry(sourcePath, targetPath, false);
        if (error != 0) {
            // The result is not looked at, because the move is reported as failed either way.
            os::renameEntry(aside, targetPath, false);
            throw moveFolderError(source, target);
        }
        os::removeTree(aside);
    }
    // Unlike moveFile, this has no fallback to copying, so a target on another file system ends
    // here as an error.
    if (error != 0)
        throw moveFolderError(source, target);
}

void CSystem::copyFile(const IURI* source, const IURI* target, bool overwrite,
                       IFileCopyListener* listener) {
    // All schemes take this route, "file" URIs included.
    getFileSystemManager()->copyFile(source, target, overwrite, listener);
}

void CSystem::copyFile(const IURI* source, const IURI* target, bool overwrite) {
    copyFile(source, target, overwrite, nullptr);
}

P<IURI> CSystem::copyFileLocal(const IURI* folder, const IURI* source,
                               ICopyLocalProgessListener* listener) {
    if (isEmptyURI(source) || isEmptyURI(folder))
        throw CInvalidArgError(String(u"folder, source"), String(u"CSystem::copyFileLocal"));
    // A file that is already local is not copied: the result names the source itself, so a caller
    // that deletes the result deletes the source.
    if (isFileScheme(source))
        return source->clone();
    createFolder(folder, false);
    P<IFileObject> object;
    try {
        object = getFileSystemManager()->getFileObject(source);
    } catch (const CFileNotFoundError&) {
        // A source that is missing or of an unsupported type gives null, the same answer as a
        // cancelled copy.
        return nullptr;
    } catch (const CURITypeNotSupportedError&) {
        return nullptr;
    }
    if (!object)
        return nullptr;
    // The name comes from another system: it becomes one checked name
    // inside the folder, never a path.
    std::string name = checkedFileName(toUTF8Bytes(object->getDisplayName()), '_');
    // These names contain no refused character and pass the check above, but they name folders and
    // not a new file.
    if (name.empty() || name == "." || name == "..")
        throw CInvalidArgError(String(u"source"), String(u"CSystem::copyFileLocal"));
    std::string folderPath = toLocalPath(folder);
    std::string base = folderPath == "/" ? folderPath : folderPath + "/";
    // Split at the last dot, so that a number can go before the extension: "photo.tar.gz" gives
    // "photo.tar" and ".gz", and with 4711 the name becomes "photo.tar-4711.gz".
    size_t dot = name.rfind('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    std::string rest = dot == std::string::npos ? std::string() : name.substr(dot);
    std::random_device seed;
    std::mt19937 numbers(seed());
    std::string targetPath = base + name;
    // The target is made exclusively: an existing file is never reused.
    int error = os::createNewFile(targetPath, kUserFileMode);
    // The plain name has been tried already. Numbers are added only while names are taken; another
    // error leaves the loop and is raised below.
    for (int attempt = 0; error == EEXIST && attempt < kUniqueNameAttempts; ++attempt) {
        // Gives 0 to 99999: a drawn 9423 is halved to 4711 and stays so.
        uint32_t number = (numbers() >> 1) % 100000;
        targetPath = base + stem + "-" + std::to_string(number) + rest;
        error = os::createNewFile(targetPath, kUserFileMode);
    }
    P<IURI> target = toFileURI(targetPath, false);
    if (error != 0) {
        raiseWin32Error(static_cast<uint32_t>(error),
                        String(u"could not open target out stream for local filecopy: uri: ") +
                            fromLocal(targetPath),
                        target.get());
    }
    String displayName = fromLocal(name);
    P<IInStream> in;
    P<IOutStream> out;
    // Tells a finished copy from a cancelled one once the streams are closed.
    bool completed = false;
    // From here on an empty target file exists, so each failure has to pass through the handler
    // that removes it.
    try {
        in = openInStream(source, 1);
        if (!in) {
            throw CError(String(u"could not open in stream for local filecopy: uri: ") +
                         source->getDescription());
        }
        out = openOutStream(target.get(), 0, 1, false);
        if (!out) {
            throw CError(String(u"could not open target out stream for local filecopy: uri: ") +
                         fromLocal(targetPath));
        }
        std::unique_ptr<char[]> buffer(new char[kLocalCopyBufferSize]);
        bool cancelled = false;
        while (!cancelled && !in->isAtEnd()) {
            int32_t n = in->read(buffer.get(), kLocalCopyBufferSize - 1);
            // The listener is also asked while the stream stalls, so that a
            // stalled source can be given up.
            if (listener != nullptr &&
                !listener->onProgress(displayName, static_cast<uint64_t>(in->getPosition()),
                                      static_cast<uint64_t>(in->getLength()))) {
                // The block just read is dropped unwritten, as the target is deleted below anyway.
                cancelled = true;
            } else if (n > 0) {
                out->write(buffer.get(), n);
            } else {
                // Nothing was read although the stream is not at its end, so the loop pauses
                // instead of spinning.
                os::sleepMilliseconds(kStalledStreamWaitMs);
            }
        }
        in->close();
        // Closed inside the try block, so an error raised while closing also counts as a failed
        // copy and removes the target.
        out->close();
        completed = !cancelled;
    } catch (...) {
        closeQuietly(in);
        closeQuietly(out);
        os::removeFileEntry(targetPath);  // a partial copy is worth nothing
        throw;
    }
    if (!completed) {
        os::removeFileEntry(targetPath);
        // Cancelling is not an error: the target is gone and the caller gets null.
        return nullptr;
    }
    return target;
}

bool CSystem::deleteFile(const IURI* uri) {
    if (isEmptyURI(uri))
        return false;
    // The last argument chooses between deleting, false, and recycling, which recycleFile asks for
    // with true.
    return getFileSystemManager()->deleteFile(uri, false);
}

bool CSystem::recycleFile(const IURI* uri) {
    return getFileSystemManager()->deleteFile(uri, true);
}

bool CSystem::deleteFolder(const IURI* uri) {
    if (isEmptyURI(uri))
        return false;
    return getFileSystemManager()->deleteFolder(uri, false);
}

bool CSystem::deleteFolderTree(const IURI* uri) {
    if (isEmptyURI(uri))
        return false;
    return getFileSystemManager()->deleteFolderTree(uri, false);
}

bool CSystem::recycleFolder(const IURI* uri) {
    return getFileSystemManager()->deleteFolder(uri, true);
}

bool CSystem::createFolder(const IURI* uri, bool failIfExists) {
    if (isEmptyURI(uri))
        throw CInvalidArgError(String(u"uri"), String(u"CSystem::createFolder"));
    // With failIfExists false, callers such as copyFileLocal can ask for a folder without checking
    // for it first.
    return getFileSystemManager()->createFolder(uri, failIfExists);
}

P<IURI> CSystem::makeAbsoluteURI(const IURI* uri, const IURI* oldBase, const IURI* newBase) {
    if (isEmptyURI(uri) || !isAbsoluteFolder(newBase))
        return nullptr;
    // An absolute URI can be carried over only by first making it relative to the old base, so
    // that base must then be an absolute folder. A relative URI needs no old base.
    if (!uri->isRelative() && !isAbsoluteFolder(oldBase))
        return nullptr;
    P<IURI> copy = uri->clone();
    if (!copy->isRelative()) {
        copy->makeRelativeTo(oldBase);
        // Still absolute means it could not be expressed relative to the old base, so it has no
        // place below the new one.
        if (!copy->isRelative())
            return nullptr;
    }
    bool oldIsOtherScheme =
        oldBase != nullptr && !oldBase->isEmpty() && !oldBase->isScheme(newBase->getScheme());
    // Names from another scheme may hold characters that file names refuse. The reference is
    // rebuilt from its checked path alone, dropping the other parts: "a/b:c" becomes "a/b_3Ac".
    if (newBase->isScheme(u"file") && oldIsOtherScheme) {
        std::string path = toUTF8Bytes(copy->getPath());
        // With a leading slash the path would resolve from the root of the new base and not from
        // its folder.
        if (!path.empty() && path[0] == '/')
            path.erase(0, 1);
        String checked = fromUTF8Bytes(checkedRelativePath(path));
        copy = makeURI(String(SNull()), checked, String(SNull()), String(SNull()),
                       String(SNull()), String(SNull()), String(SNull()));
    } else if ((newBase->isScheme(u"wpd") || newBase->isScheme(u"wmd")) &&
               newBase->hasFragment()) {
        std::string path = toUTF8Bytes(copy->getPath());
        if (!path.empty() && path[0] == '/')
            path.erase(0, 1);
        // Resolving takes the fragment from the reference and not from the base, so the base's
        // fragment is copied into the reference to survive.
        copy = makeURI(String(SNull()), fromUTF8Bytes(path), String(SNull()), String(SNull()),
                       String(SNull()), String(SNull()), newBase->getFragment());
    }
    // Resolving comes before the check below because ".." parts take effect only here.
    copy->resolve(newBase);
    // A reference that climbs out of the new base ("..") is refused.
    if (!isInside(*newBase, *copy))
        return nullptr;
    return copy;
}

}  // namespace peru::win32
