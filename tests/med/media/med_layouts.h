// The editor's layout file, loaded once per test program (the toolkit must be running).
#pragma once

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

namespace medtest {

inline void loadMedLayoutsOnce() {
    static bool loaded = false;
    if (loaded)
        return;
    wxXmlResource::Get()->InitAllHandlers();
    ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_MED_XRC));
    loaded = true;
}

}  // namespace medtest
