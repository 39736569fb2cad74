// authed/data/owned_animation_params.cpp: copying the record's texts.
#include "authed/data/owned_animation_params.h"

namespace authed::data {

// The parentheses value-initialise the record, so its text pointers begin as null rather than
// undefined.
COwnedAnimationParams::COwnedAnimationParams() : m_record() {}

COwnedAnimationParams::COwnedAnimationParams(
    const moviedisc::handler::SAnimationNodeParams& record)
    : m_record() {
    assign(record);
}

// A memberwise copy would leave the new record pointing into the texts of `other`, and those
// pointers would dangle once `other` changed or ended.
COwnedAnimationParams::COwnedAnimationParams(const COwnedAnimationParams& other) : m_record() {
    assign(other.m_record);
}

COwnedAnimationParams& COwnedAnimationParams::operator=(const COwnedAnimationParams& other) {
    if (this != &other)
        assign(other.m_record);
    return *this;
}

void COwnedAnimationParams::assign(const moviedisc::handler::SAnimationNodeParams& record) {
    // Copy every text before the record changes: `record` may be our own.
    SText infile = copyText(record.infile);
    SText baseUri = copyText(record.baseUri);
    SText filterBaseUri = copyText(record.filterBaseUri);
    SText animationBaseUri = copyText(record.animationBaseUri);
    SText themeBaseUri = copyText(record.themeBaseUri);
    // Takes over all the plain fields, but for the moment also the source's five text pointers,
    // which the end of this method replaces.
    m_record = record;
    m_infile = std::move(infile);
    m_baseUri = std::move(baseUri);
    m_filterBaseUri = std::move(filterBaseUri);
    m_animationBaseUri = std::move(animationBaseUri);
    m_themeBaseUri = std::move(themeBaseUri);
    // Pointers are taken only after the strings have reached their members. A short string may
    // keep its bytes inside the object, so a pointer taken before the move could refer to a dead
    // local.
    m_record.infile = pointAt(m_infile);
    m_record.baseUri = pointAt(m_baseUri);
    m_record.filterBaseUri = pointAt(m_filterBaseUri);
    m_record.animationBaseUri = pointAt(m_animationBaseUri);
    m_record.themeBaseUri = pointAt(m_themeBaseUri);
}

// `present` keeps null apart from an empty text: null comes back from `pointAt` as null, "" as a
// pointer to an empty string.
COwnedAnimationParams::SText COwnedAnimationParams::copyText(const char* text) {
    SText copy;
    if (text) {
        copy.present = true;
        copy.bytes = text;
    }
    return copy;
}

const char* COwnedAnimationParams::pointAt(const SText& text) {
    return text.present ? text.bytes.c_str() : nullptr;
}

}  // namespace authed::data
