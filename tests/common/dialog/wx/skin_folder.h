// A temporary "common" skin folder with flag pictures of one colour each,
// made with the toolkit's PNG writer.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include <wx/image.h>

#include "support/temp_folder.h"

namespace common_dialog_test {

struct SFlag {
    const char* name;  // below "flags/", without ".png"
    unsigned char red, green, blue;
};

class CSkinFolder : public lumi_test::CTempFolder {
public:
    explicit CSkinFolder(std::initializer_list<SFlag> flags, int size = 16) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        std::filesystem::create_directories(path("flags"));
        for (const SFlag& flag : flags) {
            wxImage image(size, size);
            image.SetRGB(wxRect(0, 0, size, size), flag.red, flag.green, flag.blue);
            image.SaveFile(path(std::string("flags/") + flag.name + ".png"), wxBITMAP_TYPE_PNG);
        }
    }
};

}  // namespace common_dialog_test
