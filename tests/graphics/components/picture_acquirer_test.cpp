// The editor's acquire commands reach the acquisition dialog once the
// acquisition library has installed itself: the picture taken by the file
// road comes back as a new picture element tagged "acquired".
#include "graphics/components/picture_acquirer.h"

#include <wx/button.h>
#include <wx/frame.h>

#include "graphics/components/acquire_fixture.h"
#include "graphics/components/editor.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "peru/cast.h"

namespace graphics::components::test {
namespace {

class CPictureAcquirerTest : public CAcquireTest {
protected:
    void TearDown() override {
        getApp()->setPictureAcquirer(nullptr);
        CAcquireTest::TearDown();
    }
};

TEST_F(CPictureAcquirerTest, AcquireImageAddsThePictureTheDialogTook) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "acquire from the editor");
    auto* editor = new CEditor(frame, wxID_ANY);
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->setContentBox(SRect(0, 0, 400, 300));
    editor->setDocument(document);
    editor->runCommand(kCmdAcquireImage);  // not installed: nothing
    EXPECT_EQ(document->getCount(), 0);

    installPictureAcquirer();
    m_files->answer.Add(makePicture(m_folder, "taken.png", "-size 90x60 xc:green"));
    whenAcquireDialogIsModal([](CAcquireImageDialog& dialog) {
        press(dialog.getButtonForTesting(kFile));
        press(dialog.getButtonForTesting(kReady));
    });
    editor->runCommand(kCmdAcquireImage);
    ASSERT_EQ(document->getCount(), 1);
    auto* image = peru::query<CGraphicImage>(document->getElement(0).get());
    ASSERT_TRUE(image && image->getBitmap());
    EXPECT_EQ(image->getBitmap()->GetSize(), wxSize(90, 60));
    EXPECT_TRUE(image->hasTag("acquired"));
    frame->Destroy();
}

}  // namespace
}  // namespace graphics::components::test
