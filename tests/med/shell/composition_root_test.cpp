// The composition root: every global object's accessor once, the class it
// made and the parts it was given, in order; the window-system registry's
// table growth; and the failure of a thread-local slot without a key.
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "med/core/editor_texts.h"
#include "med/core/global_accessors.h"
#include "peru/dynamic_library_loader.h"
#include "peru/exception.h"
#include "peru/file_system_manager.h"
#include "peru/gui/format/image_manager.h"
#include "peru/gui/format/image_scan_converter_manager.h"
#include "peru/gui/window_system_base.h"
#include "peru/gui/window_system_registry.h"
#include "peru/guid_factory.h"
#include "peru/i_file_types_manager.h"
#include "peru/i_icon_factory.h"
#include "peru/localize.h"
#include "peru/log_manager.h"
#include "peru/media/alsa_test_home.h"
#include "peru/media/win32/system.h"
#include "peru/mutex_factory.h"
#include "peru/pathes.h"
#include "peru/pipe_manager.h"
#include "peru/process_manager.h"
#include "peru/simple_thread_local_storage_factory.h"
#include "peru/stream_manager.h"
#include "peru/system.h"
#include "peru/system_information.h"
#include "peru/thread_manager.h"
#include "peru/time_manager.h"
#include "peru/timer_manager.h"
#include "peru/type_name.h"
#include "peru/unique_number_generator.h"
#include "peru/value_store_manager.h"
#include "peru/win32/help_manager.h"
#include "peru/win32/keyboard_manager.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_manager.h"

namespace med {
namespace {

// Requests the program's shared objects and compares the class behind each interface with a table,
// using run-time type names. Where a manager is put together from parts, its row also carries a
// function that lists the classes of those parts, and a second table holds the expected list. The
// other tests check that repeated requests give one object, how a registry grows, replaces and
// releases its entries, and what happens when the thread-local keys run out. The registry tests
// make tables of their own, so the shared registry stays as it was.
std::string typeNameOf(peru::IBase* object) {
    // Dereferencing makes typeid look at the object's real class, not at IBase. A null pointer
    // would throw std::bad_typeid, so callers check the object first.
    return wxutil::toWxString(peru::getTypeName(typeid(*object))).ToStdString();
}

// One line of the table. The request is a function, so an object is asked for only when the loop
// reaches its row, and the order of the rows is the order of the requests.
struct SRow {
    const char* interfaceName;
    std::function<peru::P<peru::IBase>()> request;
    const char* madeClass;
    // Empty for objects without parts to check: a nullptr in the row makes an empty function, and
    // the loop then skips the second table.
    std::function<std::vector<std::string>(const peru::P<peru::IBase>&)> parts;
};

// Brings differently typed holders to one type, so that all rows can share one kind of request
// function.
template <class T>
peru::P<peru::IBase> held(const peru::P<T>& object) {
    return peru::P<peru::IBase>(object.get());
}

// The manager class cannot be deduced and has to be named in the row. It is needed because
// getPartsForTesting is called on the concrete class, which the IBase holder does not show.
template <class Manager>
std::function<std::vector<std::string>(const peru::P<peru::IBase>&)> partsOfManager() {
    return [](const peru::P<peru::IBase>& object) {
        std::vector<std::string> names;
        // For an object of another class the cast gives null. The marker text returned then is in
        // no expected list, so the row fails with a readable difference instead of a crash.
        auto* manager = dynamic_cast<Manager*>(object.get());
        if (!manager)
            return std::vector<std::string>{"(another class)"};
        for (const peru::P<peru::IBase>& part : manager->getPartsForTesting())
            names.push_back(typeNameOf(part.get()));
        return names;
    };
}

TEST(CompositionRootTest, EveryAccessorMakesItsClassWithItsParts) {
    // PortAudio over the null device of a private ALSA configuration.
    lumi_test::CAlsaTestHome alsa;
    using Names = std::vector<std::string>;
    const SRow rows[] = {
        {"IStringLocalizer", [] { return held(peru::getStringLocalizer()); },
         "peru::CStringLocalizer", nullptr},
        {"ILogManager", [] { return held(peru::getLogManager()); }, "peru::CLogManager", nullptr},
        {"ISystem", [] { return held(peru::getSystem()); }, "peru::win32::CSystem", nullptr},
        {"ISystemInformation", [] { return held(peru::getSystemInformation()); },
         "peru::win32::CSystemInformation", nullptr},
        {"ITimerManager", [] { return held(peru::getTimerManager()); },
         "peru::win32::CTimerManager", nullptr},
        {"ITimeManager", [] { return held(peru::getTimeManager()); },
         "peru::win32::CTimeManager", nullptr},
        {"ISignalFactory", [] { return held(peru::getSignalFactory()); },
         "peru::win32::CSignalFactory", nullptr},
        {"IThreadManager", [] { return held(peru::getThreadManager()); },
         "peru::win32::CThreadManager", nullptr},
        {"ISimpleThreadLocalStorageFactory",
         [] { return held(peru::getSimpleThreadLocalStorageFactory()); },
         "peru::win32::CSimpleThreadLocalStorageFactory", nullptr},
        {"IKeyboardManager", [] { return held(peru::win32::getKeyboardManager()); },
         "peru::win32::CKeyboardManager", nullptr},
        {"IDynamicLibraryLoader", [] { return held(peru::getDynamicLibraryLoader()); },
         "peru::win32::CDynamicLibraryLoader", nullptr},
        {"IPipeManager", [] { return held(peru::getPipeManager()); },
         "peru::win32::CPipeManager", nullptr},
        {"IFileTypesManager", [] { return held(peru::getFileTypesManager()); },
         "peru::win32::CFileTypesManager", nullptr},
        {"IIconFactory", [] { return held(peru::getIconFactory()); },
         "peru::win32::CIconFactory", nullptr},
        {"IUniqueNumberGenerator", [] { return held(peru::getUniqueNumberGenerator()); },
         "peru::win32::CUniqueNumberGenerator", nullptr},
        // The editor's accessor of the audio system comes with the
        // application object; its creator is asked directly here.
        {"media::ISystem", [] { return held(peru::media::win32::createSystem()); },
         "peru::media::win32::CSystem", nullptr},
        {"IStreamManager", [] { return held(peru::getStreamManager()); },
         "peru::CStreamManager", partsOfManager<peru::CStreamManager>()},
        {"IFileSystemManager", [] { return held(peru::getFileSystemManager()); },
         "peru::CFileSystemManager", partsOfManager<peru::CFileSystemManager>()},
        {"IProcessManager", [] { return held(peru::getProcessManager()); },
         "peru::CProcessManager", partsOfManager<peru::CProcessManager>()},
        {"IValueStoreManager", [] { return held(peru::getValueStoreManager()); },
         "peru::CValueStoreManager", partsOfManager<peru::CValueStoreManager>()},
        {"IPathes", [] { return held(peru::getPathes()); }, "peru::win32::CPathes", nullptr},
        {"IGUIDFactory", [] { return held(peru::getGUIDFactory()); },
         "peru::win32::CGUIDFactory", nullptr},
        {"IHelpManager", [] { return held(peru::win32::getHelpManager()); },
         "peru::win32::CHelpManager", nullptr},
        {"IImageScanConverterManager", [] { return held(peru::gui::getImageScanConverterManager()); },
         "peru::gui::CImageScanConverterManager",
         partsOfManager<peru::gui::CImageScanConverterManager>()},
        {"IImageManager", [] { return held(peru::gui::getImageManager()); },
         "peru::gui::CImageManager", partsOfManager<peru::gui::CImageManager>()},
        {"CWindowSystemRegistry", [] { return held(peru::gui::getWindowSystemRegistry()); },
         "peru::gui::CWindowSystemRegistry", nullptr},
    };
    // Each row with a parts function needs an entry here under the same interface name, because
    // at() throws for an unknown key. The order within a list counts: the registry factory must
    // come before the XML factory for the vectors to be equal.
    const std::map<std::string, Names> expectedParts = {
        {"IStreamManager", {"peru::win32::CDiskStreamFactory"}},
        {"IFileSystemManager", {"peru::win32::CFileSystem"}},
        {"IProcessManager", {"peru::win32::CProcessFactory"}},
        {"IValueStoreManager",
         {"peru::win32::CRegistryValueStoreFactory", "peru::CXmlValueStoreFactory"}},
        {"IImageScanConverterManager", {"peru::gui::CRGBAImageScanConverterFactory"}},
        {"IImageManager", {"peru::gui::CTGAImageLoader", "peru::gui::CBitmapImageSaver"}},
    };
    for (const SRow& row : rows) {
        peru::P<peru::IBase> object = row.request();
        // Ends the test on a null object, since the next line dereferences it. A wrong class, in
        // contrast, is only noted, and the other rows are still checked.
        ASSERT_TRUE(object) << row.interfaceName;
        EXPECT_EQ(typeNameOf(object.get()), row.madeClass) << row.interfaceName;
        if (row.parts) {
            EXPECT_EQ(row.parts(object), expectedParts.at(row.interfaceName)) << row.interfaceName;
        }
    }
}

TEST(CompositionRootTest, EditorAccessorsAnswerTheSharedObjects) {
    // Has to be in place before getMediaSystem is first called below, as the audio system looks at
    // the ALSA configuration.
    lumi_test::CAlsaTestHome alsa;
    // Compares addresses: the editor's accessors must hand on the base library's objects and not
    // make second ones of the same class.
    EXPECT_EQ(getLanguageManager().get(), tlm_lang::getLanguageManager().get());
    EXPECT_EQ(getImageManager().get(), peru::gui::getImageManager().get());
    EXPECT_EQ(getHelpManager().get(), peru::win32::getHelpManager().get());
    EXPECT_EQ(getIconFactory().get(), peru::getIconFactory().get());
    ASSERT_TRUE(getMediaSystem());
    EXPECT_EQ(typeNameOf(getMediaSystem().get()), "peru::media::win32::CSystem");
    EXPECT_EQ(getMediaSystem().get(), getMediaSystem().get());
    EXPECT_EQ(getAudioApiName(2), "WASAPI");
    EXPECT_EQ(getAudioApiName(3), "ALSA");
    // A number without a name of its own, such as 9, gives a text and not an error.
    EXPECT_EQ(getAudioApiName(9), "UNKNOWN");
}

TEST(CompositionRootTest, SameObjectOnEveryRequest) {
    EXPECT_EQ(peru::getValueStoreManager().get(), peru::getValueStoreManager().get());
    EXPECT_EQ(peru::gui::getWindowSystemRegistry().get(),
              peru::gui::getWindowSystemRegistry().get());
}

/// A window system standing in for the toolkit's.
class CFakeWindowSystem : public peru::gui::CWindowSystemBase {};

// Gives the keys "0", "1" and so on, which differ from one another and from "default", the name
// used for the one entry more.
peru::String nameOf(int i) {
    return peru::String::fromInt(i);
}

TEST(CWindowSystemRegistryTest, GrowsByTheTableRule) {
    struct SCase {
        int32_t buckets;
        int32_t entries;
        // Measured after exactly one further put. In the third case a table without buckets takes
        // 10 with its first entry, since 0 x 0.8 = 0 is not above 0 + 1.
        int32_t bucketsAfterOneMore;
    };
    // 8 x 0.8 = 6.4 <= 6 + 1: grows; 6.4 > 5 + 1: does not.
    const SCase cases[] = {{8, 6, 16}, {8, 5, 8}, {0, 0, 10}};
    peru::P<CFakeWindowSystem> system = peru::newObject<CFakeWindowSystem>();
    for (const SCase& c : cases) {
        peru::P<peru::gui::CWindowSystemRegistry> registry =
            peru::gui::createWindowSystemRegistry();
        // Left out for 0, so that the third case starts with the bucket count a new registry has;
        // the assertion below checks that this is 0.
        if (c.buckets > 0)
            registry->setBucketCountForTesting(c.buckets);
        for (int i = 0; i < c.entries; ++i)
            registry->put(nameOf(i), system.get());
        // Makes sure that filling the table has not made it grow already. With 8 buckets the sixth
        // entry arrives at 5 + 1 = 6, still below 6.4, so only the put that follows can cause the
        // growth.
        ASSERT_EQ(registry->getBucketCountForTesting(), c.buckets) << c.entries;
        registry->put("default", system.get());
        EXPECT_EQ(registry->getBucketCountForTesting(), c.bucketsAfterOneMore) << c.entries;
        EXPECT_EQ(registry->getEntryCount(), c.entries + 1);
        // A different number of buckets can move names to other places, so each earlier name is
        // looked up again.
        for (int i = 0; i < c.entries; ++i)
            EXPECT_EQ(registry->find(nameOf(i)).get(), system.get()) << i;
    }
}

TEST(CWindowSystemRegistryTest, SameSystemTwiceIsOneEntryAndReleasedWithTheTable) {
    peru::P<CFakeWindowSystem> first = peru::newObject<CFakeWindowSystem>();
    peru::P<CFakeWindowSystem> second = peru::newObject<CFakeWindowSystem>();
    peru::P<peru::gui::CWindowSystemRegistry> registry = peru::gui::createWindowSystemRegistry();
    registry->put("default", first.get());
    registry->put("default", first.get());
    EXPECT_EQ(registry->getEntryCount(), 1);
    // Another system under a known name replaces the old one; the number of entries does not
    // protect the first from being dropped.
    registry->put("default", second.get());
    EXPECT_EQ(registry->find("default").get(), second.get());
    EXPECT_EQ(registry->find("other").get(), nullptr);
    // Only the local holder is left. A reference kept from either of the two equal puts would make
    // this 2 or more.
    EXPECT_EQ(first->getReferenceCountForTesting(), 1);
    // Drops the last holder of the registry, which must then give up its reference to the second
    // system.
    registry = nullptr;
    EXPECT_EQ(second->getReferenceCountForTesting(), 1);
}

TEST(ThreadLocalStorageTest, SlotWithoutAKeyRaises) {
    // Take every pthread key the process has left; the next slot must fail
    // with the base library's error rather than use an invalid key.
    const peru::P<peru::ISimpleThreadLocalStorageFactory>& factory =
        peru::getSimpleThreadLocalStorageFactory();
    // Keeps every slot alive. A slot dropped at once could give its key back, and the supply would
    // never run out.
    std::vector<peru::P<peru::ISimpleThreadLocalStorage>> slots;
    bool raised = false;
    // The bound is far above the 1024 keys glibc allows a process. If creating a slot never fails,
    // the loop still ends and `raised` stays false, which fails the test.
    for (int i = 0; i < 4096 && !raised; ++i) {
        try {
            slots.push_back(factory->create());
        } catch (const peru::CError&) {
            raised = true;
        }
    }
    // Gives the keys back before the last check, which needs a new slot, and before later tests in
    // the same process need any.
    slots.clear();
    EXPECT_TRUE(raised);
    EXPECT_TRUE(factory->create());
}

}  // namespace
}  // namespace med
