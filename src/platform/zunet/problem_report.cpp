// platform/zunet/problem_report.cpp: the outbox archive, written with the
// toolkit's ZIP stream.
#include "platform/zunet/problem_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "peru/win32/os/user_folders.h"

namespace zunet {

namespace {

namespace fs = std::filesystem;

void makePrivateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot make " + folder + ": " + error.message());
    chmod(folder.c_str(), 0700);
}

/// A new, exclusively created archive file; its path in `path`.
FILE* createArchive(const std::string& outbox, std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int n = 0; n < 1000; ++n) {
        path = outbox + "/report-" + stamp + "-" + std::to_string(n) + ".zip";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fdopen(fd, "wb");
        if (errno != EEXIST)
            break;
    }
    throw std::runtime_error("cannot create a report in " + outbox + ": " + std::strerror(errno));
}

std::string reportText(const SReportHeader& header, const std::vector<std::string>& attached) {
    std::string text = "Problem report\n";
    text += "Product: " + header.productName + " (" + header.productId + ")\n";
    text += "Version: " + header.version + "\n";
    text += "Edition: " + header.edition + "\n";
    text += "Language: " + header.language + "\n";
    text += "Attached files:\n";
    for (const std::string& name : attached)
        text += "  " + name + "\n";
    return text;
}

bool copyInto(wxZipOutputStream& zip, const std::string& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    zip.PutNextEntry(wxString::FromUTF8(name));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        zip.Write(buffer, size_t(in.gcount()));
    return zip.CloseEntry();
}

}  // namespace

std::string defaultOutboxFolder() {
    return peru::win32::os::dataHomeFolder() + "/lumivista/problem_reports";
}

std::string writeProblemReport(const std::string& outbox, const SReportHeader& header,
                               const std::vector<std::string>& files) {
    makePrivateFolder(outbox);
    std::string path;
    FILE* archive = createArchive(outbox, path);
    bool written = false;
    {
        wxFFileOutputStream out(archive);  // closes the file
        wxZipOutputStream zip(out);
        std::vector<std::string> attached;
        std::set<std::string> used = {"report.txt"};
        for (const std::string& file : files) {
            std::error_code error;
            if (!fs::is_regular_file(file, error))
                continue;
            std::string name = fs::path(file).filename().string();
            for (int n = 1; used.count(name); ++n)
                name = std::to_string(n) + "_" + fs::path(file).filename().string();
            if (copyInto(zip, file, name)) {
                used.insert(name);
                attached.push_back(name);
            }
        }
        const std::string text = reportText(header, attached);
        zip.PutNextEntry("report.txt");
        zip.Write(text.data(), text.size());
        written = zip.Close() && out.Close();
    }
    if (!written) {
        std::remove(path.c_str());
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

}  // namespace zunet
