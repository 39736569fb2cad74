// moviedisc/infilexml/infile.h: `CInfile`, the root of a movie description
// (element "infile"): its id, its video and audio track lists, the further
// descriptions its items refer to, and the split video and audio texts.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/infilexml/audio_tracklist.h"
#include "moviedisc/infilexml/i_infile_xml_node.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace moviedisc::infilexml {

/// A movie description. Made with `create` or `peru::newObject`, owned by
/// `peru::P`; confined to the thread that uses it. The sub-descriptions
/// (named by "infile-id" of videos and theme movies) and the owner are kept
/// in memory only and never written. Reading raises
/// `brm::discmenuxml::CDiscMenuError` "invalid element found in infile node"
/// for a child element other than the two lists, and passes on what the
/// items raise.
class MOVIEDISC_INFILEXML_EXPORT CInfile : public peru::CObject, public virtual IInfileXmlNode {
public:
    /// An empty id and two new, empty track lists.
    CInfile();
    ~CInfile() override;

    static peru::P<CInfile> create();
    static peru::P<CInfile> create(const peru::String& id);

    peru::String getId() const { return m_id; }
    void setId(const peru::String& id) { m_id = id; }

    /// The current lists; null once a list was replaced by null.
    peru::P<CVideoTracklist> getVideoTracklist() const { return m_video; }
    peru::P<CAudioTracklist> getAudioTracklist() const { return m_audio; }
    /// Null removes the list: it is then neither written nor printed.
    void setVideoTracklist(const peru::P<CVideoTracklist>& list) { m_video = list; }
    void setAudioTracklist(const peru::P<CAudioTracklist>& list) { m_audio = list; }

    void addInfile(const peru::P<CInfile>& infile);
    int32_t getInfileCount() const { return int32_t(m_infiles.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    peru::P<CInfile> getInfile(int32_t index) const;
    /// The first sub-description whose id equals `id` exactly, or null.
    peru::P<CInfile> findInfile(const peru::String& id) const;

    /// Any object the creator attaches; held until replaced or destroyed.
    void setOwner(const peru::P<peru::IBase>& owner) { m_owner = owner; }
    peru::P<peru::IBase> getOwner() const { return m_owner; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

    /// The text of an "infile" document holding the id and only the video,
    /// respectively only the audio, track list. The description is not
    /// changed, also when writing an item raises.
    peru::String getVideoXml() const;
    peru::String getAudioXml() const;
    /// Replaces the video, respectively audio, list by the first
    /// "videotracklist" ("audiotracklist") child of the text's root element,
    /// whatever the root is named. Raises `peru::CError` and keeps the
    /// current list when the text does not parse, has no root or no such
    /// child, or when an item in it cannot be read.
    void setVideoXml(const peru::String& text);
    void setAudioXml(const peru::String& text);

private:
    peru::String printWith(const CVideoTracklist* video, const CAudioTracklist* audio) const;

    peru::P<CVideoTracklist> m_video;
    peru::P<CAudioTracklist> m_audio;
    std::vector<peru::P<CInfile>> m_infiles;
    peru::String m_id;
    peru::P<peru::IBase> m_owner;
};

}  // namespace moviedisc::infilexml
