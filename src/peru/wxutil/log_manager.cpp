// peru/wxutil/log_manager.cpp: the editor's log file and its
// system-information blocks.
#include "peru/wxutil/log_manager.h"

#include <set>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_display_information.h"
#include "peru/i_process_information.h"
#include "peru/i_processor_information.h"
#include "peru/log_manager.h"
#include "peru/memory_status.h"
#include "peru/string_format.h"
#include "peru/system.h"
#include "peru/system_information.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace wxutil {
namespace {

using peru::CStringFormat;
using peru::String;

/// "<key> = '<value>'" lines: a format with one field, filled with a text.
String textLine(const char* format, const String& value) {
    CStringFormat line(format);
    line.doString(value);
    return line.toString();
}

// A null URI becomes the empty text, so its line is still written, as "executable.name = ''".
String uriText(const peru::IURI* uri) {
    return uri != nullptr ? uri->getDescription() : String("");
}

/// A byte count in whole mebibytes, remainder dropped.
int64_t mebibytes(uint64_t bytes) { return static_cast<int64_t>(bytes / 1048576u); }

}  // namespace

// The file log has to be registered before the first block is written: the write methods send
// their lines to the global log manager, and the file gets them only through that registration.
CLogManager::CLogManager(const wxString& logFilePath, const wxString& component,
                         const SExecutableVersion& version)
    : m_logFilePath(logFilePath), m_component(component), m_logManager(peru::getLogManager()) {
    peru::P<peru::IURI> uri = peru::pathToURIViaSystem(fromWxString(logFilePath));
    m_fileLog = peru::newObject<peru::CTextFileLog>(uri.get(), true);
    // The null string as component registers the log for all components. The destructor has to
    // pass the same null component and the same log to undo it.
    m_logManager->addLog(String(peru::SNull()), m_fileLog.get());
    writeExecutableInfo(version);
    writeDisplayInfo();
    writeSystemInfo();
    writeProcessorInfo();
}

// Takes the file log out of the global manager while both references are still held, and only then
// lets go of them.
CLogManager::~CLogManager() {
    if (m_fileLog)
        m_logManager->removeLog(String(peru::SNull()), m_fileLog.get());
    m_fileLog = nullptr;
    m_logManager = nullptr;
}

void CLogManager::log(const wxString& component, const wxString& text) {
    m_logManager->logInfo(fromWxString(component), fromWxString(text));
}

// The global manager takes errors as exception objects, so the text is wrapped in one that is
// logged but never thrown.
void CLogManager::logError(const wxString& component, const wxString& text) {
    peru::CException error(fromWxString(text), String(peru::SNull()));
    m_logManager->logErrorObject(fromWxString(component), error);
}

void CLogManager::logLine(const wxString& component, const wxString& text) { log(component, text); }

// Writes two entries. With the title "Settings", the component "Settings file" gets the bare file
// name and "Settings" gets the content. A file that cannot be opened still gives both, the second
// with an empty text.
void CLogManager::logFile(const wxString& title, const wxFileName& file) {
    wxString content;
    {
        // The inner block ends both streams before `content` is logged, so the file is closed and
        // nothing is still writing to the string.
        wxFileInputStream input(file.GetFullPath());
        wxStringOutputStream output(&content);
        if (input.IsOk())
            input.Read(output);
    }
    m_logManager->logInfo(fromWxString(title + " file"), fromWxString(file.GetFullName()));
    log(title, content);
}

wxString CLogManager::getLogFilePath() const { return m_logFilePath; }

void CLogManager::writeLine(const String& text) {
    m_logManager->logInfo(fromWxString(m_component), text);
}

// Sends three separate messages, with rules exactly as long as the title: "Display info" stands
// between two lines of 12 dashes.
void CLogManager::writeTitle(const char* title) {
    const String rule(std::string(std::char_traits<char>::length(title), '-').c_str());
    writeLine(rule);
    writeLine(title);
    writeLine(rule);
}

// Product texts and version numbers come from the caller's record, while the executable's location
// and the working folder are asked from the system object.
void CLogManager::writeExecutableInfo(const SExecutableVersion& version) {
    writeTitle("Main executable info");
    const peru::P<peru::ISystem>& system = peru::getSystem();
    peru::P<peru::IURI> executable = system->getExecutableURI();
    writeLine(textLine("executable.product.name = '%s'", fromWxString(version.productName)));
    writeLine(textLine("executable.product.version = '%s'", fromWxString(version.productVersion)));
    writeLine(textLine("executable.name = '%s'", uriText(executable.get())));
    peru::P<peru::IURI> folder = system->getCurrentFolder();
    writeLine(textLine("executable.working-folder = '%s'", uriText(folder.get())));
    CStringFormat line("executable.version = '%d.%d.%d.%d'");
    line.doInt(version.major);
    line.doInt(version.minor);
    line.doInt(version.build);
    line.doInt(version.revision);
    writeLine(line.toString());
}

// Writes five lines per display, numbered from 0 in the order of the system's array. No displays
// leaves just the title.
void CLogManager::writeDisplayInfo() {
    writeTitle("Display info");
    peru::P<peru::IArray> displays = peru::getSystem()->getDisplayDevices();
    const int32_t count = displays->getCount();
    for (int32_t i = 0; i < count; ++i) {
        // This plain pointer holds no reference of its own; `displays` stays in scope for the
        // whole loop.
        auto* display = peru::cast<peru::IDisplayInformation>(displays->get(i));
        peru::P<peru::IDisplaySetting> setting = display->getCurrentSetting();
        CStringFormat name("display.%d.name = '%s'");
        name.doInt(i);
        name.doString(display->getName());
        writeLine(name.toString());
        CStringFormat dimension("display.%d.dimension = '%dx%d'");
        dimension.doInt(i);
        dimension.doInt(setting->getWidth());
        dimension.doInt(setting->getHeight());
        writeLine(dimension.toString());
        // The position is written with an "x" like the dimension, so a display starting 1920
        // pixels to the right reads '1920x0'.
        CStringFormat position("display.%d.position = '%dx%d'");
        position.doInt(i);
        position.doInt(setting->getPositionX());
        position.doInt(setting->getPositionY());
        writeLine(position.toString());
        CStringFormat depth("display.%d.bit-per-pixel = '%d bpp'");
        depth.doInt(i);
        depth.doInt(setting->getBitsPerPixel());
        writeLine(depth.toString());
        CStringFormat dpi("display.%d.dots-per-inch = '%d dpi'");
        dpi.doInt(i);
        dpi.doInt(setting->getLogPixels());
        writeLine(dpi.toString());
    }
}

void CLogManager::writeSystemInfo() {
    writeTitle("System info");
    const peru::P<peru::ISystem>& system = peru::getSystem();
    writeLine(textLine("os.description = '%s'", system->getOSDescription()));
    peru::SMemoryStatus memory;
    system->getMemoryStatus(memory);
    // The table copies the figures, so it has to be built after getMemoryStatus has filled
    // `memory`.
    const struct {
        const char* format;
        uint64_t bytes;
    } figures[] = {
        {"memory.physical.available = '%d MB'", memory.availablePhysical},
        {"memory.physical.total = '%d MB'", memory.totalPhysical},
        {"memory.virtual.available = '%d MB'", memory.availableVirtual},
        {"memory.virtual.total = '%d MB'", memory.totalVirtual},
    };
    for (const auto& figure : figures) {
        CStringFormat line(figure.format);
        // The "MB" of the text are units of 1048576 bytes: 8589934592 bytes are written as 8192,
        // and anything below one unit as 0.
        line.doInt(mebibytes(figure.bytes));
        writeLine(line.toString());
    }
}

void CLogManager::writeProcessorInfo() {
    writeTitle("Processor info");
    peru::P<peru::IProcessorInformation> processor =
        peru::getSystem()->createProcessorInformation();
    writeLine(textLine("cpu.brand-string = '%s'", processor->getBrandString()));
    writeLine(textLine("cpu.string = '%s'", processor->getVendor()));
    // All four values are read while the table is built, so an error from one of these getters
    // leaves none of the numeric lines in the log, only the two text lines above.
    const struct {
        const char* format;
        int value;
    } numbers[] = {
        {"cpu.stepping-id = '%d'", processor->getSteppingId()},
        {"cpu.family = '%d'", processor->getFamily()},
        {"cpu.model = '%d'", processor->getModel()},
        {"cpu.logical-processors = '%d'", processor->getLogicalProcessorCount()},
    };
    for (const auto& number : numbers) {
        CStringFormat line(number.format);
        line.doInt(number.value);
        writeLine(line.toString());
    }
}

// Starts at each root process and finds children by scanning the full list for a matching parent
// id, once per process written. A process that cannot be reached from any root does not appear.
void CLogManager::logProcessList() {
    writeTitle("Process list");
    const peru::P<peru::ISystemInformation>& information = peru::getSystemInformation();
    peru::P<peru::IArray> all = information->getProcessList();
    peru::P<peru::IArray> roots = information->getRootProcesses();
    // Each process is written once: a list taken while processes come and
    // go may hold a parent loop, which must not recurse for ever.
    std::set<uint32_t> written;
    // A local struct, because the walk calls itself. As a local class of a member function it may
    // use the private writeLine. All roots share one `written` set, so a process reached from two
    // roots appears under the first only.
    struct SWriter {
        CLogManager& manager;
        peru::IArray* all;
        std::set<uint32_t>& written;
        void write(peru::IProcessInformation* process, const String& indentation) {
            const uint32_t id = process->getProcessId();
            // insert reports false for an id already in the set. If 10 and 20 name each other as
            // parent, starting at 10 writes 10, then 20, and the second visit to 10 returns here.
            if (!written.insert(id).second)
                return;
            // The id is padded with zeros to eight digits, then come the indentation and the name:
            // a child with id 1234 gives "00001234", a blank, two more blanks and its name.
            CStringFormat line("%08d %s%s");
            line.doInt(static_cast<int32_t>(id));
            line.doString(indentation);
            line.doString(process->getExecutableName());
            manager.writeLine(line.toString());
            const int32_t count = all->getCount();
            for (int32_t i = 0; i < count; ++i) {
                auto* child = peru::cast<peru::IProcessInformation>(all->get(i));
                // A process may be listed as its own parent; the second test keeps it from being
                // visited as its own child.
                if (child->getParentProcessId() == id && child->getProcessId() != id)
                    write(child, indentation + "  ");
            }
        }
    } writer{*this, all.get(), written};
    const int32_t count = roots->getCount();
    for (int32_t i = 0; i < count; ++i)
        writer.write(peru::cast<peru::IProcessInformation>(roots->get(i)), String(""));
}

// Only the name part changes; folder and extension stay. The result depends on nothing but the
// given path, so a single previous log is kept.
wxString previousLogFilePath(const wxString& logFilePath) {
    wxFileName name(logFilePath);
    name.SetName(name.GetName() + ".1");
    return name.GetFullPath();
}

// A missing file counts as success, since there is nothing to keep, as on a first start.
bool moveLogFileAside(const wxString& logFilePath) {
    if (!wxFileExists(logFilePath))
        return true;
    // The last argument allows overwriting; without it the rename would fail as soon as an older
    // previous log exists.
    return wxRenameFile(logFilePath, previousLogFilePath(logFilePath), true);
}

}  // namespace wxutil
