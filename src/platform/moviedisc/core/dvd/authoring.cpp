// quorvane/dvd/authoring.cpp: reading the "moviedisc" document.
#include "platform/moviedisc/core/dvd/authoring.h"

#include <algorithm>
#include <map>

#include <tinyxml.h>

#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/dvd/xml_text.h"
#include "platform/moviedisc/core/xml_guard.h"

namespace quorvane::dvd {

namespace {

// The order of reading matters: track lists go into a map first, clips look theirs up there and
// become descriptions in a second map, and the playlist turns those into titles. Each step relies
// on what the one before it stored, so a Reader serves one text and is read once.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    Authoring read() {
        TiXmlDocument document;
        try {
            parseXmlChecked(document, m_text, "authoring text");
        } catch (const EngineError& e) {
            fail(e.what());
        }
        const TiXmlElement* root = document.RootElement();
        if (!root || std::string(root->Value()) != "moviedisc")
            fail("the authoring text has no \"moviedisc\" root");
        Authoring a;
        readDisplaySystem(root->FirstChildElement("display-system"), a);
        readTrackLists(root->FirstChildElement("infile"));
        readClips(root->FirstChildElement("clips"));
        readPlaylist(root->FirstChildElement("playlists"), a);
        if (const TiXmlElement* menus = root->FirstChildElement("menus")) {
            // Comes after the playlist because readMenus is given the number of titles, which is
            // final only now.
            a.menus = readMenus(*menus, int(a.titles.size()));
            a.defaultMenu = attributeText(menus, "default");
            const bool known = std::any_of(a.menus.begin(), a.menus.end(),
                                           [&](const Menu& m) { return m.id == a.defaultMenu; });
            // A menus element without any menu passes whatever its default says; as soon as there
            // is one, the default must name one of them, since encodeDvd finds the first menu by
            // that id.
            if (!a.menus.empty() && !known)
                fail("the disc opens on menu \"" + a.defaultMenu + "\", which it lacks");
        }
        return a;
    }

private:
    // Copies the text into the error, as m_text is only a view and the exception may outlive what
    // it points to.
    [[noreturn]] void fail(const std::string& text, const std::string& subject = "moviedisc") {
        throw DvdError(text, subject, std::string(m_text));
    }

    void readDisplaySystem(const TiXmlElement* e, Authoring& a) {
        if (!e)
            fail("the authoring text has no \"display-system\"");
        const std::string format = attributeText(e, "format"),
                          aspect = attributeText(e, "aspect-ratio"), norm = attributeText(e, "norm");
        // The three values must match exactly; "dvd", "16:9" and "pal" give Norm::Pal, a wide
        // picture and no mini disc.
        if ((format != "dvd" && format != "minidvd") || (aspect != "4:3" && aspect != "16:9") ||
            (norm != "pal" && norm != "ntsc"))
            fail("the display system is not a DVD one (format \"" + format + "\", aspect \"" +
                 aspect + "\", norm \"" + norm + "\")");
        a.miniDvd = format == "minidvd";
        a.format = dvdFormat(norm == "pal" ? Norm::Pal : Norm::Ntsc, aspect == "16:9");
    }

    // A missing infile element leaves the map empty and is no fault here; the first clip that asks
    // for a list then fails.
    void readTrackLists(const TiXmlElement* infile) {
        for (const TiXmlElement* e = infile ? infile->FirstChildElement() : nullptr; e;
             e = e->NextSiblingElement()) {
            const std::string kind = e->Value();
            if (kind != "videotracklist" && kind != "audiotracklist")
                continue;
            // Printed back to text without indent or line breaks, so that readClips can put the
            // list inside an infile element of its own.
            TiXmlPrinter printer;
            printer.SetIndent("");
            printer.SetLineBreak("");
            e->Accept(&printer);
            // Video and audio lists share one map, so a later list replaces an earlier one of the
            // same id, even one of the other kind.
            m_trackLists[attributeText(e, "id")] = {kind, printer.CStr()};
        }
    }

    /// The printed track list a "#id" source names, of the kind asked.
    std::string trackList(const std::string& clipId, const TiXmlElement* source, const char* kind) {
        const std::string src = attributeText(source, "src");
        // "#v1" looks up "v1"; a bare "#", an empty source or one without the mark counts as not
        // found and fails below.
        auto found =
            src.size() > 1 && src[0] == '#' ? m_trackLists.find(src.substr(1)) : m_trackLists.end();
        if (found == m_trackLists.end() || found->second.kind != kind)
            fail("clip \"" + clipId + "\" names no " + kind + " of the authoring text (\"" + src +
                     "\")",
                 clipId);
        return found->second.text;
    }

    void readClips(const TiXmlElement* clips) {
        for (const TiXmlElement* c = clips ? clips->FirstChildElement("clip") : nullptr; c;
             c = c->NextSiblingElement("clip")) {
            const std::string id = attributeText(c, "id");
            if (m_clips.count(id))
                fail("clip \"" + id + "\" is there twice", id);
            m_clips[id] =
                "<infile>" + trackList(id, c->FirstChildElement("video"), "videotracklist") +
                trackList(id, c->FirstChildElement("audio"), "audiotracklist") + "</infile>";
        }
    }

    void readPlaylist(const TiXmlElement* playlists, Authoring& a) {
        const TiXmlElement* main = playlists ? playlists->FirstChildElement("playlist") : nullptr;
        // Takes the first playlist with the id "main" and passes over the others; without one no
        // title is added, which encodeDvd refuses.
        while (main && attributeText(main, "id") != "main")
            main = main->NextSiblingElement("playlist");
        for (const TiXmlElement* p = main ? main->FirstChildElement("play") : nullptr; p;
             p = p->NextSiblingElement("play")) {
            const std::string id = attributeText(p, "clip");
            auto clip = m_clips.find(id);
            if (clip == m_clips.end())
                fail("the playlist plays clip \"" + id + "\", which the authoring text lacks", id);
            // A clip played twice becomes two titles, each with its own copy of the description.
            a.titles.push_back({id, clip->second});
        }
    }

    struct TrackList {
        std::string kind;
        std::string text;
    };

    std::string_view m_text;
    std::map<std::string, TrackList> m_trackLists;  // by id
    std::map<std::string, std::string> m_clips;     // descriptions by clip id
};

}  // namespace

Authoring readAuthoring(std::string_view text) { return Reader(text).read(); }

}  // namespace quorvane::dvd
