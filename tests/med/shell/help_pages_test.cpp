// The pages of the shipped help book against the windows they describe: every
// control a page names (a <b class="control"> element) is one its window
// shows, found among the labels of the window's layout in "med.xrc" (outside
// the parts the window's code always hides) or among the texts of the
// window's code. Every term a page's lists explain says whether it is such a
// control or a part of the window without a label of its own
// (<b class="part">).
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

namespace med {
namespace {

namespace fs = std::filesystem;

// Compares help pages with window texts gathered by pattern matching; no window is opened.
// readPageNames takes the marked controls and the unmarked terms out of a page, CWindowTexts
// collects labels from source files, data files and the layout into one set, and namesNotThere
// turns the differences into readable lines. Both sides pass through shownLabel, so mnemonic marks
// and line breaks make no difference. The code is read before the layout, because what it hides
// decides which layout objects count. The table in pageWindows ties each page to its window.
const fs::path kSource = fs::path(LUMI_PROGRAM_DATA_DIR).parent_path();
// Built from kSource, so it has to stay below it: constants of one file are initialised in the
// order they are written.
const fs::path kBook = kSource / "data/lang/MovieEditor-en-us";

// A file that cannot be opened gives an empty string and no error. The callers that read a page or
// a data file therefore check for an empty text themselves.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A label as the person reads it: without the mnemonic marks ("&Add" and, in a
/// layout, "_Add") and with runs of blanks as one.
std::string shownLabel(std::string text, bool layout) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled mark stands for the character itself, and ++i steps over the pair: in a layout
        // "Save__as" becomes "Save_as". A single mark is dropped, so "&Add" becomes "Add". Outside
        // layouts "_" is an ordinary character. A line break or tab turns into a blank unless
        // nothing or a blank stands before it, so "a", a line break, a tab and "b" give "a b".
        if ((c == '&' || (layout && c == '_')) && i + 1 < text.size() && text[i + 1] == c)
            out += text[++i];
        else if (c == '&' || (layout && c == '_'))
            continue;
        else if (c == '\n' || c == '\t' || (c == ' ' && !out.empty() && out.back() == ' '))
            out += out.empty() || out.back() == ' ' ? "" : " ";
        else
            out += c;
    }
    // A label that ends in a line break has a blank at its end by now, which would keep it from
    // matching.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string decodeHtml(std::string text) {
    // "&amp;" stands last on purpose. Decoded first, it would turn "&amp;lt;" into "&lt;" and a
    // later round would make that "<", although the page shows "&lt;".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
        {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    // After each replacement the search goes on behind the character just put in, so "&amp;amp;"
    // becomes "&amp;" and is not decoded again.
    for (const auto& [entity, character] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return shownLabel(text, false);
}

/// What a page names: the controls, and the list terms that carry neither mark.
struct SPageNames {
    std::vector<std::string> controls;
    std::vector<std::string> unmarked;
};

SPageNames readPageNames(const std::string& html) {
    SPageNames names;
    // Applied to the whole page, so controls named in running text are collected as well as those
    // in lists.
    const std::regex control(R"re(<b class="control">([^<]*)</b>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), control), end; it != end; ++it)
        names.controls.push_back(decodeHtml((*it)[1].str()));
    // "[\s\S]" also matches line breaks, which "." does not, so a term may run over several lines.
    // The lazy "*?" stops at the first closing tag; a greedy one would take everything up to the
    // last term of the page as one.
    const std::regex term(R"re(<dt>([\s\S]*?)</dt>)re");
    const std::regex bold(R"re(<b( class="(control|part)")?>([^<]*)</b>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), term), end; it != end; ++it) {
        const std::string inner = (*it)[1].str();
        int terms = 0;
        // Group 1 is the whole class attribute. It is unmatched for a plain "<b>Autosave</b>",
        // which is then listed as unmarked. Every bold piece counts in `terms`, marked or not.
        for (std::sregex_iterator b(inner.begin(), inner.end(), bold); b != end; ++b, ++terms)
            if (!(*b)[1].matched)
                names.unmarked.push_back(decodeHtml((*b)[3].str()));
        // A term with no bold text, such as "<dt>Colour</dt>", is unmarked as a whole.
        if (terms == 0)
            names.unmarked.push_back(decodeHtml(inner));
    }
    return names;
}

/// The texts a window shows: its layouts' labels and its code's texts.
class CWindowTexts {
public:
    /// `layouts`: names of top-level objects of "med.xrc"; `code`: the source files
    /// under src/ whose path starts with one of these, and data files (their
    /// "text" attributes are shown texts).
    CWindowTexts(const std::vector<std::string>& layouts, const std::vector<std::string>& code) {
        // All files of the window are joined into one text, so that a variable assigned in one
        // file and hidden in another is still recognised.
        std::string sources;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / "src")) {
            const std::string path = fs::relative(entry.path(), kSource / "src").generic_string();
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            // Prefixes are compared as plain text: "med/effects/ken_burns." with its dot takes
            // ken_burns.cpp and ken_burns.h but not ken_burns_dialog.cpp. The break keeps a file
            // that fits two prefixes from being added twice.
            for (const std::string& prefix : code)
                if (path.rfind(prefix, 0) == 0) {
                    sources += readText(entry.path()) + "\n";
                    break;
                }
        }
        // Must come before the layout is read: readLayout consults m_hidden and m_shownAgain,
        // which are filled only here.
        readCode(sources);
        // The word boundary keeps out attributes whose names merely end in "text", such as
        // "context".
        const std::regex attribute(R"re(\btext="([^"]*)")re");
        for (const std::string& file : code) {
            if (file.rfind("data/", 0) != 0)
                continue;
            const std::string text = readText(kSource / file);
            // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used
            // in a constructor.
            EXPECT_FALSE(text.empty()) << file;
            for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it)
                m_texts.insert(decodeHtml((*it)[1].str()));
        }
        // Windows built by code alone name no layout, and their labels are complete at this point.
        if (layouts.empty())
            return;
        wxXmlDocument layout;
        EXPECT_TRUE(
            layout.Load(wxString::FromUTF8((kSource / "data/skins/default/med.xrc").string())));
        std::set<std::string> found;
        // Only the direct children of the root are compared with the wanted names. Without a root
        // the loop does not run, and each wanted layout is reported as missing below.
        for (wxXmlNode* node = layout.GetRoot() ? layout.GetRoot()->GetChildren() : nullptr; node;
             node = node->GetNext()) {
            const std::string name = node->GetAttribute("name").utf8_string();
            for (const std::string& wanted : layouts)
                if (name == wanted) {
                    readLayout(*node);
                    found.insert(name);
                }
        }
        // Names a renamed or removed layout directly. Without this, the test would only complain
        // about every control that the layout held.
        for (const std::string& wanted : layouts)
            EXPECT_TRUE(found.count(wanted)) << "med.xrc holds no " << wanted;
    }

    // An exact comparison, upper and lower case included, so callers must pass a label that has
    // gone through shownLabel or decodeHtml.
    bool shows(const std::string& label) const { return m_texts.count(label) > 0; }

private:
    void readCode(const std::string& code) {
        // The texts, adjacent literals joined ("a " "b" is "a b").
        const std::regex literal(
            R"re((?:\b(?:u8|u|U|L))?"((?:[^"\\\n]|\\.)*)"((?:\s*(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")*))re");
        // Takes the further literals out of the second group one by one. For "a " followed by "b",
        // the first group holds the text of the first literal and the second group everything
        // after it, quotes included.
        const std::regex piece(R"re("((?:[^"\\\n]|\\.)*)")re");
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            std::string text = (*it)[1].str();
            const std::string rest = (*it)[2].str();
            for (std::sregex_iterator p(rest.begin(), rest.end(), piece); p != end; ++p)
                text += (*p)[1].str();
            // In source text a line break is a backslash and an "n". The pair becomes a blank,
            // just as shownLabel treats a real line break, so the label reads the same on both
            // sides.
            m_texts.insert(shownLabel(std::regex_replace(text, std::regex(R"(\\n)"), " "), false));
        }
        // The layout's controls the code hides: by name, or through the variable that
        // holds the control found by that name. A control that the code also shows
        // again somewhere is there at times.
        std::map<std::string, std::string> variables;
        // Ties a variable to a control's name: from `ok = XRCCTRL(*this, "okButton", wxButton);`
        // it takes "ok" and "okButton". One more word may follow the name before the bracket
        // closes. Excluding ";" and "=" in the middle keeps the match within a single assignment.
        const std::regex assigned(R"re(\b(\w+)\s*=\s*[^;=]*"(\w+)"\s*(?:,\s*\w+\s*)?\)\s*;)re");
        for (std::sregex_iterator it(code.begin(), code.end(), assigned), end; it != end; ++it)
            variables[(*it)[1].str()] = (*it)[2].str();
        // Finds calls made directly on a lookup that ends in a name, and calls made through a
        // variable. The order of the last three choices matters: "Show(false)" has to be tried
        // before the bare "Show(", which stands for every other argument, such as Show(true) or
        // Show(isSlideshow).
        const std::regex called(
            R"re((?:"(\w+)"\s*(?:,\s*\w+\s*)?\)|\b(\w+))\s*->\s*(Hide\(\s*\)|Show\(\s*false\s*\)|Show\())re");
        std::set<std::string> shown;
        for (std::sregex_iterator it(code.begin(), code.end(), called), end; it != end; ++it) {
            std::string name = (*it)[1].str();
            // Here the call went through a variable. If no assignment tied that variable to a
            // name, it says nothing about the layout and is passed over.
            if (!(*it)[1].matched) {
                auto variable = variables.find((*it)[2].str());
                if (variable == variables.end())
                    continue;
                name = variable->second;
            }
            const std::string call = (*it)[3].str();
            (call == "Show(" ? shown : m_hidden).insert(name);
        }
        // Showing outweighs hiding, whatever the order in the code: a control with both Hide() and
        // Show(on) can be seen at times, so a page may name it.
        for (const std::string& name : shown)
            m_hidden.erase(name);
        // Kept for readLayout, where it also outweighs a "hidden" mark in the layout itself.
        m_shownAgain = shown;
    }

    // Goes down through nested objects and collects their labels. Skipping an object skips
    // everything inside it, so labels in a hidden panel are not collected. The object passed in is
    // not tested for being hidden, only the ones below it, so a wanted top-level layout is always
    // read.
    void readLayout(const wxXmlNode& object) {
        for (wxXmlNode* child = object.GetChildren(); child; child = child->GetNext()) {
            if (child->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const wxString tag = child->GetName();
            if (tag == "object" || tag == "object_ref") {
                const std::string name = child->GetAttribute("name").utf8_string();
                // What the code only ever hides is left out. What the layout hides is left out
                // too, unless the code shows it somewhere. An object without a name gives "",
                // which is in neither set, because the patterns demand at least one character.
                if (m_hidden.count(name) || (isHiddenInLayout(*child) && !m_shownAgain.count(name)))
                    continue;
                readLayout(*child);
            } else if (tag == "label" || tag == "title") {
                m_texts.insert(shownLabel(child->GetNodeContent().utf8_string(), true));
            } else if (tag == "content") {
                // Each element below "content" is one entry of a list or choice; the type test
                // passes over the blanks between the tags.
                for (wxXmlNode* item = child->GetChildren(); item; item = item->GetNext())
                    if (item->GetType() == wxXML_ELEMENT_NODE)
                        m_texts.insert(shownLabel(item->GetNodeContent().utf8_string(), true));
            }
        }
    }

    // Looks at direct children only, since a "hidden" further down belongs to an inner object and
    // must not hide this one.
    static bool isHiddenInLayout(const wxXmlNode& object) {
        for (wxXmlNode* child = object.GetChildren(); child; child = child->GetNext())
            if (child->GetName() == "hidden" && child->GetNodeContent().Trim() == "1")
                return true;
        return false;
    }

    // Labels in the form a person reads them, from code, data files and layout alike. Where a text
    // came from is not kept, so any of the sources is enough for a page to name it.
    std::set<std::string> m_texts;
    // Holds names of layout objects, not of variables. It is final only at the end of readCode,
    // after the controls shown again have been taken out.
    std::set<std::string> m_hidden;
    std::set<std::string> m_shownAgain;
};

/// The controls `html` names that its window does not show, and its unmarked terms.
std::vector<std::string> namesNotThere(const std::string& html, const CWindowTexts& window) {
    const SPageNames names = readPageNames(html);
    std::vector<std::string> problems;
    // Problems come in page order, controls before unmarked terms, so a test can compare the
    // result as a plain list.
    for (const std::string& control : names.controls)
        if (!window.shows(control))
            problems.push_back("names \"" + control + "\", which its window does not show");
    for (const std::string& term : names.unmarked)
        problems.push_back("explains \"" + term + "\" without saying whether it is a control");
    return problems;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(CHelpPagesTest, APageNamingWhatItsWindowDoesNotShowIsReported) {
    // Reading all sources and the layout is done once and serves every case, as the object does
    // not change after construction.
    const CWindowTexts settings({"med.SettingsDialog"}, {"med/shell/settings_dialog"});
    struct SCase {
        const char* what;
        const char* html;
        std::vector<std::string> problems;
    };
    // These cases rest on the real settings dialog. Renaming one of its labels, or showing a
    // control that is now hidden, changes what they should expect.
    const SCase cases[] = {
        {"a check box of the layout",
         R"(<dt><b class="control">Wrap the lines of the track list</b></dt>)",
         {}},
        {"a row the code builds, and a mnemonic",
         R"(<dt><b class="control">Default from Subtitle Text Editor</b></dt><dd><b class="control">Help</b> &amp; <b class="control">Cancel</b></dd>)",
         {}},
        {"a part without a label", R"(<dt><b class="part">Pages</b></dt>)", {}},
        {"a control that is not there",
         R"(<dt><b class="control">Replace missing pictures by name</b></dt>)",
         {"names \"Replace missing pictures by name\", which its window does not show"}},
        {"a control the code always hides",
         R"(<dt><b class="control">Use the program's own file dialog</b></dt>)",
         {"names \"Use the program's own file dialog\", which its window does not show"}},
        {"a label inside a panel the code hides",
         R"(<dd><b class="control">Picture duration</b></dd>)",
         {"names \"Picture duration\", which its window does not show"}},
        {"an unmarked term",
         R"(<dt><b>Autosave</b></dt><dt>Colour</dt>)",
         {"explains \"Autosave\" without saying whether it is a control",
          "explains \"Colour\" without saying whether it is a control"}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(namesNotThere(c.html, settings), c.problems) << c.what;
}

// What a page is compared with. With both lists empty, as for "index.htm", no text is collected,
// so any control marked on that page would be reported.
struct SPageWindow {
    const char* page;
    std::vector<std::string> layouts;
    std::vector<std::string> code;
};

const std::vector<SPageWindow>& pageWindows() {
    // Built on the first call and kept, so the reference returned stays valid. An entry ending in
    // a slash takes in a whole source folder. Several pages may share a layout, as the steps of a
    // wizard do.
    static const std::vector<SPageWindow> pages = {
        {"graphics_acquire_image.htm", {}, {"graphics/components/acquire_image_dialog"}},
        {"graphics_edit_shape.htm", {}, {"graphics/components/edit_shape_dialog"}},
        {"graphics_edit_table.htm", {}, {"graphics/components/edit_table_dialog"}},
        {"graphics_edit_text.htm", {}, {"graphics/components/edit_text_dialog"}},
        {"graphics_enter_url.htm", {}, {"graphics/components/enter_url_dialog"}},
        {"graphics_move_resize.htm",
         {},
         {"graphics/components/move_resize_dialog", "graphics/components/four_number_form"}},
        {"graphics_scale_margins.htm",
         {},
         {"graphics/components/scale_margins_dialog", "graphics/components/four_number_form"}},
        {"index.htm", {}, {}},
        {"introduction.htm",
         {"med.MovieEditorPanel", "med.MovieEditorFooterPanel"},
         {"med/frame/", "med/main_window/main_menu_bar", "med/main_window/main_window_texts"}},
        {"med_CAdjustSlideDurationDialog.htm",
         {"med.AdjustSlideDurationDialog", "med.SelectRandomTransitionsDialog"},
         {"med/transitions/adjust_slide_duration_dialog", "med/effects/ken_burns."}},
        {"med_CCreditsWizard_CEditFadingPage.htm",
         {"med.CCreditsWizard.EditFading"},
         {"med/credits/", "data/skins/default/creditsmodules.xml"}},
        {"med_CCreditsWizard_CEditScrollingPage.htm",
         {"med.CCreditsWizard.EditScrolling"},
         {"med/credits/", "data/skins/default/creditsmodules.xml"}},
        {"med_CCreditsWizard_CSelectBackgroundPage.htm",
         {"med.CCreditsWizard.SelectBackground"},
         {"med/credits/", "data/skins/default/creditsmodules.xml"}},
        {"med_CCreditsWizard_CSelectTypePage.htm",
         {"med.CCreditsWizard.SelectType", "med.CCreditsWizard.SelectPosition"},
         {"med/credits/", "data/skins/default/creditsmodules.xml"}},
        {"med_CEditEmptyItemDialog.htm",
         {"med.EditEmptyItemDialog"},
         {"med/dialogs/edit_empty_item_dialog"}},
        {"med_CEditGraphicElementDialog.htm",
         {"med.EditGraphicElementDialog"},
         {"med/dialogs/edit_graphic_element_dialog"}},
        {"med_CEffectDialog.htm", {"med.EffectDialog"}, {"med/dialogs/effect_dialog"}},
        {"med_CEncodeWizardSelectDiscTitle.htm",
         {"med.EncodeWizard.SelectDiscTitle"},
         {"med/production/wizard/"}},
        {"med_CEncodeWizardSelectNorm.htm",
         {"med.EncodeWizard.SelectNorm"},
         {"med/production/wizard/"}},
        {"med_CKenBurnsDialog.htm",
         {"med.KenBurnsDialog", "med.KenBurnsNameDialog"},
         {"med/effects/ken_burns_dialog", "med/effects/ken_burns_name_dialog",
          "med/effects/ken_burns_effect_list"}},
        {"med_CNewProjectWizardSelectAspect.htm",
         {"med.NewProjectWizard.2"},
         {"med/main_window/new_project_wizard"}},
        {"med_CNewProjectWizardSelectService.htm",
         {"med.NewProjectWizard.1"},
         {"med/main_window/new_project_wizard"}},
        {"med_CNewProjectWizardSlideshow_firstpage.htm",
         {"med.NewProjectWizard.1"},
         {"med/main_window/new_project_wizard"}},
        {"med_CRecordDialog.htm", {"med.RecordDialog"}, {"med/recording/record_dialog"}},
        // Only the slideshow's music dialog is shown.
        {"med_CSelectMusicDialog.htm",
         {"med.SelectMusicDialog"},
         {"med/music/select_music_dialog", "med/music/slideshow_select_music_dialog"}},
        {"med_CSettingsDialog.htm",
         {"med.SettingsDialog", "ServiceChannelPanel"},
         {"med/shell/settings_dialog"}},
        {"med_CSlideshowEditorFrame.htm",
         {"med.MovieEditorPanel", "med.MovieEditorFooterPanel"},
         {"med/frame/", "med/main_window/main_menu_bar", "med/main_window/main_window_texts",
          "med/clip_editor/slideshow_video_editor_panel_editor",
          "med/dialogs/new_element_buttons"}},
        {"med_CSlideshowEncodeWizard_SelectBurner.htm",
         {"med.EncodeWizard.SelectBurner"},
         {"med/production/wizard/"}},
        {"med_CSlideshowEncodeWizard_SelectFormat.htm",
         {"med.EncodeWizard.SelectFormat"},
         {"med/production/wizard/", "med/frame/slideshow_movie_editor_frame_produce",
          "data/profile/mediaformats.xml"}},
        {"med_CSlideshowEncodeWizard_SelectProfile.htm",
         {"med.EncodeWizard.SelectProfile"},
         {"med/production/wizard/", "data/profile/mediaformats.xml"}},
        {"med_CSlideshowEncodeWizard_SelectQuality.htm",
         {"med.EncodeWizard.SelectQuality"},
         {"med/production/wizard/"}},
        {"med_CSlideshowEncodeWizard_TargetFile.htm",
         {"med.EncodeWizard.SelectFilename"},
         {"med/production/wizard/"}},
        {"med_CSlideshowSelectMusicDialog.htm",
         {"med.SelectMusicDialog", "med.SlideshowMusicAdjustPanel"},
         {"med/music/select_music_dialog", "med/music/slideshow_select_music_dialog"}},
        {"morethemes.htm",
         {},
         {"med/frame/", "med/core/categories", "med/theme/theme_names",
          "med/clip_editor/slideshow_video_editor_panel_editor"}},
    };
    return pages;
}

TEST(CHelpPagesTest, EveryPageNamesOnlyControlsItsWindowShows) {
    std::set<std::string> listed;
    size_t controls = 0;
    for (const SPageWindow& page : pageWindows()) {
        listed.insert(page.page);
        const std::string html = readText(kBook / page.page);
        // A missing page reads as an empty text, which names nothing and would otherwise pass.
        ASSERT_FALSE(html.empty()) << page.page;
        controls += readPageNames(html).controls.size();
        // The texts are collected anew for each page, so a label of one window cannot excuse a
        // wrong name on another window's page.
        const std::vector<std::string> problems =
            namesNotThere(html, CWindowTexts(page.layouts, page.code));
        EXPECT_TRUE(problems.empty()) << page.page << joined(problems);
    }
    // A new page says which window it describes.
    for (const fs::directory_entry& entry : fs::directory_iterator(kBook)) {
        // Pictures and other files of the book are passed over; subfolders are not entered.
        if (entry.path().extension() != ".htm")
            continue;
        EXPECT_TRUE(listed.count(entry.path().filename().string()))
            << entry.path().filename() << " names no window in this test";
    }
    // The pages mark their controls: a broken pattern would pass with none.
    EXPECT_GT(controls, 150u);
}

}  // namespace
}  // namespace med
