// med/production/writers/movie_disc_writer_music.cpp: how the background music is laid over
// the movie: titles in order from their beginning, repeated until the movie (or the
// part outside the credits) is covered, the last one cut; silence when there is none.
#include <algorithm>

#include "med/production/writers/movie_disc_writer_base.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/track.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

double creditsLength(const peru::P<CDynamicRowListBoxRowItem>& credits) {
    return credits ? credits->getTo() - credits->getFrom() : 0.0;
}

}  // namespace

void CMovieDiscWriterBase::placeMusic() {
    namespace infilexml = moviedisc::infilexml;
    peru::P<infilexml::CAudioTracklist> audio = m_infile->getAudioTracklist();
    if (!audio || m_musicPlaced)
        return;
    m_musicPlaced = true;
    // Titles of a second or less are too short for the two 1 s fades.
    m_pendingMusic.erase(std::remove_if(m_pendingMusic.begin(), m_pendingMusic.end(),
                                        [](const SPendingMusic& m) { return m.duration <= 1.0; }),
                         m_pendingMusic.end());
    if (m_pendingMusic.empty()) {
        if (m_silenceWithoutMusic) {
            peru::P<infilexml::CTrack> track = infilexml::CTrack::create(0, 0.0, m_duration);
            track->setItem(peru::newObject<infilexml::CSilentAudio>(m_duration));
            audio->addTrack(track);
        }
        return;
    }

    double remaining = m_duration;
    const double lead = creditsLength(m_beginCredits);
    const double tail = creditsLength(m_endCredits);
    if (!m_musicUnderBeginCredits)
        remaining -= lead;
    if (!m_musicUnderEndCredits)
        remaining -= tail;
    double position = m_musicUnderBeginCredits ? 0.0 : lead;
    int32_t segment = 0;
    while (remaining > 0.0) {
        for (const SPendingMusic& music : m_pendingMusic) {
            const double length = std::min(music.duration, remaining);
            peru::P<infilexml::CAudio> item = infilexml::CAudio::create(
                0.0, length, wxutil::fromWxString(wxutil::pathToURIText(music.file.GetFullPath())));
            item->setFadeIn(1.0);
            item->setFadeOut(1.0);
            item->setVolumeFactor(music.volumeFactor);
            peru::P<infilexml::CTrack> track = infilexml::CTrack::create(segment, position, length);
            track->setItem(item);
            audio->addTrack(track);
            m_lastAudio = item;
            ++segment;
            position += length;
            remaining -= music.duration;
            if (remaining <= 0.0)
                break;
        }
    }
}

}  // namespace med
