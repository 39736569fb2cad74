// med/app/entry_handlers.cpp: the handlers' table and the family formatters.
#include "med/app/entry_handlers.h"

#include <exception>

#include <wx/file.h>
#include <wx/log.h>

#include "brm/filesystem/encode_error.h"
#include "brm/filesystem/error.h"
#include "med/i_error.h"
#include "med/movie_disc_error.h"
#include "mge/i_error.h"
#include "moviedisc/handler/i_error.h"
#include "peru/exception.h"
#include "peru/i_system.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// UTF-8 text an error answers; null gives an empty entry. Text that is no
/// UTF-8 is read byte by byte rather than lost.
wxString fromUTF8(const char* text) {
    if (!text)
        return wxString();
    wxString decoded = wxString::FromUTF8(text);
    return decoded.empty() && *text ? wxString::From8BitData(text) : decoded;
}

/// Writes the family's title and its labelled values.
class CEntryWriter {
public:
    CEntryWriter(const TEntryLog& log, const char* title) : m_log(log) { m_log(true, title); }
    CEntryWriter& value(const char* label, const wxString& text) {
        m_log(false, label);
        m_log(false, text);
        return *this;
    }
    CEntryWriter& value(const char* label, const char* utf8) {
        return value(label, fromUTF8(utf8));
    }
    CEntryWriter& value(const char* label, const peru::String& text) {
        return value(label, wxutil::toWxString(text));
    }
    CEntryWriter& value(const char* label, int number) {
        return value(label, wxString::Format("%d", number));
    }

private:
    const TEntryLog& m_log;
};

void formatMovieDiscError(const CMovieDiscError& e, const TEntryLog& log) {
    CEntryWriter(log, "CMovieDiscError")
        .value("e.getCode()", e.getCode())
        .value("e.getWhat()", e.getWhat())
        .value("e.getString()", e.getString())
        .value("e.getXML()", e.getXML());
}

void formatMovieEngineError(moviedisc::IError& e, const TEntryLog& log) {
    CEntryWriter(log, "moviedisc::IError")
        .value("e.getCode()", e.getCode())
        .value("e.getString()", e.getString())
        .value("e.getWhat()", e.getWhat())
        .value("e.getAdditionalCode()", e.getAdditionalCode())
        .value("e.getXML()", e.getXML());
}

void formatEditorError(const IError& e, const TEntryLog& log) {
    CEntryWriter(log, "med::IError")
        .value("e.getCode()", e.getCode())
        .value("e.getString()", e.getString())
        .value("e.getWhat()", e.getWhat())
        .value("e.getXML()", e.getXML());
}

void formatGraphError(const mge::IError& e, const TEntryLog& log) {
    CEntryWriter(log, "mpl::IError")
        .value("e.getErrorCode()", e.getErrorCode())
        .value("e.getErrorString()", e.getErrorString())
        .value("e.getAdditionalErrorString()", e.getAdditionalErrorString())
        .value("e.getKvrLog()", e.getKvrLog())
        .value("e.getGraphXml()", e.getGraphXml());
}

void formatEncodeError(const brm::filesystem::CEncodeError& e, const TEntryLog& log) {
    CEntryWriter(log, "brm::filesystem::CEncodeError")
        .value("pErr->getType()", e.getType())
        .value("pErr->getText()", e.getText())
        .value("pErr->getInfileId()", e.getInfileId());
}

void formatDiscFileSystemError(const brm::filesystem::CError& e, const TEntryLog& log) {
    CEntryWriter(log, "brm::filesystem::CError")
        .value("pErr->getType()", e.getType())
        .value("pErr->getText()", e.getText());
}

void formatPeruError(const peru::CException& e, const TEntryLog& log) {
    CEntryWriter(log, "peru::CError")
        .value("pErr->getType()", e.getType())
        .value("pErr->getText()", e.getText());
}

void formatStdException(const std::exception& e, const TEntryLog& log) {
    CEntryWriter writer(log, "std::exception");
    if (const char* what = e.what())
        writer.value("pErr->what()", what);
}

/// The file-not-found and project-file errors end a run normally.
bool isAbnormalEditorError(const IError& e) {
    return e.getCode() != 0 && e.getCode() != 12;
}

}  // namespace

SEntryEnd runGuarded(const std::function<int()>& body, const TEntryLog& log) {
    SEntryEnd end;
    try {
        end.result = body();
    } catch (const CMovieDiscError& e) {
        formatMovieDiscError(e, log);
        end.abnormal = true;
    } catch (moviedisc::IError& e) {
        formatMovieEngineError(e, log);
        end.abnormal = true;
    } catch (const IError& e) {
        formatEditorError(e, log);
        end.abnormal = isAbnormalEditorError(e);
    } catch (const mge::IError& e) {
        formatGraphError(e, log);
        end.abnormal = true;
    } catch (const brm::filesystem::CEncodeError& e) {
        formatEncodeError(e, log);
        end.abnormal = true;
    } catch (const brm::filesystem::CError& e) {
        formatDiscFileSystemError(e, log);
        end.abnormal = true;
    } catch (const peru::CError& e) {
        formatPeruError(e, log);
        end.abnormal = true;
    } catch (const peru::CException& e) {
        formatPeruError(e, log);
        end.abnormal = true;
    } catch (const std::exception& e) {
        formatStdException(e, log);
        end.abnormal = true;
    } catch (...) {
        log(true, "unknown exception");
        end.abnormal = true;
    }
    return end;
}

void markCrashReport(const wxString& crashReportPath, bool abnormal) {
    if (!abnormal) {
        peru::P<peru::IURI> uri = peru::pathToURI(wxutil::fromWxString(crashReportPath));
        if (peru::getSystem()->exists(uri.get()))
            peru::getSystem()->deleteFile(uri.get());
        return;
    }
    // The report lies in the private temporary folder, which no other user
    // can reach; a file that cannot be opened is left as it is.
    wxLogNull quiet;
    wxFile report;
    if (report.Open(crashReportPath, wxFile::write_append, wxS_IRUSR | wxS_IWUSR))
        report.Write("\n", 1);
}

}  // namespace med
