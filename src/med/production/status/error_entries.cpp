// med/production/status/error_entries.cpp: the family formatters and the first cause.
#include "med/production/status/error_entries.h"

#include <exception>
#include <initializer_list>

#include <wx/arrstr.h>

#include "brm/filesystem/encode_error.h"
#include "brm/filesystem/error.h"
#include "med/core/i_error.h"
#include "med/media/movie_disc_error.h"
#include "mge/i_error.h"
#include "moviedisc/handler/i_error.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// UTF-8 text an error answers; null gives an empty entry. Text that is no
/// UTF-8 is read byte by byte rather than lost.
wxString fromUTF8(const char* text) {
    // A null pointer ends here, since the fallback test below reads the first byte of `text`.
    if (!text)
        return wxString();
    wxString decoded = wxString::FromUTF8(text);
    // `FromUTF8` answers an empty string for malformed input, so an empty result for a text with
    // at least one byte means the decoding failed. The fallback then maps each byte to the
    // character of the same value: a lone byte 0xE4 becomes U+00E4. A text that is really empty
    // fails the `*text` test and stays empty.
    return decoded.empty() && *text ? wxString::From8BitData(text) : decoded;
}

/// Writes the family's title and its labelled values.
class CEntryWriter {
public:
    // The title is the writer's one "ERROR" entry and goes out during construction, so it stands
    // before any value. The writer keeps a reference to `log`, which therefore has to live as long
    // as the writer.
    CEntryWriter(const TEntryLog& log, const char* title) : m_log(log) { m_log(true, title); }
    // Each value makes two "INFO" entries, the label and then the text, even when the text is
    // empty. Answering the writer itself lets a formatter chain its values on a temporary.
    CEntryWriter& value(const char* label, const wxString& text) {
        m_log(false, label);
        m_log(false, text);
        return *this;
    }
    // Goes through `fromUTF8`, so a getter that answers null still leaves its label in the log,
    // followed by an empty entry.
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

/// The first line of the first text that has one, with the line after it
/// when the first only introduces it ("Error in vornexa:"); `family` for an
/// error without any text.
wxString firstCause(const char* family, std::initializer_list<wxString> texts) {
    // The order of `texts` is the order of preference: a later text is looked at only when the
    // earlier ones hold nothing but blank lines.
    for (const wxString& text : texts) {
        wxString cause;
        // The '\0' switches off the escape character of `wxSplit`, which is a backslash by
        // default; with the default, a line that ends in a backslash, as a folder path may, would
        // be joined to the next one. `line` is a copy because it is trimmed in place.
        for (wxString line : wxSplit(text, '\n', '\0')) {
            // Trims the right end, then the left. This also takes off the '\r' that a Windows line
            // end leaves behind after the split at '\n'.
            line.Trim().Trim(false);
            if (line.empty())
                continue;
            // For "Error in vornexa:\n\n  file not found\nmore" the first round gives "Error in
            // vornexa:", the blank line is skipped, and the next round gives "Error in vornexa:
            // file not found". That no longer ends in a colon, so "more" is not read. Several
            // introducing lines in a row are joined the same way.
            cause = cause.empty() ? line : cause + " " + line;
            if (!cause.EndsWith(":"))
                break;
        }
        // A text that consists only of an introducing line still counts as a cause and is returned
        // with its colon; the next text is not tried.
        if (!cause.empty())
            return cause;
    }
    return family;
}

wxString formatMovieDiscError(const CMovieDiscError& e, const TEntryLog& log) {
    CEntryWriter(log, "CMovieDiscError")
        .value("e.getCode()", e.getCode())
        .value("e.getWhat()", e.getWhat())
        .value("e.getString()", e.getString())
        .value("e.getXML()", e.getXML());
    // The cause prefers `getString()` over `getWhat()`, although the log lists them the other way
    // round.
    return firstCause("CMovieDiscError", {fromUTF8(e.getString()), fromUTF8(e.getWhat())});
}

wxString formatMovieEngineError(moviedisc::IError& e, const TEntryLog& log) {
    // Both texts are converted once and serve the log entries as well as the cause.
    const wxString text = wxutil::toWxString(e.getString());
    const wxString what = wxutil::toWxString(e.getWhat());
    CEntryWriter(log, "moviedisc::IError")
        .value("e.getCode()", e.getCode())
        .value("e.getString()", text)
        .value("e.getWhat()", what)
        .value("e.getAdditionalCode()", e.getAdditionalCode())
        .value("e.getXML()", e.getXML());
    return firstCause("moviedisc::IError", {text, what});
}

wxString formatEditorError(const IError& e, const TEntryLog& log) {
    CEntryWriter(log, "med::IError")
        .value("e.getCode()", e.getCode())
        .value("e.getString()", e.getString())
        .value("e.getWhat()", e.getWhat())
        .value("e.getXML()", e.getXML());
    return firstCause("med::IError", {fromUTF8(e.getString()), fromUTF8(e.getWhat())});
}

wxString formatGraphError(const mge::IError& e, const TEntryLog& log) {
    CEntryWriter(log, "mpl::IError")
        .value("e.getErrorCode()", e.getErrorCode())
        .value("e.getErrorString()", e.getErrorString())
        .value("e.getAdditionalErrorString()", e.getAdditionalErrorString())
        .value("e.getKvrLog()", e.getKvrLog())
        .value("e.getGraphXml()", e.getGraphXml());
    // Only the two error strings can become the cause; the graph's log and XML are written to the
    // log alone.
    return firstCause("mpl::IError",
                      {fromUTF8(e.getErrorString()), fromUTF8(e.getAdditionalErrorString())});
}

wxString formatEncodeError(const brm::filesystem::CEncodeError& e, const TEntryLog& log) {
    CEntryWriter(log, "brm::filesystem::CEncodeError")
        .value("pErr->getType()", e.getType())
        .value("pErr->getText()", e.getText())
        .value("pErr->getInfileId()", e.getInfileId());
    // The text comes first as the more telling one; the type's name is used only when the text has
    // no line.
    return firstCause("brm::filesystem::CEncodeError",
                      {wxutil::toWxString(e.getText()), wxutil::toWxString(e.getType())});
}

/// The base library's errors and the disc file system's, under `family`.
wxString formatTypedError(const char* family, const peru::CException& e, const TEntryLog& log) {
    // `family` serves twice, as the title in the log and as the cause when neither text nor type
    // has a line.
    CEntryWriter(log, family)
        .value("pErr->getType()", e.getType())
        .value("pErr->getText()", e.getText());
    return firstCause(family, {wxutil::toWxString(e.getText()), wxutil::toWxString(e.getType())});
}

wxString formatStdException(const std::exception& e, const TEntryLog& log) {
    // A named writer, because the value below is written only under a condition; the title is
    // logged in either case.
    CEntryWriter writer(log, "std::exception");
    if (const char* what = e.what())
        writer.value("pErr->what()", what);
    // A null `what()` becomes an empty text here, so the cause falls back to "std::exception".
    return firstCause("std::exception", {fromUTF8(e.what())});
}

}  // namespace

SErrorEntries writeCurrentError(const TEntryLog& log) {
    SErrorEntries entries;
    try {
        // A bare `throw` raises the current exception again, so the handlers below can sort it by
        // type. With no exception in flight it would end the program through `std::terminate`. The
        // formatters run inside the handlers, while the error object is still alive. An exception
        // raised by `log` or a formatter is not caught by the neighbouring handlers and leaves
        // this function.
        throw;
    } catch (const CMovieDiscError& e) {
        entries.cause = formatMovieDiscError(e, log);
    } catch (moviedisc::IError& e) {
        entries.cause = formatMovieEngineError(e, log);
    } catch (const IError& e) {
        entries.cause = formatEditorError(e, log);
        // This is the only family whose code decides about `abnormal`: code 12 gives false, code 4
        // true. The others keep the default of true, whatever code they carry.
        entries.abnormal = e.getCode() != 0 && e.getCode() != 12;
    } catch (const mge::IError& e) {
        entries.cause = formatGraphError(e, log);
    } catch (const brm::filesystem::CEncodeError& e) {
        entries.cause = formatEncodeError(e, log);
    } catch (const brm::filesystem::CError& e) {
        // The first handler that fits wins, and a handler also takes derived types. This error is
        // passed on as a `peru::CException`, so its handler has to stand before the one for that
        // class, or the log would show the more general title.
        entries.cause = formatTypedError("brm::filesystem::CError", e, log);
    } catch (const peru::CException& e) {
        entries.cause = formatTypedError("peru::CError", e, log);
    } catch (const std::exception& e) {
        entries.cause = formatStdException(e, log);
    } catch (...) {
        // Nothing can be read from a value of unknown type, so the title is the whole entry and
        // `known` tells the caller that the cause says nothing specific.
        log(true, "unknown exception");
        entries.cause = "unknown exception";
        entries.known = false;
    }
    return entries;
}

}  // namespace med
