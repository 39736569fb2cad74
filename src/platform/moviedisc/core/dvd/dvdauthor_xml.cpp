// quorvane/dvd/dvdauthor_xml.cpp: the "dvdauthor" document.
#include "platform/moviedisc/core/dvd/dvdauthor_xml.h"

#include <tinyxml.h>

namespace quorvane::dvd {

namespace {

TiXmlElement videoElement(const DvdFormat& format) {
    TiXmlElement video("video");
    video.SetAttribute("format", format.normName());
    video.SetAttribute("aspect", format.aspectName());
    return video;
}

TiXmlElement textElement(const char* name, const std::string& text) {
    TiXmlElement e(name);
    e.InsertEndChild(TiXmlText(text.c_str()));
    return e;
}

}  // namespace

std::string dvdauthorXml(const DvdFormat& format, const std::vector<std::string>& titleFiles) {
    TiXmlElement root("dvdauthor");
    TiXmlElement vmgm("vmgm");
    if (!titleFiles.empty())
        vmgm.InsertEndChild(textElement("fpc", "jump title 1;"));
    TiXmlElement vmgmMenus("menus");
    vmgmMenus.InsertEndChild(videoElement(format));
    vmgm.InsertEndChild(vmgmMenus);
    root.InsertEndChild(vmgm);

    TiXmlElement titleset("titleset");
    TiXmlElement titles("titles");
    titles.InsertEndChild(videoElement(format));
    TiXmlElement audio("audio");
    audio.SetAttribute("format", "ac3");
    audio.SetAttribute("samplerate", "48khz");
    titles.InsertEndChild(audio);
    for (size_t i = 0; i < titleFiles.size(); ++i) {
        TiXmlElement pgc("pgc");
        TiXmlElement vob("vob");
        vob.SetAttribute("file", titleFiles[i].c_str());
        pgc.InsertEndChild(vob);
        if (i + 1 < titleFiles.size())
            pgc.InsertEndChild(textElement("post", "jump title " + std::to_string(i + 2) + ";"));
        titles.InsertEndChild(pgc);
    }
    titleset.InsertEndChild(titles);
    root.InsertEndChild(titleset);

    TiXmlPrinter printer;
    root.Accept(&printer);
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + printer.CStr();
}

}  // namespace quorvane::dvd
