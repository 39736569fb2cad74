// authed/data/owned_animation_params.h: the movie engine's animation record
// together with its own copies of the texts it points at.
#pragma once

#include <string>

#include "authed_data_export.h"
#include "moviedisc/handler/movie_disc_handler.h"

namespace authed::data {

/// The record a movie fills points into texts the movie owns and rewrites at
/// its next fill; this value keeps copies of them, so the record stays valid
/// for as long as the value lives, whatever the movie does meanwhile. Copies
/// repoint their record at their own texts. A plain value: confined to its
/// holder's thread; throws only `std::bad_alloc`.
class AUTHED_DATA_EXPORT COwnedAnimationParams {
public:
    /// All zero: no texts.
    COwnedAnimationParams();
    /// Copies the record and the texts it points at (null stays null).
    explicit COwnedAnimationParams(const moviedisc::handler::SAnimationNodeParams& record);
    COwnedAnimationParams(const COwnedAnimationParams& other);
    COwnedAnimationParams& operator=(const COwnedAnimationParams& other);

    /// Points into this value; valid until it changes or ends.
    const moviedisc::handler::SAnimationNodeParams& get() const { return m_record; }

private:
    /// One text of the record: whether it was set, and its bytes.
    struct SText {
        bool present = false;
        std::string bytes;
    };

    void assign(const moviedisc::handler::SAnimationNodeParams& record);
    static SText copyText(const char* text);
    static const char* pointAt(const SText& text);

    moviedisc::handler::SAnimationNodeParams m_record;
    SText m_infile;
    SText m_baseUri;
    SText m_filterBaseUri;
    SText m_animationBaseUri;
    SText m_themeBaseUri;
};

}  // namespace authed::data
