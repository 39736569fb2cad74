/*
 * Walks the text once, copying what lies between long printable CDATA contents into a reduced text
 * and putting a numbered marker where each content stood. The number is the content's position in
 * the list of sections, and a value read from the reduced text is later turned back into it. The
 * sections are views, so the original text must outlive the result. When nothing was lifted the
 * reduced text stays empty; it is not a copy of the input.
 */
#include "graphics/cdata_lifting.h"

#include <algorithm>
#include <charconv>

namespace graphics {
namespace {

constexpr std::string_view kStart = "<![CDATA[";
constexpr std::string_view kEnd = "]]>";
// Checked to be absent from the text, so a marker cannot be forged.
constexpr std::string_view kMarker = "lumivista.lifted-cdata.";

bool isPlainAscii(std::string_view bytes) {
    // Bytes from 0x80 up fail whether char is signed or not: as negative values they miss the
    // lower limit, as positive ones the upper.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return (c >= 0x20 && c < 0x7f) || c == '\t'; });
}

}  // namespace

SLiftedText liftCDataSections(std::string_view text, size_t minimum) {
    SLiftedText lifted;
    if (text.find(kMarker) != std::string_view::npos)
        return lifted;
    size_t copied = 0;
    for (size_t start = text.find(kStart); start != std::string_view::npos;
         start = text.find(kStart, start)) {
        const size_t content = start + kStart.size();
        const size_t end = text.find(kEnd, content);
        if (end == std::string_view::npos)
            break;
        const std::string_view section = text.substr(content, end - content);
        if (section.size() >= minimum && isPlainAscii(section)) {
            if (lifted.reduced.empty())
                lifted.reduced.reserve(text.size() / 16);
            // The stretch includes the opening delimiter; the closing one follows with the next
            // stretch, because copying resumes at `end`.
            lifted.reduced.append(text.substr(copied, content - copied));
            lifted.reduced.append(kMarker);
            lifted.reduced.append(std::to_string(lifted.sections.size()));
            lifted.sections.push_back(section);
            copied = end;
        }
        start = end + kEnd.size();
    }
    if (!lifted.sections.empty())
        lifted.reduced.append(text.substr(copied));
    return lifted;
}

int liftedSectionOf(std::string_view value, const SLiftedText& lifted) {
    if (value.substr(0, kMarker.size()) != kMarker)
        return -1;
    const std::string_view digits = value.substr(kMarker.size());
    int index = -1;
    // from_chars takes a minus sign and stops at the first non-digit, hence the checks of sign and
    // full length: with two sections "1" gives 1, while "2", "-1" and "1x" give -1.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0 ||
        index >= static_cast<int>(lifted.sections.size()))
        return -1;
    return index;
}

}  // namespace graphics
