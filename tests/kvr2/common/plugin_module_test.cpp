// In-process plug-in modules over the test plug-in libraries.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "kvr2/common/kvr_error.h"
#include "kvr2/common/plugin_module.h"
#include "peru/cast.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"

namespace plugin_module_test {
namespace {

using namespace kvr2::common;

// Checks that a plug-in library loaded as a module answers like the plug-in inside it, and that
// the library leaves the process once nothing uses it. The tests build a module from the URI of a
// test library, call through it and drop it. Whether the library is still loaded is judged from
// outside the module: the process's own memory map is read as text and searched for the library's
// path.
std::string mappedFiles() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

// The temporaries behind `getData` live until the end of the full expression, so the string has
// copied the bytes before they go.
std::string pathOf(const peru::P<peru::IURI>& uri) {
    peru::String path = peru::uriToPathViaSystem(uri.get(), 0);
    return std::string(static_cast<const char*>(path.toUTF8()->getData()),
                       static_cast<size_t>(path.toUTF8()->getByteLength()));
}

TEST(PluginModuleTest, ForwardsEveryOperationToThePlugin) {
    auto module = peru::newObject<CPluginModule>(nullptr,
                                                 CPluginModule::getModuleURI("kvr2_testplugin").get());
    EXPECT_EQ(peru::String("kvr2_testplugin"), module->getPluginName());
    EXPECT_EQ(IKVRPlugin::TYPE_VIDEO_SOURCE | IKVRPlugin::TYPE_AUDIO_SOURCE |
                  IKVRPlugin::TYPE_AUDIO_FORMAT,
              module->getValidTypes());
    // The plug-in adds `TONE` before `tpv` and adding folds the case, so index 0 reads `tone`.
    peru::P<IPluginExtensions> extensions = module->getValidExtensions(IKVRPlugin::TYPE_AUDIO_SOURCE);
    ASSERT_EQ(2, extensions->getCount());
    EXPECT_EQ(peru::String("tone"), extensions->getExtension(0));
    EXPECT_EQ(peru::String("tpv"), extensions->getExtension(1));

    peru::P<peru::IURI> file = peru::makeURI(peru::String("file:///tmp/a.tone"));
    SSourceParams params = makeRecord<SSourceParams>();
    params.nSampleRate = 22050;
    params.nChannels = 1;
    params.nBytesPerSample = 2;
    peru::P<ISource> source =
        module->tryCreateSource(file, IKVRPlugin::TYPE_AUDIO_SOURCE, true, &params);
    ASSERT_TRUE(source);
    EXPECT_EQ(nullptr, peru::query<IVideoSource>(source.get()));
    IAudioSource* audio = peru::query<IAudioSource>(source.get());
    ASSERT_NE(nullptr, audio);
    EXPECT_EQ(22050, audio->getSampleRate());
    EXPECT_TRUE(audio->getNextAudioChunk());
    // The tone is a single chunk, so the second request comes back empty.
    EXPECT_FALSE(audio->getNextAudioChunk());
    EXPECT_EQ(nullptr, module->tryCreateSource(file, IKVRPlugin::TYPE_VIDEO_SOURCE, true,
                                               &params).get());
    // The plug-in itself raises this for missing audio parameters; the error has to come through
    // the module still as a `CKVRError`.
    EXPECT_THROW(module->tryCreateSource(file, IKVRPlugin::TYPE_AUDIO_SOURCE, true, nullptr),
                 CKVRError);
    EXPECT_EQ(nullptr, module->tryCreateFormat(file, IKVRPlugin::TYPE_AUDIO_FORMAT, true,
                                               nullptr).get());
    EXPECT_TRUE(module->tryCreateImageSource(file, nullptr));
}

TEST(PluginModuleTest, ConstructionErrorsNameTheLibraryAndUnloadIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"kvr2_testplugin_absent", "could not load plugin: "},
        {"kvr2_testplugin_noentry", "could not load link create function for: "},
        {"kvr2_testplugin_null", "could not load link create plugin object for: "},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        peru::P<peru::IURI> uri = CPluginModule::getModuleURI(name);
        const std::string path = pathOf(uri);
        try {
            peru::newObject<CPluginModule>(nullptr, uri.get());
            ADD_FAILURE() << "constructed";
        } catch (const CKVRError& error) {
            EXPECT_EQ(peru::String(text) + peru::String(path.c_str()), error.getText());
        }
        // C++ runs no destructor for an object whose constructor threw, so the library has to be
        // released on the way out. A path still in the map here would show that it was not.
        EXPECT_EQ(std::string::npos, mappedFiles().find(path));
    }
}

TEST(PluginModuleTest, TwoModulesOfOneLibraryLiveApart) {
    peru::P<peru::IURI> uri = CPluginModule::getModuleURI("kvr2_testplugin");
    auto first = peru::newObject<CPluginModule>(nullptr, uri.get());
    auto second = peru::newObject<CPluginModule>(nullptr, uri.get());
    // Dropping one of two modules must leave the library mapped for the other; only after the
    // second is gone may the path vanish from the map.
    first = nullptr;
    EXPECT_EQ(peru::String("kvr2_testplugin"), second->getPluginName());
    EXPECT_NE(std::string::npos, mappedFiles().find(pathOf(uri)));
    second = nullptr;
    EXPECT_EQ(std::string::npos, mappedFiles().find(pathOf(uri)));
}

}  // namespace
}  // namespace plugin_module_test
