// quorvane/dvd/dvd_error.h: the failure of a DVD encoding, with the three texts its last
// error gives: a sentence, what it is about (a clip id, "dvdauthor" or "moviedisc") and the
// XML it concerns (the authoring text, or dvdauthor's output).
#pragma once

#include <string>

#include "platform/moviedisc/core/engine_error.h"

namespace quorvane::dvd {

class DvdError : public EngineError {
public:
    DvdError(const std::string& text, std::string subject, std::string xml = {})
        : EngineError(text), m_subject(std::move(subject)), m_xml(std::move(xml)) {}
    const std::string& subject() const { return m_subject; }
    const std::string& xml() const { return m_xml; }

private:
    std::string m_subject;
    std::string m_xml;
};

/// The text of an encoding the status call-back stopped.
inline constexpr const char* kAbortedText = "aborted";

}  // namespace quorvane::dvd
