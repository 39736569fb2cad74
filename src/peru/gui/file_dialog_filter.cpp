// peru/gui/file_dialog_filter.cpp: the plain file dialog filter.
#include "peru/gui/file_dialog_filter.h"

#include <string>

namespace peru::gui {

// Keeps a description and a growing list of pattern strings, which the second constructor fills by
// splitting one text and passing each piece to addPattern.
CFileDialogFilter::CFileDialogFilter() : m_patterns(newObject<CArray>()) {}

CFileDialogFilter::CFileDialogFilter(const String& description, const String& patterns)
    : m_description(description), m_patterns(newObject<CArray>()) {
    std::u32string piece;
    const int length = patterns->getLength();
    for (int i = 0; i <= length; ++i) {
        // The loop runs one step past the end and reads a separator there, which flushes the last
        // piece: "*.jpg;*.png" has 11 characters, and the step at 11 adds "*.png".
        uint32_t c = i < length ? patterns->getChar(i) : U';';
        if (c != U';') {
            // Blanks are kept: "*.jpg; *.png" gives a second pattern that starts with a space.
            piece.push_back(char32_t(c));
            continue;
        }
        if (!piece.empty())
            addPattern(String::fromUTF32(piece.data(), int(piece.size())));
        piece.clear();
    }
}

void CFileDialogFilter::addPattern(const String& pattern) { m_patterns->add(pattern.get()); }

void CFileDialogFilter::removeAllPatterns() { m_patterns->clear(); }

P<IConstEnum> CFileDialogFilter::getPatterns() { return m_patterns->createConstEnum(); }

}  // namespace peru::gui
