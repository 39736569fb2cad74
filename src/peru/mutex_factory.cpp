// peru/mutex_factory.cpp: the process-wide mutex factory and its shortcuts.
#include "peru/mutex_factory.h"

#include "peru/global_obj_factory.h"
#include "peru/string.h"
#include "peru/win32/creators.h"

namespace peru {

const P<IMutexFactory>& getMutexFactory() {
    static const P<IMutexFactory> factory = win32::createMutexFactory();
    return factory;
}

P<IMutex> createMutex() {
    return getMutexFactory()->create();
}

P<IMutex> createGlobalMutex(const String& name) {
    return getMutexFactory()->createGlobal(name);
}

void newMutex(P<IMutex>& target) {
    target = createMutex();
}

const P<ISignalFactory>& getSignalFactory() {
    static char key;
    return getGlobalObject<ISignalFactory>(&key, &win32::createSignalFactory);
}

P<ISignal> createSignal() {
    return getSignalFactory()->create();
}

}  // namespace peru
