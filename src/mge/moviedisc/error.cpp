// mge/moviedisc/error.cpp: the production error and what it copies from a
// failed graph.
#include "mge/moviedisc/error.h"

#include <utility>

#include "kvrhandle/kvr_ref.h"
#include "mge/error_codes.h"

namespace mge::moviedisc {

using kvrhandle::CKvrRef;
using kvrhandle::takeText;

// Gathers all texts of a failure while the graph is still there, so the getters merely hand out
// pointers into the error's own strings. The log and the status table are reached through the
// graph and its context, and either may be missing.
CError::CError(int32_t code, std::string message, kvr_graph graph)
    : m_code(code), m_message(std::move(message)) {
    if (!graph)
        return;
    m_graphXml = takeText(kvr_graphToXMLString(graph));
    kvr_context context = kvr_objectGetContext(graph);
    CKvrRef<kvr_log> log = CKvrRef<kvr_log>::adopt(kvr_getLog(context));
    if (log)
        m_kvrLog = takeText(kvr_logGetText(log.get()));
    // Appended and not assigned, so the log text stays in front; without a log the status table
    // stands alone.
    CKvrRef<kvr_table> status = CKvrRef<kvr_table>::adopt(kvr_graphGetStatusTable(graph));
    if (status)
        m_kvrLog += takeText(kvr_tableToXMLString(context, status.get()));
}

CError::~CError() = default;

const char* CError::getErrorString() const { return getErrorName(m_code); }

const char* CError::getAdditionalErrorString() const { return m_message.c_str(); }

const char* CError::getGraphXml() const { return m_graphXml.c_str(); }

const char* CError::getKvrLog() const { return m_kvrLog.c_str(); }

int32_t CError::getErrorCode() const { return m_code; }

std::string withFailureCause(const char* what, kvr_graph graph) {
    CKvrRef<kvr_table> status = CKvrRef<kvr_table>::adopt(kvr_graphGetStatusTable(graph));
    // A missing status table and an empty cause both give `what` alone; with the cause "disk
    // full", "Error" becomes "Error: disk full".
    const char* cause = status ? kvr_tableGetString(status.get(), "cause", "") : "";
    return *cause ? std::string(what) + ": " + cause : std::string(what);
}

}  // namespace mge::moviedisc
