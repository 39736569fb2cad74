// peru/win32/creators.h: the creators that the base library's accessors call
// to make the platform's objects.
#pragma once

#include "peru/i_dynamic_library_loader.h"
#include "peru/i_file_types_manager.h"
#include "peru/i_guid_factory.h"
#include "peru/i_icon_factory.h"
#include "peru/i_mutex_factory.h"
#include "peru/i_pathes.h"
#include "peru/i_signal.h"
#include "peru/i_simple_thread_local_storage_factory.h"
#include "peru/i_system.h"
#include "peru/i_system_information.h"
#include "peru/i_thread_manager.h"
#include "peru/i_time_manager.h"
#include "peru/i_timer_manager.h"
#include "peru/i_unique_number_generator.h"
#include "peru/p.h"

namespace peru::win32 {

PERU_EXPORT P<IDynamicLibraryLoader> createDynamicLibraryLoader();
PERU_EXPORT P<IFileTypesManager> createFileTypesManager();
PERU_EXPORT P<IGUIDFactory> createGUIDFactory();
PERU_EXPORT P<IIconFactory> createIconFactory();
PERU_EXPORT P<IMutexFactory> createMutexFactory();
PERU_EXPORT P<IPathes> createPathes();
PERU_EXPORT P<ISignalFactory> createSignalFactory();
PERU_EXPORT P<ISystem> createSystem();
PERU_EXPORT P<ISystemInformation> createSystemInformation();
PERU_EXPORT P<IThreadManager> createThreadManager();
PERU_EXPORT P<ITimeManager> createTimeManager();
PERU_EXPORT P<ITimerManager> createTimerManager();
PERU_EXPORT P<ISimpleThreadLocalStorageFactory> createThreadLocalStorageFactory();
PERU_EXPORT P<IUniqueNumberGenerator> createUniqueNumberGenerator();

}  // namespace peru::win32
