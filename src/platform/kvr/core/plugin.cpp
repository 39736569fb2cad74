// kvr/core/plugin.cpp: plug-in destroy hook.
#include "platform/kvr/core/plugin.h"

#include "platform/kvr/core/handles.h"

namespace kvr {

void Plugin::runDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (destroyFn)
        destroyFn(toHandle<kvr_plugin>(this));
}

}  // namespace kvr
