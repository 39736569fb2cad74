// mge/moviedisc/error.h: the production error that every graph builder and
// encoder raises.
#pragma once

#include <cstdint>
#include <string>

#include "mge/i_error.h"
#include "mge_moviedisc_export.h"
#include "tlm_kvr.h"

namespace mge::moviedisc {

/// A production error: a code of mge/error_codes.h, a message and, when it
/// came from a graph, copies of the graph's XML, the framework log and the
/// graph's status table, taken when the error is made, so that it outlives
/// the graph and its context. Thrown and caught by value (caught as
/// `const mge::IError&`); a copy duplicates the texts. Any thread.
class MGE_MOVIEDISC_EXPORT CError : public mge::IError {
public:
    /// `graph` may be null: the error then has no XML and no log.
    CError(int32_t code, std::string message, kvr_graph graph = nullptr);
    CError(const CError& other) = default;
    ~CError() override;

    const char* getErrorString() const override;
    const char* getAdditionalErrorString() const override;
    const char* getGraphXml() const override;
    const char* getKvrLog() const override;
    int32_t getErrorCode() const override;

private:
    int32_t m_code;
    std::string m_message;
    std::string m_graphXml;
    std::string m_kvrLog;
};

/// `what` followed by ": " and the first cause of the graph's failure in its failing
/// node's own words (the framework's status entry "cause"), or `what` alone without one.
MGE_MOVIEDISC_EXPORT std::string withFailureCause(const char* what, kvr_graph graph);

}  // namespace mge::moviedisc
