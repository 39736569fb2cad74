// med/effects/ken_burns_user_templates.cpp: the user's Ken Burns templates.
#include "med/effects/ken_burns_user_templates.h"

#include "med/shell/movie_editor_app.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Keeps a template list in step with its file: the constructor loads it, add and removeAt change
// it in memory, and saveIfChanged writes it back. Two flags carry the state between them:
// m_changed marks unsaved edits, and m_writable records whether an existing file could be read.
void logTemplateWarning(const wxString& text) {
    peru::getLogManager()->logWarning("med", wxutil::fromWxString(text));
}

}  // namespace

wxFileName CKenBurnsUserTemplates::getUserTemplateFile() {
    return wxFileName(getMovieEditorApp()->getUserFolder().GetPath(), "kenburns_effects.xml");
}

CKenBurnsUserTemplates::CKenBurnsUserTemplates(const wxFileName& file)
    : m_file(file), m_loader(CKenBurnsEffectListLoader::create()) {
    // A file that does not exist leaves m_writable true, so the first save can create it. The flag
    // is set only here, so after a failed read this object refuses to save changes for the rest of
    // its life.
    if (m_file.FileExists())
        m_writable = m_loader->load(m_file);
}

void CKenBurnsUserTemplates::add(const wxString& name, const CKenBurnsParams& values) {
    peru::P<CKenBurnsEffectListLoaderItem> item = CKenBurnsEffectListLoaderItem::create();
    item->setText(name);
    item->getParams()->setStart(values.getStartX(), values.getStartY(), values.getStartZ());
    item->getParams()->setEnd(values.getEndX(), values.getEndY(), values.getEndZ());
    m_loader->add(item);
    m_changed = true;
}

void CKenBurnsUserTemplates::removeAt(int index) {
    if (index < 0 || index >= m_loader->getCount())
        return;
    m_loader->removeAt(index);
    m_changed = true;
}

bool CKenBurnsUserTemplates::saveIfChanged() {
    if (!m_changed)
        return true;
    if (!m_writable) {
        logTemplateWarning(wxString::Format("The Ken Burns templates were not saved: \"%s\" "
                                            "could not be read and is kept as it is.",
                                            m_file.GetFullPath()));
        return false;
    }
    if (!m_loader->save(m_file)) {
        logTemplateWarning(wxString::Format("The Ken Burns templates could not be saved to \"%s\".",
                                            m_file.GetFullPath()));
        return false;
    }
    // Reached only after a successful save; after a failure the flag stays set and the next call
    // tries again.
    m_changed = false;
    return true;
}

}  // namespace med
